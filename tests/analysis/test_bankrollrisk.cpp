// The bankroll risk: cases solved by hand, and the real game played hand by hand and round
// by round.

#include "support/seededrandom.h"
#include "testtables.h"

#include "analysis/bankrollrisk.h"
#include "analysis/bestplay.h"
#include "analysis/optimalreturn.h"
#include "analysis/roundpays.h"
#include "cards/evaluation.h"
#include "table/gamedescription.h"

#include <QTest>

#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<BankrollRisk::HandPay>)
Q_DECLARE_METATYPE(Game)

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
    void ceilingKeepsTheFigures_data();
    void ceilingKeepsTheFigures();
    void chancesStayWithinZeroAndOne_data();
    void chancesStayWithinZeroAndOne();
    void walkKeepsToItsMemory_data();
    void walkKeepsToItsMemory();
    void mostHandsFillTheBound();
    void liveRangeLetsLongWalksRun();
    void agreesWithPlayingTheGame_data();
    void agreesWithPlayingTheGame();
};

void TestBankrollRisk::casesSolvedByHand_data()
{
    QTest::addColumn<Pays>("pays");
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("hands");
    QTest::addColumn<int>("stake"); // the hands of a round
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
            << coin << bankroll << hands << 1 << lost << ahead << QList<int>{} << double(bankroll);
        // Rounds of two hands that pay 4 or nothing: the coin in steps of two bets. A bet over
        // an even bankroll is left when the rest is lost, too little for a round.
        const Pays twoCoins = {{0, false, 0.5}, {4, false, 0.5}};
        QTest::addRow("two hands a round, a coin, %d bets, %d rounds", 2 * bankroll, hands)
            << twoCoins << 2 * bankroll << hands << 2 << lost << ahead << QList<int>{}
            << 2.0 * bankroll;
        QTest::addRow("two hands a round, a coin, %d bets, %d rounds", 2 * bankroll + 1, hands)
            << twoCoins << 2 * bankroll + 1 << hands << 2 << lost << ahead << QList<int>{}
            << 2.0 * bankroll + (1 - lost);
    }
    // Nothing ever pays: a bet lost a hand.
    const Pays nothing = {{0, false, 1.0}};
    QTest::newRow("no pay, bankroll outlasts the hands")
        << nothing << 10 << 4 << 1 << 0.0 << 0.0 << QList<int>{6, 6, 6} << 6.0;
    QTest::newRow("no pay, the last hand takes the last bet")
        << nothing << 5 << 5 << 1 << 1.0 << 0.0 << QList<int>{0, 0, 0} << 0.0;
    QTest::newRow("no pay, three hands a round, a round's bets left")
        << nothing << 15 << 4 << 3 << 0.0 << 0.0 << QList<int>{3, 3, 3} << 3.0;
    QTest::newRow("no pay, three hands a round, too little left")
        << nothing << 14 << 4 << 3 << 1.0 << 0.0 << QList<int>{0, 0, 0} << 0.0;
    QTest::newRow("too little for the first round")
        << Pays{{0, false, 0.5}, {20, false, 0.5}} << 4 << 3 << 5 << 1.0 << 0.0
        << QList<int>{0, 0, 0} << 0.0;
    // One hand from one bet: nothing three times in ten, else a chest of 3, 6, ... 30 bets
    // (7 chances in 100 each): 0 up to 30%, 3 up to 37%, 6 up to 44%, 9 up to 51% ...
    const Pays chest = {{0, false, 0.3}, {0, true, 0.7}};
    QTest::newRow("the chest alone")
        << chest << 1 << 1 << 1 << 0.3 << 0.7 << QList<int>{0, 9, 30} << 0.7 * 16.5;
}

