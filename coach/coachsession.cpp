#include "coach/coachsession.h"

#include "analysis/drawtable.h"
#include "analysis/strategycard.h"
#include "table/gamedescription.h"
#include "table/payschedule.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const HoldChoice& holdOf(const std::array<HoldChoice, 32>& ranking, int heldSlots)
{
    return *std::find_if(ranking.begin(), ranking.end(), [heldSlots](const HoldChoice& hold) {
        return hold.heldSlots == heldSlots;
    });
}

// The hold of `heldSlots` on `dealt`, judged against the best of `ranking`, for a round of
// `hands` hands.
JudgedHand judgedHold(const Hand& dealt, Money bet, int hands,
                      const std::array<HoldChoice, 32>& ranking, int heldSlots)
{
    const HoldChoice& best = ranking.front();
    const HoldChoice& played = holdOf(ranking, heldSlots);
    JudgedHand hand;
    hand.dealt = dealt;
    hand.playedSlots = heldSlots;
    hand.bestSlots = best.heldSlots;
    hand.playedBets = played.expectedReturn();
    hand.bestBets = best.expectedReturn();
    hand.bet = bet;
    hand.hands = hands;
    if (played.heldSlots == best.heldSlots)
        hand.verdict = Verdict::BestPlay;
    else if (hand.bestBets - hand.playedBets <= JudgedHand::kTie)
        hand.verdict = Verdict::EqualToBest;
    else
        hand.verdict = Verdict::Mistake;
    return hand;
}

} // namespace

CoachSession::CoachSession(const GameDescription& game) : CoachSession(game, PayScale::ofGame(game))
{
}

CoachSession::CoachSession(const GameDescription& game, const PayScale& pays)
    : m_game(game), m_pays(pays)
{
}

void CoachSession::setDrawTable(std::shared_ptr<const DrawTable> table)
{
    m_table = std::move(table);
    if (!m_table)
        return;
    if (m_dealing)
        rank();
    // The hands played while the tables were being built, in their order.
    const std::vector<Play> waiting = std::exchange(m_waiting, {});
    for (const Play& play : waiting)
        judge(play, HoldAnalysis::rankHolds(*m_table, m_pays, play.dealt));
}

void CoachSession::dealt(const Hand& hand, Money bet, int hands)
{
    m_dealing = true;
    m_roundDue = false;
    m_deal = hand;
    m_bet = bet;
    m_hands = hands;
    m_heldSlots = 0;
    m_stoppedSlots = -1;
    m_ranked = false;
    if (m_table)
        rank();
}

void CoachSession::holdsChanged(const HoldFlags& held)
{
    m_heldSlots = slotMaskOf(held);
}

void CoachSession::played(const HoldFlags& held, const Hand& /*final*/, const HandResult& result)
{
    if (!m_dealing)
        return;
    m_dealing = false;
    m_roundDue = m_hands > 1;
    m_heldSlots = slotMaskOf(held);

    m_wagered += m_bet;
    // What the table paid for the hand, by the paytable it pays.
    if (result.code > 0 && result.code < static_cast<int>(m_pays.perCode.size()))
        m_paid += PaySchedule::atBet(m_pays.perCode[std::size_t(result.code)], m_bet);
    countFinalHand(result);
    if (result.treasure && m_game.runsTreasureHunt(result.code))
        ++m_hunts;

    const Play play{m_deal, m_bet, m_hands, m_heldSlots, m_stoppedSlots};
    if (!m_table) {
        m_waiting.push_back(play);
        return;
    }
    if (!m_ranked)
        rank();
    judge(play, m_ranking);
}

void CoachSession::bonusPaid(Money bonus)
{
    m_paid += bonus;
}

void CoachSession::roundPlayed(const std::vector<PlayedHand>& hands, Money /*total*/)
{
    // Only the round whose first hand was counted; that hand is counted already.
    if (!std::exchange(m_roundDue, false) || hands.empty())
        return;
    for (auto hand = std::next(hands.begin()); hand != hands.end(); ++hand) {
        m_wagered += m_bet;
        m_paid += hand->win;
        countFinalHand(hand->result);
    }
}

void CoachSession::countFinalHand(const HandResult& result)
{
    if (result.code >= 0 && result.code < static_cast<int>(m_finalHands.size()))
        ++m_finalHands[static_cast<std::size_t>(result.code)];
}

int CoachSession::placeOfHeld() const
{
    return static_cast<int>(&holdOf(m_ranking, m_heldSlots) - m_ranking.data());
}

double CoachSession::costOf(int heldSlots) const
{
    return m_ranking.front().expectedReturn() - holdOf(m_ranking, heldSlots).expectedReturn();
}

int CoachSession::slotsOf(const HoldFlags& held)
{
    int mask = 0;
    for (std::size_t slot = 0; slot < held.size(); ++slot) {
        if (held[slot])
            mask |= 1 << slot;
    }
    return mask;
}

