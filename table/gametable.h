#pragma once

#include "app/money.h"
#include "cards/card.h"
#include "cards/handresult.h"
#include "table/handstate.h"
#include "table/payschedule.h"
#include "table/playedhand.h"
#include "table/tabledisplay.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct GameDescription;
struct SharedState;
class RandomSource;
class TableHost;
class TableObserver;

// The play on one game table, without widgets: opening and closing, the hand's state
// machine, purchases, bets, the paytable and the payout. Works on the shared state, keeps
// the evaluation and bonuses of the hand in its own HandState and what the table shows
// in a display model; the host window copies that model into its controls and supplies
// the bell and the modal windows, which hand their results back as return values.
class GameTable
{
public:
    static constexpr int kPurchaseOptions = 8;
    // What POption(0) to POption(7) buy.
    static constexpr std::array<Money, kPurchaseOptions> kPurchaseAmounts = {
        Money::dollars(1000), Money::dollars(500), Money::dollars(100), Money::dollars(50),
        Money::dollars(20),   Money::dollars(10),  Money::dollars(5),   Money::dollars(1)};
    static constexpr int kDefaultOption = 4; // "$20.00"
    static constexpr int kMaxBetUnits = 20;
    // The smallest credit that can be cashed out.
    static constexpr Money kCashOutMinimum = Money::dollars(10);
    // How many hands a round may play.
    static constexpr std::array<int, 4> kHandCounts = {1, 3, 5, 10};
    // Whether a table of `game` plays rounds of `count` hands: a count of kHandCounts, and
    // in Treasure Trips one hand alone, since its hunt is the bonus of one hand.
    static bool takesHandCount(const GameDescription& game, int count);

    static const QString kDealCaption;
    static const QString kDrawCaption;
    static const QString kTakeScoreCaption;
    static const QString kCashOutCaption;
    static const QString kStandCaption;
    static const QString kDoubleUpCaption;
    static const QString kHoldCaption;
    static const QString kNetWinnings;
    static const QString kNetLosses;
    static const QString kNotEnoughCredits;
    static const QString kNotEnoughCreditsForHands; // %1 hands, %2 the credit they need
    static const QString kDoubleUpPlaysOneHand;
    static const QString kCashOutRefused;
    static const QString kLimitReached;
    static const QString kRoundedNote;
    static const QString kHandsInCaption; // %1 hands, after the caption beyond one hand

    GameTable(const GameDescription& game, SharedState& state, RandomSource& random,
              TableHost& host);

    const GameDescription& game() const { return m_game; }
    const TableDisplay& display() const { return m_display; }
    // The evaluation and the bonuses of the hand in play, or of the last one.
    const HandState& hand() const { return m_hand; }
    // Who is told of the deals, holds, draws and bonuses; nullptr for nobody. A stop of the
    // one before is over: the player plays on.
    void setObserver(TableObserver* observer);
    // A draw or stand that the observer stopped awaits the player's answer.
    bool playStopped() const { return m_stopped != Play::None; }
    // Plays the stopped draw or stand as it was asked for, or takes it back; nothing
    // without a stop.
    void answerStop(bool playAnyway);

    // The schedule the table pays: the game's own until the coach chooses another. A hand
    // is paid by the schedule in force when it was dealt: between hands a new one is shown
    // and paid from the next deal, during a hand it waits for that deal.
    const PaySchedule& paySchedule() const { return m_schedule; }
    void setPaySchedule(PaySchedule schedule);

    // How many hands a round plays: 1 (the default), 3, 5 or 10, fixed at the deal like the
    // schedule: another count is taken between hands at once, during a hand at the next
    // deal. The held cards are copied to every hand, and each hand beyond the table's own
    // draws from its own copy of the cards not dealt. A count that takesHandCount refuses
    // is refused (false), and the table plays on as it was. Beyond one hand, the caption
    // names the count in force.
    int handCount() const { return m_handCount; }
    bool setHandCount(int count);
    // The hands of the round in play, or of the last one, the table's own first; empty
    // from a deal of one hand on.
    const std::vector<PlayedHand>& round() const { return m_round; }

    // Opening and closing of the table.
    void Form_Load();
    void Form_Unload();

    // Deal, Draw or Take Score, by the state of the hand.
    void DrawDeal_Click();
    // Cash Out, Stand or Double Up, by the state of the hand.
    void Stand_Click();
    // The hold toggle of a card slot 0 to 4.
    void Card_Click(int slot);
    // Selects what the next purchase buys.
    void POption_Click(int index);
    void Purchase_Click();
    void BetUp_Click();
    void BetDn_Click();

private:
    enum class Play
    {
        None,
        Draw,
        Stand,
    };

    // The steps of DrawDeal_Click and Stand_Click, one per state of the hand.
    void deal();
    void draw();
    void takeScore();
    void cashOut();
    void stand();
    void gamble();
    // Whether the observer lets `play` of `held` go on; a refusal is kept as the stop.
    bool mayPlay(Play play, const HoldFlags& held);
    void playDraw();
    void playStand();

    // DealCards (cards/dealer.h) on this table's hand: a deal between hands, else a draw.
    void dealOrDraw();
    // The evaluation of `hand`, the Treasure Hunt only where the game runs it.
    HandResult resultOf(const Hand& hand) const;
    // Evaluates the table's hand into the hand's state, and returns the result.
    HandResult EvaluateHand();
    void ShowCards();
    void ShowCardBacks();
    void ShowPaytable();
    // The window's title: the game's, the schedule's name after it for another paytable,
    // and the number of hands beyond one.
    void showCaption();
    void ShowResult();
    void PayWin();

    // Whether every outcome of a hand at the current bet leaves the credit and the win/loss
    // amount, as the closing would fold it, within the range the data file holds.
    bool handStaysInRange() const;
    // The schedule waiting for the next deal comes into force.
    void takeNextSchedule();
    // So does the count of hands waiting for it.
    void takeNextHandCount();
    // The round of more than one hand: laid out at the deal (or taken away, at one hand),
    // the holds copied to the other hands as they change, each other hand drawn from its
    // own copy of `deck` (the flags of the deal's five cards) after the table's own, then
    // every hand evaluated and paid, and the sum shown as the win.
    void dealRound();
    void showRoundHolds();
    void drawRound(const Hand& dealt, const DealtFlags& deck, const HoldFlags& held);
    void payRound();
    // What the hand of `code` pays at the current bet.
    Money payOf(int code) const;

    // The end of every hand: back to Deal and Cash Out, buttons enabled again.
    void endHand();
    void offerDoubleUp();
    void setBetweenHandsEnabled(bool enabled);
    void clearHoldLabels();
    // The Play Statistics net under its caption, in `format`.
    void showNet(QStringView format);

    const GameDescription& m_game;
    SharedState& m_state;
    RandomSource& m_random;
    TableHost& m_host;
    TableDisplay m_display;
    HandState m_hand;
    TableObserver* m_observer = nullptr;
    Play m_stopped = Play::None;
    PaySchedule m_schedule;
    std::optional<PaySchedule> m_nextSchedule;
    int m_handCount = 1;
    std::optional<int> m_nextHandCount;
    std::vector<PlayedHand> m_round;
};
