#include "table/gametable.h"

#include "app/moneyformat.h"
#include "app/sharedstate.h"
#include "bonus/doubleupgame.h"
#include "bonus/treasurehunt.h"
#include "cards/cardname.h"
#include "cards/dealer.h"
#include "table/gamedescription.h"
#include "table/tablehost.h"
#include "table/tableobserver.h"

#include <algorithm>
#include <utility>

using namespace MoneyFormat;

const QString GameTable::kDealCaption = QStringLiteral("&Deal");
const QString GameTable::kDrawCaption = QStringLiteral("D&raw");
const QString GameTable::kTakeScoreCaption = QStringLiteral("&Take Score");
const QString GameTable::kCashOutCaption = QStringLiteral("&Cash Out");
const QString GameTable::kStandCaption = QStringLiteral("&Stand");
const QString GameTable::kDoubleUpCaption = QStringLiteral("&Double      Up");
const QString GameTable::kHoldCaption = QStringLiteral("Hold");
const QString GameTable::kNetWinnings = QStringLiteral("Net Winnings");
const QString GameTable::kNetLosses = QStringLiteral("Net Losses");
const QString GameTable::kNotEnoughCredits = QStringLiteral("Not Enough Credits To Play");
const QString GameTable::kNotEnoughCreditsForHands =
    QStringLiteral("Not Enough Credits For %1 Hands (%2)");
const QString GameTable::kDoubleUpPlaysOneHand = QStringLiteral("Double Up Plays One Hand");
const QString GameTable::kCashOutRefused = QStringLiteral("Credits Must Be > $10.00 to Cash Out");
const QString GameTable::kLimitReached = QStringLiteral("Win/Loss Limit Reached");
const QString GameTable::kRoundedNote = QStringLiteral("Wins are rounded to the cent");
const QString GameTable::kHandsInCaption = QStringLiteral(", %1 hands");

GameTable::GameTable(const GameDescription& game, SharedState& state, RandomSource& random,
                     TableHost& host)
    : m_game(game), m_state(state), m_random(random), m_host(host),
      m_schedule(PaySchedule::own(game))
{
    // The laid-out state, before the opening step fills the boxes.
    m_display.drawDealCaption = kDealCaption;
    m_display.standCaption = kCashOutCaption;
    m_display.plTitle = kNetWinnings;
    m_display.selectedOption = kDefaultOption;
    ShowCardBacks();
}

void GameTable::setObserver(TableObserver* observer)
{
    m_observer = observer;
    m_stopped = Play::None;
}

void GameTable::setPaySchedule(PaySchedule schedule)
{
    m_nextSchedule = std::move(schedule);
    if (m_state.gDrawPhase == DrawPhase::Ready && !playStopped())
        takeNextSchedule();
}

bool GameTable::takesHandCount(const GameDescription& game, int count)
{
    const bool known =
        std::find(kHandCounts.begin(), kHandCounts.end(), count) != kHandCounts.end();
    return known && (count == 1 || !game.hasTreasureHunt());
}

bool GameTable::setHandCount(int count)
{
    if (!takesHandCount(m_game, count))
        return false;
    m_nextHandCount = count;
    if (m_state.gDrawPhase == DrawPhase::Ready && !playStopped()) {
        takeNextHandCount();
        // Back at one hand between hands, the last round is no longer shown.
        if (m_handCount == 1)
            dealRound();
    }
    return true;
}

void GameTable::takeNextHandCount()
{
    if (!m_nextHandCount)
        return;
    m_handCount = *std::exchange(m_nextHandCount, std::nullopt);
    showCaption();
}

void GameTable::takeNextSchedule()
{
    if (!m_nextSchedule)
        return;
    m_schedule = std::move(*m_nextSchedule);
    m_nextSchedule.reset();
    ShowPaytable();
}

void GameTable::Form_Load()
{
    m_hand = HandState{};
    m_state.gDrawPhase = DrawPhase::Ready;
    m_state.gHeld.fill(false);

    if (m_state.gWinLoss > Money()) {
        m_state.gCredit = m_state.gWinLoss;
        m_state.gWinLoss = Money();
    } else {
        m_state.gCredit = Money();
    }
    m_display.credit = format(m_state.gCredit, kWinLoss);

    m_state.gWin = Money();
    m_display.win = format(m_state.gWin, kTenThousands);
    m_state.gLast = Money();
    m_display.last = format(m_state.gLast, kTenThousands);

    m_state.gBet = m_state.gBetUnit;
    m_display.bet = format(m_state.gBet, kHundreds);

    m_state.gTotPurchased = Money();
    m_state.gTotWinGame = Money();

    SetPayAmounts(m_game, m_state);
    ShowPaytable();

    m_display.totPurchased = format(Money(), kWinLoss);
    m_display.totWinGame = format(Money(), kWinLoss);
    m_display.profLoss = format(Money(), kWinLoss);

    // The bell is the window's: it opens it together with this step.
    ShowCardBacks();
}

