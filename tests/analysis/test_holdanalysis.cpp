// The value of every hold against a slow, obviously correct enumeration of its draws, and
// the order of the holds.

#include "plainranking.h"
#include "testevaluations.h"
#include "testtables.h"

#include "analysis/bestplay.h"
#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "table/gamedescription.h"

#include <QTest>

#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Evaluation)
Q_DECLARE_METATYPE(Hand)

namespace {

using TestTables::tableFor;

// The final hands of one hold, by drawing every combination of the cards not dealt.
CodeCounts enumerateDraws(int deckSize, Evaluation evaluate, const Hand& dealt, int heldSlots,
                          std::int64_t* draws)
{
    std::vector<CardCode> stub;
    for (CardCode card = 0; card < deckSize; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end())
            stub.push_back(card);
    }
    Hand hand{};
    int held = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (heldSlots & (1 << slot))
            hand[held++] = dealt[slot];
    }
    const int drawn = 5 - held;
    std::vector<int> pick(drawn);
    for (int i = 0; i < drawn; ++i)
        pick[i] = i;
    CodeCounts counts;
    *draws = 0;
    const int stubSize = static_cast<int>(stub.size());
    while (true) {
        for (int i = 0; i < drawn; ++i)
            hand[held + i] = stub[pick[i]];
        const HandResult result = evaluate(hand);
        ++counts.n[result.code];
        if (result.treasure)
            ++counts.n[CodeCounts::kTreasure];
        ++*draws;
        int i = drawn - 1;
        while (i >= 0 && pick[i] == stubSize - drawn + i)
            --i;
        if (i < 0)
            break;
        ++pick[i];
        for (int j = i + 1; j < drawn; ++j)
            pick[j] = pick[j - 1] + 1;
    }
    return counts;
}

// The tie rule as it is worded, apart from the engine's tables: a higher return, then the
// lower variance, then more cards, then the held slots in lexicographic order.
bool plainlyBefore(const HoldChoice& a, const HoldChoice& b)
{
    const Wide left = static_cast<Wide>(a.value) * b.draws;
    const Wide right = static_cast<Wide>(b.value) * a.draws;
    if (left != right)
        return left > right;
    const Wide spreadA = a.squares * b.draws;
    const Wide spreadB = b.squares * a.draws;
    if (spreadA != spreadB)
        return spreadA < spreadB;
    const auto slotsOf = [](int mask) {
        std::vector<int> held;
        for (int slot = 0; slot < 5; ++slot) {
            if (mask & (1 << slot))
                held.push_back(slot);
        }
        return held;
    };
    const std::vector<int> slotsA = slotsOf(a.heldSlots);
    const std::vector<int> slotsB = slotsOf(b.heldSlots);
    if (slotsA.size() != slotsB.size())
        return slotsA.size() > slotsB.size();
    return slotsA < slotsB;
}

// The 32 holds the plain way: each hold's final hands by slot mask, their pay and squared
// pay added up class by class in 128 bits, and a sort by the tie rule as worded.
std::array<HoldChoice, 32> plainRanking(const DrawTable& table, const PayScale& pays,
                                        const Hand& dealt)
{
    const std::array<ClassCounts, 32> classes = table.holdClassCounts(dealt);
    std::array<HoldChoice, 32> holds;
    for (int mask = 0; mask < 32; ++mask) {
        HoldChoice& hold = holds[mask];
        hold.heldSlots = mask;
        hold.counts = table.codeCounts(classes[mask]);
        hold.draws = table.drawCount(hold.heldCount());
        Wide value = 0;
        for (std::size_t i = 0; i < table.classes().size(); ++i) {
            const ResultClass& result = table.classes()[i];
            value += Wide(classes[mask].n[i]) * pays.payOf(result.code, result.treasure);
            hold.squares += classes[mask].n[i] * pays.squareOf(result.code, result.treasure);
        }
        hold.value = static_cast<std::int64_t>(value);
    }
    std::sort(holds.begin(), holds.end(), plainlyBefore);
    return holds;
}

} // namespace

class TestHoldAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void holdsMatchEnumeration_data();
    void holdsMatchEnumeration();
    void familyHoldsMatchAnIndependentCount_data();
    void familyHoldsMatchAnIndependentCount();
    void familyHoldsHaveThePublishedValues_data();
    void familyHoldsHaveThePublishedValues();
    void equalHoldsFollowTheTieRule();
    void equalHoldsGoToTheLowerVariance_data();
    void equalHoldsGoToTheLowerVariance();
    void rankingMatchesThePlainWay_data();
    void rankingMatchesThePlainWay();
};

void TestHoldAnalysis::holdsMatchEnumeration_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate"); // nullptr: the game's own
    QTest::addColumn<Hand>("dealt");

    const Evaluation own = nullptr;
    const Evaluation jacks = TestEvaluations::jacks;
    const Evaluation deuces = TestEvaluations::wild<true>;
    const Evaluation joker = TestEvaluations::wild<false>;

    QTest::newRow("jacks: a pair of Jacks")
        << Game::JacksOrBetter << jacks << Hand{10, 23, 4, 31, 45};
    QTest::newRow("jacks: four to a royal")
        << Game::JacksOrBetter << jacks << Hand{0, 9, 10, 11, 25};
    QTest::newRow("jacks: dealt full house")
        << Game::JacksOrBetter << jacks << Hand{12, 25, 38, 3, 16};
    QTest::newRow("jacks, own evaluation") << Game::JacksOrBetter << own << Hand{0, 13, 9, 22, 50};
    QTest::newRow("deuces: two deuces") << Game::DeucesWild << deuces << Hand{1, 14, 5, 20, 33};
    QTest::newRow("deuces: four deuces") << Game::DeucesWild << deuces << Hand{40, 1, 27, 7, 14};
    QTest::newRow("deuces, own evaluation") << Game::DeucesWild << own << Hand{1, 9, 10, 11, 12};
    QTest::newRow("joker: joker and a pair") << Game::JokerWild << joker << Hand{3, 52, 16, 30, 47};
    QTest::newRow("joker, own evaluation") << Game::JokerWild << own << Hand{52, 0, 13, 8, 34};
    QTest::newRow("treasure: three 3s") << Game::TreasureTrips << joker << Hand{2, 15, 28, 9, 40};
    QTest::newRow("treasure, own evaluation: joker and 3s")
        << Game::TreasureTrips << own << Hand{2, 52, 41, 6, 19};
}

// Every hold's final hands, code by code, equal those of drawing each combination. Builds
// with assertions (the sanitizer tree) check the games' own evaluations and there the
// holds of three or more cards only, so that the test stays quick; optimised builds check
// every row and all 32 holds.
void TestHoldAnalysis::holdsMatchEnumeration()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(Hand, dealt);
    const GameDescription& description = gameDescription(game);
#ifndef NDEBUG
    if (evaluate)
        QSKIP("test classifiers are checked in optimised builds");
#endif
    if (!evaluate)
        evaluate = description.evaluate;
    const DrawTable& table = tableFor(description.deckSize, evaluate);
    const PayScale pays = PayScale::ofGame(description);
    const std::array<HoldChoice, 32> holds = HoldAnalysis::rankHolds(table, pays, dealt);

#ifdef NDEBUG
    const int fewestHeld = 0;
#else
    const int fewestHeld = 3;
#endif
    std::set<int> seen;
    for (int i = 0; i < 32; ++i) {
        const HoldChoice& hold = holds[i];
        seen.insert(hold.heldSlots);
        if (i > 0)
            QVERIFY(!PlainRanking::before(hold, holds[i - 1]));
        if (hold.heldCount() < fewestHeld)
            continue;
        std::int64_t draws = 0;
        const CodeCounts expected =
            enumerateDraws(description.deckSize, evaluate, dealt, hold.heldSlots, &draws);
        QCOMPARE(hold.draws, draws);
        for (std::size_t slot = 0; slot < expected.n.size(); ++slot)
            QCOMPARE(hold.counts.n[slot], expected.n[slot]);
        QCOMPARE(hold.value, PlainRanking::valueOf(expected, pays));
    }
    QCOMPARE(seen.size(), std::size_t(32));
}

