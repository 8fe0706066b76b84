// The play of a hand, purchases, bets, paytables and payout, without widgets.
#include "tablefixture.h"

#include "app/moneyformat.h"

#include <QTest>

#include <optional>

// Plays a game table through its click handlers, with no widgets, and checks what it shows, what
// it stores in the shared state and what it asks of its host. The slots build a TableFixture,
// which puts amounts into the state before opening the table, then press letters or call handlers
// and compare the results. Hands evaluate to an injected result, so a payout depends on the result
// code, bet and paytable rather than on the cards. That result is one global set by each new
// fixture, so two fixtures with different results can't be played side by side.
Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Money)

namespace {

// Amounts in the rows are whole cents, so cents(9900) is $99.00.
Money cents(std::int64_t amount)
{
    return Money::fromCents(amount);
}

// The refusals, as the player reads them in the message line.
const QString kNotEnoughCredits = QStringLiteral("Not Enough Credits To Play");
// The cash-out rows pin the boundary this text goes with: 9.99 is refused and exactly 10.00 is
// paid out.
const QString kCashOutRefused = QStringLiteral("Credits Must Be > $10.00 to Cash Out");

// One row of the hand's transitions: the table, the presses, and what it shows after them.
// The bet is 1.00; every deal draws codes 0 to 4, every draw 5 to 9.
struct Transition
{
    // The members have defaults so that a row names just what differs from a quiet Jacks or Better
    // table. Designated initializers must follow the declaration order, so moving a member here
    // breaks the rows that use it.
    Game game = Game::JacksOrBetter;
    bool doubleUpOn = false;
    // At a bet of 1.00 one deal leaves 99.00 of this, the 9900 that many rows expect.
    Money winLoss = Money::dollars(100); // carried in as the credit
    HandResult result{};                 // what every hand evaluates to
    int factor = 1;                      // what the Double Up window leaves
    QString presses{};                   // D DrawDeal, S Stand, 0 to 4 a card

    DrawPhase phase = DrawPhase::Ready;
    // Left empty, the row demands that no message or announcement stands in the line.
    QString output2{};
    Money credit{};
    QString win = QStringLiteral("$0.00");
    QString last = QStringLiteral("$0.00");
    QString holds = QStringLiteral("....."); // H where the label says "Hold" and the slot is held
    bool faceDown = false;
    int doubleUpRuns = 0;
    int huntRuns = 0;
    int bells = 0;
};

// One cash-out of a Jacks or Better table at a bet of 1.00, and the Play Statistics after
// it. P buys the 20.00 selected at opening.
struct CashOut
{
    // Zero by default, so a row that doesn't name it opens without credit and has to buy before it
    // can bet.
    Money winLoss{}; // carried in as the credit
    // Code 0 is a hand that wins nothing.
    int code = 0;    // what every hand evaluates to
    QString presses{};

    QString output2{};
    QString credit{};
    QString totWinGame{};
    QString profLoss{};
    QString plTitle{};
};

} // namespace

// The macro specializes a Qt template, so it must stand at global scope and after the complete
// struct. Without it the struct couldn't travel in a test data column.
Q_DECLARE_METATYPE(Transition)
Q_DECLARE_METATYPE(CashOut)

class TestGameTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data isn't a test
    // itself: it runs first and supplies the rows for the slot of the same name, which is then
    // called once per row. A test without such a partner runs once.
    void transitions_data();
    void transitions();
    void cardClicksOutsideTheDealtStateAreIgnored_data();
    void cardClicksOutsideTheDealtStateAreIgnored();
    void drawReplacesOnlyTheCardsNotHeld();
    void cashOut_data();
    void cashOut();
    void openingAndClosingFoldTheResultBack_data();
    void openingAndClosingFoldTheResultBack();
    void closingInMidHandLosesTheBetAndReopensReady();
    void amountStaysInRange_data();
    void amountStaysInRange();
    void purchasesAndStatistics();
    void betStaysBetweenOneAndTwentyUnits_data();
    void betStaysBetweenOneAndTwentyUnits();
    void paytableShowsTheRowsAtTheBet_data();
    void paytableShowsTheRowsAtTheBet();
    void payout_data();
    void payout();
    void treasureHuntAddsTheChest_data();
    void treasureHuntAddsTheChest();
    void announcementFollowsTheEvaluation_data();
    void announcementFollowsTheEvaluation();
    void otherPaytablesShowAndPay_data();
    void otherPaytablesShowAndPay();
    void anotherPaytableWaitsForTheNextDeal();
};

