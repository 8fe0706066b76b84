// The return to player: games whose best play is known, the best play of single deals
// against ranking all holds, and the suit symmetry the return relies on.

#include "plainranking.h"
#include "testevaluations.h"
#include "testtables.h"

#include "analysis/bestplay.h"
#include "analysis/holdanalysis.h"
#include "analysis/optimalreturn.h"
#include "analysis/suitsymmetry.h"
#include "table/gamedescription.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Evaluation)

using TestTables::binomial;
using TestTables::paying;
using TestTables::tableFor;

class TestOptimalReturn : public QObject
{
    Q_OBJECT

private slots:
    void returnOfKnownGames_data();
    void returnOfKnownGames();
    void returnPlaysTheBestHoldOfEachDeal_data();
    void returnPlaysTheBestHoldOfEachDeal();
    void canonicalDealsCoverTheDeck_data();
    void canonicalDealsCoverTheDeck();
    void tableHoldsTheEvaluation_data();
    void tableHoldsTheEvaluation();
    void workersGiveTheSameFigures();
};

void TestOptimalReturn::returnOfKnownGames_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate");
    QTest::addColumn<QList<int>>("pays");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("variance");     // -1: not known here
    QTest::addColumn<double>("hitFrequency"); // -1: not known here
    QTest::addColumn<double>("covariance");   // -1: not known here

    // A pay of 1 with chance p: variance p (1 - p), hits p. Two hands dealt alike: the
    // variance over the deals of the best hold's value, 1 with a joker dealt (5 deals in
    // 53), else 5/48 from five cards drawn.
    const double joker = 10.0 / 53;
    const double jokerValues = 5.0 / 53 + 48.0 / 53 * (5.0 / 48) * (5.0 / 48) - joker * joker;
    QTest::newRow("the joker pays: 10/53")
        << Game::JokerWild << Evaluation(TestEvaluations::jokerHeld)
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << joker << joker * (1 - joker) << joker
        << jokerValues;
    // A whole return takes seconds in the sanitizer tree: one row there, all here.
#ifdef NDEBUG
    const double noAce = double(binomial(48, 5)) / binomial(52, 5);
    const double noAceDrawn = double(binomial(43, 5)) / binomial(47, 5);
    const double ace = 1 - noAce * noAceDrawn;
    const double aceValues = (1 - noAce) + noAce * (1 - noAceDrawn) * (1 - noAceDrawn) - ace * ace;
    QTest::newRow("an Ace pays: discard all without one")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::aceHeld)
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << ace << ace * (1 - ace) << ace << aceValues;
    // With the joker 2 and a chest of 3 ... 30: a mean square of 4 + 4 * 16.5 + 346.5.
    QTest::newRow("the joker earns the Treasure Hunt: 10/53 of 2 + 16.5")
        << Game::TreasureTrips << Evaluation(TestEvaluations::jokerHeld)
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 2} << joker * 18.5
        << joker * 416.5 - joker * 18.5 * joker * 18.5 << joker << 18.5 * 18.5 * jokerValues;
    // Well-known figures: the "9/6" table with a royal of 800 returns 99.5439% with a
    // variance of 19.5147 and a covariance of two hands dealt alike of 1.96639 (from an
    // analysis of its own), and the "full pay" Deuces Wild table 100.7620%.
    QTest::newRow("jacks 9/6, royal 800, test classifier")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::jacks)
        << QList<int>{800, 50, 25, 9, 6, 4, 3, 2, 1} << 0.995439 << 19.5147 << -1.0 << 1.96639;
    QTest::newRow("jacks 9/6, royal 800, own evaluation")
        << Game::JacksOrBetter << Evaluation(nullptr) << QList<int>{800, 50, 25, 9, 6, 4, 3, 2, 1}
        << 0.995439 << 19.5147 << -1.0 << 1.96639;
    QTest::newRow("deuces full pay, own evaluation")
        << Game::DeucesWild << Evaluation(nullptr) << QList<int>{800, 200, 25, 15, 9, 5, 3, 2, 2, 1}
        << 1.007620 << -1.0 << -1.0 << -1.0;
#endif
}

