// The hold and rtp commands as a user calls them: the words, the lines they print and the
// refusal of bad input.

#include "tools/vpcalc/analysiscommands.h"
#include "tools/vpcalc/analysisoptions.h"

#include <QRegularExpression>
#include <QTest>

namespace {

struct Run
{
    int status = 0;
    QString out;
    QString err;
};

Run run(int (*command)(const QStringList&, QTextStream&, QTextStream&, QTextStream&),
        const QStringList& args)
{
    Run result;
    QString input;
    QTextStream in(&input);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = command(args, in, out, err);
    out.flush();
    err.flush();
    return result;
}

} // namespace

class TestAnalysisCommands : public QObject
{
    Q_OBJECT

private slots:
    void badInputIsRefused_data();
    void badInputIsRefused();
    void paysListsCodesFromTheTop_data();
    void paysListsCodesFromTheTop();
    void holdPrintsEveryHoldBestFirst();
    void rtpPrintsReturnAndTable();
    void helpExplainsTheOutput();
};

void TestAnalysisCommands::badInputIsRefused_data()
{
    QTest::addColumn<bool>("rtp");
    QTest::addColumn<QStringList>("args");

    const QString hand = "0 13 26 39 5";
    const auto hold = [&](const QString& words) { return words.split(' '); };
    QTest::newRow("no game") << false << QStringList{};
    QTest::newRow("unknown game") << false << hold("poker " + hand);
    QTest::newRow("four cards") << false << hold("jacks 0 13 26 39");
    QTest::newRow("six cards") << false << hold("jacks " + hand + " 7");
    QTest::newRow("a card twice") << false << hold("jacks 0 13 26 13 5");
    QTest::newRow("the joker in a 52-card game") << false << hold("deuces 0 13 26 39 52");
    QTest::newRow("beyond the joker") << false << hold("joker 0 13 26 39 53");
    QTest::newRow("negative card") << false << hold("jacks 0 13 26 39 -5");
    QTest::newRow("card by name") << false << hold("jacks 0 13 26 39 Ace");
    QTest::newRow("unknown option") << false << hold("jacks " + hand + " --fast");
    QTest::newRow("--pays without a list") << false << hold("jacks " + hand + " --pays");
    QTest::newRow("eight multipliers for nine codes")
        << false << hold("jacks " + hand + " --pays 250,50,25,9,6,4,3,2");
    QTest::newRow("deuces needs ten multipliers")
        << true << hold("deuces --pays 250,200,25,16,12,4,3,2,1");
    QTest::newRow("negative multiplier") << true << hold("jacks --pays 250,50,25,9,6,4,3,2,-1");
    QTest::newRow("non-numeric multiplier") << true << hold("jacks --pays 250,50,25,9,6,4,3,x,1");
    QTest::newRow("empty multiplier") << true << hold("jacks --pays 250,,25,9,6,4,3,2,1");
    QTest::newRow("four decimals") << true << hold("jacks --pays 250,50,25,9,6,4,3,2,1.2345");
    QTest::newRow("exponent") << true << hold("jacks --pays 2e2,50,25,9,6,4,3,2,1");
    QTest::newRow("above a million") << true << hold("jacks --pays 1000001,50,25,9,6,4,3,2,1");
    QTest::newRow("rtp takes no cards") << true << hold("jacks 0");
    QTest::newRow("rtp without a game") << true << QStringList{};
}

// Exit status 2, one line on stderr, nothing on stdout.
void TestAnalysisCommands::badInputIsRefused()
{
    QFETCH(bool, rtp);
    QFETCH(QStringList, args);
    const Run result = run(rtp ? runRtp : runHold, args);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.size() > 10);
}

void TestAnalysisCommands::paysListsCodesFromTheTop_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("thousandths");

    QTest::newRow("first value is the highest code")
        << "jacks"
        << "800,50,25,9,6,4,3,2,1" << 9 << qint64(800'000);
    QTest::newRow("last value is code 1") << "jacks"
                                          << "800,50,25,9,6,4,3,2,1" << 1 << qint64(1000);
    QTest::newRow("deuces: Flush apart from Straight")
        << "deuces"
        << "800,200,25,15,9,5,3,2.5,2,1" << 3 << qint64(2500);
    QTest::newRow("deuces: Straight") << "deuces"
                                      << "800,200,25,15,9,5,3,2.5,2,1" << 2 << qint64(2000);
    QTest::newRow("decimals and blanks") << "joker"
                                         << "200, 100,50,15,10,5,3,2,0.125" << 1 << qint64(125);
    QTest::newRow("zero is allowed") << "treasure"
                                     << "0,0,0,0,0,0,0,0,0" << 9 << qint64(0);
}