// The rows walk the hand through its three phases. D and S change meaning on the way: D deals,
// draws, then takes the score, while S cashes out, stands, then opens Double Up. The same letter
// in a press string can therefore be a different action each time.
void TestGameTable::transitions_data()
{
    QTest::addColumn<Transition>("transition");
    const Game tt = Game::TreasureTrips;
    // A Jacks or Better Full House (code 6) pays 8 at a bet of 1.00; a Treasure Trips
    // Three of a Kind (code 2) pays 1, and its hunt's chest is worth 3 times the bet.
    const HandResult fullHouse{.code = 6};
    // A default result has no winning code, so the hand ends without pay.
    const HandResult noWin{};
    const HandResult tripsWithout3s{.code = 2};
    // Same code as the result above; the treasure flag alone makes the difference between a plain
    // win and one that earns the hunt.
    const HandResult three3s{.code = 2, .treasure = true};
    // A braced list can't be streamed into a row directly. Passing it to a Transition parameter
    // gives it its type, so the rows can be written as bare designated initializers.
    const auto add = [](const char* name, const Transition& transition) {
        QTest::newRow(name) << transition;
    };
    const QString refused = kNotEnoughCredits;

    // 0.50 is less than the bet of 1.00: the credit stays whole, the phase stays Ready and no card
    // is turned.
    add("deal refused below the bet", {.winLoss = cents(50),
                                       .presses = "D",
                                       .output2 = refused,
                                       .credit = cents(50),
                                       .faceDown = true});
    // The first deal takes 1.00 of 1.00, so a credit equal to the bet is enough. The losing Stand
    // ends the hand at 0, and the second D is refused. That refusal also turns the cards down,
    // since a Stand alone leaves them face up.
    add("a credit equal to the bet deals, the next deal is refused face down",
        {.winLoss = cents(100),
         .presses = "DSD",
         .output2 = refused,
         .credit = cents(0),
         .faceDown = true});
    // 100.00 less the bet of 1.00 leaves 99.00; the bet is gone at the deal, not at the end of the
    // hand.
    add("deal takes the bet", {.presses = "D", .phase = DrawPhase::Dealt, .credit = cents(9900)});
    // Card 4 is pressed three times, so it goes on, off and on again; cards 2 and 0 are pressed
    // once. That leaves slots 0, 2 and 4 held.
    add("holds toggle by their labels",
        {.presses = "D24440", .phase = DrawPhase::Dealt, .credit = cents(9900), .holds = "H.H.H"});
    // Nothing is paid while the choice is open: the credit is still 99.00, Win is $0.00, no bell
    // has rung and no hand is announced. The hold on card 1 is already cleared.
    add("draw, win, Double Up on: the choice", {.doubleUpOn = true,
                                                .result = fullHouse,
                                                .presses = "D1D",
                                                .phase = DrawPhase::AwaitChoice,
                                                .credit = cents(9900)});
    add("draw, Treasure Trips win without the hunt, Double Up on: the choice",
        {.game = tt,
         .doubleUpOn = true,
         .result = tripsWithout3s,
         .presses = "DD",
         .phase = DrawPhase::AwaitChoice,
         .credit = cents(9900)});
    // A drawn hand that earns the hunt skips the choice even with Double Up on. The row pays 1.00
    // and the chest 3 times 1.00, so Win is $4.00 and the credit 99.00 + 4.00 = 103.00. One bell
    // rings for both parts together.
    add("draw, Treasure Trips hand earning the hunt, Double Up on: paid at once",
        {.game = tt,
         .doubleUpOn = true,
         .result = three3s,
         .presses = "DD",
         .output2 = "Three of a Kind",
         .credit = cents(9900 + 100 + 300),
         .win = "$4.00",
         .faceDown = true,
         .huntRuns = 1,
         .bells = 1});
    // 8 times 1.00 on top of 99.00 gives 107.00.
    add("draw, win, Double Up off: paid", {.result = fullHouse,
                                           .presses = "D3D",
                                           .output2 = "Full House",
                                           .credit = cents(10700),
                                           .win = "$8.00",
                                           .bells = 1});
    // Double Up is on, but a losing hand has nothing to gamble, so it goes straight back to Ready.
    add("draw, no win",
        {.doubleUpOn = true, .result = noWin, .presses = "D0D", .credit = cents(9900)});
    add("stand, win, Double Up on: the choice", {.doubleUpOn = true,
                                                 .result = fullHouse,
                                                 .presses = "D2S",
                                                 .phase = DrawPhase::AwaitChoice,
                                                 .credit = cents(9900)});
    // Unlike the draw, a Stand offers the choice even when the hand has earned the hunt. The hunt
    // hasn't run yet; it waits for the choice to be made.
    add("stand, Treasure Trips hand earning the hunt, Double Up on: the choice",
        {.game = tt,
         .doubleUpOn = true,
         .result = three3s,
         .presses = "DS",
         .phase = DrawPhase::AwaitChoice,
         .credit = cents(9900)});
    add("stand, win, Double Up off: paid", {.result = fullHouse,
                                            .presses = "D2S",
                                            .output2 = "Full House",
                                            .credit = cents(10700),
                                            .win = "$8.00",
                                            .bells = 1});
    // The hold set on card 2 must be gone, since the expected holds default to none.
    add("stand, no win, holds cleared", {.presses = "D2S", .credit = cents(9900)});
    // The third D takes the score. The host would answer with factor 4, but its window isn't
    // opened, so the pay must be the plain 8.00 and not 32.00.
    add("take score pays the plain win", {.doubleUpOn = true,
                                          .result = fullHouse,
                                          .factor = 4,
                                          .presses = "DDD",
                                          .output2 = "Full House",
                                          .credit = cents(10700),
                                          .win = "$8.00",
                                          .bells = 1});
    // Factor 1 leaves the win as it was: 8.00 times 1. Compared with taking the score, the Double
    // Up window has run once and the cards end face down.
    add("double up closed without a gamble pays the plain win", {.doubleUpOn = true,
                                                                 .result = fullHouse,
                                                                 .factor = 1,
                                                                 .presses = "DDS",
                                                                 .output2 = "Full House",
                                                                 .credit = cents(10700),
                                                                 .win = "$8.00",
                                                                 .faceDown = true,
                                                                 .doubleUpRuns = 1,
                                                                 .bells = 1});
    // Two doublings make a factor of 4, so 8.00 becomes 32.00 and the credit 99.00 + 32.00 =
    // 131.00.
    add("double up won twice pays four times", {.doubleUpOn = true,
                                                .result = fullHouse,
                                                .factor = 4,
                                                .presses = "DDS",
                                                .output2 = "Full House",
                                                .credit = cents(9900 + 3200),
                                                .win = "$32.00",
                                                .faceDown = true,
                                                .doubleUpRuns = 1,
                                                .bells = 1});
    // Factor 0 turns the win into a loss throughout: no pay, no announcement, no bell, and Win
    // stays at $0.00.
    add("double up lost pays nothing", {.doubleUpOn = true,
                                        .result = fullHouse,
                                        .factor = 0,
                                        .presses = "DDS",
                                        .credit = cents(9900),
                                        .faceDown = true,
                                        .doubleUpRuns = 1});
    // The factor applies to the row and not to the chest: 1.00 times 2 plus 3.00 is 5.00. Doubling
    // the sum would give 8.00. The Double Up runs before the hunt, and a single bell covers the
    // hand.
    add("stand, double up, then the Treasure Hunt", {.game = tt,
                                                     .doubleUpOn = true,
                                                     .result = three3s,
                                                     .factor = 2,
                                                     .presses = "DSS",
                                                     .output2 = "Three of a Kind",
                                                     .credit = cents(9900 + 200 + 300),
                                                     .win = "$5.00",
                                                     .faceDown = true,
                                                     .doubleUpRuns = 1,
                                                     .huntRuns = 1,
                                                     .bells = 1});
    // With Double Up off the second D pays, bringing the credit to 107.00, and the third D is a
    // new deal that takes 1.00. The announcement is cleared as well, and the bell count stays at
    // the one ring of the hand before.
    add("a deal after a win moves it to Last and clears Win", {.result = fullHouse,
                                                               .presses = "DDD",
                                                               .phase = DrawPhase::Dealt,
                                                               .credit = cents(10600),
                                                               .last = "$8.00",
                                                               .bells = 1});
}

