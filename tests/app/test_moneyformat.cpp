/*
 * Checks money formatting and parsing against tables of rows. For each test slot, Qt Test first
 * runs the slot of the same name ending in _data, then calls the test once per row, so the two
 * names must stay paired. Amounts are whole cents throughout, which keeps the comparisons exact.
 */
#include "app/moneyformat.h"

#include <QTest>

class TestMoneyFormat : public QObject
{
    Q_OBJECT

private slots:
    // Every pattern shows two decimals, groups only with a comma, and puts a minus sign
    // before the dollar sign.
    void formatsByPattern_data()
    {
        // The type given here must match what each row streams in, hence the explicit qint64 and
        // QString wrappers, and QFETCH looks the columns up by these names.
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("grouped thousands")
            << qint64(123450) << QString("$#,###,##0.00") << QString("$1,234.50");
        QTest::newRow("ungrouped thousands")
            << qint64(123450) << QString("$##0.00") << QString("$1234.50");
        QTest::newRow("minus before dollar")
            << qint64(-2000) << QString("$#,###,##0.00") << QString("-$20.00");
        QTest::newRow("zero keeps one digit")
            << qint64(0) << QString("$##,##0.00") << QString("$0.00");
        QTest::newRow("quarter without sign") << qint64(25) << QString("##0.00") << QString("0.25");
        QTest::newRow("plain grouped loss")
            << qint64(-125050) << QString("#,###,##0.00") << QString("-1,250.50");
        QTest::newRow("millions group twice")
            << qint64(123456789) << QString("$#,###,##0.00") << QString("$1,234,567.89");
        // The pattern has room for four whole digits, yet all eight must appear, with commas
        // continuing every three.
        QTest::newRow("more digits than places")
            << qint64(1234567800) << QString("$#,##0.00") << QString("$12,345,678.00");
        QTest::newRow("small loss")
            << qint64(-1250) << QString("$#,###,##0.00") << QString("-$12.50");
    }
    void formatsByPattern()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(MoneyFormat::format(Money::fromCents(cents), pattern), expected);
    }

    // The data file's decimal text reads back to the same amount.
    void decimalTextRoundTrips_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QString("0");
        QTest::newRow("half dollar") << qint64(12550) << QString("125.5");
        QTest::newRow("whole loss") << qint64(-2000) << QString("-20");
        QTest::newRow("quarter") << qint64(25) << QString("0.25");
        // Whole dollars are zero here, and integer division of -5 by 100 drops the sign, so the
        // minus must come from the cents.
        QTest::newRow("five cents") << qint64(-5) << QString("-0.05");
        // This text equals 9007199254740992 cents, or 2^53, up to which a double holds every whole
        // number exactly.
        QTest::newRow("largest amount") << qint64(Money::kMaxCents) << QString("90071992547409.92");
    }
    void decimalTextRoundTrips()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(Money::fromCents(cents).toDecimalText(), text);
        // Parsing yields an optional, so the expected amount is wrapped to match.
        QCOMPARE(Money::fromDecimalText(text), std::optional(Money::fromCents(cents)));
    }

    void decimalTextRejectsWhatIsNoAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString("");
        QTest::newRow("letters") << QString("abc");
        QTest::newRow("trailing junk") << QString("12,5x");
        // Qt's own text-to-double conversion accepts nan and inf, so a successful conversion alone
        // does not prove an amount.
        QTest::newRow("not a number") << QString("nan");
        QTest::newRow("infinite") << QString("inf");
        // A finite double, but far above kMaxCents.
        QTest::newRow("beyond range") << QString("1e40");
    }
    void decimalTextRejectsWhatIsNoAmount()
    {
        QFETCH(QString, text);
        QCOMPARE(Money::fromDecimalText(text), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestMoneyFormat)
#include "test_moneyformat.moc"