void TestBankrollRisk::casesSolvedByHand()
{
    QFETCH(Pays, pays);
    QFETCH(int, bankroll);
    QFETCH(int, hands);
    QFETCH(int, stake);
    QFETCH(double, ruin);
    QFETCH(double, ahead);
    QFETCH(QList<int>, percentiles);
    QFETCH(double, mean);
    const BankrollRisk risk(pays, bankroll, hands, stake);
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

void TestBankrollRisk::ceilingKeepsTheFigures_data()
{
    QTest::addColumn<Pays>("pays"); // in units of the stake
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("hands");
    QTest::addColumn<int>("stake");

    // A pay of 500 a round, seldom: in a few walks the bankroll climbs far above the rest.
    const Pays seldom = {{0, false, 0.6}, {1, false, 0.25}, {2, false, 0.14}, {500, false, 0.01}};
    QTest::newRow("500 seldom, 2 hands a round") << seldom << 40 << 300 << 2;
    QTest::newRow("500 seldom, 10 hands a round") << seldom << 40 << 300 << 10;
    // Most walks are lost, the others far ahead.
    const Pays rare = {{0, false, 0.95}, {100, false, 0.05}};
    QTest::newRow("100 rarely, 5 hands a round") << rare << 3 << 200 << 5;
}

// Rounds of several hands whose pays and bankroll are all whole numbers of rounds' stakes
// walk as rounds of one hand in units of the stake. The walk of one hand a round follows
// every bankroll; that of several hands counts the bankrolls above its ceiling instead, with
// the same figures, and takes far less memory for it.
void TestBankrollRisk::ceilingKeepsTheFigures()
{
    QFETCH(Pays, pays);
    QFETCH(int, bankroll);
    QFETCH(int, hands);
    QFETCH(int, stake);
    Pays scaled = pays;
    for (BankrollRisk::HandPay& pay : scaled)
        pay.bets *= stake;
    const BankrollRisk units(pays, bankroll, hands);
    const BankrollRisk rounds(scaled, bankroll * stake, hands, stake, 3);
    QVERIFY2(std::abs(rounds.ruin() - units.ruin()) < 1e-12,
             qPrintable(QString("%1, %2 in units").arg(rounds.ruin()).arg(units.ruin())));
    QVERIFY2(std::abs(rounds.ahead() - units.ahead()) < 1e-12,
             qPrintable(QString("%1, %2 in units").arg(rounds.ahead()).arg(units.ahead())));
    QVERIFY2(
        std::abs(rounds.meanEnding() / stake / units.meanEnding() - 1) < 1e-12,
        qPrintable(QString("%1, %2 in units").arg(rounds.meanEnding()).arg(units.meanEnding())));
    for (double fraction : {0.05, 0.25, 0.5, 0.75, 0.95})
        QCOMPARE(rounds.percentile(fraction), units.percentile(fraction) * stake);
    QVERIFY2(
        rounds.memoryUsed() * 2 < units.memoryUsed() * stake,
        qPrintable(
            QString("%1 bytes, %2 in units").arg(rounds.memoryUsed()).arg(units.memoryUsed())));
    QVERIFY(rounds.memoryUsed() <=
            BankrollRisk::memoryNeeded(scaled, bankroll * stake, hands, stake));
}

void TestBankrollRisk::chancesStayWithinZeroAndOne_data()
{
    QTest::addColumn<Pays>("pays");
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("hands");
    QTest::addColumn<double>("ruin");
    QTest::addColumn<double>("ahead");

    // Chances rounded as a paytable's are, a unit in the last place above 1 in all: summed
    // over the hands and the bankrolls, they pass 1 unless kept to it.
    QTest::newRow("every hand pays")
        << Pays{{2, false, 0.5}, {3, false, 0.5000000000000001}} << 1 << 1000 << 0.0 << 1.0;
    QTest::newRow("every hand pays, the chest on top")
        << Pays{{2, false, 0.5}, {0, true, 0.5000000000000001}} << 1 << 300 << 0.0 << 1.0;
    QTest::newRow("nothing pays") << Pays{{0, false, 1.0000000000000002}} << 5 << 5 << 1.0 << 0.0;
}

// The chances are the sums, kept within [0, 1].
void TestBankrollRisk::chancesStayWithinZeroAndOne()
{
    QFETCH(Pays, pays);
    QFETCH(int, bankroll);
    QFETCH(int, hands);
    QFETCH(double, ruin);
    QFETCH(double, ahead);
    const BankrollRisk risk(pays, bankroll, hands);
    QVERIFY2(risk.ruin() <= 1 && std::abs(risk.ruin() - ruin) < 1e-12,
             qPrintable(QString::number(risk.ruin(), 'g', 17)));
    QVERIFY2(risk.ahead() <= 1 && std::abs(risk.ahead() - ahead) < 1e-12,
             qPrintable(QString::number(risk.ahead(), 'g', 17)));
}

void TestBankrollRisk::walkKeepsToItsMemory_data()
{
    QTest::addColumn<Pays>("pays");
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("hands");
    QTest::addColumn<int>("stake");   // the hands of a round
    QTest::addColumn<bool>("narrow"); // far below the worst case

    const Pays coin = {{0, false, 0.5}, {2, false, 0.5}};
    // A range growing as the root of the hands.
    QTest::newRow("a coin") << coin << 5 << 20'000 << 1 << true;
    QTest::newRow("a coin, one hand") << coin << 1 << 1 << 1 << false;
    // Every win of the best play paying 10000 bets: the bankroll climbs fast, and at first
    // nearly every bankroll it could reach still carries a chance.
    const Pays wide = {{0, false, 0.52}, {10'000, false, 0.48}};
    QTest::newRow("10000 bets or nothing") << wide << 100 << 200 << 1 << false;
    QTest::newRow("10000 bets or nothing, one hand") << wide << 100 << 1 << 1 << false;
    // A pay of 10000 bets seldom, and a bankroll that mostly drifts down.
    const Pays seldom = {{0, false, 0.55},
                         {1, false, 0.25},
                         {2, false, 0.19},
                         {10'000, false, 0.000'01},
                         {5, false, 0.009'99}};
    QTest::newRow("10000 bets seldom") << seldom << 1000 << 3000 << 1 << true;
    const Pays chest = {{0, false, 0.3}, {0, true, 0.7}};
    QTest::newRow("the chest alone") << chest << 1 << 300 << 1 << false;
    QTest::newRow("the chest alone, one hand") << chest << 1 << 1 << 1 << false;
    const Pays nothing = {{0, false, 1.0}};
    QTest::newRow("no pay") << nothing << 100 << 1000 << 1 << false;
    // Rounds of ten hands: now and then a pay of 10000 bets on every hand. The ceiling keeps
    // the bankrolls far below the reach of the pays.
    const Pays tenSeldom = {{0, false, 0.4},
                            {10, false, 0.3},
                            {20, false, 0.29},
                            {100'000, false, 0.000'01},
                            {50, false, 0.009'99}};
    QTest::newRow("100000 bets seldom, 10 hands a round")
        << tenSeldom << 1000 << 3000 << 10 << true;
    QTest::newRow("100000 bets seldom, 10 hands a round, one round")
        << tenSeldom << 10 << 1 << 10 << false;
    QTest::newRow("a round's stake left") << Pays{{0, false, 1.0}} << 30 << 2 << 10 << false;
}

// The walk takes no more than memoryNeeded() says, which is never more than the span from 0 to
// the bankroll plus the hands times the largest pay, and far less where the edges of that
// span cannot be reached.
void TestBankrollRisk::walkKeepsToItsMemory()
{
    QFETCH(Pays, pays);
    QFETCH(int, bankroll);
    QFETCH(int, hands);
    QFETCH(int, stake);
    QFETCH(bool, narrow);
    int largest = 0;
    bool hunted = false;
    for (const BankrollRisk::HandPay& pay : pays) {
        largest = std::max(largest, pay.bets + (pay.treasureHunt ? PayScale::kChests.back() : 0));
        hunted = hunted || pay.treasureHunt;
    }
    const std::int64_t cellBytes = (hunted ? 3 : 2) * sizeof(double);
    const std::int64_t worst = (bankroll + std::int64_t{hands} * largest + 1) * cellBytes;
    const std::int64_t needed = BankrollRisk::memoryNeeded(pays, bankroll, hands, stake);
    const BankrollRisk risk(pays, bankroll, hands, stake);
    QVERIFY2(risk.memoryUsed() <= needed,
             qPrintable(QString("%1 bytes used, %2 foreseen").arg(risk.memoryUsed()).arg(needed)));
    QVERIFY2(needed <= worst,
             qPrintable(QString("%1 bytes foreseen, %2 at worst").arg(needed).arg(worst)));
    if (narrow)
        QVERIFY2(needed * 4 < worst,
                 qPrintable(QString("%1 bytes foreseen, %2 at worst").arg(needed).arg(worst)));
}

// The most hands that fit: the next one would pass the bound; more than the worst case
// allows, far fewer than the largest number of hands.
void TestBankrollRisk::mostHandsFillTheBound()
{
    const Pays wide = {{0, false, 0.52}, {10'000, false, 0.48}};
    const int most = BankrollRisk::mostHands(wide, 100);
    QVERIFY(BankrollRisk::memoryNeeded(wide, 100, most) <= BankrollRisk::kMemoryBound);
    QVERIFY(BankrollRisk::memoryNeeded(wide, 100, most + 1) > BankrollRisk::kMemoryBound);
    const std::int64_t atWorst = (BankrollRisk::kMemoryBound / 16 - 101) / 10'000;
    qInfo("%d hands fit, %lld at worst", most, static_cast<long long>(atWorst));
    QVERIFY2(most >= atWorst && most < BankrollRisk::kLargest / 5,
             qPrintable(QString("%1 hands, %2 at worst").arg(most).arg(atWorst)));
    // Hands that never pay fit whatever their number.
    QCOMPARE(BankrollRisk::mostHands({{0, false, 1.0}}, 100), BankrollRisk::kLargest);
    // Rounds of ten hands that pay 100000 bets or nothing.
    const Pays rounds = {{0, false, 0.52}, {100'000, false, 0.48}};
    const int mostRounds = BankrollRisk::mostHands(rounds, 100, 10);
    QVERIFY(BankrollRisk::memoryNeeded(rounds, 100, mostRounds, 10) <= BankrollRisk::kMemoryBound);
    QVERIFY(BankrollRisk::memoryNeeded(rounds, 100, mostRounds + 1, 10) >
            BankrollRisk::kMemoryBound);
    QVERIFY2(mostRounds > 10 && mostRounds < most, qPrintable(QString::number(mostRounds)));
}

// The full-pay Jacks or Better of 800 bets for the Royal Flush over the largest number of
// hands: at worst 80 million bankrolls, 1.28 GB, but the royals that the chances allow
// reach no more than a few hundred thousand.
void TestBankrollRisk::liveRangeLetsLongWalksRun()
{
    const GameDescription& game = gameDescription(Game::JacksOrBetter);
    const DrawTable& table = TestTables::tableFor(game.deckSize, game.evaluate);
    PayScale pays = PayScale::ofGame(game);
    pays.perCode[NaturalCode::RoyalFlush] = 800 * PayScale::kUnit;
    const OptimalReturn figures(table, pays, 4);
    const Pays hands = *BankrollRisk::payTable(figures);
    constexpr int kMost = BankrollRisk::kLargest;
    const std::int64_t needed = BankrollRisk::memoryNeeded(hands, kMost, kMost);
    QVERIFY2(needed < 20'000'000, qPrintable(QString::number(needed)));
    QCOMPARE(BankrollRisk::mostHands(hands, kMost), kMost);
}

void TestBankrollRisk::agreesWithPlayingTheGame_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QList<int>>("pays"); // empty: the game's own
    QTest::addColumn<int>("play");        // hands a round
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<double>("spread"); // above the standard deviation of a round's pay

    QTest::newRow("treasure, one hand")
        << Game::TreasureTrips << QList<int>{} << 1 << 10 << 60 << 5.0;
    QTest::newRow("treasure, 5 hands a round")
        << Game::TreasureTrips << QList<int>{} << 5 << 50 << 40 << 13.0;
    QTest::newRow("jacks 9/6, 3 hands a round")
        << Game::JacksOrBetter << QList<int>{800, 50, 25, 9, 6, 4, 3, 2, 1} << 3 << 30 << 60 << 9.0;
}

// Players each with a bankroll for some rounds, dealt from a seeded deck and holding the
// best hold of every deal, each hand of a round drawing from its own copy of the cards not
// dealt: how many lose the bankroll, how many end ahead and what they end with on average
// stay within five standard errors of the exact figures.
void TestBankrollRisk::agreesWithPlayingTheGame()
{
    QFETCH(Game, game);
    QFETCH(QList<int>, pays);
    QFETCH(int, play);
    QFETCH(int, bankroll);
    QFETCH(int, rounds);
    QFETCH(double, spread);
    const GameDescription& description = gameDescription(game);
    const DrawTable& table = TestTables::tableFor(description.deckSize, description.evaluate);
    const PayScale scale = TestTables::paying(description, pays);
    const OptimalReturn figures(table, scale, 4);
    const std::optional<std::vector<BankrollRisk::HandPay>> payTable =
        play == 1 ? BankrollRisk::payTable(figures) : RoundPays(table, scale, play, 4).walkPays();
    QVERIFY(payTable);
    const BankrollRisk risk(*payTable, bankroll, rounds, play);

    const BestPlay best(table, scale);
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
    std::vector<CardCode> deck(static_cast<std::size_t>(description.deckSize));
    for (int player = 0; player < kPlayers; ++player) {
        int left = bankroll;
        for (int round = 0; round < rounds && left >= play; ++round) {
            std::iota(deck.begin(), deck.end(), 0);
            for (int i = 0; i < 5; ++i)
                std::swap(deck[i], deck[i + below(description.deckSize - i)]);
            Hand dealt{};
            std::copy_n(deck.begin(), 5, dealt.begin());
            const int held = best.choose(dealt).heldSlots;
            left -= play;
            for (int hand = 0; hand < play; ++hand) {
                std::vector<CardCode> rest(deck.begin() + 5, deck.end());
                Hand cards = dealt;
                int next = 0;
                for (int slot = 0; slot < 5; ++slot) {
                    if (held & (1 << slot))
                        continue;
                    std::swap(rest[next], rest[next + below(static_cast<int>(rest.size()) - next)]);
                    cards[slot] = rest[next++];
                }
                const HandResult result = description.evaluate(cards);
                left += static_cast<int>(scale.perCode[result.code] / PayScale::kUnit);
                if (result.treasure)
                    left += PayScale::kChests[below(10)];
            }
        }
        lost += left < play;
        ahead += left > bankroll;
        ending += left < play ? 0 : left;
    }
    const auto within = [&](double seen, double expected, double deviation) {
        return std::abs(seen - expected) < 5 * deviation / std::sqrt(double(kPlayers));
    };
    const double ruin = risk.ruin();
    const double up = risk.ahead();
    QVERIFY2(within(double(lost) / kPlayers, ruin, std::sqrt(ruin * (1 - ruin))),
             qPrintable(QString("%1 lost, %2 expected").arg(double(lost) / kPlayers).arg(ruin)));
    QVERIFY2(within(double(ahead) / kPlayers, up, std::sqrt(up * (1 - up))),
             qPrintable(QString("%1 ahead, %2 expected").arg(double(ahead) / kPlayers).arg(up)));
    QVERIFY2(std::sqrt(figures.roundVariance(play)) < spread,
             qPrintable(QString::number(std::sqrt(figures.roundVariance(play)))));
    QVERIFY2(
        within(ending / kPlayers, risk.meanEnding(), spread * std::sqrt(double(rounds))),
        qPrintable(
            QString("%1 on average, %2 expected").arg(ending / kPlayers).arg(risk.meanEnding())));
    QVERIFY(ruin > 0.05 && ruin < 0.95);
}

QTEST_GUILESS_MAIN(TestBankrollRisk)
#include "test_bankrollrisk.moc"
