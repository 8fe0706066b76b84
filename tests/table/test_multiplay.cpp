// Rounds of several hands, without widgets: the count fixed at the deal, a bet per hand,
// every limit counting every hand, the held cards copied to every hand, each other hand
// drawn from its own copy of the cards not dealt, each paid by the table's schedule, and
// what the table shows of the other hands.
#include "otherpaytables.h"
#include "tablefixture.h"

#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"
#include "analysis/testtables.h"
#include "app/moneyformat.h"
#include "cards/cardname.h"
#include "support/namedcards.h"
#include "support/seededrandom.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Money)

namespace {

Money cents(std::int64_t amount)
{
    return Money::fromCents(amount);
}

using namespace NamedCards;

// A table of `game` with its own evaluation at a bet of 1.00 (or `unit`), whose cards the
// test stacks.
struct RoundFixture : TableFixture
{
    explicit RoundFixture(Game game = Game::JacksOrBetter, Money credit = Money::dollars(100),
                          Money unit = Money::dollars(1), bool doubleUpOn = false)
        : TableFixture(game, HandResult{}, credit, unit, doubleUpOn)
    {
        description.evaluate = gameDescription(game).evaluate;
    }

    void deal(const Hand& cards)
    {
        stackDeal(random, description.deckSize, cards);
        table.DrawDeal_Click();
    }
    void hold(const HoldFlags& held)
    {
        for (int slot = 0; slot < 5; ++slot) {
            if (held[std::size_t(slot)])
                table.Card_Click(slot);
        }
    }
    // Each hand's cards for the slots not held, the table's hand first, then the draw; the
    // Queen of Diamonds, never dealt here, is the candidate each held slot drops.
    void draw(const HoldFlags& held, const std::vector<std::vector<int>>& drawn)
    {
        for (const std::vector<int>& cards : drawn)
            stackDraw(random, description.deckSize, held, cards, kQueenD);
        table.DrawDeal_Click();
    }
};

QString namesOf(const Hand& hand)
{
    QStringList names;
    for (CardCode card : hand)
        names << cardName(card);
    return names.join(u", ");
}

// One round paid: how it was dealt, held and drawn (or stood on), and what every hand won.
struct RoundPay
{
    int hands = 3;
    bool doubleUpOn = false;
    bool nineSix = false; // the 9/6 schedule instead of the game's own
    Hand dealt{};
    HoldFlags held{};
    std::vector<std::vector<int>> drawn{}; // per hand, the cards of the slots not held; none: Stand

    QStringList results{};
    QStringList wins{};
    QString total{};
    QString output2{};
    int bells = 0;
};

} // namespace

Q_DECLARE_METATYPE(RoundPay)

class TestMultiPlay : public QObject
{
    Q_OBJECT

private slots:
    void handCountsTaken_data();
    void handCountsTaken();
    void countIsFixedAtTheDeal();
    void captionNamesTheHands_data();
    void captionNamesTheHands();
    void dealTakesABetPerHand_data();
    void dealTakesABetPerHand();
    void refusedDealTurnsTheRoundFaceDown();
    void limitsCountEveryHand_data();
    void limitsCountEveryHand();
    void otherHandsDrawFromTheirOwnDecks();
    void everyHandIsPaid_data();
    void everyHandIsPaid();
    void heldCardsShowInTheOtherHands();
    void eachHandDrawsAsItsHoldDeals_data();
    void eachHandDrawsAsItsHoldDeals();
};

void TestMultiPlay::handCountsTaken_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("playing");

    QTest::newRow("3 hands of Jacks or Better") << Game::JacksOrBetter << 3 << true << 3;
    QTest::newRow("5 hands of Deuces Wild") << Game::DeucesWild << 5 << true << 5;
    QTest::newRow("10 hands of Joker Wild") << Game::JokerWild << 10 << true << 10;
    QTest::newRow("one hand") << Game::JacksOrBetter << 1 << true << 1;
    QTest::newRow("Treasure Trips keeps one hand") << Game::TreasureTrips << 3 << false << 1;
    QTest::newRow("Treasure Trips at one hand") << Game::TreasureTrips << 1 << true << 1;
    for (int count : {-1, 0, 2, 4, 11, 100}) {
        const QByteArray name = "no round of " + QByteArray::number(count) + " hands";
        QTest::newRow(name.constData()) << Game::JacksOrBetter << count << false << 1;
    }
}