// Plays one row and then compares the whole visible table, so a row also guards the things it
// doesn't name, such as the captions, Last and the host's counters.
void TestGameTable::transitions()
{
    QFETCH(Transition, transition);
    TableFixture fixture(transition.game, transition.result, transition.winLoss, Money::dollars(1),
                         transition.doubleUpOn);
    // Must be set before the presses, because the host hands it back while a press is being
    // handled.
    fixture.host.doubleFactor = transition.factor;
    fixture.press(transition.presses);

    // The captions and the buttons enabled go with the state of the hand.
    struct Look
    {
        QString drawDeal;
        QString stand;
        // True just in the Ready phase: purchases, bet changes and leaving are shut off from the
        // deal until the hand is settled.
        bool betweenHands;
    };
    // The phase's numeric value is the index, so the entries must keep the order of the
    // enumerators: Ready, Dealt, AwaitChoice. A new phase needs an entry at its own place. An
    // ampersand marks the letter of the keyboard shortcut.
    const std::array<Look, 3> looks = {Look{"&Deal", "&Cash Out", true},
                                       Look{"D&raw", "&Stand", false},
                                       Look{"&Take Score", "&Double      Up", false}};
    const Look& look = looks[static_cast<std::size_t>(transition.phase)];

    const TableDisplay& shown = fixture.table.display();
    QCOMPARE(fixture.state.gDrawPhase, transition.phase);
    QCOMPARE(shown.drawDealCaption, look.drawDeal);
    QCOMPARE(shown.standCaption, look.stand);
    QCOMPARE(shown.purchaseEnabled, look.betweenHands);
    QCOMPARE(shown.betUpEnabled, look.betweenHands);
    QCOMPARE(shown.betDnEnabled, look.betweenHands);
    QCOMPARE(shown.exitEnabled, look.betweenHands);
    QCOMPARE(shown.output2, transition.output2);
    // The amount in the state and its text in the box are checked apart, so a payout that forgets
    // to update the display fails as well.
    QCOMPARE(fixture.state.gCredit, transition.credit);
    QCOMPARE(shown.credit, MoneyFormat::format(transition.credit, MoneyFormat::kWinLoss));
    QCOMPARE(shown.win, transition.win);
    QCOMPARE(shown.last, transition.last);
    // The labels and the rules' flags are held to the same expected text, so the two can't drift
    // apart. A label that is neither empty nor "Hold" comes back as a question mark and fails.
    QCOMPARE(fixture.holdLabels(), transition.holds);
    QCOMPARE(fixture.heldFlags(), transition.holds);
    QCOMPARE(fixture.faceDown(), transition.faceDown);
    QCOMPARE(fixture.host.doubleUpRuns, transition.doubleUpRuns);
    QCOMPARE(fixture.host.treasureHuntRuns, transition.huntRuns);
    QCOMPARE(fixture.host.bells, transition.bells);
    // Every modal window opens over a table that shows where the hand stands.
    QVERIFY(fixture.host.refreshes >= fixture.host.doubleUpRuns + fixture.host.treasureHuntRuns);
    // Holds in every row, also after a Double Up: a factor left over would multiply the next
    // hand's pay.
    QCOMPARE(fixture.table.hand().gDoubleFactor, 0);
}

// The rows cover the table before its first deal, after a paid hand, and with the choice open. The
// clicks on cards 1 and 3 come last in each.
void TestGameTable::cardClicksOutsideTheDealtStateAreIgnored_data()
{
    QTest::addColumn<QString>("presses");
    QTest::newRow("before the first deal") << "13";
    QTest::newRow("between hands") << "DD13";
    // Card 0 is really held before the Stand, so this row also needs the Stand to clear that hold.
    QTest::newRow("awaiting Take Score or Double Up") << "D0S13";
}

// Code 3 is a win, which is what makes the choice possible in the last row.
void TestGameTable::cardClicksOutsideTheDealtStateAreIgnored()
{
    QFETCH(QString, presses);
    // Double Up is given as on and then set per row below. That works because the table looks at
    // the flag in the state during play, not just when it opens.
    TableFixture fixture(Game::JokerWild, HandResult{.code = 3}, Money::dollars(50),
                         Money::dollars(1), true);
    // Between hands the draw pays and ends; with Double Up on a Stand awaits the choice.
    fixture.state.gDoubleUpOn = !presses.startsWith(u"DD");
    fixture.press(presses);
    QCOMPARE(fixture.holdLabels(), QStringLiteral("....."));
    QCOMPARE(fixture.heldFlags(), QStringLiteral("....."));
}

// Checks the picture of each slot after a draw with two cards held.
void TestGameTable::drawReplacesOnlyTheCardsNotHeld()
{
    TableFixture fixture(Game::DeucesWild, HandResult{}, Money::dollars(10), Money::dollars(1),
                         false);
    // The cards held are slots 1 and 4. A slot that isn't held shows code 5 plus its own index, so
    // slots 0, 2 and 3 show 5, 7 and 8.
    fixture.press(QStringLiteral("D14D"));
    // Slots 1 and 4 keep the 2 (a wild Two) and the 5; the others take 5, 7, 8 in turn.
    const std::array<QString, 5> expected = {"5.gif", "1W.gif", "7.gif", "8.gif", "4.gif"};
    QCOMPARE(fixture.table.display().cardPictures, expected);
    // The table must use up just what was stacked for the two presses of D. Taking fewer random
    // numbers would leave some behind.
    QVERIFY(fixture.random.empty());
}

// The net shown is the total cashed out less the total purchased; the credit carried in doesn't
// count as a purchase. A cash-out writes it without a dollar sign.
void TestGameTable::cashOut_data()
{
    QTest::addColumn<CashOut>("cashOut");
    const auto add = [](const char* name, const CashOut& cashOut) {
        QTest::newRow(name) << cashOut;
    };

    // One cent short of the limit. The credit stays, and the statistics keep the text they had at
    // opening, dollar sign included.
    add("9.99 is refused", {.winLoss = cents(999),
                            .presses = "S",
                            .output2 = kCashOutRefused,
                            .credit = "$9.99",
                            .totWinGame = "$0.00",
                            .profLoss = "$0.00",
                            .plTitle = "Net Winnings"});
    // Cashed 10.00 less 0 purchased is a net of 10.00.
    add("10.00 is cashed out, net without dollar sign", {.winLoss = cents(1000),
                                                         .presses = "S",
                                                         .credit = "$0.00",
                                                         .totWinGame = "$10.00",
                                                         .profLoss = "10.00",
                                                         .plTitle = "Net Winnings"});
    // Buying 20.00 and cashing 20.00 nets 0. The title reads Net Winnings only when a cash-out
    // brings the net above zero, although a table just opened shows that title beside its $0.00.
    add("winnings equal to purchases read as losses", {.presses = "PS",
                                                       .credit = "$0.00",
                                                       .totWinGame = "$20.00",
                                                       .profLoss = "0.00",
                                                       .plTitle = "Net Losses"});
    // 20.00 bought, 1.00 lost on the hand, 19.00 cashed: 19.00 - 20.00 = -1.00.
    add("a loss shows a minus sign", {.presses = "PDDS",
                                      .credit = "$0.00",
                                      .totWinGame = "$19.00",
                                      .profLoss = "-1.00",
                                      .plTitle = "Net Losses"});
    // With no credit the deal is refused first. The table is therefore still Ready, S means Cash
    // Out, and its own refusal takes the place of the first message.
    add("a refusal replaces the message, nothing else", {.presses = "DS",
                                                         .output2 = kCashOutRefused,
                                                         .credit = "$0.00",
                                                         .totWinGame = "$0.00",
                                                         .profLoss = "$0.00",
                                                         .plTitle = "Net Winnings"});
    // 10.00 less the bet of 1.00 plus the pay of 8.00 is 17.00. A cash-out that succeeds writes no
    // message, so the hand's name stays in the line.
    add("a cash-out leaves the announcement", {.winLoss = cents(1000),
                                               .code = 6,
                                               .presses = "DDS",
                                               .output2 = "Full House",
                                               .credit = "$0.00",
                                               .totWinGame = "$17.00",
                                               .profLoss = "17.00",
                                               .plTitle = "Net Winnings"});
}