void GameTable::Form_Unload()
{
    // The credit left on the table counts as cashed out; a bet already taken is lost.
    if (m_state.gCredit > Money()) {
        m_state.gTotWinGame += m_state.gCredit;
        m_state.gCredit = Money();
    }
    m_state.gWinLoss = (m_state.gTotWinGame - m_state.gTotPurchased) + m_state.gWinLoss;
}

void GameTable::DrawDeal_Click()
{
    switch (m_state.gDrawPhase) {
    case DrawPhase::Ready:
        deal();
        return;
    case DrawPhase::Dealt:
        draw();
        return;
    case DrawPhase::AwaitChoice:
        takeScore();
        return;
    }
}

void GameTable::Stand_Click()
{
    switch (m_state.gDrawPhase) {
    case DrawPhase::Ready:
        cashOut();
        return;
    case DrawPhase::Dealt:
        stand();
        return;
    case DrawPhase::AwaitChoice:
        gamble();
        return;
    }
}

void GameTable::deal()
{
    takeNextSchedule();
    takeNextHandCount();
    const Money stake = m_state.gBet * m_handCount;
    if (m_state.gCredit < stake) {
        m_display.output2 =
            m_handCount == 1
                ? kNotEnoughCredits
                : kNotEnoughCreditsForHands.arg(m_handCount).arg(format(stake, kWinLoss));
        ShowCardBacks();
        return;
    }
    if (!handStaysInRange()) {
        m_display.output2 = kLimitReached;
        return;
    }
    m_hand = HandState{};
    m_state.gCredit -= stake;
    m_display.credit = format(m_state.gCredit, kWinLoss);
    m_state.gLast = m_state.gWin;
    m_display.last = format(m_state.gLast, kTenThousands);
    m_state.gWin = Money();
    m_display.win = format(m_state.gWin, kTenThousands);
    m_display.output2.clear();
    setBetweenHandsEnabled(false);
    dealOrDraw();
    ShowCards();
    dealRound();
    m_state.gDrawPhase = DrawPhase::Dealt;
    m_display.drawDealCaption = kDrawCaption;
    m_display.standCaption = kStandCaption;
    if (m_observer)
        m_observer->dealt(m_state.gHand, m_state.gBet);
}

void GameTable::draw()
{
    if (mayPlay(Play::Draw, m_state.gHeld))
        playDraw();
}

void GameTable::stand()
{
    if (mayPlay(Play::Stand, {true, true, true, true, true}))
        playStand();
}

bool GameTable::mayPlay(Play play, const HoldFlags& held)
{
    m_stopped = Play::None;
    if (!m_observer || m_observer->mayPlay(held))
        return true;
    m_stopped = play;
    return false;
}

void GameTable::answerStop(bool playAnyway)
{
    const Play stopped = std::exchange(m_stopped, Play::None);
    if (stopped == Play::None)
        return;
    if (m_observer)
        m_observer->stopAnswered(playAnyway);
    if (!playAnyway)
        return;
    if (stopped == Play::Draw)
        playDraw();
    else
        playStand();
}

void GameTable::playDraw()
{
    // The draw clears the holds; the observer hears them as they were. The other hands of
    // a round draw from the deal as it was.
    const HoldFlags held = m_state.gHeld;
    const Hand dealt = m_state.gHand;
    const DealtFlags deck = m_state.gDealt;
    dealOrDraw();
    ShowCards();
    const HandResult result = EvaluateHand();
    if (!m_round.empty())
        drawRound(dealt, deck, held);
    if (m_observer)
        m_observer->played(held, m_state.gHand, result);
    if (!m_round.empty()) {
        payRound();
        endHand();
        clearHoldLabels();
        return;
    }
    const bool huntEarned = m_game.hasTreasureHunt() && m_hand.gTreasureHand;
    if (m_hand.gHandRank != kNoWin && m_state.gDoubleUpOn && !huntEarned) {
        offerDoubleUp();
    } else {
        if (m_hand.gHandRank != kNoWin) {
            ShowResult();
            PayWin();
        }
        endHand();
    }
    clearHoldLabels();
}

