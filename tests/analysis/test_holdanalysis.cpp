// The analysis against slow, obviously correct enumerations: every hold of a set of hands,
// the return of games whose best play is known, and the symmetry it relies on.

#include "analysis/testevaluations.h"
#include "table/gamedescription.h"
#include "tools/analysis/drawtable.h"
#include "tools/analysis/holdanalysis.h"
#include "tools/analysis/optimalreturn.h"
#include "tools/analysis/suitsymmetry.h"

#include <QTest>

#include <map>
#include <memory>
#include <set>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Evaluation)
Q_DECLARE_METATYPE(Hand)

namespace {

// One table per deck and evaluation, built on first use.
const DrawTable& tableFor(int deckSize, Evaluation evaluate)
{
    static std::map<std::pair<int, Evaluation>, std::unique_ptr<DrawTable>> tables;
    auto& table = tables[{deckSize, evaluate}];
    if (!table)
        table = std::make_unique<DrawTable>(deckSize, evaluate);
    return *table;
}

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

std::int64_t binomial(int n, int k)
{
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

class TestHoldAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void holdsMatchEnumeration_data();
    void holdsMatchEnumeration();
    void equalHoldsFollowTheTieRule();
    void returnOfKnownGames_data();
    void returnOfKnownGames();
    void returnPlaysTheBestHoldOfEachDeal_data();
    void returnPlaysTheBestHoldOfEachDeal();
    void canonicalDealsCoverTheDeck_data();
    void canonicalDealsCoverTheDeck();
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
// with assertions (the sanitizer tree) check the holds of two or more cards only, so that
// the test stays quick there; optimised builds check all 32.
void TestHoldAnalysis::holdsMatchEnumeration()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(Hand, dealt);
    const GameDescription& description = gameDescription(game);
    if (!evaluate)
        evaluate = description.evaluate;
    const DrawTable& table = tableFor(description.deckSize, evaluate);
    const PayScale pays = PayScale::ofGame(description);
    const std::array<HoldChoice, 32> holds = HoldAnalysis::rankHolds(table, pays, dealt);

#ifdef NDEBUG
    const int fewestHeld = 0;
#else
    const int fewestHeld = 2;
#endif
    std::set<int> seen;
    for (int i = 0; i < 32; ++i) {
        const HoldChoice& hold = holds[i];
        seen.insert(hold.heldSlots);
        if (i > 0)
            QVERIFY(!HoldAnalysis::before(hold, holds[i - 1]));
        if (hold.heldCount() < fewestHeld)
            continue;
        std::int64_t draws = 0;
        const CodeCounts expected =
            enumerateDraws(description.deckSize, evaluate, dealt, hold.heldSlots, &draws);
        QCOMPARE(hold.draws, draws);
        for (std::size_t slot = 0; slot < expected.n.size(); ++slot)
            QCOMPARE(hold.counts.n[slot], expected.n[slot]);
        QCOMPARE(hold.value, HoldAnalysis::valueOf(expected, pays));
    }
    QCOMPARE(seen.size(), std::size_t(32));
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

void TestHoldAnalysis::returnOfKnownGames_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate");
    QTest::addColumn<QString>("pays");
    QTest::addColumn<double>("expected");

    const double noAce = double(binomial(48, 5)) / binomial(52, 5);
    const double noAceDrawn = double(binomial(43, 5)) / binomial(47, 5);
    QTest::newRow("an Ace pays: discard all without one")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::aceHeld) << "0,0,0,0,0,0,0,0,1"
        << 1 - noAce * noAceDrawn;
    QTest::newRow("the joker pays: 10/53")
        << Game::JokerWild << Evaluation(TestEvaluations::jokerHeld) << "0,0,0,0,0,0,0,0,1"
        << 10.0 / 53;
    QTest::newRow("the joker earns the Treasure Hunt: 10/53 of 2 + 16.5")
        << Game::TreasureTrips << Evaluation(TestEvaluations::jokerHeld) << "0,0,0,0,0,0,0,0,2"
        << 10.0 / 53 * 18.5;
#ifdef NDEBUG
    // Well-known figures: the "9/6" table with a royal of 800 returns 99.5439%, and the
    // "full pay" Deuces Wild table 100.7620%.
    QTest::newRow("jacks 9/6, royal 800, test classifier")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::jacks) << "800,50,25,9,6,4,3,2,1"
        << 0.995439;
    QTest::newRow("jacks 9/6, royal 800, own evaluation")
        << Game::JacksOrBetter << Evaluation(nullptr) << "800,50,25,9,6,4,3,2,1" << 0.995439;
    QTest::newRow("deuces full pay, own evaluation")
        << Game::DeucesWild << Evaluation(nullptr) << "800,200,25,15,9,5,3,2,2,1" << 1.007620;
