// The strategy command as a user calls it: generating and checking strategies, their text
// read back, the answers to hands on standard input, JSON, and the refusals.

#include "tools/vpcalc/analysiscommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one call leaves behind: the value runStrategy returns and the two texts it writes.
struct Run
{
    int status = 0;
    QString out;
    QString err;
};

// Calls runStrategy inside the test process with streams over strings, so no child process is
// involved. Each call gets its own streams and result, and calls share only the files the tests
// write.
Run strategy(const QStringList& args, const QString& input = {})
{
    Run result;
    // QTextStream takes a pointer to a modifiable QString, hence the copy of the const argument.
    // It has to outlive the stream that reads it.
    QString text = input;
    QTextStream in(&text);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = runStrategy(args, in, out, err);
    out.flush();
    err.flush();
    return result;
}

// The rules of a printed strategy: each line without its comment.
QStringList rulesOf(const QString& text)
{
    QStringList rules;
    for (const QString& line : text.split('\n')) {
        // section('#', 0, 0) gives the text before the first #, or the whole line when it has
        // none. A line that starts with # comes out empty and is dropped, so headings and notes
        // never count as rules.
        const QString rule = line.section('#', 0, 0).trimmed();
        if (!rule.isEmpty())
            rules << rule;
    }
    return rules;
}

// Nine rules without a closing "Discard everything", so check adds that one as the tenth. The
// order matters: the tests below name rules by position, such as 5 for "High Pair (Jacks or
// Better)".
const char* const kJacks = "Straight or better\n"
                           "Four to a Royal Flush\n"
                           "Three of a Kind\n"
                           "Two Pair\n"
                           "High Pair (Jacks or Better)\n"
                           "Four to a Flush\n"
                           "Low Pair\n"
                           "Two Suited High Cards\n"
                           "One High Card\n";

} // namespace

class TestStrategyCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a file the command can read and returns its path. The local QFile is closed, and so
    // flushed, on return. WriteOnly truncates, so two tests can both use "jacks.txt" without
    // depending on each other.
    QString file(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(text.toUtf8());
        return path;
    }