// Double Up is off, so a winning draw is paid at once and the next S cashes out instead of opening
// the gamble.
void TestGameTable::cashOut()
{
    QFETCH(CashOut, cashOut);
    TableFixture fixture(Game::JacksOrBetter, HandResult{.code = cashOut.code}, cashOut.winLoss,
                         Money::dollars(1), false);
    fixture.press(cashOut.presses);
    const TableDisplay& shown = fixture.table.display();
    QCOMPARE(shown.output2, cashOut.output2);
    QCOMPARE(shown.credit, cashOut.credit);
    QCOMPARE(shown.totWinGame, cashOut.totWinGame);
    QCOMPARE(shown.profLoss, cashOut.profLoss);
    QCOMPARE(shown.plTitle, cashOut.plTitle);
    QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    // The running amount is settled only when the table closes.
    QCOMPARE(fixture.state.gWinLoss, cashOut.winLoss > Money() ? Money() : cashOut.winLoss);
}

// Opening moves a positive result into the credit and leaves a negative one where it is. Closing
// adds the credit and the cash-outs to what remained there and takes off the purchases. The rows
// trace that sum for both signs and for zero.
void TestGameTable::openingAndClosingFoldTheResultBack_data()
{
    QTest::addColumn<Money>("winLoss");
    QTest::addColumn<QString>("presses");
    // Written straight into the state between the two groups of presses, so no hand needs to be
    // played to reach an amount.
    QTest::addColumn<Money>("creditAfterPlay"); // what the hands played left
    QTest::addColumn<QString>("pressesAfter");
    QTest::addColumn<QString>("credit"); // the Credit box at opening
    QTest::addColumn<Money>("afterClose");

    QTest::newRow("125.50 carried in and back") << cents(12550) << "" << cents(12550) << ""
                                                << "$125.50" << cents(12550);
    // The 50.00 becomes credit and the stored result 0. With 20.00 purchased and 65.00 left,
    // closing gives 0 + 65.00 - 20.00 = 45.00.
    QTest::newRow("50 in, 20 bought, 65 left: 45") << cents(5000) << "P" << cents(6500) << ""
                                                   << "$50.00" << cents(4500);
    // The letter c selects the 100.00 purchase. The loss isn't carried in as credit, so the box
    // opens at $0.00. Closing gives -30.00 + 110.00 cashed - 100.00 bought = -20.00.
    QTest::newRow("-30 stays, 100 bought, 110 cashed: -20")
        << cents(-3000) << "cP" << cents(11000) << "S"
        << "$0.00" << cents(-2000);
    QTest::newRow("0 stays with the main menu") << cents(0) << "" << cents(0) << ""
                                                << "$0.00" << cents(0);
}

void TestGameTable::openingAndClosingFoldTheResultBack()
{
    QFETCH(Money, winLoss);
    QFETCH(QString, presses);
    QFETCH(Money, creditAfterPlay);
    QFETCH(QString, pressesAfter);
    TableFixture fixture(Game::TreasureTrips, HandResult{}, winLoss, Money::dollars(5), false);

    const TableDisplay& shown = fixture.table.display();
    // QTEST compares with the data column of that name, so the value needs no fetch of its own.
    QTEST(shown.credit, "credit");
    // The amount has moved and not been copied: if it stayed here too, closing would count it
    // twice.
    QCOMPARE(fixture.state.gWinLoss, winLoss > Money() ? Money() : winLoss);
    QCOMPARE(shown.bet, QStringLiteral("$5.00"));
    QCOMPARE(shown.win, QStringLiteral("$0.00"));
    QCOMPARE(shown.last, QStringLiteral("$0.00"));
    QCOMPARE(shown.totPurchased, QStringLiteral("$0.00"));
    QCOMPARE(shown.totWinGame, QStringLiteral("$0.00"));
    QCOMPARE(shown.profLoss, QStringLiteral("$0.00"));
    QCOMPARE(shown.plTitle, QStringLiteral("Net Winnings"));
    // Index 4 is the 20.00 purchase, which is why a P without a selection before it buys 20.00.
    QCOMPARE(shown.selectedOption, 4);
    // The top row pays 250 times the bet of 5.00.
    QCOMPARE(shown.paytable[0].amount, QStringLiteral("$1,250.00"));
    QVERIFY(fixture.faceDown());

    fixture.press(presses);
    // Must come after the first presses, since a purchase adds to the credit, and before the later
    // ones, since a cash-out takes the credit as it finds it.
    fixture.state.gCredit = creditAfterPlay;
    fixture.press(pressesAfter);
    fixture.table.Form_Unload();
    QTEST(fixture.state.gWinLoss, "afterClose");
    // Closing empties the credit; it is already in the running result.
    QCOMPARE(fixture.state.gCredit, Money());
}

// Near either end of the range the data file holds, the table refuses a deal whose loss or
// largest win, and a purchase whose credit, would carry an amount out of it; what the
// closing folds back can always be written and read again.
void TestGameTable::amountStaysInRange_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Money>("winLoss");
    QTest::addColumn<bool>("doubleUpOn");
    QTest::addColumn<QString>("presses"); // at a bet of 0.25; every hand loses
    QTest::addColumn<bool>("refused");
    QTest::addColumn<Money>("afterClose");

    const Money largest = Money::fromCents(Money::kMaxCents);
    const Game jacks = Game::JacksOrBetter;
    // The h selects 1.00, so there is credit for the bet, yet the deal is refused: 0.10 above the
    // lowest amount can't bear a loss of 0.25. The purchase cancels out at closing, 1.00 of credit
    // less 1.00 bought.
    QTest::newRow("a loss past the lowest")
        << jacks << -largest + cents(10) << false << "hPD" << true << -largest + cents(10);
    // The limit itself is allowed. Of the 1.00 bought, 0.75 is left after the lost hand, and 0.75
    // - 1.00 takes the stored amount down by 0.25, exactly to the lowest.
    QTest::newRow("a loss down to the lowest")
        << jacks << -largest + cents(25) << false << "hPDD" << false << -largest;
    // Here the credit is already at the largest amount, so there is no room for a win.
    QTest::newRow("a win past the largest") << jacks << largest << false << "D" << true << largest;
    // The royal pays 62.50 at this bet; doubled fourteen times it is 1,024,000.
    QTest::newRow("a royal's room left") << jacks << largest - Money::dollars(1000) << false << "DD"
                                         << false << largest - Money::dollars(1000) - cents(25);
    // Same amounts as the row before with Double Up on. The 1,000.00 of room that held a plain
    // royal can't hold one doubled fourteen times, so the deal is refused before the bet is taken.
    QTest::newRow("no room for Double Up's doublings")
        << jacks << largest - Money::dollars(1000) << true << "D" << true
        << largest - Money::dollars(1000);
    // Five of a Kind pays 62.50, the largest chest 7.50.
    QTest::newRow("no room for the Treasure Hunt")
        << Game::TreasureTrips << largest - Money::dollars(65) << false << "D" << true
        << largest - Money::dollars(65);
    // The 20.00 selected at opening doesn't fit in the 5.00 of room.
    QTest::newRow("a purchase past the largest credit")
        << jacks << largest - Money::dollars(5) << false << "P" << true
        << largest - Money::dollars(5);
    // The letter g selects 5.00, which brings the credit exactly to the largest amount and is
    // accepted. Closing takes the purchase off again, so the result is what was carried in.
    QTest::newRow("a purchase up to the largest credit")
        << jacks << largest - Money::dollars(5) << false << "gP" << false
        << largest - Money::dollars(5);
}