void TestMultiPlay::handCountsTaken()
{
    QFETCH(Game, game);
    QFETCH(int, count);
    QFETCH(int, playing);
    TableFixture fixture(game, HandResult{}, Money::dollars(100), Money::dollars(1), false);
    QTEST(fixture.table.setHandCount(count), "taken");
    QCOMPARE(fixture.table.handCount(), playing);
    fixture.press("D");
    QCOMPARE(fixture.state.gCredit, Money::dollars(100 - playing));
    QCOMPARE(fixture.table.round().size(), std::size_t(playing == 1 ? 0 : playing));
}

// Between hands another count is taken at once; during a hand it waits for the next deal, and
// the round just played stays shown until then. Back at one hand between hands, the last
// round is taken away at once.
void TestMultiPlay::countIsFixedAtTheDeal()
{
    TableFixture fixture(Game::JacksOrBetter, HandResult{}, Money::dollars(100), Money::dollars(1),
                         false);
    const TableDisplay& shown = fixture.table.display();
    QVERIFY(fixture.table.setHandCount(5));
    QCOMPARE(fixture.table.handCount(), 5);
    QVERIFY(shown.roundHands.empty()); // shown from the deal on

    fixture.press("D");
    QCOMPARE(fixture.state.gCredit, Money::dollars(95));
    QCOMPARE(shown.roundHands.size(), std::size_t(5));
    QVERIFY(fixture.table.setHandCount(3));
    QCOMPARE(fixture.table.handCount(), 5);
    fixture.press("S");
    QCOMPARE(fixture.table.handCount(), 3);
    QCOMPARE(shown.roundHands.size(), std::size_t(5));
    QCOMPARE(shown.roundTotal, QStringLiteral("$0.00"));

    fixture.press("D");
    QCOMPARE(fixture.state.gCredit, Money::dollars(92));
    QCOMPARE(fixture.table.round().size(), std::size_t(3));
    QVERIFY(fixture.table.setHandCount(1));
    fixture.press("S");
    QCOMPARE(fixture.table.handCount(), 1);
    QCOMPARE(shown.roundHands.size(), std::size_t(3));

    fixture.press("D");
    QCOMPARE(fixture.state.gCredit, Money::dollars(91));
    QVERIFY(shown.roundHands.empty());
    QVERIFY(fixture.table.round().empty());

    fixture.press("S");
    fixture.table.setHandCount(10);
    fixture.press("DS");
    QCOMPARE(shown.roundHands.size(), std::size_t(10));
    fixture.table.setHandCount(1);
    QVERIFY(shown.roundHands.empty());
    QCOMPARE(fixture.state.gCredit, Money::dollars(81));
}

void TestMultiPlay::captionNamesTheHands_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("paytable"); // empty: the game's own
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");

    QTest::newRow("one hand: the game's caption alone")
        << Game::JacksOrBetter << "" << 1 << "Jacks or Better";
    QTest::newRow("one hand of another paytable: its name after it")
        << Game::JacksOrBetter << "9/6" << 1 << "Jacks or Better, 9/6";
    QTest::newRow("5 hands of another paytable")
        << Game::JacksOrBetter << "9/6" << 5 << "Jacks or Better, 9/6, 5 hands";
    QTest::newRow("3 hands of the own paytable")
        << Game::DeucesWild << "" << 3 << "Deuces Wild, 3 hands";
    QTest::newRow("10 hands") << Game::JokerWild << "Big Joker" << 10
                              << "Wild Joker, Big Joker, 10 hands";
    QTest::newRow("Treasure Trips, refused: one hand")
        << Game::TreasureTrips << "" << 5 << "Treasure Trips";
}

// The caption names the count in force beside the paytable: between hands at once, during
// a hand from the next deal; a round just played keeps the old count's rows but the caption
// names the count that the next deal plays.
void TestMultiPlay::captionNamesTheHands()
{
    QFETCH(Game, game);
    QFETCH(QString, paytable);
    QFETCH(int, count);
    QFETCH(QString, caption);
    TableFixture fixture(game, HandResult{}, Money::dollars(100), Money::dollars(1), false);
    const TableDisplay& shown = fixture.table.display();
    const QString before = shown.caption;
    if (!paytable.isEmpty()) {
        for (const OtherPaytable& other : otherPaytables(game)) {
            if (other.name == paytable)
                fixture.table.setPaySchedule(other.schedule(fixture.description));
        }
    }
    const QString ofOneHand = shown.caption;
    fixture.table.setHandCount(count);
    QCOMPARE(shown.caption, caption);

    fixture.table.setHandCount(1);
    QCOMPARE(shown.caption, ofOneHand);
    fixture.press("D");
    fixture.table.setHandCount(count);
    QCOMPARE(shown.caption, ofOneHand); // waits for the deal
    fixture.press("S");
    QCOMPARE(shown.caption, caption);
    fixture.press("DS");
    QCOMPARE(shown.caption, caption);
    fixture.table.setPaySchedule(PaySchedule::own(fixture.description));
    fixture.table.setHandCount(1);
    QCOMPARE(shown.caption, before);
}