void TestAnalysisCommands::paysListsCodesFromTheTop()
{
    QFETCH(QString, game);
    QFETCH(QString, list);
    QFETCH(int, code);
    QFETCH(qint64, thousandths);
    AnalysisOptions options;
    QString error;
    QVERIFY2(options.parse({game, "--pays", list}, &error), qPrintable(error));
    QCOMPARE(options.pays.perCode[code], thousandths);
    QCOMPARE(options.pays.treasureHunt, game == "treasure" ? qint64(16'500) : qint64(0));
}

// 32 lines: the held cards in slot order (or "-"), the return with six decimals, and the
// probabilities by code from the highest, adding up to 1; returns never increase.
void TestAnalysisCommands::holdPrintsEveryHoldBestFirst()
{
    const Run result = run(runHold, {"treasure", "40", "2", "52", "15", "7"});
    QCOMPARE(result.status, 0);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 32);

    const QRegularExpression held("^(-|\\d+( \\d+){0,4})$");
    const QRegularExpression value("^\\d+\\.\\d{6}$");
    const QRegularExpression probability("^(\\d+|T):(\\d\\.\\d{6})$");
    QSet<QString> holds;
    double previous = 1e9;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 3);
        QVERIFY2(held.match(fields[0]).hasMatch(), qPrintable(line));
        holds.insert(fields[0]);
        QVERIFY2(value.match(fields[1]).hasMatch(), qPrintable(line));
        QVERIFY(fields[1].toDouble() <= previous);
        previous = fields[1].toDouble();
        double sum = 0;
        int lastCode = 11;
        for (const QString& part : fields[2].split(' ')) {
            const auto match = probability.match(part);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            if (match.captured(1) == "T")
                continue;
            QVERIFY(match.captured(1).toInt() < lastCode);
            lastCode = match.captured(1).toInt();
            sum += match.captured(2).toDouble();
        }
        QVERIFY2(std::abs(sum - 1) < 1e-5, qPrintable(line));
    }
    QCOMPARE(holds.size(), 32);
    QVERIFY(holds.contains("40 2 52 15 7"));
    QVERIFY(holds.contains("2 15"));
    QVERIFY(holds.contains("-"));
    // Three 3s and the joker: keep the four, which always earn the Treasure Hunt.
    QVERIFY2(lines[0].startsWith("2 52 15\t"), qPrintable(lines[0]));
    QVERIFY(lines[0].endsWith("T:1.000000"));
}

void TestAnalysisCommands::rtpPrintsReturnAndTable()
{
#ifndef NDEBUG
    QSKIP("a whole return takes long without optimisation; checked in optimised builds");
#endif
    const Run result = run(runRtp, {"jacks", "--pays", "800,50,25,9,6,4,3,2,1"});
    QCOMPARE(result.status, 0);
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines[0].contains("99.5439%"), qPrintable(lines[0]));
    QCOMPARE(lines.size(), 3 + 10);
    QVERIFY(lines[3].contains("Royal Flush"));
    QVERIFY(lines.last().contains("No win"));
}

void TestAnalysisCommands::helpExplainsTheOutput()
{
    const Run hold = run(runHold, {"--help"});
    QCOMPARE(hold.status, 0);
    QVERIFY(hold.out.contains("Double Up is a fair double-or-nothing"));
    QVERIFY(hold.out.contains("more cards held first"));
    QVERIFY(hold.out.contains("T:PROBABILITY"));
    const Run rtp = run(runRtp, {"jacks", "--help"});
    QCOMPARE(rtp.status, 0);
    QVERIFY(rtp.out.contains("--pays LIST"));
}

QTEST_GUILESS_MAIN(TestAnalysisCommands)
#include "test_analysiscommands.moc"