void TestHoldAnalysis::familyHoldsMatchAnIndependentCount_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Hand>("dealt");
    QTest::addColumn<int>("bestSlots");

    // Three Aces with a Two (A♠ A♣ A♦ 2♥ 9♣): Double Double Bonus draws two to the
    // Aces, Triple Double Bonus keeps the kicker, Bonus Poker the Aces alone.
    QTest::newRow("double double bonus: three Aces with a Two")
        << Game::DoubleDoubleBonus << Hand{0, 26, 39, 14, 34} << 0b00111;
    QTest::newRow("triple double bonus: three Aces with a Two")
        << Game::TripleDoubleBonus << Hand{0, 26, 39, 14, 34} << 0b01111;
    QTest::newRow("bonus poker: three Aces with a Two")
        << Game::BonusPoker << Hand{0, 26, 39, 14, 34} << 0b00111;
    // Aces full of Twos (A♠ A♣ A♦ 2♥ 2♣): the full house broken for the Aces.
    QTest::newRow("double double bonus: Aces full of Twos")
        << Game::DoubleDoubleBonus << Hand{0, 26, 39, 14, 27} << 0b00111;
    // Three Twos with an Ace (2♠ 2♥ 2♣ A♦ 9♣), a dealt four of Fours with an Ace (4♠ 4♥
    // 4♣ 4♦ A♠).
    QTest::newRow("double double bonus: three Twos with an Ace")
        << Game::DoubleDoubleBonus << Hand{1, 14, 27, 39, 34} << 0b00111;
    QTest::newRow("double double bonus: four Fours with an Ace")
        << Game::DoubleDoubleBonus << Hand{3, 16, 29, 42, 0} << 0b11111;
    // A pair of Aces beside two pair (A♠ A♥ 8♣ 8♦ K♠): the two pair kept.
    QTest::newRow("double bonus: Aces and Eights")
        << Game::DoubleBonus << Hand{0, 13, 33, 46, 12} << 0b01111;
    // A low pair beside four to a straight (9♦ 9♣ T♠ J♠ Q♦).
    QTest::newRow("bonus poker: a low pair or four to a straight")
        << Game::BonusPoker << Hand{47, 34, 9, 10, 50} << 0b00011;
    QTest::newRow("bonus poker deluxe: three Kings with an Ace")
        << Game::BonusPokerDeluxe << Hand{12, 25, 38, 0, 34} << 0b00111;
}

// The value of every hold with the family's own evaluations and paytables equals that of
// drawing every combination, classified by the tests' own classifier of the family; the
// best hold is the one known. With assertions (the sanitizer tree), the holds of three
// cards or more.
void TestHoldAnalysis::familyHoldsMatchAnIndependentCount()
{
    QFETCH(Game, game);
    QFETCH(Hand, dealt);
    QFETCH(int, bestSlots);
    const GameDescription& description = gameDescription(game);
    const Evaluation plain = description.highestCode == 13   ? TestEvaluations::bonus<true>
                             : description.highestCode == 11 ? TestEvaluations::bonus<false>
                                                             : TestEvaluations::jacks;
    const PayScale pays = PayScale::ofGame(description);
    const std::array<HoldChoice, 32> holds =
        HoldAnalysis::rankHolds(tableFor(description.deckSize, description.evaluate), pays, dealt);
    QCOMPARE(holds.front().heldSlots, bestSlots);
#ifdef NDEBUG
    const int fewestHeld = 0;
#else
    const int fewestHeld = 3;
#endif
    for (const HoldChoice& hold : holds) {
        if (hold.heldCount() < fewestHeld)
            continue;
        std::int64_t draws = 0;
        const CodeCounts expected =
            enumerateDraws(description.deckSize, plain, dealt, hold.heldSlots, &draws);
        QCOMPARE(hold.draws, draws);
        QVERIFY(hold.counts.n == expected.n);
        QCOMPARE(hold.value, PlainRanking::valueOf(expected, pays));
    }
}