void TestGameTable::amountStaysInRange()
{
    QFETCH(Game, game);
    QFETCH(Money, winLoss);
    QFETCH(bool, doubleUpOn);
    QFETCH(QString, presses);
    QFETCH(bool, refused);
    QFETCH(Money, afterClose);

    TableFixture fixture(game, HandResult{}, winLoss, Money::fromCents(25), doubleUpOn);
    fixture.press(presses);
    // An accepted row expects an empty line, which works because the hands here lose and so
    // announce nothing.
    QCOMPARE(fixture.table.display().output2, refused ? GameTable::kLimitReached : QString());
    // A refusal must come before the hand starts; a table left in another phase would have a hand
    // in play without its bet.
    if (refused)
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    fixture.table.Form_Unload();
    QCOMPARE(fixture.state.gWinLoss, afterClose);
    // Checks that the text parses back to an amount at all; the value itself is compared just
    // above.
    QVERIFY(Money::fromDecimalText(fixture.state.gWinLoss.toDecimalText()));
}

// A table closed between deal and draw doesn't give the bet back, and nothing of the broken hand
// may reach the next table.
void TestGameTable::closingInMidHandLosesTheBetAndReopensReady()
{
    TableFixture fixture(Game::DeucesWild, HandResult{}, Money::dollars(30), Money::dollars(5),
                         false);
    // Leaves the phase at Dealt and slots 0 and 3 held, so the reopened table has something to
    // reset.
    fixture.press(QStringLiteral("D03"));
    fixture.table.Form_Unload();
    // 30.00 carried in less the bet of 5.00.
    QCOMPARE(fixture.state.gWinLoss, Money::dollars(25));

    // A second table on the same shared state, as when the player opens one again. Phase, holds
    // and amounts live in that state and outlast the first table, so opening has to put them
    // right.
    GameTable next(fixture.description, fixture.state, fixture.random, fixture.host);
    next.Form_Load();
    QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    QCOMPARE(next.hand().gDoubleFactor, 0);
    QCOMPARE(fixture.state.gHeld, HoldFlags{});
    // The 25.00 folded back at closing comes in again as credit.
    QCOMPARE(fixture.state.gCredit, Money::dollars(25));
    QCOMPARE(next.display().drawDealCaption, QStringLiteral("&Deal"));
    QCOMPARE(next.display().standCaption, QStringLiteral("&Cash Out"));
    QVERIFY(next.display().exitEnabled);
}

// One long session at a single table, since the purchase totals build up from step to step; the
// order of the steps matters.
void TestGameTable::purchasesAndStatistics()
{
    TableFixture fixture(Game::JokerWild, HandResult{}, Money(), Money::fromCents(25), false);
    // Bound once and read after every step, so this relies on display() giving the table's live
    // display and not a snapshot.
    const TableDisplay& shown = fixture.table.display();
    fixture.table.Purchase_Click();
    QCOMPARE(shown.credit, QStringLiteral("$20.00"));
    QCOMPARE(shown.totPurchased, QStringLiteral("$20.00"));
    // Credit not yet cashed out doesn't count as winnings, so a purchase shows as a loss at once.
    QCOMPARE(shown.profLoss, QStringLiteral("-$20.00"));
    QCOMPARE(shown.plTitle, QStringLiteral("Net Losses"));

    fixture.table.POption_Click(6); // selecting alone buys nothing
    QCOMPARE(fixture.state.gCredit, Money::dollars(20));
    fixture.table.Purchase_Click();
    // Option 6 is the 5.00 purchase: 20.00 + 5.00.
    QCOMPARE(shown.credit, QStringLiteral("$25.00"));

    fixture.table.POption_Click(0);
    fixture.table.Purchase_Click();
    fixture.table.Purchase_Click();
    // Two purchases of 1,000.00 on top of 25.00; the selection stays after a purchase.
    QCOMPARE(shown.credit, QStringLiteral("$2,025.00"));
    QCOMPARE(shown.totPurchased, QStringLiteral("$2,025.00"));
    QCOMPARE(shown.profLoss, QStringLiteral("-$2,025.00"));
    QCOMPARE(shown.win, QStringLiteral("$0.00"));
    // Purchases stay out of the running result until the table closes.
    QCOMPARE(fixture.state.gWinLoss, Money());

    // A later purchase writes the net with the dollar sign again.
    fixture.table.Stand_Click();
    // 2,025.00 cashed less 2,025.00 bought, in the cash-out's form without a dollar sign.
    QCOMPARE(shown.profLoss, QStringLiteral("0.00"));
    fixture.table.POption_Click(7);
    fixture.table.Purchase_Click();
    // The earlier sums cancel out, so the net is just the 1.00 bought now.
    QCOMPARE(shown.profLoss, QStringLiteral("-$1.00"));

    // What POption(0) to POption(7) buy.
    const std::array<int, 8> dollars = {1000, 500, 100, 50, 20, 10, 5, 1};
    for (std::size_t index = 0; index < dollars.size(); ++index) {
        // The difference is measured from here because the credit keeps growing through the loop.
        const Money before = fixture.state.gCredit;
        fixture.table.POption_Click(static_cast<int>(index));
        fixture.table.Purchase_Click();
        QCOMPARE(fixture.state.gCredit - before, Money::dollars(dollars[index]));
    }
}

// Crosses the games with the four bet units 0.25, 1.00, 5.00 and 10.00, and names each row after
// both.
void TestGameTable::betStaysBetweenOneAndTwentyUnits_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Money>("unit");
    for (Game game : allGames()) {
        for (std::int64_t unit : {25, 100, 500, 1000}) {
            const QByteArray name =
                gameDescription(game).windowName.toLatin1() + " unit " +
                MoneyFormat::format(cents(unit), MoneyFormat::kHundreds).toLatin1();
            QTest::newRow(name.constData()) << game << cents(unit);
        }
    }
}

// Parses a paytable or bet box ("$1,250.00", "0.25") back to cents.
static std::optional<Money> parseBox(QString text)
{
    // The last row of Jacks or Better has no dollar sign and small amounts have no comma, so
    // removing both marks brings the forms down to one. "$1,250.00" becomes "1250.00". Text that
    // still isn't an amount gives an empty optional.
    text.remove(u'$').remove(u',');
    return Money::fromDecimalText(text);
}