void GameTable::takeScore()
{
    // The plain win, gDoubleFactor being 0.
    ShowResult();
    PayWin();
    endHand();
}

void GameTable::cashOut()
{
    if (m_state.gCredit < kCashOutMinimum) {
        m_display.output2 = kCashOutRefused;
        return;
    }
    m_state.gTotWinGame += m_state.gCredit;
    m_display.totWinGame = format(m_state.gTotWinGame, kWinLoss);
    m_state.gCredit = Money();
    m_display.credit = format(m_state.gCredit, kWinLoss);
    showNet(kPlainGrouped);
}

void GameTable::playStand()
{
    const HandResult result = EvaluateHand();
    for (PlayedHand& hand : m_round)
        hand.cards = m_state.gHand;
    if (m_observer)
        m_observer->played({true, true, true, true, true}, m_state.gHand, result);
    if (!m_round.empty()) {
        payRound();
        endHand();
    } else if (m_hand.gHandRank == kNoWin) {
        endHand();
    } else if (m_state.gDoubleUpOn) {
        // Also a hand that earns the Treasure Hunt: its payout comes after Double Up.
        offerDoubleUp();
    } else {
        ShowResult();
        PayWin();
        endHand();
    }
    clearHoldLabels();
    m_state.gHeld.fill(false);
}

void GameTable::gamble()
{
    m_host.refresh();
    m_hand.gDoubleFactor = m_host.runDoubleUp();
    ShowCardBacks();
    if (m_hand.gDoubleFactor > 0) {
        ShowResult();
        PayWin();
        m_hand.gDoubleFactor = 0;
    }
    endHand();
}

void GameTable::Card_Click(int slot)
{
    if (m_state.gDrawPhase != DrawPhase::Dealt || slot < 0 || slot >= 5)
        return;
    // A click on a card is the player's choosing again.
    answerStop(false);
    const auto index = static_cast<std::size_t>(slot);
    // The label decides, so label and flag always change together.
    if (m_display.holdLabels[index] == kHoldCaption) {
        m_display.holdLabels[index].clear();
        m_state.gHeld[index] = false;
    } else {
        m_display.holdLabels[index] = kHoldCaption;
        m_state.gHeld[index] = true;
    }
    showRoundHolds();
    if (m_observer)
        m_observer->holdsChanged(m_state.gHeld);
}

void GameTable::POption_Click(int index)
{
    if (index >= 0 && index < kPurchaseOptions)
        m_display.selectedOption = index;
}

void GameTable::Purchase_Click()
{
    const Money amount = kPurchaseAmounts[static_cast<std::size_t>(m_display.selectedOption)];
    if (!(m_state.gCredit + amount).withinRange() ||
        !(m_state.gTotPurchased + amount).withinRange()) {
        m_display.output2 = kLimitReached;
        return;
    }
    m_state.gCredit += amount;
    m_display.credit = format(m_state.gCredit, kWinLoss);
    m_state.gTotPurchased += amount;
    m_display.totPurchased = format(m_state.gTotPurchased, kWinLoss);
    showNet(kWinLoss);
}

void GameTable::BetUp_Click()
{
    const Money limit = m_state.gBetUnit * kMaxBetUnits;
    if (m_state.gBet < limit) {
        m_state.gBet += m_state.gBetUnit;
        m_display.bet = format(m_state.gBet, kHundreds);
        SetPayAmounts(m_game, m_state);
        ShowPaytable();
    }
}

void GameTable::BetDn_Click()
{
    if (m_state.gBet > m_state.gBetUnit) {
        m_state.gBet -= m_state.gBetUnit;
        m_display.bet = format(m_state.gBet, kHundreds);
        SetPayAmounts(m_game, m_state);
        ShowPaytable();
    }
}

void GameTable::dealOrDraw()
{
    DealCards(m_state.gDrawPhase == DrawPhase::Dealt, m_game.deckSize, m_random, m_state.gHand,
              m_state.gDealt, m_state.gHeld);
}

HandResult GameTable::resultOf(const Hand& hand) const
{
    HandResult result = m_game.evaluate(hand);
    result.treasure = result.treasure && m_game.hasTreasureHunt();
    return result;
}

HandResult GameTable::EvaluateHand()
{
    const HandResult result = resultOf(m_state.gHand);
    m_hand.gHandRank = result.code;
    m_hand.gPairRank = result.pairRank;
    m_hand.gPairOfAces = result.pairOfAces;
    m_hand.gFourRank = result.fourRank;
    m_hand.gKickerRank = result.kickerRank;
    m_hand.gTreasureHand = result.treasure;
    return result;
}

