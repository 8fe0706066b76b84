// The bankroll risk: cases solved by hand, and the real game played hand by hand.

#include "support/seededrandom.h"
#include "testtables.h"

#include "analysis/bankrollrisk.h"
#include "analysis/bestplay.h"
#include "analysis/optimalreturn.h"
#include "table/gamedescription.h"

#include <QTest>

#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<BankrollRisk::HandPay>)

namespace {

using Pays = std::vector<BankrollRisk::HandPay>;

// The chance that a walk of n steps of +1 or -1, each one chance in two, ends below `below`.
double endsBelow(int steps, int below)
{
    double sum = 0;
    for (int up = 0; up <= steps; ++up) {
        if (2 * up - steps < below)
            sum += std::exp(std::lgamma(steps + 1.0) - std::lgamma(up + 1.0) -
                            std::lgamma(steps - up + 1.0) - steps * std::log(2.0));
    }
    return sum;
}

} // namespace

class TestBankrollRisk : public QObject
{
    Q_OBJECT

private slots:
    void casesSolvedByHand_data();
    void casesSolvedByHand();
    void agreesWithPlayingTheGame();
};

void TestBankrollRisk::casesSolvedByHand_data()
{
    QTest::addColumn<Pays>("pays");
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("hands");
    QTest::addColumn<double>("ruin");
    QTest::addColumn<double>("ahead");
    QTest::addColumn<QList<int>>("percentiles"); // 5th, 50th, 95th
    QTest::addColumn<double>("mean");

    // A hand that pays 2 or nothing, one chance in two: the bankroll walks up or down by a
    // bet. It is lost once it has been B below the start (the reflection principle: twice
    // the chance of ending below -B, plus that of ending at -B); it is ahead when it ends
    // above the start without that, the reflection of ending below -2B.
    const Pays coin = {{0, false, 0.5}, {2, false, 0.5}};
    for (const auto& [bankroll, hands] : {std::pair{1, 1}, {3, 10}, {5, 40}, {2, 7}}) {
        const double lost = endsBelow(hands, -bankroll) + endsBelow(hands, -bankroll + 1);
        const double ahead = (1 - endsBelow(hands, 1)) - endsBelow(hands, -2 * bankroll);
        QTest::addRow("a coin, %d bets, %d hands", bankroll, hands)
            << coin << bankroll << hands << lost << ahead << QList<int>{} << double(bankroll);
    }
    // Nothing ever pays: a bet lost a hand.
    const Pays nothing = {{0, false, 1.0}};
    QTest::newRow("no pay, bankroll outlasts the hands")
        << nothing << 10 << 4 << 0.0 << 0.0 << QList<int>{6, 6, 6} << 6.0;
    QTest::newRow("no pay, the last hand takes the last bet")
        << nothing << 5 << 5 << 1.0 << 0.0 << QList<int>{0, 0, 0} << 0.0;
    // One hand from one bet: nothing three times in ten, else a chest of 3, 6, ... 30 bets
    // (7 chances in 100 each): 0 up to 30%, 3 up to 37%, 6 up to 44%, 9 up to 51% ...
    const Pays chest = {{0, false, 0.3}, {0, true, 0.7}};
    QTest::newRow("the chest alone")
        << chest << 1 << 1 << 0.3 << 0.7 << QList<int>{0, 9, 30} << 0.7 * 16.5;
}

void TestBankrollRisk::casesSolvedByHand()
{
    QFETCH(Pays, pays);
    QFETCH(int, bankroll);
    QFETCH(int, hands);
    QFETCH(double, ruin);
    QFETCH(double, ahead);
    QFETCH(QList<int>, percentiles);
    QFETCH(double, mean);
    const BankrollRisk risk(pays, bankroll, hands);
    QVERIFY2(std::abs(risk.ruin() - ruin) < 1e-12,
             qPrintable(QString::number(risk.ruin(), 'g', 17)));
    QVERIFY2(std::abs(risk.ahead() - ahead) < 1e-12,
             qPrintable(QString::number(risk.ahead(), 'g', 17)));
    QVERIFY2(std::abs(risk.meanEnding() - mean) < 1e-9,
             qPrintable(QString::number(risk.meanEnding(), 'g', 17)));
    if (!percentiles.isEmpty()) {
        QCOMPARE(risk.percentile(0.05), percentiles[0]);
        QCOMPARE(risk.percentile(0.5), percentiles[1]);
        QCOMPARE(risk.percentile(0.95), percentiles[2]);
    }
}