// Also: the codes' probabilities add up to 1 and their contributions to the return.
void TestOptimalReturn::returnOfKnownGames()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(QList<int>, pays);
    QFETCH(double, expected);
    QFETCH(double, variance);
    QFETCH(double, hitFrequency);
    QFETCH(double, covariance);
    const GameDescription& description = gameDescription(game);
    if (!evaluate)
        evaluate = description.evaluate;
    QCOMPARE(pays.size(), description.highestCode);
    const OptimalReturn figures(tableFor(description.deckSize, evaluate),
                                paying(description, pays));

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
    if (variance >= 0) {
        const double published = tolerance > 1e-12 ? 5e-5 : 1e-12;
        QVERIFY2(std::abs(figures.variance() - variance) < published,
                 qPrintable(QString::number(figures.variance(), 'f', 12)));
        QCOMPARE(figures.standardDeviation(), std::sqrt(figures.variance()));
    }
    if (hitFrequency >= 0)
        QVERIFY2(std::abs(figures.hitFrequency() - hitFrequency) < 1e-12,
                 qPrintable(QString::number(figures.hitFrequency(), 'f', 12)));
    if (covariance >= 0) {
        const double published = tolerance > 1e-12 ? 5e-6 : 1e-12;
        QVERIFY2(std::abs(figures.covariance() - covariance) < published,
                 qPrintable(QString::number(figures.covariance(), 'f', 12)));
    }
}

void TestOptimalReturn::returnPlaysTheBestHoldOfEachDeal_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate");
    for (Game game : allGames())
        QTest::newRow(qPrintable(gameDescription(game).commandName)) << game << Evaluation(nullptr);
    QTest::newRow("deuces, test classifier")
        << Game::DeucesWild << Evaluation(TestEvaluations::wild<true>);
    QTest::newRow("treasure, test classifier")
        << Game::TreasureTrips << Evaluation(TestEvaluations::wild<false>);
}

// The return's short way to the best hold of a deal agrees with ranking all 32 holds
// (every 61st deal; in the sanitizer tree every 499th, for the own evaluations of a
// 52-card and a 53-card game), and in optimised builds the return of jacks and treasure is the
// weighted mean of the best holds, and the covariance of two hands dealt alike the variance
// of the best holds' values.
void TestOptimalReturn::returnPlaysTheBestHoldOfEachDeal()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    const GameDescription& description = gameDescription(game);
#ifdef NDEBUG
    const int every = 61;
#else
    const int every = 499;
    if (evaluate || game == Game::JacksOrBetter || game == Game::JokerWild)
        QSKIP("deuces and treasure stand for the rest here; all in optimised builds");
#endif
    if (!evaluate)
        evaluate = description.evaluate;
    const DrawTable& table = tableFor(description.deckSize, evaluate);
    const PayScale pays = PayScale::ofGame(description);
    const BestPlay play(table, pays);

    int deal = 0;
    bool agree = true;
    SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int) {
        if (deal++ % every != 0)
            return;
        const BestPlay::Choice fast = play.choose(set.cards);
        const HoldChoice ranked = HoldAnalysis::rankHolds(table, pays, set.cards)[0];
        agree = agree && fast.heldSlots == ranked.heldSlots && fast.value == ranked.value &&
                fast.draws == ranked.draws && table.codeCounts(fast.classes).n == ranked.counts.n;
    });
    QVERIFY(agree);

#ifdef NDEBUG
    // The weighted mean over every deal: the plain jacks and the hunt of treasure suffice.
    const QByteArray tag = QTest::currentDataTag();
    if (tag != "jacks" && tag != "treasure")
        return;
    long double sum = 0;
    long double squares = 0;
    long double squaredValues = 0;
    SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int orbit) {
        const HoldChoice ranked = PlainRanking::bestHold(table, pays, set.cards);
        const long double value =
            static_cast<long double>(ranked.value) / ranked.draws / PayScale::kUnit;
        sum += value * orbit;
        squares += static_cast<long double>(ranked.squares) / ranked.draws / 1e6L * orbit;
        squaredValues += value * value * orbit;
    });
    const OptimalReturn figures(table, pays);
    const long double mean = sum / figures.deals();
    QVERIFY(std::abs(double(mean) - figures.returnToPlayer()) < 1e-12);
    QVERIFY(std::abs(double(squares / figures.deals() - mean * mean) - figures.variance()) < 1e-9);
    QVERIFY(std::abs(double(squaredValues / figures.deals() - mean * mean) - figures.covariance()) <
            1e-9);
#endif
}

