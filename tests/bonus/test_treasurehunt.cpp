/*
 * Checks the chest draw and the payout without a window. A fixed x in [0, 1) selects one of ten
 * equal parts, giving a multiplier from 3 to 30 in steps of three, and a pick then applies it to
 * the stake. Amounts are built from whole cents, so the expected products are exact.
 */
#include "bonus/treasurehunt.h"

#include "app/moneyformat.h"
#include "support/stackedrandom.h"

#include <QTest>

#include <cmath>

class TestTreasureHunt : public QObject
{
    Q_OBJECT

private slots:
    // Each tenth of [0, 1) is one multiplier, from its start to close below its end.
    void multiplierByTenth_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("multiplier");

        for (int chest = 1; chest <= 10; ++chest) {
            // For chest 4 both 0.3 and just under 0.4 must give 12.
            const double low = (chest - 1) / 10.0;
            const double high = chest / 10.0 - 1e-9;
            QTest::addRow("x=%g gives %d", low, chest * 3) << low << chest * 3;
            QTest::addRow("x just below %g gives %d", chest / 10.0, chest * 3) << high << chest * 3;
        }
        QTest::newRow("largest x below 1") << (1.0 - 0x1.0p-53) << 30;
        // x * 10 + 1 would round up to the next tenth here.
        QTest::newRow("largest x below 0.1") << std::nextafter(0.1, 0.0) << 3;
        // Still in the eighth tenth, so 8 * 3 = 24 and not 27.
        QTest::newRow("largest x below 0.8") << std::nextafter(0.8, 0.0) << 24;
    }
    void multiplierByTenth()
    {
        QFETCH(double, x);
        QFETCH(int, multiplier);
        StackedRandom random{x};
        QCOMPARE(TreasureHunt::drawMultiplier(random), multiplier);
    }

    // The pick turns the stake into the bonus: the multiplier times one bet.
    void pickTurnsStakeIntoBonus_data()
    {
        QTest::addColumn<qint64>("stakeCents");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("shown");

        QTest::newRow("bet 1.00, smallest chest") << qint64(100) << 0.0 << 3 << "$3.00";
        QTest::newRow("bet 1.00, largest chest") << qint64(100) << 0.95 << 30 << "$30.00";
        // 0.25 lies in the third tenth, so the multiplier is 9 and 25 * 9 = 225 cents.
        QTest::newRow("bet 0.25, nine times") << qint64(25) << 0.25 << 9 << "$2.25";
        QTest::newRow("bet 200.00, largest chest") << qint64(20000) << 0.99 << 30 << "$6,000.00";
    }
    void pickTurnsStakeIntoBonus()
    {
        QFETCH(qint64, stakeCents);
        QFETCH(double, x);
        QFETCH(int, multiplier);
        QFETCH(QString, shown);

        StackedRandom random{x};
        TreasureHunt hunt(Money::fromCents(stakeCents), random);
        QVERIFY(!hunt.picked());
        // Until the pick the bonus is the stake itself, so leaving without one still pays a single
        // bet.
        QCOMPARE(hunt.bonus(), Money::fromCents(stakeCents));

        const auto outcome = hunt.pick();
        QCOMPARE(outcome.multiplier, multiplier);
        QCOMPARE(outcome.bonus, Money::fromCents(stakeCents * multiplier));
        // The game keeps the amount it returned, so it can be asked for again later.
        QCOMPARE(hunt.bonus(), outcome.bonus);
        QCOMPARE(MoneyFormat::format(hunt.bonus(), MoneyFormat::kThousands), shown);
        QVERIFY(hunt.picked());
    }
};

QTEST_GUILESS_MAIN(TestTreasureHunt)
#include "test_treasurehunt.moc"