#endif
}

// Also: the codes' probabilities add up to 1 and their contributions to the return.
void TestHoldAnalysis::returnOfKnownGames()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(QString, pays);
    QFETCH(double, expected);
    const GameDescription& description = gameDescription(game);
    if (!evaluate)
        evaluate = description.evaluate;
    QString error;
    const std::optional<PayScale> scale = PayScale::parse(description, pays, &error);
    QVERIFY2(scale, qPrintable(error));
    const OptimalReturn figures(tableFor(description.deckSize, evaluate), *scale);

    QCOMPARE(figures.deals(), binomial(description.deckSize, 5));
    // The published figures have four decimals of a percent.
    const double tolerance = QByteArray(QTest::currentDataTag()).contains(",") ? 5e-7 : 1e-12;
    QVERIFY2(std::abs(figures.returnToPlayer() - expected) < tolerance,
             qPrintable(QString::number(figures.returnToPlayer(), 'f', 12)));
    double probabilities = 0;
    double contributions = figures.treasureContribution();
    for (int code = 0; code <= description.highestCode; ++code) {
        probabilities += figures.probability(code);
        contributions += figures.contribution(code);
    }
    QVERIFY(std::abs(probabilities - 1) < 1e-12);
    QVERIFY(std::abs(contributions - figures.returnToPlayer()) < 1e-12);
}

void TestHoldAnalysis::returnPlaysTheBestHoldOfEachDeal_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate");
    for (Game game : allGames())
        QTest::newRow(qPrintable(gameDescription(game).commandName)) << game << Evaluation(nullptr);
    QTest::newRow("deuces, test classifier") << Game::DeucesWild
                                             << Evaluation(TestEvaluations::wild<true>);
    QTest::newRow("treasure, test classifier")
        << Game::TreasureTrips << Evaluation(TestEvaluations::wild<false>);
}

// The return's own short way to the best hold of a deal agrees with ranking all 32 holds,
// and the return is the weighted mean of the best holds' values.
void TestHoldAnalysis::returnPlaysTheBestHoldOfEachDeal()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    const GameDescription& description = gameDescription(game);
    if (!evaluate)
        evaluate = description.evaluate;
    const DrawTable& table = tableFor(description.deckSize, evaluate);
    const PayScale pays = PayScale::ofGame(description);
    const OptimalReturn figures(table, pays);

    long double sum = 0;
    int deal = 0;
    bool agree = true;
    SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int orbit) {
        const HoldChoice fast = figures.bestHold(set.cards);
        sum += static_cast<long double>(fast.value) / fast.draws / PayScale::kUnit * orbit;
        if (deal++ % 61 != 0)
            return;
        const HoldChoice ranked = HoldAnalysis::rankHolds(table, pays, set.cards)[0];
        agree = agree && fast.heldSlots == ranked.heldSlots && fast.value == ranked.value &&
                fast.draws == ranked.draws && fast.counts.n == ranked.counts.n;
    });
    QVERIFY(agree);
    QVERIFY(std::abs(double(sum / figures.deals()) - figures.returnToPlayer()) < 1e-12);
}

void TestHoldAnalysis::canonicalDealsCoverTheDeck_data()
{
    QTest::addColumn<int>("deckSize");
    QTest::addColumn<int>("size");
    for (int deckSize : {52, 53}) {
        for (int size = 0; size <= 5; ++size) {
            QTest::addRow("%d cards of %d", size, deckSize) << deckSize << size;
        }
    }
}

// Each canonical set stands for exactly its orbit: the orbit sizes add up to all sets of
// the deck, and every renaming of the suits leads back to the same representative.
void TestHoldAnalysis::canonicalDealsCoverTheDeck()
{
    QFETCH(int, deckSize);
    QFETCH(int, size);
    std::int64_t covered = 0;
    bool allCanonical = true;
    bool orbitsRight = true;
    SuitSymmetry::forEachCanonical(deckSize, size, [&](const CardSet& set, int orbitSize) {
        covered += orbitSize;
        std::set<std::array<CardCode, 5>> images;
        for (const auto& permutation : SuitSymmetry::allPermutations()) {
            const CardSet image = SuitSymmetry::renamed(set, permutation);
            images.insert(image.cards);
            const CardSet back = SuitSymmetry::canonical(image.cards.data(), size);
            allCanonical = allCanonical && back.cards == set.cards && back.size == size;
        }
        orbitsRight = orbitsRight && int(images.size()) == orbitSize;
    });
    QCOMPARE(covered, binomial(deckSize, size));
    QVERIFY(allCanonical);
    QVERIFY(orbitsRight);
}

QTEST_GUILESS_MAIN(TestHoldAnalysis)
#include "test_holdanalysis.moc"