// Steps the bet from one unit up to twenty and back, pressing once more at either end to show that
// it stops there.
void TestGameTable::betStaysBetweenOneAndTwentyUnits()
{
    QFETCH(Game, game);
    QFETCH(Money, unit);
    TableFixture fixture(game, HandResult{}, Money(), unit, false);
    const TableDisplay& shown = fixture.table.display();

    // Every row pays the same multiple of the bet at every bet: what it shows at one unit,
    // times the units. (The multiples themselves are checked by the paytable rows below.)
    std::array<Money, 9> atOneUnit;
    // The table opens at one unit, so these are the amounts the later steps multiply.
    for (std::size_t row = 0; row < atOneUnit.size(); ++row) {
        const std::optional<Money> amount = parseBox(shown.paytable[row].amount);
        QVERIFY2(amount, qPrintable(shown.paytable[row].amount));
        atOneUnit[row] = *amount;
    }
    // A QCOMPARE that fails here returns from the lambda alone, so the later steps are still run.
    const auto checkPaytable = [&](int units) {
        // Optionals are compared, so a box that can't be read counts as a mismatch and is never
        // dereferenced.
        QCOMPARE(parseBox(shown.bet), std::optional(unit * units));
        for (std::size_t row = 0; row < atOneUnit.size(); ++row) {
            QCOMPARE(parseBox(shown.paytable[row].amount), std::optional(atOneUnit[row] * units));
            // The amount the payout reads is the one the row shows.
            QCOMPARE(fixture.state.*fixture.description.rows[row].payAmount,
                     atOneUnit[row] * units);
        }
    };
    checkPaytable(1);
    // Already at one unit: a press down must change neither the bet nor a row.
    fixture.table.BetDn_Click();
    checkPaytable(1);
    for (int units = 2; units <= 20; ++units) {
        fixture.table.BetUp_Click();
        checkPaytable(units);
    }
    // Already at twenty units, where a press up must change nothing.
    fixture.table.BetUp_Click();
    checkPaytable(20);
    for (int units = 19; units >= 1; --units) {
        fixture.table.BetDn_Click();
        checkPaytable(units);
    }
}

// Fixes the multiples themselves as well as the text forms, which the test of the bet steps strips
// away.
void TestGameTable::paytableShowsTheRowsAtTheBet_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Money>("unit");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("boxes");

    // 0.25 times 250, 100, 25, 8, 5, 4, 3, 2 and 1. The last box is written without a dollar sign
    // in this game.
    QTest::newRow("Jacks or Better at 0.25")
        << Game::JacksOrBetter << cents(25) << 1
        << QStringList{"$62.50", "$25.00", "$6.25", "$2.00", "$1.25",
                       "$1.00",  "$0.75",  "$0.50", "0.25"};
    // The same multiples at the highest bet, 20 units of 10.00, so the commas show.
    QTest::newRow("Jacks or Better at 200")
        << Game::JacksOrBetter << cents(1000) << 20
        << QStringList{"$50,000.00", "$20,000.00", "$5,000.00", "$1,600.00", "$1,000.00",
                       "$800.00",    "$600.00",    "$400.00",   "200.00"};
    // 20 units of 0.25 make a bet of 5.00; the top rows pay 250 and 200 times that.
    QTest::newRow("Deuces Wild at 5")
        << Game::DeucesWild << cents(25) << 20
        << QStringList{"$1,250.00", "$1,000.00", "$125.00", "$80.00", "$60.00",
                       "$20.00",    "$15.00",    "$10.00",  "$5.00"};
    // An odd number of units in the middle of the range: 200 times 7.00 is 1,400.00.
    QTest::newRow("Joker Wild at 7")
        << Game::JokerWild << cents(100) << 7
        << QStringList{"$1,400.00", "$700.00", "$350.00", "$105.00", "$70.00",
                       "$35.00",    "$21.00",  "$14.00",  "$7.00"};
    // The last two rows are alike because Three of a Kind and Two Pair both pay once the bet in
    // this game.
    QTest::newRow("Treasure Trips at 100")
        << Game::TreasureTrips << cents(500) << 20
        << QStringList{"$25,000.00", "$10,000.00", "$5,000.00", "$1,500.00", "$800.00",
                       "$500.00",    "$300.00",    "$100.00",   "$100.00"};
}

void TestGameTable::paytableShowsTheRowsAtTheBet()
{
    QFETCH(Game, game);
    QFETCH(Money, unit);
    QFETCH(int, units);
    QFETCH(QStringList, boxes);
    TableFixture fixture(game, HandResult{}, Money(), unit, false);
    // Starts at 1 because the table opens at one unit, so 20 units take 19 presses.
    for (int step = 1; step < units; ++step)
        fixture.table.BetUp_Click();
    QStringList shown;
    for (const TableDisplay::PaytableLine& line : fixture.table.display().paytable)
        shown << line.amount;
    QCOMPARE(shown, boxes);
}

// The Win box follows the text pattern of the row that pays, so the same 1,250 appears with a
// comma for some hands and without for others. The units are chosen to reach that amount through
// different multiples.
void TestGameTable::payout_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Money>("unit");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("factor"); // 0: Double Up off
    QTest::addColumn<Money>("gain");
    QTest::addColumn<QString>("win");

    // 8 times 1.00 times the factor 4.
    QTest::newRow("Jacks or Better Full House at 1.00, factor 4")
        << Game::JacksOrBetter << cents(100) << 6 << 4 << cents(3200) << "$32.00";
    QTest::newRow("1250 under $##0.00: Treasure Trips Two Pair")
        << Game::TreasureTrips << cents(125000) << 1 << 0 << cents(125000) << "$1250.00";
    QTest::newRow("1250 under $##0.00: Jacks or Better pair")
        << Game::JacksOrBetter << cents(125000) << 1 << 0 << cents(125000) << "$1250.00";
    // A Flush pays 5 times, and 5 times 250.00 is 1,250.00.
    QTest::newRow("1250 under $#,##0.00: Jacks or Better Flush")
        << Game::JacksOrBetter << cents(25000) << 5 << 0 << cents(125000) << "$1,250.00";
    // Code 8 pays 100 times the bet: 100 times 12.50.
    QTest::newRow("1250 under $##,##0.00: Joker Wild Royal Flush")
        << Game::JokerWild << cents(1250) << 8 << 0 << cents(125000) << "$1,250.00";
    // 250 times 5.00.
    QTest::newRow("1250 under $###,##0.00: Deuces Wild Natural Royal")
        << Game::DeucesWild << cents(500) << 10 << 0 << cents(125000) << "$1,250.00";
    // This game has ten winning codes but nine paytable rows, so codes 2 and 3 share one, which
    // pays 2 times.
    QTest::newRow("Deuces Wild Straight pays the Flush row")
        << Game::DeucesWild << cents(100) << 2 << 0 << cents(200) << "$2.00";
    // 200 times 10.00 is 2,000.00, doubled once.
    QTest::newRow("Deuces Wild Four Deuces doubled")
        << Game::DeucesWild << cents(1000) << 9 << 2 << cents(400000) << "$4,000.00";
}