void TestHoldAnalysis::familyHoldsHaveThePublishedValues_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QList<int>>("pays"); // from the top; empty: the game's own
    QTest::addColumn<Hand>("dealt");
    QTest::addColumn<int>("heldSlots");
    QTest::addColumn<QString>("published"); // per five coins, as many decimals as published

    // Jerry "Stickman" Stich, "Bonus Poker Quiz", Casino City Times, 23 April 2022, on 9♦
    // 9♣ T♠ J♠ Q♦: at 8/5 the pair returns 4.0675 credits for the five played, four to
    // the straight 4.0425 (4.042553, cut rather than rounded); at 7/5 4.0167 and 4.0426.
    const Hand nines = {47, 34, 9, 10, 50};
    const QList<int> sevenFive = {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1};
    QTest::newRow("8/5 bonus poker: the low pair")
        << Game::BonusPoker << QList<int>{} << nines << 0b00011 << "4.0675";
    QTest::newRow("8/5 bonus poker: four to the straight")
        << Game::BonusPoker << QList<int>{} << nines << 0b11101 << "4.0425";
    QTest::newRow("7/5 bonus poker: the low pair")
        << Game::BonusPoker << sevenFive << nines << 0b00011 << "4.0167";
    QTest::newRow("7/5 bonus poker: four to the straight")
        << Game::BonusPoker << sevenFive << nines << 0b11101 << "4.0426";
    // tunicatravel.com, "Video poker players need to watch for straight flush
    // opportunities", on 3♣ 5♣ 7♣ K♠ Q♥ in 10-7-5 Double Bonus: the three clubs 2.34
    // coins per five wagered, King-Queen 2.31.
    const Hand clubs = {28, 30, 32, 12, 24};
    QTest::newRow("10/7 double bonus: three to a straight flush")
        << Game::DoubleBonus << QList<int>{} << clubs << 0b00111 << "2.34";
    QTest::newRow("10/7 double bonus: King and Queen")
        << Game::DoubleBonus << QList<int>{} << clubs << 0b11000 << "2.31";
    // John Grochowski, "Tactics in Double Bonus Poker", onlinepokerhangout.com, on K♣ Q♣
    // J♣ 5♣ 8♠: in 9-6 Double Bonus 7.43 coins for King-Queen-Jack, 6.70 for the four
    // clubs; in 10-7 7.66 for the clubs, 7.59 for the three to the royal.
    const Hand royal = {38, 37, 36, 30, 7};
    const QList<int> nineSixFive = {800, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1};
    QTest::newRow("9/6 double bonus: three to the royal")
        << Game::DoubleBonus << nineSixFive << royal << 0b00111 << "7.43";
    QTest::newRow("9/6 double bonus: four to the flush")
        << Game::DoubleBonus << nineSixFive << royal << 0b01111 << "6.70";
    QTest::newRow("10/7 double bonus: four to the flush")
        << Game::DoubleBonus << QList<int>{} << royal << 0b01111 << "7.66";
    QTest::newRow("10/7 double bonus: three to the royal")
        << Game::DoubleBonus << QList<int>{} << royal << 0b00111 << "7.59";
}

// Holds whose values were published, to the published decimals; a figure cut rather than
// rounded is off by at most one in its last decimal.
void TestHoldAnalysis::familyHoldsHaveThePublishedValues()
{
    QFETCH(Game, game);
    QFETCH(QList<int>, pays);
    QFETCH(Hand, dealt);
    QFETCH(int, heldSlots);
    QFETCH(QString, published);
    const GameDescription& description = gameDescription(game);
    const PayScale scale =
        pays.isEmpty() ? PayScale::ofGame(description) : TestTables::paying(description, pays);
    const std::array<HoldChoice, 32> holds =
        HoldAnalysis::rankHolds(tableFor(description.deckSize, description.evaluate), scale, dealt);
    const auto hold = std::find_if(holds.begin(), holds.end(), [&](const HoldChoice& choice) {
        return choice.heldSlots == heldSlots;
    });
    const int decimals = int(published.size() - published.indexOf('.') - 1);
    const double unit = std::pow(10.0, -decimals);
    const double coins = hold->expectedReturn() * 5;
    QVERIFY2(std::abs(coins - published.toDouble()) < unit,
             qPrintable(QString::number(coins, 'f', 6)));
}

