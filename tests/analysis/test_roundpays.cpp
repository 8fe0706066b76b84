// The pay of a round of hands dealt the same cards: games whose rounds can be worked out by
// hand, and the real games against the return's own figures of a round.

#include "testevaluations.h"
#include "testtables.h"

#include "analysis/optimalreturn.h"
#include "analysis/roundpays.h"
#include "table/gamedescription.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Evaluation)
Q_DECLARE_METATYPE(std::vector<double>)

using TestTables::binomial;
using TestTables::paying;
using TestTables::tableFor;

namespace {

// The chances of the total of a round where the deal decides everything but whether each
// hand wins: with chance `sure` every hand wins, else each wins alone with chance `each`. A
// win pays `pay` bets and then, with `chest`, one of the chests 3, 6 ... 30.
std::vector<double> winsOfARound(int hands, double sure, double each, int pay, bool chest)
{
    // The chances of the total of `wins` winning hands.
    const auto totalOf = [&](int wins) {
        std::vector<double> total(static_cast<std::size_t>(wins * pay + 1), 0.0);
        total.back() = 1;
        if (!chest)
            return total;
        for (int win = 0; win < wins; ++win) {
            std::vector<double> more(total.size() + 30, 0.0);
            for (std::size_t at = 0; at < total.size(); ++at) {
                for (int box = 3; box <= 30; box += 3)
                    more[at + static_cast<std::size_t>(box)] += total[at] / 10;
            }
            total = more;
        }
        return total;
    };
    std::vector<double> chances(static_cast<std::size_t>(hands * (pay + (chest ? 30 : 0)) + 1));
    for (int wins = 0; wins <= hands; ++wins) {
        double chance = (1 - sure) * double(binomial(hands, wins)) * std::pow(each, wins) *
                        std::pow(1 - each, hands - wins);
        if (wins == hands)
            chance += sure;
        const std::vector<double> total = totalOf(wins);
        for (std::size_t at = 0; at < total.size(); ++at)
            chances[at] += chance * total[at];
    }
    return chances;
}

} // namespace

class TestRoundPays : public QObject
{
    Q_OBJECT

private slots:
    void roundsSolvedByHand_data();
    void roundsSolvedByHand();
    void roundsAgreeWithTheReturn_data();
    void roundsAgreeWithTheReturn();
    void workersGiveTheSameChances();
};

void TestRoundPays::roundsSolvedByHand_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Evaluation>("evaluate");
    QTest::addColumn<QList<int>>("pays");
    QTest::addColumn<int>("hands");
    QTest::addColumn<std::vector<double>>("chances");

    // A dealt joker is held and every hand pays; without it (48 deals in 53) each hand draws
    // five cards of its own and finds the joker with chance 5/48, whatever the others find.
    const double dealt = 5.0 / 53;
    const double drawn = 5.0 / 48;
    for (int hands : {1, 2, 3, 10}) {
        QTest::addRow("the joker pays, %d hands", hands)
            << Game::JokerWild << Evaluation(TestEvaluations::jokerHeld)
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 1} << hands
            << winsOfARound(hands, dealt, drawn, 1, false);
    }
    // The same hands earn the Treasure Hunt: each its own chest.
    for (int hands : {1, 2, 3}) {
        QTest::addRow("the joker pays 2 and a chest, %d hands", hands)
            << Game::TreasureTrips << Evaluation(TestEvaluations::jokerHeld)
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 2} << hands
            << winsOfARound(hands, dealt, drawn, 2, true);
    }
    // A dealt Ace is held; without one, five cards drawn of the 47 hold one of the 4 Aces
    // with chance 1 - C(43, 5) / C(47, 5).
    const double noAce = double(binomial(48, 5)) / binomial(52, 5);
    const double aceDrawn = 1 - double(binomial(43, 5)) / binomial(47, 5);
    QTest::newRow("an Ace pays 3, 4 hands")
        << Game::JacksOrBetter << Evaluation(TestEvaluations::aceHeld)
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 3} << 4
        << winsOfARound(4, 1 - noAce, aceDrawn, 3, false);
}