void TestGameTable::payout()
{
    QFETCH(Game, game);
    QFETCH(Money, unit);
    QFETCH(int, code);
    QFETCH(int, factor);
    QFETCH(Money, gain);
    // The credit is far above the bets used here, up to 1,250.00, so no deal is refused for want
    // of it. A factor of 0 in the row turns Double Up off.
    TableFixture fixture(game, HandResult{.code = code}, Money::dollars(10000000), unit,
                         factor > 0);
    fixture.host.doubleFactor = factor;
    const Money before = fixture.state.gCredit;
    // With Double Up on, the second S opens the gamble; with it off, the first S already pays.
    fixture.press(factor > 0 ? "DSS" : "DS");
    // The credit moves by the pay less the bet, so the bet is added back. In the first row 32.00 -
    // 1.00 + 1.00 is 32.00.
    QCOMPARE(fixture.state.gCredit - before + unit, gain);
    QCOMPARE(fixture.state.gWin, gain);
    QTEST(fixture.table.display().win, "win");
    QCOMPARE(fixture.table.display().credit,
             MoneyFormat::format(fixture.state.gCredit, MoneyFormat::kWinLoss));
}

void TestGameTable::treasureHuntAddsTheChest_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("treasure");
    QTest::addColumn<bool>("doubleUpOn");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<Money>("gain"); // on top of the bet taken
    QTest::addColumn<QString>("win");
    QTest::addColumn<int>("huntRuns");

    // Three 3s at a bet of 1.00, a chest worth 15 times the bet.
    QTest::newRow("drawn three 3s: the row, then the chest")
        << 2 << true << true << "DD" << cents(1600) << "$16.00" << 1;
    // 1.00 times 2 plus 15.00; the chest isn't doubled.
    QTest::newRow("stood on and doubled once: twice the row, then the chest")
        << 2 << true << true << "DSS" << cents(1700) << "$17.00" << 1;
    // Four of a Kind pays 15 times the bet, and the chest adds another 15.00.
    QTest::newRow("four 3s, Double Up off")
        << 6 << true << false << "DS" << cents(3000) << "$30.00" << 1;
    // The treasure flag is set but the hunt must not run: the flag alone isn't enough, the hand's
    // code counts too. The Flush pays its 5.00.
    QTest::newRow("a Flush never runs the hunt")
        << 4 << true << false << "DD" << cents(500) << "$5.00" << 0;
    // The right code without the flag pays just the row.
    QTest::newRow("three of a kind without 3s")
        << 2 << false << false << "DD" << cents(100) << "$1.00" << 0;
}

void TestGameTable::treasureHuntAddsTheChest()
{
    QFETCH(int, code);
    QFETCH(bool, treasure);
    QFETCH(bool, doubleUpOn);
    QFETCH(QString, presses);
    QFETCH(Money, gain);
    TableFixture fixture(Game::TreasureTrips, HandResult{.code = code, .treasure = treasure},
                         Money::dollars(10), Money::dollars(1), doubleUpOn);
    // Set for all rows, though it matters only where a press opens the Double Up window.
    fixture.host.doubleFactor = 2;
    fixture.host.chestMultiplier = 15;
    fixture.press(presses);

    // 10.00 less the bet of 1.00 is 9.00, and the gain comes on top.
    QCOMPARE(fixture.state.gCredit, Money::dollars(9) + gain);
    QTEST(fixture.table.display().win, "win");
    QCOMPARE(fixture.table.display().credit,
             MoneyFormat::format(fixture.state.gCredit, MoneyFormat::kWinLoss));
    QTEST(fixture.host.treasureHuntRuns, "huntRuns");
    QFETCH(int, huntRuns);
    if (huntRuns > 0) {
        // The stake passed to the hunt is the bet, not the win and not the doubled win.
        QCOMPARE(fixture.host.bonusStake, Money::dollars(1));
        QVERIFY(fixture.faceDown());
    }
    // The bonus holds the chest alone, 15 times 1.00, apart from the row's pay.
    QCOMPARE(fixture.table.hand().gBonus, huntRuns > 0 ? Money::dollars(15) : Money());
    QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);

    // The next deal leaves nothing of this hand to the next payout.
    fixture.press(QStringLiteral("D"));
    // Bound after the new deal has been made; a bonus, rank or flag still standing here would be
    // paid or announced again with the next hand.
    const HandState& next = fixture.table.hand();
    QCOMPARE(next.gBonus, Money());
    QCOMPARE(next.gHandRank, kNoWin);
    QVERIFY(!next.gTreasureHand);
    QCOMPARE(next.gDoubleFactor, 0);
}

// The games name a pair in different ways: Jacks or Better by its rank, Joker Wild by a flag for
// Aces. The rows set just what their game uses and give -1 where no rank applies.
void TestGameTable::announcementFollowsTheEvaluation_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pairRank");
    QTest::addColumn<bool>("pairOfAces");
    QTest::addColumn<QString>("output2");

    // Ranks count from the Ace as 0, so 11 is the Queen.
    QTest::newRow("Jacks or Better pair of Queens")
        << Game::JacksOrBetter << 1 << 11 << false << "Pair of Queens";
    QTest::newRow("Jacks or Better pair of Aces")
        << Game::JacksOrBetter << 1 << 0 << false << "Pair of Aces";
    // The same code 1 stands for two hands in this game; the flag decides which name is shown.
    QTest::newRow("Joker Wild pair of Aces")
        << Game::JokerWild << 1 << -1 << true << "Pair of Aces";
    QTest::newRow("Joker Wild two pair") << Game::JokerWild << 1 << -1 << false << "Two Pair";
    QTest::newRow("Deuces Wild Natural Royal")
        << Game::DeucesWild << 10 << -1 << false << "Natural Royal Flush";
    // The Aces flag is set on purpose: with code 0 it must not produce a text.
    QTest::newRow("no win, no text") << Game::TreasureTrips << 0 << -1 << true << "";
}

void TestGameTable::announcementFollowsTheEvaluation()
{
    QFETCH(Game, game);
    QFETCH(int, code);
    QFETCH(int, pairRank);
    QFETCH(bool, pairOfAces);
    TableFixture fixture(game,
                         HandResult{.code = code, .pairRank = pairRank, .pairOfAces = pairOfAces},
                         Money::dollars(10), Money::dollars(1), false);
    fixture.press(QStringLiteral("DD"));
    QTEST(fixture.table.display().output2, "output2");
    // The bell goes with a win, once per hand.
    QCOMPARE(fixture.host.bells, code == 0 ? 0 : 1);
    QCOMPARE(fixture.table.hand().gHandRank, code);
}