void TestMultiPlay::dealTakesABetPerHand_data()
{
    QTest::addColumn<int>("hands");
    QTest::addColumn<Money>("unit");
    QTest::addColumn<int>("units"); // the bet, in units
    QTest::addColumn<Money>("credit");
    QTest::addColumn<QString>("output2"); // empty: dealt
    QTest::addColumn<Money>("left");

    QTest::newRow("5 hands of 1.25 from 6.25: dealt, nothing left")
        << 5 << cents(125) << 1 << cents(625) << "" << cents(0);
    QTest::newRow("5 hands of 1.25 from 6.24: refused, naming 6.25")
        << 5 << cents(125) << 1 << cents(624) << "Not Enough Credits For 5 Hands ($6.25)"
        << cents(624);
    QTest::newRow("3 hands from the credit of 2: refused")
        << 3 << cents(100) << 1 << cents(299) << "Not Enough Credits For 3 Hands ($3.00)"
        << cents(299);
    QTest::newRow("10 hands of the top bet of the $10 game: refused, naming 2,000")
        << 10 << cents(1000) << 20 << cents(199999) << "Not Enough Credits For 10 Hands ($2,000.00)"
        << cents(199999);
    QTest::newRow("10 hands of the top bet of the $10 game: dealt")
        << 10 << cents(1000) << 20 << cents(200000) << "" << cents(0);
    QTest::newRow("one hand: refused in the words of one")
        << 1 << cents(100) << 1 << cents(99) << "Not Enough Credits To Play" << cents(99);
}

void TestMultiPlay::dealTakesABetPerHand()
{
    QFETCH(int, hands);
    QFETCH(Money, unit);
    QFETCH(int, units);
    QFETCH(Money, credit);
    QFETCH(QString, output2);
    TableFixture fixture(Game::DeucesWild, HandResult{}, credit, unit, false);
    for (int i = 1; i < units; ++i)
        fixture.table.BetUp_Click();
    fixture.table.setHandCount(hands);
    fixture.random.pushCodes({0, 1, 2, 3, 4}, 52);
    fixture.table.DrawDeal_Click();
    const bool dealt = output2.isEmpty();
    QCOMPARE(fixture.table.display().output2, output2);
    QTEST(fixture.state.gCredit, "left");
    QCOMPARE(fixture.state.gDrawPhase, dealt ? DrawPhase::Dealt : DrawPhase::Ready);
    QCOMPARE(fixture.faceDown(), !dealt);
    QCOMPARE(fixture.random.empty(), dealt); // a refused deal draws nothing
}

// A deal refused for the credit turns the last round's hands face down with the table's
// cards, their results and wins gone.
void TestMultiPlay::refusedDealTurnsTheRoundFaceDown()
{
    TableFixture fixture(Game::JokerWild, HandResult{.code = 1}, Money::dollars(5),
                         Money::dollars(1), false);
    fixture.table.setHandCount(3);
    fixture.press("DS");
    const TableDisplay& shown = fixture.table.display();
    QCOMPARE(shown.roundTotal, QStringLiteral("$3.00"));
    fixture.table.BetUp_Click();
    fixture.press("D");
    QCOMPARE(shown.output2, QStringLiteral("Not Enough Credits For 3 Hands ($6.00)"));
    QCOMPARE(shown.roundHands.size(), std::size_t(3));
    for (const TableDisplay::RoundHand& line : shown.roundHands) {
        for (std::size_t slot = 0; slot < 5; ++slot) {
            QCOMPARE(line.cardPictures[slot], Card::kCardBackFile);
            QCOMPARE(line.cardNames[slot], kCardBackName);
        }
        QCOMPARE(line.result, QString());
        QCOMPARE(line.win, QString());
    }
    QCOMPARE(shown.roundTotal, QString());
    QVERIFY(fixture.faceDown());
}