void TestHoldAnalysis::equalHoldsFollowTheTieRule()
{
    const DrawTable& table = tableFor(52, TestEvaluations::nothing);
    const auto holds = HoldAnalysis::rankHolds(
        table, PayScale::ofGame(gameDescription(Game::JacksOrBetter)), Hand{7, 30, 2, 51, 13});
    // More cards first; among as many, the held slots in lexicographic order.
    const std::vector<int> expected = {0b11111, 0b01111, 0b10111, 0b11011, 0b11101, 0b11110,
                                       0b00111, 0b01011, 0b10011, 0b01101, 0b10101, 0b11001,
                                       0b01110, 0b10110, 0b11010, 0b11100};
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(holds[i].heldSlots, expected[i]);
    QCOMPARE(holds[26].heldSlots, 0b00001);
    QCOMPARE(holds[30].heldSlots, 0b10000);
    QCOMPARE(holds[31].heldSlots, 0);
}

void TestHoldAnalysis::equalHoldsGoToTheLowerVariance_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate"); // nullptr: the game's own
    QTest::addColumn<QList<int>>("pays");     // from code 1 up; empty: the game's
    QTest::addColumn<Hand>("dealt");
    QTest::addColumn<int>("calmer"); // held slots of the lower variance
    QTest::addColumn<int>("wilder"); // held slots of as high a return, first in the tie order
    QTest::addColumn<bool>("best");  // the two are the best holds

    QTest::newRow("deuces: 20 29 before 49 20")
        << Game::DeucesWild << Evaluation(nullptr) << QList<int>{} << Hand{49, 20, 29, 37, 23}
        << 0b00110 << 0b00011 << false;
    QTest::newRow("an odd paytable: slot 1 before slot 0, the best play")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::jacks)
        << QList<int>{0, 5, 2, 1, 2, 0, 4, 1, 5} << Hand{10, 17, 22, 29, 34} << 0b00010 << 0b00001
        << true;
}

// Of two holds of the same return the one of lower variance comes first, although the tie
// order alone would put the other first; the best play agrees.
void TestHoldAnalysis::equalHoldsGoToTheLowerVariance()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(QList<int>, pays);
    QFETCH(Hand, dealt);
    QFETCH(int, calmer);
    QFETCH(int, wilder);
    QFETCH(bool, best);
    const GameDescription& description = gameDescription(game);
    const DrawTable& table =
        tableFor(description.deckSize, evaluate ? evaluate : description.evaluate);
    PayScale scale = PayScale::ofGame(description);
    for (int code = 1; code <= pays.size(); ++code)
        scale.perCode[code] = pays[code - 1] * PayScale::kUnit;

    const std::array<HoldChoice, 32> holds = HoldAnalysis::rankHolds(table, scale, dealt);
    const auto place = [&](int mask) {
        return std::find_if(holds.begin(), holds.end(),
                            [&](const HoldChoice& hold) { return hold.heldSlots == mask; }) -
               holds.begin();
    };
    const HoldChoice& low = holds[place(calmer)];
    const HoldChoice& high = holds[place(wilder)];
    QCOMPARE(Wide(low.value) * high.draws, Wide(high.value) * low.draws);
    QVERIFY(low.variance() < high.variance());
    QVERIFY(PlainRanking::tiePosition(wilder) < PlainRanking::tiePosition(calmer));
    QCOMPARE(place(calmer) + 1, place(wilder));
    if (best) {
        QCOMPARE(place(calmer), 0);
        const BestPlay play(table, scale);
        QCOMPARE(play.choose(dealt).heldSlots, calmer);
        QCOMPARE(play.values(dealt).best, calmer);
    }
}