// Players of Treasure Trips, each with 10 bets for 60 hands, dealt from a seeded deck and
// holding the best hold of every deal: how many lose the bankroll, how many end ahead and
// what they end with on average stay within five standard errors of the exact figures.
void TestBankrollRisk::agreesWithPlayingTheGame()
{
    const GameDescription& game = gameDescription(Game::TreasureTrips);
    const DrawTable& table = TestTables::tableFor(game.deckSize, game.evaluate);
    const PayScale pays = PayScale::ofGame(game);
    const OptimalReturn figures(table, pays, 4);
    constexpr int kBankroll = 10;
    constexpr int kHands = 60;
    const std::optional<std::vector<BankrollRisk::HandPay>> payTable =
        BankrollRisk::payTable(figures);
    QVERIFY(payTable);
    const BankrollRisk risk(*payTable, kBankroll, kHands);

    const BestPlay play(table, pays);
    SeededRandom random(20261218);
    const auto below = [&](int count) {
        return std::min(static_cast<int>(random.nextUniform() * count), count - 1);
    };
#ifdef NDEBUG
    constexpr int kPlayers = 6000;
#else
    constexpr int kPlayers = 1500;
#endif
    int lost = 0;
    int ahead = 0;
    double ending = 0;
    for (int player = 0; player < kPlayers; ++player) {
        int bankroll = kBankroll;
        for (int hand = 0; hand < kHands && bankroll >= 1; ++hand) {
            std::vector<CardCode> deck(static_cast<std::size_t>(game.deckSize));
            std::iota(deck.begin(), deck.end(), 0);
            // The first ten of a partly shuffled deck: the deal, then the draws.
            for (int i = 0; i < 10; ++i)
                std::swap(deck[i], deck[i + below(game.deckSize - i)]);
            Hand cards{};
            std::copy_n(deck.begin(), 5, cards.begin());
            const int held = play.bestHold(cards).heldSlots;
            int next = 5;
            for (int slot = 0; slot < 5; ++slot) {
                if (!(held & (1 << slot)))
                    cards[slot] = deck[next++];
            }
            const HandResult result = game.evaluate(cards);
            bankroll += static_cast<int>(pays.perCode[result.code] / PayScale::kUnit) - 1;
            if (result.treasure)
                bankroll += PayScale::kChests[below(10)];
        }
        lost += bankroll < 1;
        ahead += bankroll > kBankroll;
        ending += std::max(bankroll, 0);
    }
    const auto within = [&](double seen, double expected, double spread) {
        return std::abs(seen - expected) < 5 * spread / std::sqrt(double(kPlayers));
    };
    const double ruin = risk.ruin();
    const double up = risk.ahead();
    QVERIFY2(within(double(lost) / kPlayers, ruin, std::sqrt(ruin * (1 - ruin))),
             qPrintable(QString("%1 lost, %2 expected").arg(double(lost) / kPlayers).arg(ruin)));
    QVERIFY2(within(double(ahead) / kPlayers, up, std::sqrt(up * (1 - up))),
             qPrintable(QString("%1 ahead, %2 expected").arg(double(ahead) / kPlayers).arg(up)));
    // The spread of the ending bankroll is below 5 bets a hand over the hands.
    QVERIFY2(
        within(ending / kPlayers, risk.meanEnding(), 5 * std::sqrt(double(kHands))),
        qPrintable(
            QString("%1 on average, %2 expected").arg(ending / kPlayers).arg(risk.meanEnding())));
    QVERIFY(ruin > 0.05 && ruin < 0.95);
}

QTEST_GUILESS_MAIN(TestBankrollRisk)
#include "test_bankrollrisk.moc"