// Near either end of the range the data file holds, a round is dealt only where the loss of
// all its bets, and the largest win of all its hands, keep the amounts inside it. Double Up,
// which plays one hand only, cannot double a round of more.
void TestMultiPlay::limitsCountEveryHand_data()
{
    QTest::addColumn<int>("hands");
    QTest::addColumn<Money>("winLoss");
    QTest::addColumn<bool>("doubleUpOn");
    QTest::addColumn<QString>("presses"); // at a bet of 0.25; h selects the $1.00 purchase
    QTest::addColumn<bool>("refused");

    // The royal pays 62.50 at this bet: ten of them 625.00, less the ten bets of 0.25.
    const Money largest = Money::fromCents(Money::kMaxCents);
    QTest::newRow("room for ten royals: ten hands dealt")
        << 10 << largest - cents(62250) << false << "D" << false;
    QTest::newRow("a cent short of ten royals: refused")
        << 10 << largest - cents(62249) << false << "D" << true;
    QTest::newRow("a cent short of ten royals: one hand dealt")
        << 1 << largest - cents(62249) << false << "D" << false;
    QTest::newRow("Double Up on doubles no round of ten")
        << 10 << largest - cents(62250) << true << "D" << false;
    QTest::newRow("ten bets lost down to the lowest: dealt")
        << 10 << -largest + cents(250) << false << "hPPPD" << false;
    QTest::newRow("ten bets lost past the lowest: refused")
        << 10 << -largest + cents(249) << false << "hPPPD" << true;
}

void TestMultiPlay::limitsCountEveryHand()
{
    QFETCH(int, hands);
    QFETCH(Money, winLoss);
    QFETCH(bool, doubleUpOn);
    QFETCH(QString, presses);
    QFETCH(bool, refused);
    TableFixture fixture(Game::JacksOrBetter, HandResult{}, winLoss, cents(25), doubleUpOn);
    fixture.table.setHandCount(hands);
    fixture.press(presses);
    QCOMPARE(fixture.table.display().output2, refused ? GameTable::kLimitReached : QString());
    QCOMPARE(fixture.state.gDrawPhase, refused ? DrawPhase::Ready : DrawPhase::Dealt);
    fixture.table.Form_Unload();
    QVERIFY(fixture.state.gWinLoss.withinRange());
}

// The held cards are copied to every hand; the table's hand draws first, then each other
// hand from its own copy of the 47 cards not dealt: a card that one hand drew can come to
// another, the deal's discards to none, and no card twice to one hand.
void TestMultiPlay::otherHandsDrawFromTheirOwnDecks()
{
    RoundFixture fixture;
    fixture.table.setHandCount(3);
    fixture.deal({kAceS, kAceH, kKingC, kSevenD, kTwoS});
    fixture.hold({true, true, false, false, false});
    const int deck = fixture.description.deckSize;
    // The table's hand: a card dropped for each held slot, then three drawn.
    stackDraw(fixture.random, deck, {true, true}, {kKingS, kNineD, kFourC}, kQueenD);
    // Hand 2: the King of Spades, which the table's hand drew, is in its deck too; the
    // discards King of Clubs, Seven of Diamonds and Two of Spades are passed over, and so is
    // the King of Spades once it has drawn it.
    fixture.random.pushCodes(
        {kKingS, kKingC, kQueenD, kKingS, kKingS, kSevenD, kSevenS, kTwoS, kNineD}, deck);
    stackDraw(fixture.random, deck, {true, true}, {kAceC, kSevenH, kNineC}, kQueenD);
    fixture.table.DrawDeal_Click();

    QVERIFY(fixture.random.empty());
    const std::vector<PlayedHand>& round = fixture.table.round();
    QCOMPARE(round.size(), std::size_t(3));
    QCOMPARE(round[0].cards, (Hand{kAceS, kAceH, kKingS, kNineD, kFourC}));
    QCOMPARE(fixture.state.gHand, round[0].cards);
    QCOMPARE(round[1].cards, (Hand{kAceS, kAceH, kKingS, kSevenS, kNineD}));
    QCOMPARE(round[2].cards, (Hand{kAceS, kAceH, kAceC, kSevenH, kNineC}));
    const TableDisplay& shown = fixture.table.display();
    for (std::size_t hand = 0; hand < round.size(); ++hand) {
        QStringList names(shown.roundHands[hand].cardNames.begin(),
                          shown.roundHands[hand].cardNames.end());
        QCOMPARE(names.join(u", "), namesOf(round[hand].cards));
        QCOMPARE(shown.roundHands[hand].cardPictures[2],
                 QString::number(round[hand].cards[2]) + ".gif");
    }
}

