#pragma once

#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"
#include "coach/coachfigures.h"
#include "coach/judgedhand.h"
#include "table/tableobserver.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class DrawTable;
class StrategyCard;
struct GameDescription;

// The coach's view of one table: the value of every hold of the deal on the table, the
// verdict on each played hold, and the session's figures against best play. It only
// listens to the table (TableObserver) and never acts on it.
//
// The draw tables arrive when they are built; until then the session keeps the hands it
// is told of and judges them on their arrival, so that no hand goes uncounted.
class CoachSession final : public TableObserver
{
public:
    // `counted`: the hand as the figures count it; `drawn`: the hold finally played, whose
    // verdict the player sees. They differ after a practice stop.
    using JudgedHandler = std::function<void(const JudgedHand& counted, const JudgedHand& drawn)>;

    // `pays`: the paytable the table pays; the game's own without it.
    explicit CoachSession(const GameDescription& game);
    CoachSession(const GameDescription& game, const PayScale& pays);

    const GameDescription& game() const { return m_game; }
    const PayScale& pays() const { return m_pays; }

    // The draw tables of the game's deck and evaluation.
    void setDrawTable(std::shared_ptr<const DrawTable> table);
    bool analysing() const { return !m_table; }
    // The strategy card the coach follows, `tier` its name ("intermediate"); nullptr while
    // it is made. The rules of hands judged from then on are named.
    void setStrategyCard(std::shared_ptr<const StrategyCard> card, const QString& tier);
    const StrategyCard* strategyCard() const { return m_card.get(); }
    const QString& tierName() const { return m_tierName; }
    // The rule that decides the deal on the table (or the one just played) on the card, or
    // -1 without a card or a deal.
    int decidingRule() const;
    // Called with every hand as soon as it is judged.
    void setJudgedHandler(JudgedHandler handler) { m_onJudged = std::move(handler); }

    // TableObserver. A deal told without its number of hands plays one.
    void dealt(const Hand& hand, Money bet) override { dealt(hand, bet, 1); }
    void holdsChanged(const HoldFlags& held) override;
    void played(const HoldFlags& held, const Hand& final, const HandResult& result) override;
    void bonusPaid(Money bonus) override;
    // The other hands of the round just played count as that hand does, in what was wagered
    // and paid and among the final hands.
    void roundPlayed(const std::vector<PlayedHand>& hands, Money total) override;
    // Five cards dealt for a round of `hands` hands, `bet` taken for each: the hold played
    // is judged once, its cost in money counts every hand.
    void dealt(const Hand& hand, Money bet, int hands);

    // A deal awaits its draw.
    bool dealing() const { return m_dealing; }
    const Hand& deal() const { return m_deal; }
    Money bet() const { return m_bet; }
    // The hands of the round dealt (or just played).
    int hands() const { return m_hands; }
    int heldSlots() const { return m_heldSlots; }
    // The 32 holds of the deal, best first, once the draw tables are there; after the
    // draw, those of the deal just played.
    bool ranked() const { return m_ranked; }
    const std::array<HoldChoice, 32>& ranking() const { return m_ranking; }
    // The place of the hold set on the table in the ranking (0 for the best), once ranked().
    int placeOfHeld() const;
    // What the hold of `heldSlots` gives away against the best hold, in bets, once ranked().
    double costOf(int heldSlots) const;
    static int slotsOf(const HoldFlags& held);

    // Practice: whether playing `held` costs more than `tolerance` bets, so that the draw is
    // stopped. Nothing stops before the deal is ranked. Asking records nothing.
    bool stopsHold(const HoldFlags& held, double tolerance) const;
    // The draw of `held` was stopped. The first hold stopped in a deal is the hand's mistake,
    // counted at its cost whatever hold is then played; the hold played is judged as well.
    void holdStopped(const HoldFlags& held);
    // The first hold stopped in this deal, or -1.
    int stoppedSlots() const { return m_stoppedSlots; }
    // The strategy's rule that the hold of `heldSlots` follows in this deal, "rule 12, Ace
    // alone" or "no rule"; empty while the coach has no strategy card.
    QString ruleOf(int heldSlots) const;
    // The rule of best play in this deal, where several holds share the best value the
    // first rule that picks one of them (as the verdict names it); empty without a card or
    // before the deal is ranked.
    QString bestRule() const;

    // The newest hands judged in this session, and the newest of its mistakes, oldest
    // first: at most kKept of each, so that a long session does not grow without bound.
    // The figures and the final hands below count every hand of the session.
    static constexpr std::size_t kKept = 10'000;
    const std::deque<JudgedHand>& judged() const { return m_judged; }
    const std::deque<JudgedHand>& mistakes() const { return m_mistakes; }
    const CoachFigures& figures() const { return m_figures; }
    // What the played hands cost and paid, every hand of a round: the paytable's win at the
    // bet, and the Treasure Hunt's bonus; a Double Up gamble is not counted.
    Money wagered() const { return m_wagered; }
    Money paid() const { return m_paid; }
    // paid / wagered; 0 before the first hand.
    double actualReturn() const;

    // The final hands by result code as they came, every hand of a round, and as best play
    // of the same deals brings them on average (judged hands only, a round's hands alike).
    const ByResultCode<std::int64_t>& finalHands() const { return m_finalHands; }
    const ByResultCode<double>& bestPlayHands() const { return m_bestPlayHands; }
    // Final hands that earned the Treasure Hunt, as they came and under best play.
    std::int64_t hunts() const { return m_hunts; }
    double bestPlayHunts() const { return m_bestPlayHunts; }

    // Forgets the session's hands and figures; the deal on the table stays.
    void clear();
    // Forgets the deal and its ranking: the table has played on unheard.
    void forgetDeal();

private:
    struct Play
    {
        Hand dealt{};
        Money bet;
        int hands = 1;
        int playedSlots = 0;
        int stoppedSlots = -1;
    };

    void rank();
    void countFinalHand(const HandResult& result);
    void nameRules(JudgedHand& hand, const std::array<HoldChoice, 32>& ranking) const;
    // `ranking`: the 32 holds of the play's deal.
    void judge(const Play& play, const std::array<HoldChoice, 32>& ranking);

    const GameDescription& m_game;
    PayScale m_pays;
    std::shared_ptr<const DrawTable> m_table;
    std::shared_ptr<const StrategyCard> m_card;
    QString m_tierName;
    JudgedHandler m_onJudged;

    bool m_dealing = false;
    Hand m_deal{};
    Money m_bet;
    int m_hands = 1;
    // The hand played was counted, and its round's other hands are still to come.
    bool m_roundDue = false;
    int m_heldSlots = 0;
    int m_stoppedSlots = -1;
    bool m_ranked = false;
    std::array<HoldChoice, 32> m_ranking{};

    std::vector<Play> m_waiting; // played before the draw tables were there
    std::deque<JudgedHand> m_judged;
    std::deque<JudgedHand> m_mistakes;
    CoachFigures m_figures;
    Money m_wagered;
    Money m_paid;
    ByResultCode<std::int64_t> m_finalHands{};
    ByResultCode<double> m_bestPlayHands{};
    std::int64_t m_hunts = 0;
    double m_bestPlayHunts = 0;
};
