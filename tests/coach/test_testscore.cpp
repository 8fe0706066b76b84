// A Test run's grade comes from what its holds gave away against best play, in bets a hand,
// by the bands the score panel shows beside it.
#include "coach/judgedhand.h"
#include "coach/testgrade.h"
#include "coach/testscore.h"

#include <QTest>

#include <cmath>

class TestTestScore : public QObject
{
    Q_OBJECT

private slots:
    void gradeBands_data()
    {
        QTest::addColumn<double>("costPerHand");
        QTest::addColumn<QString>("grade");
        QTest::newRow("no cost") << 0.0 << "A+";
        QTest::newRow("A+ at its edge") << 0.001 << "A+";
        QTest::newRow("just above A+") << 0.0011 << "A";
        QTest::newRow("A at its edge") << 0.005 << "A";
        QTest::newRow("B") << 0.0075 << "B";
        QTest::newRow("B at its edge") << 0.01 << "B";
        QTest::newRow("C at its edge") << 0.02 << "C";
        QTest::newRow("D") << 0.03 << "D";
        QTest::newRow("D at its edge") << 0.05 << "D";
        QTest::newRow("just above D") << 0.0501 << "F";
        QTest::newRow("a costly run") << 1.5 << "F";
    }
    void gradeBands()
    {
        QFETCH(double, costPerHand);
        QFETCH(QString, grade);
        QCOMPARE(TestGrade::of(costPerHand), grade);
    }

    // The bands as the panel words them, best first.
    void bandsAsWordedBesideTheGrade()
    {
        QStringList worded;
        for (const TestGrade::Band& band : TestGrade::bands())
            worded << band.grade + u' ' + TestGrade::bandText(band);
        QCOMPARE(worded, (QStringList{"A+ at most 0.001 bets a hand", "A at most 0.005 bets a hand",
                                      "B at most 0.01 bets a hand", "C at most 0.02 bets a hand",
                                      "D at most 0.05 bets a hand", "F above 0.05 bets a hand"}));
    }

    // A run's cost adds up hand by hand: 25 hands of 0.001 bets each are still A+, though
    // the sum lands a hair beside 0.025; it is complete at its length.
    void runAddsItsHands()
    {
        TestScore run;
        JudgedHand mistake;
        mistake.verdict = Verdict::Mistake;
        mistake.bestBets = 0.001;
        mistake.playedBets = 0.0;
        for (int hand = 1; hand <= 25; ++hand) {
            QVERIFY(!run.isComplete());
            run.add(mistake);
        }
        QVERIFY(run.isComplete());
        QCOMPARE(run.figures.mistakes, 25);
        QVERIFY(std::abs(run.costPerHand() - 0.001) < 1e-9);
        QCOMPARE(run.grade(), QStringLiteral("A+"));
        QCOMPARE(run.figures.accuracy(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestTestScore)
#include "test_testscore.moc"