void TestMultiPlay::everyHandIsPaid_data()
{
    QTest::addColumn<RoundPay>("round");
    const Hand acesKing7Two = {kAceS, kAceH, kKingC, kSevenD, kTwoS};
    const HoldFlags aces = {true, true, false, false, false};
    // The table's hand a pair of Aces, the second a full house, the third a pair of Aces.
    const std::vector<std::vector<int>> fullHouseSecond = {
        {kKingS, kNineD, kFourC}, {kAceC, kSevenS, kSevenH}, {kThreeS, kFiveH, kNineC}};
    const auto add = [](const char* name, const RoundPay& round) { QTest::newRow(name) << round; };
    add("each hand paid by its own cards, the total as the win",
        {.dealt = acesKing7Two,
         .held = aces,
         .drawn = fullHouseSecond,
         .results = {"Pair of Aces", "Full House", "Pair of Aces"},
         .wins = {"$1.00", "$8.00", "$1.00"},
         .total = "$10.00",
         .output2 = "Pair of Aces",
         .bells = 1});
    add("Double Up on: paid at once, and the status says why",
        {.doubleUpOn = true,
         .dealt = acesKing7Two,
         .held = aces,
         .drawn = fullHouseSecond,
         .results = {"Pair of Aces", "Full House", "Pair of Aces"},
         .wins = {"$1.00", "$8.00", "$1.00"},
         .total = "$10.00",
         .output2 = GameTable::kDoubleUpPlaysOneHand,
         .bells = 1});
    add("the 9/6 schedule pays the full house 9",
        {.nineSix = true,
         .dealt = acesKing7Two,
         .held = aces,
         .drawn = fullHouseSecond,
         .results = {"Pair of Aces", "Full House", "Pair of Aces"},
         .wins = {"$1.00", "$9.00", "$1.00"},
         .total = "$11.00",
         .output2 = "Pair of Aces",
         .bells = 1});
    const Hand kingHigh = {kKingC, kSevenD, kTwoS, kNineC, kFourC};
    const HoldFlags king = {true, false, false, false, false};
    add("the table's hand lost, another won: the bell, nothing to announce",
        {.dealt = kingHigh,
         .held = king,
         .drawn = {{kThreeS, kFiveH, kSevenS, kNineD},
                   {kKingH, kThreeS, kFiveH, kSevenS},
                   {kAceC, kThreeS, kFiveH, kSevenH}},
         .results = {"", "Pair of Kings", ""},
         .wins = {"$0.00", "$1.00", "$0.00"},
         .total = "$1.00",
         .output2 = "",
         .bells = 1});
    add("no hand won, Double Up on: nothing said", {.doubleUpOn = true,
                                                    .dealt = kingHigh,
                                                    .held = king,
                                                    .drawn = {{kThreeS, kFiveH, kSevenS, kNineD},
                                                              {kAceC, kThreeS, kFiveH, kSevenS},
                                                              {kAceC, kThreeS, kFiveH, kSevenH}},
                                                    .results = {"", "", ""},
                                                    .wins = {"$0.00", "$0.00", "$0.00"},
                                                    .total = "$0.00",
                                                    .output2 = "",
                                                    .bells = 0});
    add("stood on: five hands the five dealt",
        {.hands = 5,
         .doubleUpOn = true,
         .dealt = {kAceS, kAceH, kKingC, kKingD, kTwoS},
         .results = {"Two Pair", "Two Pair", "Two Pair", "Two Pair", "Two Pair"},
         .wins = {"$2.00", "$2.00", "$2.00", "$2.00", "$2.00"},
         .total = "$10.00",
         .output2 = GameTable::kDoubleUpPlaysOneHand,
         .bells = 1});
}