private slots:
    void badInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("too few lines") << QStringList{"jacks", "--lines", "4"}
                                       << "strategy: --lines takes a whole number from 5 to 60, "
                                          "not \"4\"\n";
        QTest::newRow("unknown tier") << QStringList{"jacks", "--tier", "master"}
                                      << "strategy: --tier takes beginner, intermediate or "
                                         "expert, not \"master\"\n";
        QTest::newRow("both bounds") << QStringList{"jacks", "--tier", "expert", "--lines=9"}
                                     << "strategy: give --lines or --tier, not both\n";
        QTest::newRow("hold takes -") << QStringList{"jacks", "--hold", "x"}
                                      << "strategy: --hold takes - (hands on standard input), "
                                         "not \"x\"\n";
        QTest::newRow("no file") << QStringList{"check", "jacks"}
                                 << "strategy check: expected one strategy file after the game\n";
        QTest::newRow("words after the game")
            << QStringList{"jacks", "extra"} << "strategy: unexpected \"extra\" after the game\n";
        QTest::newRow("no wild cards to group by")
            << QStringList{"jacks", "--by-wild"}
            << "strategy: --by-wild groups the rules by wild cards, and Jacks or Better has "
               "none\n";
        QTest::newRow("a switch with a value")
            << QStringList{"deuces", "--examples=yes"} << "strategy: --examples takes no value\n";
        QTest::newRow("views of answers")
            << QStringList{"deuces", "--hold", "-", "--by-wild"}
            << "strategy: --hold - answers hands: no --examples or --by-wild\n";
    }
    void badInputIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Run run = strategy(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, error);
    }

    void badFilesAreRefusedByLine()
    {
        const QString path = file("bad.txt", "Two Pair\n# a comment\nTwo Deuces\n");
        const Run run = strategy({"check", "jacks", path});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "strategy check: " + path +
                              ": line 3: \"Two Deuces\" is a rule of Deuces Wild, not of Jacks "
                              "or Better\n");
        // Only the start is compared, since the rest of the message depends on the temporary path.
        const Run missing = strategy({"check", "jacks", m_dir.filePath("none.txt")});
        QCOMPARE(missing.status, 2);
        QVERIFY(missing.err.startsWith("strategy check: cannot read "));
    }

    // A file that cannot be read is refused as such, not taken for an empty strategy.
    void readErrorIsRefused()
    {
        const Run run = strategy({"check", "jacks", "/proc/self/mem"});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "strategy check: cannot read /proc/self/mem: Input/output error\n");
    }

    // LF, CR LF and a lone CR all end a line, in the player's file and in vpcalc's own
    // output written back with other line ends.
    void everyLineEndReads_data()
    {
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("LF") << "\n";
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("CR") << "\r";
    }
    void everyLineEndReads()
    {
        QFETCH(QString, lineEnd);
        QStringList expected = QString(kJacks).split('\n', Qt::SkipEmptyParts);
        expected << "Discard everything";
        const QString path = file("ends.txt", QString(kJacks).replace("\n", lineEnd));
        const Run run = strategy({"check", "jacks", path});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(rulesOf(run.out), expected);

        // The printed strategy opens with its heading, a comment line.
        QString printed = run.out;
        const Run again =
            strategy({"check", "jacks", file("again.txt", printed.replace("\n", lineEnd))});
        QCOMPARE(again.status, 0);
        QCOMPARE(rulesOf(again.out), expected);
        const Run mixed =
            strategy({"check", "jacks", file("mixed.txt", "Two Pair\rLow Pair\r\nBad words\n")});
        QCOMPARE(mixed.err, "strategy check: " + m_dir.filePath("mixed.txt") +
                                ": line 3: unknown rule \"Bad words\" (vpcalc help strategy lists "
                                "the words)\n");
    }

    // A refusal quotes the line with its control characters escaped: nothing of the file
    // can move the cursor or recolour the terminal.
    void refusalsEscapeControlCharacters()
    {
        const QChar escape(0x1b);
        const QString line = QStringLiteral("Four to a ") + escape + "[31mRoyal" + escape +
                             "[0m Flush" + QChar(0x07) + QChar(0) + "x";
        const QString path = file("escapes.txt", "Two Pair\n" + line + "\n");
        const Run run = strategy({"check", "jacks", path});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "strategy check: " + path +
                              ": line 2: unknown rule \"Four to a \\x1b[31mRoyal\\x1b[0m "
                              "Flush\\x07\\x00x\" (vpcalc help strategy lists the words)\n");
    }

    // The heading names the pays exactly as --pays takes them, so that they read back.
    void headingGivesThePaysAsGiven()
    {
        const QString pays = "1000000,250000.125,25,9,6,4,3,2,1.5";
        const QString path = file("pays.txt", kJacks);
        const Run run = strategy({"check", "jacks", path, "--pays", pays});
        QCOMPARE(run.status, 0);
        const QString heading = run.out.section('\n', 0, 0);
        QCOMPARE(heading, "# Jacks or Better (pays " + pays + "): " + path + ", 10 rules");
        const Run again = strategy(
            {"check", "jacks", path, "--pays", heading.section("(pays ", 1).section(')', 0, 0)});
        QCOMPARE(again.out, run.out);
    }

    // check: the rules with their figures, the note on "Discard everything", the costliest
    // classes; the same bytes for any number of threads.
    void checkPrintsTheFigures()
    {
        const QString path = file("jacks.txt", kJacks);
        const Run run = strategy({"check", "jacks", path, "--threads", "1"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines[1].contains("ends without \"Discard everything\""));
        // The nine rules of the file in their order, then the one that check adds.
        QStringList expected = QString(kJacks).split('\n', Qt::SkipEmptyParts);
        expected << "Discard everything";
        QCOMPARE(rulesOf(run.out), expected);
        QVERIFY(lines[2].startsWith("Straight or better"));
        QVERIFY(
            lines[2].contains(QRegularExpression("#  1  1 in \\d+ +cost \\d\\.\\d{6} points$")));
        QVERIFY(run.out.contains(QRegularExpression(
            "# return \\d+\\.\\d{6}%, optimal 96\\.610423%, difference \\d\\.\\d{6} points\n")));
        // Each match is a comment line with five words, the fifth followed by a semicolon: the ten
        // costliest classes, as many as the JSON lists below.
        QCOMPARE(run.out.count(QRegularExpression("\n#   \\S+ \\S+ \\S+ \\S+ \\S+; ")), 10);
        QCOMPARE(strategy({"check", "jacks", path, "--threads", "4"}).out, run.out);

        const Run json = strategy({"check", "jacks", path, "--json"});
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QVERIFY(object["return"].toDouble() < object["optimal"].toDouble());
        // JSON gives the return as a fraction where the text gives a percentage: 96.610423% is
        // 0.96610423, which is 0.00000003 from the number here and within the tolerance.
        QVERIFY(std::abs(object["optimal"].toDouble() - 0.9661042) < 1e-7);
        const QJsonArray rules = object["rules"].toArray();
        QCOMPARE(rules.size(), 10);
        QCOMPARE(rules[9].toObject()["text"].toString(), "Discard everything");
        QCOMPARE(rules[9].toObject()["number"].toInt(), 10);
        // The shares of deals that each rule decides must add up to 1, with the added last rule
        // included. The tolerance covers the rounding of a sum of doubles.
        double decides = 0;
        for (const QJsonValue& rule : rules)
            decides += rule.toObject()["decides"].toDouble();
        QVERIFY(std::abs(decides - 1) < 1e-12);
        QVERIFY(object["discardAdded"].toBool());
        QCOMPARE(object["costliest"].toArray().size(), 10);
    }

    void holdAnswersEachHand()
    {
        const QString path = file("jacks.txt", kJacks);
        const Run run = strategy({"check", "jacks", path, "--hold", "-", "--cards", "short"},
                                 "Ah Kh Qh Jh 3c\n2s 4h 7d 9c 3d\nnot a hand\nJd 4s Jc 9h 2c\n");
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, "Ah Kh Qh Jh 3c\t0 1 2 3\t2\tFour to a Royal Flush\n"
                          "2s 4h 7d 9c 3d\t-\t10\tDiscard everything\n"
                          "Jd 4s Jc 9h 2c\t0 2\t5\tHigh Pair (Jacks or Better)\n");
        QVERIFY(run.err.startsWith("strategy: line 3: "));
        // Codes 0 to 4 are ace to five of one suit, a straight flush, so the first rule holds all
        // five cards.
        const Run json = strategy({"check", "jacks", path, "--hold", "-", "--json"}, "0 1 2 3 4\n");
        QCOMPARE(json.out, "{\"cards\":[0,1,2,3,4],\"held\":[0,1,2,3,4],\"rule\":1,"
                           "\"text\":\"Straight or better\"}\n");
    }

    // A line that gives a hold is answered with the rule that hold follows too: a mirror
    // image of a rule's pick follows it (either Five), the other pair does not.
    void holdAnswersTheRuleOfAGivenHold()
    {
        const QString path = file("jacks.txt", kJacks);
        const Run run = strategy({"check", "jacks", path, "--hold", "-", "--cards", "short"},
                                 "Ah Kh Qh Jh 3c\t0 1 2 3\n5s 5d Kc 9h 2c\t1\n"
                                 "5s 5d Kc 9h 2c\t2\n7s 7d 5c 5h Kc\t2 3\n7s 7d 5c 5h Kc\t0 1\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, "Ah Kh Qh Jh 3c\t0 1 2 3\t2\tFour to a Royal Flush\t0 1 2 3\t2\t"
                          "Four to a Royal Flush\n"
                          "5s 5d Kc 9h 2c\t0 1\t7\tLow Pair\t1\t-\tno rule\n"
                          "5s 5d Kc 9h 2c\t0 1\t7\tLow Pair\t2\t9\tOne High Card\n"
                          "7s 7d 5c 5h Kc\t0 1 2 3\t4\tTwo Pair\t2 3\t-\tno rule\n"
                          "7s 7d 5c 5h Kc\t0 1 2 3\t4\tTwo Pair\t0 1\t7\tLow Pair\n");
        const Run json =
            strategy({"check", "jacks", path, "--hold", "-", "--json"}, "0 1 2 3 4\t0 1 2\n");
        QCOMPARE(json.out, "{\"cards\":[0,1,2,3,4],\"held\":[0,1,2,3,4],\"played\":[0,1,2],"
                           "\"playedRule\":null,\"playedText\":\"no rule\",\"rule\":1,"
                           "\"text\":\"Straight or better\"}\n");
    }

    // A paytable's name gives the figures of its list, and the heading names the list, so
    // that the text reads the same whichever way the pays were given.
    void namedPaysGiveTheListsFigures()
    {
        const QString path = file("jacks.txt", kJacks);
        const Run named = strategy({"check", "jacks", path, "--pays", "9/6"});
        QCOMPARE(named.status, 0);
        QCOMPARE(named.out, strategy({"check", "jacks", path, "--pays=800,50,25,9,6,4,3,2,1"}).out);
        QVERIFY2(named.out.startsWith("# Jacks or Better (pays 800,50,25,9,6,4,3,2,1): "),
                 qPrintable(named.out));
        QVERIFY(named.out.contains("optimal 99.543904%"));
    }

    // The bonus poker family reads the words of Jacks or Better (beside its own): a rule
    // picks the same cards in each of its games, whatever their fours pay (four Aces are no
    // Royal Flush, the paying cards of any four are the four); the figures are the game's.
    void familyReadsTheWordsOfJacksOrBetter_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("optimal");
        QTest::newRow("bonus poker") << "bonus"
                                     << "99.165973";
        QTest::newRow("double bonus") << "double-bonus"
                                      << "100.172522";
        QTest::newRow("double double bonus") << "double-double-bonus"
                                             << "98.980783";
        QTest::newRow("bonus poker deluxe") << "bonus-deluxe"
                                            << "99.641711";
        QTest::newRow("triple double bonus") << "triple-double-bonus"
                                             << "99.577809";
    }
    void familyReadsTheWordsOfJacksOrBetter()
    {
        QFETCH(QString, game);
        QFETCH(QString, optimal);
        const QString path =
            file("family.txt", "Royal Flush\nThree of a Kind or better\n" + QString(kJacks));
        const QString hands = "As Ac Ad Ah 9c\nAs Ac Ad Ah 2c\nAs Ac Ad 2h 9c\nTs Js Qs Ks As\n"
                              "4s 4h 4c 4d As\n9s 9h 9c 9d Ks\nQs Qh 9c 9d 2s\n7h 8h 9h Th 2c\n"
                              "Ks Qd 5c 8h 2s\n";
        const QStringList hold = {"--hold", "-", "--cards", "short"};
        const Run family = strategy(QStringList{"check", game, path} + hold, hands);
        QCOMPARE(family.err, QString());
        QCOMPARE(family.status, 0);
        QCOMPARE(family.out, strategy(QStringList{"check", "jacks", path} + hold, hands).out);
        const Run figures = strategy({"check", game, path});
        QCOMPARE(figures.status, 0);
        QVERIFY2(figures.out.contains("optimal " + optimal + "%"), qPrintable(figures.out));
    }

    // Grouped by wild cards with examples: a heading per number of Deuces, most first, the
    // card's rules under it with their numbers and an example of that many Deuces; the
    // JSON gives the same groups and each rule's example. The rules read as the card's own
    // order without the views.
    void viewsGroupByWildCardsWithExamples()
    {
        const QString path = file("deuces.txt", "Four Deuces\nThree Deuces\nTwo Deuces\n"
                                                "Deuce alone\nPair with no Deuce\n");
        const Run plain = strategy({"check", "deuces", path});
        const Run run =
            strategy({"check", "deuces", path, "--by-wild", "--examples", "--cards", "short"});
        QCOMPARE(run.status, 0);
        QStringList headings;
        QStringList lines = run.out.split('\n');
        for (const QString& line : lines) {
            if (QRegularExpression("^# [A-Z][a-z]+ Deuces?:$").match(line).hasMatch())
                headings << line;
        }
        QCOMPARE(headings, QStringList({"# Four Deuces:", "# Three Deuces:", "# Two Deuces:",
                                        "# One Deuce:", "# No Deuce:"}));
        const int two = int(lines.indexOf("# Two Deuces:"));
        QVERIFY2(lines[two + 1].startsWith("Two Deuces"), qPrintable(run.out));
        QVERIFY(lines[two + 1].contains(QRegularExpression("#  3  .* e\\.g\\. 2. 2. \\(")));
        QCOMPARE(lines.last(), QString());
        // A pair held, three cards thrown.
        QVERIFY(run.out.contains(QRegularExpression(
            "\nPair with no Deuce +#  5 .* e\\.g\\. (\\w)\\S \\1\\S \\(\\S+ \\S+ \\S+\\)\n")));
        QCOMPARE(rulesOf(plain.out),
                 QStringList({"Four Deuces", "Three Deuces", "Two Deuces", "Deuce alone",
                              "Pair with no Deuce", "Discard everything"}));

        const Run json = strategy({"check", "deuces", path, "--by-wild", "--examples", "--json"});
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        const QJsonArray groups = object["byWild"].toArray();
        QCOMPARE(groups.size(), 5);
        QCOMPARE(groups[0].toObject()["wilds"].toInt(), 4);
        QCOMPARE(groups[0].toObject()["rules"].toArray(), QJsonArray({1}));
        QCOMPARE(groups[4].toObject()["rules"].toArray(), QJsonArray({5, 6}));
        const QJsonObject twoDeuces = object["rules"].toArray()[2].toObject();
        const QJsonArray example = twoDeuces["example"].toArray();
        QCOMPARE(example.size(), 5);
        QCOMPARE(example[0].toInt() % 13, 1); // a Deuce
        QCOMPARE(example[1].toInt() % 13, 1);
        QCOMPARE(twoDeuces["exampleHeld"].toArray(), QJsonArray({0, 1}));
        QVERIFY(!strategy({"check", "deuces", path, "--json"}).out.contains("example"));
    }

    // A generated strategy read back by check is the same strategy with the same figures,
    // whatever the number of threads.
    void generatedStrategiesReadBack()
    {
        const Run one = strategy({"joker", "--lines", "6", "--threads", "1"});
        QCOMPARE(one.status, 0);
        const QStringList rules = rulesOf(one.out);
        // --lines is an upper limit, so fewer than six rules would also do.
        QVERIFY(rules.size() <= 6);
        QCOMPARE(rules.last(), "Discard everything");
        for (const QString& rule : rules)
            QVERIFY(rule.size() <= 60);
        QCOMPARE(strategy({"joker", "--lines", "6", "--threads", "3"}).out, one.out);
        // The printed text is stored as it came, comments included, so check has to read past the
        // figures to find the rules.
        const QString path = file("joker.txt", one.out);
        const Run check = strategy({"check", "joker", path});
        QCOMPARE(rulesOf(check.out), rules);
        const QStringList generated = one.out.split('\n');
        const QStringList checked = check.out.split('\n');
        for (int i = 1; i <= rules.size() + 1; ++i)
            QCOMPARE(checked[i], generated[i]);
    }
};

QTEST_GUILESS_MAIN(TestStrategyCommand)
#include "test_strategycommand.moc"