// Another paytable of the same hands: its rows at the bet (a row of its own for each hand it
// pays apart that the game's own row pays alike), the window's title naming it, and its
// pays at the payout, half up to the cent where they have fractions.
void TestGameTable::otherPaytablesShowAndPay_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("name");
    // 9000 is 9 times the bet, and thousandths leave room for pays such as 2.5 times.
    QTest::addColumn<QList<qint64>>("pays"); // thousandths, from the highest code down
    QTest::addColumn<Money>("unit");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("code");
    QTest::addColumn<Money>("gain");
    QTest::addColumn<QString>("note");

    // Nine pays for codes 9 down to 1, so 9000 belongs to code 6, the Full House, and 6000 to code
    // 5, the Flush.
    const QList<qint64> nineSix = {800000, 50000, 25000, 9000, 6000, 4000, 3000, 2000, 1000};
    QTest::newRow("9/6 Jacks or Better: a Full House pays 9 times")
        << Game::JacksOrBetter << "9/6" << nineSix << cents(100)
        << QStringList{"$800.00", "$50.00", "$25.00", "$9.00", "$6.00",
                       "$4.00",   "$3.00",  "$2.00",  "1.00"}
        << 6 << cents(900) << "";
    // Ten pays but nine boxes: codes 3 and 2 both pay 2 times and keep their shared row.
    QTest::newRow("full-pay Deuces Wild: the Flush and the Straight alike, in one row")
        << Game::DeucesWild << "Full Pay"
        << QList<qint64>{800000, 200000, 25000, 15000, 9000, 5000, 3000, 2000, 2000, 1000}
        << cents(100) << QStringList{"$800.00", "$200.00", "$25.00", "$15.00", "$9.00",
                                     "$5.00",   "$3.00",   "$2.00",  "$1.00"}
        << 2 << cents(200) << "";
    // Code 3 pays 3 times and code 2 pays 2 times, so the shared row splits and ten boxes appear.
    // At 5.00 code 3 gives 15.00. The two boxes of $20.00 belong to different hands and stay
    // apart.
    QTest::newRow("not-so-ugly Deuces Wild: the Flush and the Straight apart")
        << Game::DeucesWild << "Not So Ugly"
        << QList<qint64>{800000, 200000, 25000, 16000, 10000, 4000, 4000, 3000, 2000, 1000}
        << cents(500) << QStringList{"$4,000.00", "$1,000.00", "$125.00", "$80.00", "$50.00",
                                     "$20.00",    "$20.00",    "$15.00",  "$10.00", "$5.00"}
        << 3 << cents(1500) << "";
    // 0.625 goes up to 0.63, while 1.125 times 0.25 is 0.28125 and goes down to 0.28. The payout
    // must give the same 63 cents that the box shows.
    QTest::newRow("fractions round half up to the cent: 2.5 times 0.25 is 0.63")
        << Game::JacksOrBetter << "mine"
        << QList<qint64>{800000, 50000, 25000, 9000, 6000, 4000, 3000, 2500, 1125} << cents(25)
        << QStringList{"$200.00", "$12.50", "$6.25", "$2.25", "$1.50",
                       "$1.00",   "$0.75",  "$0.63", "0.28"}
        << 2 << cents(63) << "Wins are rounded to the cent";
    // The boxes are those of one unit, 10.00; the bet is raised to 200.00 after they are compared,
    // and 800 times that is 160,000.00.
    QTest::newRow("800 times $200: the largest win of 9/6")
        << Game::JacksOrBetter << "9/6" << nineSix << cents(1000)
        << QStringList{"$8,000.00", "$500.00", "$250.00", "$90.00", "$60.00",
                       "$40.00",    "$30.00",  "$20.00",  "10.00"}
        << 9 << cents(16000000) << "";
}

void TestGameTable::otherPaytablesShowAndPay()
{
    QFETCH(Game, game);
    QFETCH(QString, name);
    QFETCH(QList<qint64>, pays);
    QFETCH(Money, unit);
    QFETCH(QStringList, boxes);
    QFETCH(int, code);
    QFETCH(Money, gain);
    TableFixture fixture(game, HandResult{.code = code}, Money::dollars(1000000), unit, false);
    // Starts as zeros, so code 0, the losing hand, keeps a pay of nothing.
    ByResultCode<std::int64_t> perCode{};
    // Turns the list around: with nine pays the first goes to code 9 and the last to code 1. With
    // the ten of Deuces Wild the first goes to code 10.
    for (int i = 0; i < int(pays.size()); ++i)
        perCode[std::size_t(pays.size() - i)] = pays[i];
    // No hand is in play here, so the new rows show at once.
    fixture.table.setPaySchedule(PaySchedule::of(fixture.description, name, perCode));
    const TableDisplay& shown = fixture.table.display();
    QStringList amounts;
    for (const TableDisplay::PaytableLine& line : shown.paytable)
        amounts << line.amount;
    QCOMPARE(amounts, boxes);
    QVERIFY(!shown.ownPaytable);
    QCOMPARE(shown.caption, fixture.description.caption + ", " + name);
    QTEST(shown.paytableNote, "note");
    // The gain serves as the mark of the row that is played at the top bet.
    if (gain == cents(16000000)) { // the largest win: at the top bet
        for (int step = 1; step < GameTable::kMaxBetUnits; ++step)
            fixture.table.BetUp_Click();
    }
    // Read just before the deal, so the difference covers the bet and the pay of this one hand.
    const Money before = fixture.state.gCredit;
    fixture.press("DS");
    // The bet from the state is added back and not the unit, since the last row plays at twenty
    // units.
    QCOMPARE(fixture.state.gCredit - before + fixture.state.gBet, gain);
    QCOMPARE(fixture.state.gWin, gain);
}

// A paytable chosen while a hand is in play shows and pays from the next deal on; the
// game's own comes back the same way.
void TestGameTable::anotherPaytableWaitsForTheNextDeal()
{
    TableFixture fixture(Game::JacksOrBetter, HandResult{.code = 6}, Money::dollars(100),
                         cents(100), false);
    // Indexed by result code, starting with code 0, so it runs the opposite way from the lists in
    // the test above. Index 6, the Full House, holds 9000.
    ByResultCode<std::int64_t> nineSix = {0,    1000, 2000,  3000,  4000,
                                          6000, 9000, 25000, 50000, 800000};
    const TableDisplay& shown = fixture.table.display();
    fixture.press("D");
    // The bet is already taken, so the hand must end under the paytable it was dealt with.
    fixture.table.setPaySchedule(PaySchedule::of(fixture.description, "9/6", nineSix));
    QCOMPARE(shown.paytable[3].amount, QStringLiteral("$8.00")); // still the own Full House
    // Read after the deal has taken the bet, so the difference below is the whole pay: 8 times
    // 1.00.
    Money before = fixture.state.gCredit;
    fixture.press("S");
    QCOMPARE(fixture.state.gCredit - before, cents(800));
    QCOMPARE(shown.paytable[3].amount, QStringLiteral("$9.00")); // shown once the hand is over
    before = fixture.state.gCredit;
    fixture.press("DS");
    QCOMPARE(fixture.state.gCredit - before, cents(800)); // 9 times, less the bet
    fixture.press("D");
    // The way back follows the same rule: this hand was dealt under 9/6 and still pays 9.00.
    fixture.table.setPaySchedule(PaySchedule::own(fixture.description));
    before = fixture.state.gCredit;
    fixture.press("S");
    QCOMPARE(fixture.state.gCredit - before, cents(900));
    // The game's own paytable, and with it the plain caption, returns once the hand is over.
    QVERIFY(shown.ownPaytable);
    QCOMPARE(shown.caption, fixture.description.caption);
}

// Supplies a main with an application object that needs no display, which is enough because a fake
// host stands in for the windows. The moc output is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGameTable)
#include "test_gametable.moc"