void TestMultiPlay::everyHandIsPaid()
{
    QFETCH(RoundPay, round);
    RoundFixture fixture(Game::JacksOrBetter, Money::dollars(100), Money::dollars(1),
                         round.doubleUpOn);
    if (round.nineSix)
        fixture.table.setPaySchedule(
            otherPaytables(Game::JacksOrBetter)[0].schedule(fixture.description));
    fixture.table.setHandCount(round.hands);
    fixture.deal(round.dealt);
    fixture.hold(round.held);
    if (round.drawn.empty())
        fixture.table.Stand_Click();
    else
        fixture.draw(round.held, round.drawn);

    QVERIFY(fixture.random.empty());
    const TableDisplay& shown = fixture.table.display();
    QStringList results;
    QStringList wins;
    Money total;
    for (const TableDisplay::RoundHand& line : shown.roundHands) {
        results << line.result;
        wins << line.win;
    }
    for (const PlayedHand& hand : fixture.table.round()) {
        total += hand.win;
        if (round.drawn.empty())
            QCOMPARE(hand.cards, round.dealt);
    }
    QCOMPARE(results, round.results);
    QCOMPARE(wins, round.wins);
    QCOMPARE(shown.roundTotal, round.total);
    QCOMPARE(shown.win, round.total);
    QCOMPARE(MoneyFormat::format(total, MoneyFormat::kTenThousands), round.total);
    QCOMPARE(fixture.state.gWin, total);
    QCOMPARE(fixture.state.gCredit, Money::dollars(100 - round.hands) + total);
    QCOMPARE(shown.credit, MoneyFormat::format(fixture.state.gCredit, MoneyFormat::kWinLoss));
    QCOMPARE(shown.output2, round.output2);
    QCOMPARE(fixture.host.bells, round.bells);
    // No Double Up beyond one hand: the round is over, the next deal comes.
    QCOMPARE(fixture.host.doubleUpRuns, 0);
    QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    QCOMPARE(shown.drawDealCaption, GameTable::kDealCaption);
    QCOMPARE(shown.standCaption, GameTable::kCashOutCaption);
    QVERIFY(shown.betUpEnabled && shown.purchaseEnabled && shown.exitEnabled);

    fixture.random.pushCodes({0, 1, 2, 3, 4}, fixture.description.deckSize);
    fixture.table.DrawDeal_Click();
    QCOMPARE(shown.last, round.total);
    QCOMPARE(shown.win, QStringLiteral("$0.00"));
    QCOMPARE(shown.roundTotal, QString());
}

// The other hands show the cards held as soon as they are held, and backs for the rest; the
// line of the table's own hand shows the table's cards.
void TestMultiPlay::heldCardsShowInTheOtherHands()
{
    RoundFixture fixture(Game::DeucesWild);
    fixture.table.setHandCount(3);
    const Hand dealt = {kTwoS, kAceH, kKingC, kSevenD, kNineC};
    fixture.deal(dealt);
    const TableDisplay& shown = fixture.table.display();
    const auto seen = [&](std::size_t hand) {
        QString marks;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            const QString& picture = shown.roundHands[hand].cardPictures[slot];
            const QString& name = shown.roundHands[hand].cardNames[slot];
            if (picture == Card::kCardBackFile && name == kCardBackName)
                marks += u'.';
            else if (picture == fixture.description.pictureFileName(dealt[slot]) &&
                     name == cardName(dealt[slot]))
                marks += u'C';
            else
                marks += u'?';
        }
        return marks;
    };
    QCOMPARE(seen(0), QStringLiteral("CCCCC"));
    QCOMPARE(seen(1), QStringLiteral("....."));
    fixture.table.Card_Click(0);
    fixture.table.Card_Click(3);
    QCOMPARE(seen(1), QStringLiteral("C..C."));
    QCOMPARE(seen(2), QStringLiteral("C..C."));
    QCOMPARE(shown.roundHands[1].cardPictures[0], QStringLiteral("1W.gif"));
    fixture.table.Card_Click(3);
    QCOMPARE(seen(2), QStringLiteral("C...."));
    QCOMPARE(seen(0), QStringLiteral("CCCCC"));
    for (const TableDisplay::RoundHand& line : shown.roundHands) {
        QCOMPARE(line.result, QString());
        QCOMPARE(line.win, QString());
    }
}

void TestMultiPlay::eachHandDrawsAsItsHoldDeals_data()
{
    QTest::addColumn<Game>("game");
    QTest::newRow("Jacks or Better") << Game::JacksOrBetter;
    QTest::newRow("Deuces Wild") << Game::DeucesWild;
    QTest::newRow("Joker Wild, 48 cards not dealt") << Game::JokerWild;
}