void GameTable::ShowCards()
{
    for (std::size_t slot = 0; slot < m_display.cardPictures.size(); ++slot) {
        m_display.cardPictures[slot] = m_game.pictureFileName(m_state.gHand[slot]);
        m_display.cardNames[slot] = cardName(m_state.gHand[slot]);
    }
}

void GameTable::ShowCardBacks()
{
    m_display.cardPictures.fill(Card::kCardBackFile);
    m_display.cardNames.fill(kCardBackName);
    for (TableDisplay::RoundHand& line : m_display.roundHands) {
        line = TableDisplay::RoundHand{};
        line.cardPictures.fill(Card::kCardBackFile);
        line.cardNames.fill(kCardBackName);
    }
    m_display.roundTotal.clear();
}

void GameTable::ShowPaytable()
{
    m_display.paytable.clear();
    m_display.ownPaytable = m_schedule.isOwn();
    const Money topBet = m_state.gBetUnit * kMaxBetUnits;
    if (m_schedule.isOwn()) {
        for (const PaytableRow& line : m_game.rows) {
            m_display.paytable.push_back({line.label, line.boxName,
                                          format(m_state.*line.payAmount, line.boxFormat),
                                          format(topBet * line.multiplier, line.boxFormat)});
        }
        m_display.paytableNote.clear();
        showCaption();
        return;
    }
    for (const PaySchedule::Row& row : m_schedule.rows) {
        m_display.paytable.push_back(
            {row.label, row.boxName,
             format(m_schedule.pay(row.codes.front(), m_state.gBet), row.boxFormat),
             format(m_schedule.pay(row.codes.front(), topBet), row.boxFormat)});
    }
    m_display.paytableNote = m_schedule.hasFractions() ? kRoundedNote : QString();
    showCaption();
}

void GameTable::showCaption()
{
    m_display.caption = m_game.caption;
    if (!m_schedule.isOwn())
        m_display.caption += QStringLiteral(", ") + m_schedule.name;
    if (m_handCount > 1)
        m_display.caption += kHandsInCaption.arg(m_handCount);
}

void GameTable::ShowResult()
{
    const QString text = m_game.announcement({.code = m_hand.gHandRank,
                                              .pairRank = m_hand.gPairRank,
                                              .pairOfAces = m_hand.gPairOfAces,
                                              .fourRank = m_hand.gFourRank,
                                              .kickerRank = m_hand.gKickerRank});
    if (text.isEmpty())
        return;
    m_host.ringBell();
    m_display.output2 = text;
}

void GameTable::PayWin()
{
    if (m_schedule.rowPaying(m_hand.gHandRank) == nullptr)
        return;
    const Money pay = payOf(m_hand.gHandRank);
    const Money amount = m_hand.gDoubleFactor > 0 ? pay * m_hand.gDoubleFactor : pay;
    m_state.gCredit += amount;
    m_state.gWin = amount;

    if (m_hand.gTreasureHand && m_game.runsTreasureHunt(m_hand.gHandRank)) {
        m_host.refresh();
        // The hunt's stake is one bet.
        m_hand.gBonus = m_host.runTreasureHunt(m_state.gBet);
        m_state.gCredit += m_hand.gBonus;
        m_state.gWin = amount + m_hand.gBonus;
        ShowCardBacks();
        if (m_observer)
            m_observer->bonusPaid(m_hand.gBonus);
    }

    m_display.credit = format(m_state.gCredit, kWinLoss);
    m_display.win = format(m_state.gWin, m_game.winFormat(m_hand.gHandRank));
}

bool GameTable::handStaysInRange() const
{
    Money largestPay;
    for (const PaySchedule::Row& row : m_schedule.rows)
        largestPay = std::max(largestPay, payOf(row.codes.front()));
    // Double Up is offered to a round of one hand only.
    const bool doubleUp = m_state.gDoubleUpOn && m_handCount == 1;
    Money largestWin = largestPay * (doubleUp ? DoubleUpGame::kMaxFactor : 1) * m_handCount;
    if (m_game.hasTreasureHunt())
        largestWin += m_state.gBet * TreasureHunt::kMaxMultiplier;
    // What Form_Unload would fold back with this round's bets lost.
    const Money stake = m_state.gBet * m_handCount;
    const Money lost =
        m_state.gWinLoss + m_state.gTotWinGame + m_state.gCredit - m_state.gTotPurchased - stake;
    return lost.withinRange() && (lost + largestWin).withinRange() &&
           (m_state.gCredit - stake + largestWin).withinRange();
}