void TestRoundPays::roundsSolvedByHand()
{
    QFETCH(Game, game);
    QFETCH(Evaluation, evaluate);
    QFETCH(QList<int>, pays);
    QFETCH(int, hands);
    QFETCH(std::vector<double>, chances);
    const GameDescription& description = gameDescription(game);
    const RoundPays round(tableFor(description.deckSize, evaluate), paying(description, pays),
                          hands, 3);
    QCOMPARE(round.chances().size(), chances.size());
    for (std::size_t total = 0; total < chances.size(); ++total) {
        QVERIFY2(std::abs(round.chances()[total] - chances[total]) < 1e-14,
                 qPrintable(QString("%1 bets: %2, not %3")
                                .arg(total)
                                .arg(round.chances()[total], 0, 'g', 17)
                                .arg(chances[total], 0, 'g', 17)));
    }
    // As the walk takes them: every total with a chance, the chest already in.
    const std::vector<BankrollRisk::HandPay> steps = round.walkPays();
    double sum = 0;
    for (const BankrollRisk::HandPay& step : steps) {
        QVERIFY(!step.treasureHunt && step.chance > 0);
        QCOMPARE(step.chance, round.chances()[static_cast<std::size_t>(step.bets)]);
        sum += step.chance;
    }
    QVERIFY(std::abs(sum - 1) < 1e-14);
}

void TestRoundPays::roundsAgreeWithTheReturn_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QList<int>>("pays"); // empty: the game's own
    QTest::addColumn<int>("hands");

    QTest::newRow("treasure, 2 hands") << Game::TreasureTrips << QList<int>{} << 2;
    // A whole game's rounds take seconds in the sanitizer tree: one row there, all here.
#ifdef NDEBUG
    QTest::newRow("jacks 9/6, 5 hands")
        << Game::JacksOrBetter << QList<int>{800, 50, 25, 9, 6, 4, 3, 2, 1} << 5;
    QTest::newRow("deuces, 10 hands") << Game::DeucesWild << QList<int>{} << 10;
    QTest::newRow("joker, 3 hands") << Game::JokerWild << QList<int>{} << 3;
    QTest::newRow("treasure, 25 hands") << Game::TreasureTrips << QList<int>{} << 25;
#endif
}

// The round's chances, convolved deal by deal, have the mean and the variance of a round
// that the return works out from the best holds' values: hands times the return, and hands
// times the variance plus hands (hands - 1) times the covariance.
void TestRoundPays::roundsAgreeWithTheReturn()
{
    QFETCH(Game, game);
    QFETCH(QList<int>, pays);
    QFETCH(int, hands);
    const GameDescription& description = gameDescription(game);
    const DrawTable& table = tableFor(description.deckSize, description.evaluate);
    const PayScale scale = paying(description, pays);
    const OptimalReturn figures(table, scale, 4);
    const RoundPays round(table, scale, hands, 4);

    long double sum = 0;
    long double mean = 0;
    long double squares = 0;
    for (std::size_t total = 0; total < round.chances().size(); ++total) {
        const long double chance = round.chances()[total];
        sum += chance;
        mean += chance * total;
        squares += chance * total * total;
    }
    const double variance = double(squares - mean * mean);
    QVERIFY2(std::abs(double(sum) - 1) < 1e-13, qPrintable(QString::number(double(sum), 'g', 17)));
    QVERIFY2(std::abs(double(mean) / hands - figures.returnToPlayer()) < 1e-12,
             qPrintable(QString::number(double(mean), 'g', 17)));
    QVERIFY2(std::abs(variance / figures.roundVariance(hands) - 1) < 1e-10,
             qPrintable(QString("%1, the return's %2")
                            .arg(variance, 0, 'g', 17)
                            .arg(figures.roundVariance(hands), 0, 'g', 17)));
}

// Bit for bit, not within a tolerance.
void TestRoundPays::workersGiveTheSameChances()
{
    const GameDescription& game = gameDescription(Game::TreasureTrips);
    const DrawTable& table = tableFor(game.deckSize, game.evaluate);
    const PayScale pays = PayScale::ofGame(game);
    const RoundPays alone(table, pays, 3, 1);
    const RoundPays shared(table, pays, 3, 7);
    QVERIFY(alone.chances() == shared.chances());
}

QTEST_GUILESS_MAIN(TestRoundPays)
#include "test_roundpays.moc"