bool CoachSession::stopsHold(const HoldFlags& held, double tolerance) const
{
    if (!m_dealing || !m_ranked)
        return false;
    // Never a stop for a hold worth the best.
    return costOf(slotsOf(held)) > std::max(tolerance, JudgedHand::kTie);
}

void CoachSession::holdStopped(const HoldFlags& held)
{
    if (m_dealing && m_stoppedSlots < 0)
        m_stoppedSlots = slotsOf(held);
}

void CoachSession::setStrategyCard(std::shared_ptr<const StrategyCard> card, const QString& tier)
{
    m_card = std::move(card);
    m_tierName = tier;
}

int CoachSession::decidingRule() const
{
    if (!m_card || (!m_dealing && !m_ranked))
        return -1;
    return m_card->decide(m_deal).rule;
}

QString CoachSession::ruleOf(int heldSlots) const
{
    if (!m_card)
        return {};
    return m_card->ruleText(m_card->ruleOf(m_deal, heldSlots), m_deal, heldSlots);
}

QString CoachSession::bestRule() const
{
    if (!m_card || !m_ranked)
        return {};
    return m_card->ruleText(m_card->bestRule(m_deal, m_ranking), m_deal,
                            m_ranking.front().heldSlots);
}

void CoachSession::nameRules(JudgedHand& hand, const std::array<HoldChoice, 32>& ranking) const
{
    if (!m_card)
        return;
    hand.ruled = true;
    hand.tierName = m_tierName;
    const StrategyMatcher& matcher = m_card->matcher();
    const StrategyMatcher::HoldRules rules = matcher.rulesOfHolds(hand.dealt);
    hand.bestRule = StrategyMatcher::firstRuleOf(rules, HoldAnalysis::bestHolds(ranking));
    hand.playedRule = rules[std::size_t(hand.playedSlots)];
    // Where the card's own hold is worth less than the best, the verdict says so.
    const StrategyMatcher::Decision tier = matcher.decide(hand.dealt);
    const double tierBets = holdOf(ranking, tier.held).expectedReturn();
    if (hand.bestBets - tierBets > JudgedHand::kTie) {
        hand.tierSlots = tier.held;
        hand.tierBets = tierBets;
        hand.tierRuleText = m_card->ruleText(tier.rule, hand.dealt, tier.held);
    }
    hand.bestRuleText = m_card->ruleText(hand.bestRule, hand.dealt, hand.bestSlots);
    hand.playedRuleText = m_card->ruleText(hand.playedRule, hand.dealt, hand.playedSlots);
}

double CoachSession::actualReturn() const
{
    if (m_wagered <= Money())
        return 0.0;
    return static_cast<double>(m_paid.cents()) / static_cast<double>(m_wagered.cents());
}

void CoachSession::clear()
{
    m_waiting.clear();
    m_judged.clear();
    m_mistakes.clear();
    m_figures = {};
    m_wagered = Money();
    m_paid = Money();
    m_finalHands.fill(0);
    m_bestPlayHands.fill(0.0);
    m_hunts = 0;
    m_bestPlayHunts = 0;
}

void CoachSession::forgetDeal()
{
    m_dealing = false;
    m_roundDue = false;
    m_stoppedSlots = -1;
    m_ranked = false;
    m_heldSlots = 0;
}

void CoachSession::rank()
{
    m_ranking = HoldAnalysis::rankHolds(*m_table, m_pays, m_deal);
    m_ranked = true;
}

void CoachSession::judge(const Play& play, const std::array<HoldChoice, 32>& ranking)
{
    const HoldChoice& best = ranking.front();
    JudgedHand drawn = judgedHold(play.dealt, play.bet, play.hands, ranking, play.playedSlots);
    nameRules(drawn, ranking);
    // A stopped hold is the hand's mistake, even where a better one was played after it.
    JudgedHand hand = drawn;
    if (play.stoppedSlots >= 0) {
        hand = judgedHold(play.dealt, play.bet, play.hands, ranking, play.stoppedSlots);
        nameRules(hand, ranking);
    }

    // Each hand of the round draws to the same hold, on average to the same final hands.
    const double draws = static_cast<double>(best.draws) / static_cast<double>(play.hands);
    for (std::size_t code = 0; code < m_bestPlayHands.size(); ++code)
        m_bestPlayHands[code] += static_cast<double>(best.counts.n[code]) / draws;
    m_bestPlayHunts += static_cast<double>(best.counts.n[CodeCounts::kTreasure]) / draws;

    m_judged.push_back(hand);
    if (m_judged.size() > kKept)
        m_judged.pop_front();
    if (hand.verdict == Verdict::Mistake) {
        m_mistakes.push_back(hand);
        if (m_mistakes.size() > kKept)
            m_mistakes.pop_front();
    }
    m_figures.add(hand);
    if (m_onJudged)
        m_onJudged(hand, drawn);
}