void TestHoldAnalysis::rankingMatchesThePlainWay_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QList<double>>("pays"); // in bets, from code 1 up; empty: the game's

    // The paytables reach the different ways of adding up the pays: whole bets, pays
    // that are no multiple of half a bet, large pays, and a negative one (which no
    // paytable of vpcalc has) for the plain sums.
    QTest::newRow("jacks") << Game::JacksOrBetter << QList<double>{};
    QTest::newRow("deuces") << Game::DeucesWild << QList<double>{};
    QTest::newRow("joker") << Game::JokerWild << QList<double>{};
    QTest::newRow("treasure, with the chest") << Game::TreasureTrips << QList<double>{};
    QTest::newRow("jacks, thousandths of a bet")
        << Game::JacksOrBetter << QList<double>{1.001, 2.002, 3, 4, 6.5, 9, 25, 50, 800.123};
    QTest::newRow("jacks, equal pays")
        << Game::JacksOrBetter << QList<double>{1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("jacks, 40 000 bets")
        << Game::JacksOrBetter << QList<double>{1, 2, 3, 4, 6, 9, 25, 50, 40000};
    QTest::newRow("treasure, a million bets")
        << Game::TreasureTrips << QList<double>{1, 2, 3, 4, 5, 8, 25, 50, 1000000};
    QTest::newRow("jacks, a pair costs a bet")
        << Game::JacksOrBetter << QList<double>{-1, 2, 3, 4, 6, 9, 25, 50, 800};
    // Equal holds of every size: the tie order alone, more cards first, then the slots.
    QTest::newRow("jacks, nothing pays")
        << Game::JacksOrBetter << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("joker, nothing pays")
        << Game::JokerWild << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Every hold of two deuces or more pays a bet whatever is drawn: equal returns and no
    // variance across sizes.
    QTest::newRow("deuces, every hand pays a bet")
        << Game::DeucesWild << QList<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

// The ranking, its figures and the tie rule agree with the plain way, hand by hand, for
// random deals and for deals with many equal holds.
void TestHoldAnalysis::rankingMatchesThePlainWay()
{
    QFETCH(Game, game);
    QFETCH(QList<double>, pays);
    const GameDescription& description = gameDescription(game);
    const DrawTable& table = tableFor(description.deckSize, description.evaluate);
    PayScale scale = PayScale::ofGame(description);
    for (int code = 1; code <= pays.size(); ++code)
        scale.perCode[code] = std::llround(pays[code - 1] * PayScale::kUnit);

    std::mt19937 engine(20261218);
    std::vector<CardCode> deck(static_cast<std::size_t>(description.deckSize));
    std::iota(deck.begin(), deck.end(), 0);
    // Four Aces, four Twos, a royal flush, nothing at all; the joker with four Aces. Then
    // two Aces and two Twos of suits found nowhere else in the hand, either way round:
    // holding one or the other gives equal holds, which the slots order.
    std::vector<Hand> deals = {{0, 13, 26, 39, 1},  {1, 14, 27, 40, 2},  {9, 10, 11, 12, 0},
                               {2, 15, 29, 43, 5},  {0, 13, 32, 46, 28}, {13, 0, 32, 46, 28},
                               {1, 14, 32, 46, 28}, {14, 1, 32, 46, 28}};
    if (description.deckSize == 53)
        deals.push_back({52, 0, 13, 26, 39});
#ifdef NDEBUG
    const int randomDeals = 3000;
#else
    const int randomDeals = 200;
#endif
    for (int i = 0; i < randomDeals; ++i) {
        std::shuffle(deck.begin(), deck.end(), engine);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    for (const Hand& dealt : deals) {
        const std::array<HoldChoice, 32> ranked = HoldAnalysis::rankHolds(table, scale, dealt);
        const std::array<HoldChoice, 32> plain = plainRanking(table, scale, dealt);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(ranked[i].heldSlots, plain[i].heldSlots);
            QCOMPARE(ranked[i].value, plain[i].value);
            QVERIFY(ranked[i].squares == plain[i].squares);
            QCOMPARE(ranked[i].draws, plain[i].draws);
            QVERIFY(ranked[i].counts.n == plain[i].counts.n);
        }
    }
}

QTEST_GUILESS_MAIN(TestHoldAnalysis)
#include "test_holdanalysis.moc"