Money GameTable::payOf(int code) const
{
    // The game's own paytable pays the shared pay amounts, as it always has.
    if (m_schedule.isOwn()) {
        const PaytableRow* row = m_game.rowPaying(code);
        return row ? m_state.*row->payAmount : Money();
    }
    return m_schedule.pay(code, m_state.gBet);
}

void GameTable::dealRound()
{
    m_round.clear();
    m_display.roundHands.clear();
    m_display.roundTotal.clear();
    if (m_handCount == 1)
        return;
    m_round.assign(std::size_t(m_handCount),
                   PlayedHand{.cards = m_state.gHand, .result = {}, .win = {}});
    m_display.roundHands.resize(std::size_t(m_handCount));
    showRoundHolds();
}

void GameTable::showRoundHolds()
{
    // Hand 1 is the table's own: its cards are those on the table.
    for (std::size_t hand = 0; hand < m_display.roundHands.size(); ++hand) {
        TableDisplay::RoundHand& line = m_display.roundHands[hand];
        for (std::size_t slot = 0; slot < line.cardPictures.size(); ++slot) {
            const bool shown = hand == 0 || m_state.gHeld[slot];
            line.cardPictures[slot] = shown ? m_display.cardPictures[slot] : Card::kCardBackFile;
            line.cardNames[slot] = shown ? m_display.cardNames[slot] : kCardBackName;
        }
    }
}

void GameTable::drawRound(const Hand& dealt, const DealtFlags& deck, const HoldFlags& held)
{
    m_round.front().cards = m_state.gHand;
    for (auto hand = std::next(m_round.begin()); hand != m_round.end(); ++hand) {
        DealtFlags ownDeck = deck;
        HoldFlags holds = held;
        hand->cards = dealt;
        DealCards(true, m_game.deckSize, m_random, hand->cards, ownDeck, holds);
    }
}

void GameTable::payRound()
{
    Money total;
    for (std::size_t index = 0; index < m_round.size(); ++index) {
        PlayedHand& hand = m_round[index];
        hand.result = resultOf(hand.cards);
        hand.win = payOf(hand.result.code);
        total += hand.win;
        TableDisplay::RoundHand& line = m_display.roundHands[index];
        for (std::size_t slot = 0; slot < line.cardPictures.size(); ++slot) {
            line.cardPictures[slot] = m_game.pictureFileName(hand.cards[slot]);
            line.cardNames[slot] = cardName(hand.cards[slot]);
        }
        line.result = m_game.announcement(hand.result);
        line.win = format(hand.win, kTenThousands);
    }
    m_state.gCredit += total;
    m_state.gWin = total;
    m_display.credit = format(m_state.gCredit, kWinLoss);
    m_display.win = format(total, kTenThousands);
    m_display.roundTotal = m_display.win;
    if (total > Money()) {
        m_host.ringBell();
        // Where Double Up would be offered, the status says why it is not.
        m_display.output2 =
            m_state.gDoubleUpOn ? kDoubleUpPlaysOneHand : m_display.roundHands.front().result;
    }
    if (m_observer)
        m_observer->roundPlayed(m_round, total);
}

void GameTable::endHand()
{
    m_state.gDrawPhase = DrawPhase::Ready;
    takeNextSchedule();
    // A round just paid stays shown until the next deal, whatever count comes in.
    takeNextHandCount();
    m_display.drawDealCaption = kDealCaption;
    m_display.standCaption = kCashOutCaption;
    setBetweenHandsEnabled(true);
}

void GameTable::offerDoubleUp()
{
    m_state.gDrawPhase = DrawPhase::AwaitChoice;
    m_display.standCaption = kDoubleUpCaption;
    m_display.drawDealCaption = kTakeScoreCaption;
}

void GameTable::setBetweenHandsEnabled(bool enabled)
{
    m_display.purchaseEnabled = enabled;
    m_display.betUpEnabled = enabled;
    m_display.betDnEnabled = enabled;
    m_display.exitEnabled = enabled;
}

void GameTable::clearHoldLabels()
{
    for (QString& label : m_display.holdLabels)
        label.clear();
}

void GameTable::showNet(QStringView netFormat)
{
    const Money net = m_state.gTotWinGame - m_state.gTotPurchased;
    m_display.profLoss = format(net, netFormat);
    m_display.plTitle = net > Money() ? kNetWinnings : kNetLosses;
}
