#include "bonus/doubleupgame.h"
#include "bonus/treasurehunt.h"

#include "support/seededrandom.h"

#include <QTest>

#include <array>

namespace {
// Pearson's statistic of observed counts against equal expected counts.
template <std::size_t N> double chiSquare(const std::array<int, N>& counts, int expectedEach)
{
    double sum = 0;
    for (int count : counts) {
        const double diff = count - expectedEach;
        sum += diff * diff / expectedEach;
    }
    return sum;
}
} // namespace

// The draws against their uniform distributions. The seed is fixed, so the outcome is the
// same on every run; the bounds are the chi-square values that a fair draw exceeds with a
// probability of one in a million, so another seed would pass as well, while a card that
// is drawn a fifth more or less often than the others fails.
class TestBonusStatistics : public QObject
{
    Q_OBJECT

private slots:
    void doubleUpCardIsUniformOverTheFortyEightNonEights()
    {
        constexpr int kPerCard = 10000;
        constexpr int kDraws = 48 * kPerCard;
        constexpr double kBound = 108.18; // 47 degrees of freedom, p = 1e-6

        SeededRandom random(20261218);
        std::array<int, 52> byCode{};
        for (int draw = 0; draw < kDraws; ++draw)
            ++byCode[DoubleUpGame::drawCard(random)];

        std::array<int, 48> nonEights{};
        std::size_t next = 0;
        for (CardCode code = 0; code < 52; ++code) {
            if (Card::rankOf(code) == Card::kEight)
                QCOMPARE(byCode[code], 0);
            else
                nonEights[next++] = byCode[code];
        }
        const double statistic = chiSquare(nonEights, kPerCard);
        qInfo("chi-square over the 48 cards: %.2f (bound %.2f)", statistic, kBound);
        QVERIFY2(statistic < kBound, qPrintable(QString("chi-square %1").arg(statistic)));
    }

    void chestMultipliersAreUniform()
    {
        constexpr int kPerChest = 20000;
        constexpr int kDraws = 10 * kPerChest;
        constexpr double kBound = 44.81; // 9 degrees of freedom, p = 1e-6

        SeededRandom random(7031);
        std::array<int, 10> byChest{};
        for (int draw = 0; draw < kDraws; ++draw) {
            const int multiplier = TreasureHunt::drawMultiplier(random);
            QVERIFY(multiplier % 3 == 0 && multiplier >= 3 && multiplier <= 30);
            ++byChest[multiplier / 3 - 1];
        }
        const double statistic = chiSquare(byChest, kPerChest);
        qInfo("chi-square over the 10 chests: %.2f (bound %.2f)", statistic, kBound);
        QVERIFY2(statistic < kBound, qPrintable(QString("chi-square %1").arg(statistic)));
    }
};

QTEST_GUILESS_MAIN(TestBonusStatistics)
#include "test_bonusstatistics.moc"