// Over many seeded rounds of ten hands, each deal held at random: every hand keeps the held
// cards in their slots and draws neither a discard nor a card twice; how often each hand
// ends in each result agrees with the exact chances of its hold (summed over the rounds,
// within 4.5 standard deviations); and two hands draw the same card into a slot as often as
// hands that draw independently do (one in 47, or 48 with the joker), where hands sharing one
// deck would never and hands sharing one draw would always.
void TestMultiPlay::eachHandDrawsAsItsHoldDeals()
{
    QFETCH(Game, game);
    constexpr int kHands = 10;
    constexpr int kRounds = 3000;
    const GameDescription& real = gameDescription(game);
    const DrawTable& drawTable = TestTables::tableFor(real.deckSize, real.evaluate);
    const PayScale pays = PayScale::ofGame(real);
    const int unseen = real.deckSize - 5;

    SharedState state;
    state.gBetUnit = cents(1);
    state.gWinLoss = Money::dollars(1'000'000);
    SeededRandom random(34);
    FakeHost host;
    GameTable table(real, state, random, host);
    table.Form_Load();
    table.setHandCount(kHands);
    std::mt19937_64 player(7);

    constexpr std::size_t kCodes = GameDescription::kCodeCount;
    // By hand and code: the hands that ended so, their expected number and its variance.
    std::vector<std::array<double, kCodes>> seen(kHands), expected(kHands), variance(kHands);
    double sameCards = 0;
    double sameCardsExpected = 0;
    for (int round = 0; round < kRounds; ++round) {
        table.DrawDeal_Click();
        const Hand dealt = state.gHand;
        const int mask = int(player() % 32);
        for (int slot = 0; slot < 5; ++slot) {
            if (mask & (1 << slot))
                table.Card_Click(slot);
        }
        table.DrawDeal_Click();
        QCOMPARE(state.gDrawPhase, DrawPhase::Ready);
        const std::vector<PlayedHand>& hands = table.round();
        QCOMPARE(hands.size(), std::size_t(kHands));

        HoldChoice hold;
        for (const HoldChoice& choice : HoldAnalysis::rankHolds(drawTable, pays, dealt)) {
            if (choice.heldSlots == mask)
                hold = choice;
        }
        QCOMPARE(hold.heldSlots, mask);
        for (std::size_t h = 0; h < hands.size(); ++h) {
            const Hand& cards = hands[h].cards;
            for (int slot = 0; slot < 5; ++slot) {
                const bool held = mask & (1 << slot);
                const auto at = std::size_t(slot);
                QVERIFY(held ? cards[at] == dealt[at]
                             : std::find(dealt.begin(), dealt.end(), cards[at]) == dealt.end());
                QCOMPARE(std::count(cards.begin(), cards.end(), cards[at]), 1);
            }
            QCOMPARE(hands[h].result.code, real.evaluate(cards).code);
            seen[h][std::size_t(hands[h].result.code)] += 1;
            for (std::size_t code = 0; code < kCodes; ++code) {
                const double p = double(hold.counts.n[code]) / double(hold.draws);
                expected[h][code] += p;
                variance[h][code] += p * (1 - p);
            }
            for (std::size_t other = h + 1; other < hands.size(); ++other) {
                for (int slot = 0; slot < 5; ++slot) {
                    if (mask & (1 << slot))
                        continue;
                    sameCards += cards[std::size_t(slot)] == hands[other].cards[std::size_t(slot)];
                    sameCardsExpected += 1.0 / unseen;
                }
            }
        }
    }
    for (std::size_t h = 0; h < std::size_t(kHands); ++h) {
        for (std::size_t code = 0; code < kCodes; ++code) {
            if (expected[h][code] < 10)
                continue; // too rare for the normal bound
            const double off = std::abs(seen[h][code] - expected[h][code]);
            QVERIFY2(off <= 4.5 * std::sqrt(variance[h][code]),
                     qPrintable(QStringLiteral("hand %1, code %2: %3 seen, %4 expected")
                                    .arg(h + 1)
                                    .arg(code)
                                    .arg(seen[h][code])
                                    .arg(expected[h][code])));
        }
    }
    QVERIFY2(
        std::abs(sameCards - sameCardsExpected) <= 4.5 * std::sqrt(sameCardsExpected),
        qPrintable(
            QStringLiteral("%1 cards alike, %2 expected").arg(sameCards).arg(sameCardsExpected)));
}

QTEST_GUILESS_MAIN(TestMultiPlay)
#include "test_multiplay.moc"