void TestOptimalReturn::canonicalDealsCoverTheDeck_data()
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
// the deck, and every renaming of the suits leads back to the same representative (for
// five cards checked on every 13th set, every 97th in the sanitizer tree).
void TestOptimalReturn::canonicalDealsCoverTheDeck()
{
    QFETCH(int, deckSize);
    QFETCH(int, size);
    std::int64_t covered = 0;
    bool allCanonical = true;
    bool orbitsRight = true;
#ifdef NDEBUG
    const int everyFifth = 13;
#else
    const int everyFifth = 97;
#endif
    int visited = 0;
    SuitSymmetry::forEachCanonical(deckSize, size, [&](const CardSet& set, int orbitSize) {
        covered += orbitSize;
        if (size == 5 && visited++ % everyFifth != 0)
            return;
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

void TestOptimalReturn::tableHoldsTheEvaluation_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate"); // nullptr: the game's own
    QTest::addRow("jacks") << Game::JacksOrBetter << Evaluation();
    QTest::addRow("deuces") << Game::DeucesWild << Evaluation();
    QTest::addRow("joker") << Game::JokerWild << Evaluation();
    QTest::addRow("treasure") << Game::TreasureTrips << Evaluation();
    QTest::addRow("test jacks") << Game::JacksOrBetter << Evaluation(TestEvaluations::jacks);
    QTest::addRow("test deuces") << Game::DeucesWild << Evaluation(TestEvaluations::wild<true>);
    QTest::addRow("test joker") << Game::TreasureTrips << Evaluation(TestEvaluations::wild<false>);
}

// The table evaluates one hand per set of ranks and suiting: the class of every five-card
// orbit, and the counts of every four-card orbit's completions, are those of evaluating
// each hand itself.
void TestOptimalReturn::tableHoldsTheEvaluation()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    const GameDescription& description = gameDescription(game);
    if (!evaluate)
        evaluate = description.evaluate;
    const DrawTable& table = tableFor(description.deckSize, evaluate);
    const auto classOf = [&](const Hand& hand) {
        const HandResult result = evaluate(hand);
        const std::vector<ResultClass>& classes = table.classes();
        const auto found = std::find_if(classes.begin(), classes.end(), [&](ResultClass c) {
            return c.code == result.code && c.treasure == result.treasure;
        });
        return found == classes.end() ? -1 : int(found - classes.begin());
    };
    const SubsetIndex& index = table.subsetIndex();
    int wrongFives = 0;
    SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int) {
        wrongFives +=
            table.classOfCanonical(index.index(set.cards.data(), 5)) != classOf(set.cards);
    });
    QCOMPARE(wrongFives, 0);
    int wrongFours = 0;
    SuitSymmetry::forEachCanonical(description.deckSize, 4, [&](const CardSet& set, int) {
        ClassCounts direct;
        for (CardCode card = 0; card < description.deckSize; ++card) {
            if (std::find(set.cards.begin(), set.cards.begin() + 4, card) != set.cards.begin() + 4)
                continue;
            Hand hand = set.cards;
            hand[4] = card;
            if (const int c = classOf(hand); c >= 0)
                ++direct.n[c];
            else
                ++wrongFours;
        }
        wrongFours += table.classCounts(index.index(set.cards.data(), 4)).n != direct.n;
    });
    QCOMPARE(wrongFours, 0);
}

// A table and a return shared out among workers are those of one worker, to the last bit.
void TestOptimalReturn::workersGiveTheSameFigures()
{
    const GameDescription& game = gameDescription(Game::TreasureTrips);
    const DrawTable& alone = tableFor(game.deckSize, game.evaluate);
    const DrawTable shared(game.deckSize, game.evaluate, 5);
    QCOMPARE(shared.classes().size(), alone.classes().size());
    bool same = true;
    for (std::int64_t index = 0; index < alone.subsetIndex().offset(5); ++index)
        same = same && shared.classCounts(index).n == alone.classCounts(index).n;
    QVERIFY(same);

    const PayScale pays = PayScale::ofGame(game);
    const OptimalReturn one(alone, pays, 1);
    const OptimalReturn several(shared, pays, 7);
    QCOMPARE(several.deals(), one.deals());
    QCOMPARE(several.distinctDeals(), one.distinctDeals());
    // Bit for bit, not within a tolerance.
    std::vector<double> figures = {one.returnToPlayer(), one.variance(), one.hitFrequency(),
                                   one.treasureProbability(), one.covariance()};
    std::vector<double> shares = {several.returnToPlayer(), several.variance(),
                                  several.hitFrequency(), several.treasureProbability(),
                                  several.covariance()};
    for (int code = 0; code <= game.highestCode; ++code) {
        figures.push_back(one.probability(code));
        shares.push_back(several.probability(code));
    }
    QVERIFY(figures == shares);
}

QTEST_GUILESS_MAIN(TestOptimalReturn)
#include "test_optimalreturn.moc"
