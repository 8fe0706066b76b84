// The line reader's numbers: every kind of line counted, past the range of 32-bit
// counters (which a batch of more than 2^31 lines would reach).

#include "tools/vpcalc/linereader.h"

#include <QTest>
#include <QTextStream>

class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void linesAreNumberedPastNarrowCounters_data();
    void linesAreNumberedPastNarrowCounters();
};

void TestLineReader::linesAreNumberedPastNarrowCounters_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<QString>("fourth"); // the fourth line's number as a message writes it

    QTest::newRow("from 1") << qint64(1) << QStringLiteral("4");
    QTest::newRow("across 2^31") << qint64(2147483646) << QStringLiteral("2147483649");
    QTest::newRow("across 2^32") << qint64(4294967295) << QStringLiteral("4294967298");
}

// A line, an empty one, one too long to keep and a last one without its line end each
// take the next number.
void TestLineReader::linesAreNumberedPastNarrowCounters()
{
    QFETCH(qint64, first);
    QFETCH(QString, fourth);
    QString input = QStringLiteral("0 1 2 3 4\r\n\n") +
                    QString(LineReader::kLongestLine + 1, QLatin1Char('x')) +
                    QStringLiteral("\nlast");
    QTextStream in(&input);
    LineReader reader(in, {}, first);

    LineReader::Line line;
    QVERIFY(reader.next(line));
    QCOMPARE(line.number, first);
    QCOMPARE(line.text, QByteArrayView("0 1 2 3 4\r"));
    QVERIFY(reader.next(line));
    QCOMPARE(line.number, first + 1);
    QVERIFY(line.text.isEmpty());
    QVERIFY(reader.next(line));
    QCOMPARE(line.number, first + 2);
    QVERIFY(line.tooLong);
    QVERIFY(reader.next(line));
    QCOMPARE(line.number, first + 3);
    QCOMPARE(line.text, QByteArrayView("last"));
    QString message;
    QTextStream(&message) << "line " << line.number;
    QCOMPARE(message, QStringLiteral("line ") + fourth);
    QVERIFY(!reader.next(line));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "test_linereader.moc"
