/*
 * Runs the built vpcalc program as a child process and compares its exit code, standard output and
 * standard error with the expected text. The tests go through run(), which hands over arguments
 * and input and brings back a Run; they share no other state, so their order does not matter. A
 * test with a _data partner is table-driven: Qt Test calls the partner to fill the rows, then the
 * test once per row, and QFETCH picks the columns by name. The expected exit codes form a
 * contract: 0 for success, 2 for refused arguments or input lines, 1 for output that cannot be
 * written.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

// vpcalc as a user runs it: arguments and standard input in, lines and exit status out.
class TestVpcalc : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the program did not start, ran out of time or crashed. The tests expect 0,
        // 1 or 2, so such a run fails their exit code check even where empty output would have
        // matched.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Chooses where the child's standard output goes. Standard error stays a pipe in all three
    // cases, so the message about a failed write can still be read.
    enum class Output
    {
        Pipe,
        Full,   // /dev/full: every write fails with "No space left on device"
        Closed, // closed before vpcalc starts
    };

    // Runs vpcalc to its end and collects the result. The QCOMPARE and QVERIFY macros leave a
    // function with a plain return, which does not fit one that returns a Run, so failures here
    // are reported through the default exit code instead.
    static Run run(const QStringList& args, const QByteArray& input = {},
                   Output output = Output::Pipe)
    {
        QProcess process;
        // The redirection has to be set before start(). Run::out then stays empty, because the
        // output no longer passes through QProcess.
        if (output == Output::Full)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        // The modifier runs in the child after QProcess has set up its descriptors and just before
        // the program is executed. The close therefore hits the child's standard output and leaves
        // the test's own alone.
        if (output == Output::Closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        // The arguments go over as a list with no shell between, so a lone "-" or a text with
        // blanks arrives unchanged. VPCALC_PATH must expand to a string literal for QStringLiteral
        // to accept it.
        process.start(QStringLiteral(VPCALC_PATH), args);
        if (!process.waitForStarted())
            return {};
        process.write(input);
        // Gives the child end of input once the queued bytes are written. Without it a command
        // that reads standard input would wait for more until the timeout below.
        process.closeWriteChannel();
        // Waiting also moves data through the pipes in both directions, so inputs of a megabyte
        // and long answers do not block either side. After a timeout the QProcess destructor kills
        // the child that is still running.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // A count of every deal takes some ten seconds in the checked build of the sanitizer
    // tree; there the counting itself is covered by the sampled count of test_enumeration.
    static bool countsAreTooSlow()
    {
#ifdef VP_SANITIZED
        // The build defines VP_SANITIZED. Callers then skip the whole test, leave out the slow
        // rows or return early after their quick checks.
        return true;
#else
        return false;
#endif
    }

private slots:
    // A numeric card code is 13 times the suit plus the rank, with the ace as 0 and the king as
    // 12; the joker is 52. So 10 and 23 (13 + 10) are two Jacks, and 0 9 10 11 12 is a royal flush
    // in one suit. An answer is the class code, a tab and the name of the hand.
    void evaluatesOneHand_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line");

        QTest::newRow("jacks: pair of jacks")
            << QStringList{"eval", "jacks", "10", "23", "1", "2", "3"} << "1\tPair of Jacks\n";
        // The ranks are 2, 3, 4, 5 and 8, one card short of a straight. The tab is expected even
        // though the name is empty, so a reader that splits the line still finds two fields.
        QTest::newRow("jacks: nothing has an empty text")
            << QStringList{"eval", "jacks", "1", "2", "3", "17", "33"} << "0\t\n";
        QTest::newRow("jacks: royal flush")
            << QStringList{"eval", "jacks", "0", "9", "10", "11", "12"} << "9\tRoyal Flush\n";
        // The joker, 52, stands beside the ace, 0; the others are a 4, an 8 and a Jack. This row
        // and the next share code 1 under different names: the code is the paying class, while the
        // text tells which hand was dealt.
        QTest::newRow("joker: the joker pairs an ace")
            << QStringList{"eval", "joker", "52", "0", "16", "33", "49"} << "1\tPair of Aces\n";
        QTest::newRow("joker: two pair")
            << QStringList{"eval", "joker", "5", "18", "4", "17", "8"} << "1\tTwo Pair\n";
        // Codes 2, 15 and 28 are 3s, being 2 plus 0, 13 and 26. The third column is expected only
        // when the hunt is earned; the next row checks that the line otherwise ends after the
        // name.
        QTest::newRow("treasure: three 3s earn the hunt")
            << QStringList{"eval", "treasure", "2", "15", "28", "8", "12"}
            << "2\tThree of a Kind\ttreasure\n";
        QTest::newRow("treasure: two pair without the hunt")
            << QStringList{"eval", "treasure", "5", "18", "4", "17", "8"} << "1\tTwo Pair\n";
        // Codes 1, 14, 27 and 40 are the 2s of the four suits.
        QTest::newRow("deuces: four deuces")
            << QStringList{"eval", "deuces", "1", "14", "27", "40", "8"} << "9\tFour Deuces\n";
        // The bonus poker family names the four and the kicker that pays with it.
        QTest::newRow("double-double-bonus: four Aces with a Two")
            << QStringList{"eval", "double-double-bonus", "As", "Ac", "Ad", "Ah", "2s"}
            << "11\tFour Aces with a Two\n";
        // Same four Aces as the row above, but a Five is not among the kickers 2 to 4 that pay
        // extra, so the class drops from 11 to 9 and the name loses its kicker.
        QTest::newRow("double-double-bonus: four Aces with a Five")
            << QStringList{"eval", "double-double-bonus", "As", "Ac", "Ad", "Ah", "5s"}
            << "9\tFour Aces\n";
        QTest::newRow("triple-double-bonus: four Fours with an Ace")
            << QStringList{"eval", "triple-double-bonus", "4s", "4c", "4d", "4h", "As"}
            << "10\tFour Fours with an Ace\n";
        // The very cards that give class 11 in double-double-bonus give plain "Four Aces" here,
        // which shows that the kicker rule belongs to the game and not to the hand.
        QTest::newRow("double-bonus: a kicker pays nothing apart")
            << QStringList{"eval", "double-bonus", "As", "Ac", "Ad", "Ah", "2s"}
            << "9\tFour Aces\n";
        QTest::newRow("bonus: four Sixes")
            << QStringList{"eval", "bonus", "6s", "6c", "6d", "6h", "As"} << "7\tFour Sixes\n";
        QTest::newRow("bonus-deluxe: every four alike")
            << QStringList{"eval", "bonus-deluxe", "As", "Ac", "Ad", "Ah", "2s"}
            << "7\tFour of a Kind\n";
        QTest::newRow("double-double-bonus: a pair of Queens")
            << QStringList{"eval", "double-double-bonus", "Qs", "Qc", "2d", "5h", "9s"}
            << "1\tPair of Queens\n";
    }
    // Standard error is compared first, so an unexpected complaint shows up in the failure report
    // before the answer that it spoiled.
    void evaluatesOneHand()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        const Run result = run(args);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, line);
        QCOMPARE(result.exitCode, 0);
    }

    // Without cards on the command line, eval takes one hand per line from standard input. Bad
    // lines are reported and passed over, the good ones are still answered, and the exit code is 2
    // if a line was refused.
    void readsHandsFromInput()
    {
        const Run result = run({"eval", "treasure"}, "52 2 15 28 41\n"
                                                     "1 2 3\n"
                                                     "\n"
                                                     "  0 9\t10 11 12  \n"
                                                     "0 0 1 2 3\n");
        QCOMPARE(result.out, QString("9\tFive of a Kind\ttreasure\n"
                                     "8\tRoyal Flush\n"));
        const QStringList messages = result.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].contains("line 2: expected 5 cards, got 3"), qPrintable(messages[0]));
        QVERIFY2(messages[1].contains("line 5: card code 0 is given twice"),
                 qPrintable(messages[1]));
        QCOMPARE(result.exitCode, 2);
    }

    // Lines from a Windows editor end in CR LF: the CR is no part of the last card, with
    // or without held slots after the hand.
    void readsEveryLineEnd_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("answer");

        const QStringList eval = {"eval", "jacks"};
        const QStringList hold = {"hold", "jacks", "-"};
        const QString royal = "9\tRoyal Flush\n";
        // An answer of hold has the cards as codes, the slots to keep counted from 0, and the
        // expected return. Ah Kh Qh Jh Th comes out as 13 25 24 23 22, so names and codes are two
        // ways to write the same input.
        const QString held = "13 25 24 23 22\t0 1 2 3 4\t250.000000\n";
        QTest::newRow("eval: LF") << eval << QByteArray("Ah Kh Qh Jh Th\n") << royal;
        QTest::newRow("eval: CR LF") << eval << QByteArray("Ah Kh Qh Jh Th\r\n") << royal;
        QTest::newRow("eval: CR LF after a blank")
            << eval << QByteArray("Ah Kh Qh Jh Th \r\n") << royal;
        QTest::newRow("eval: CR at the end of the input")
            << eval << QByteArray("Ah Kh Qh Jh Th\r") << royal;
        QTest::newRow("eval: CR LF, codes") << eval << QByteArray("13 25 24 23 22\r\n") << royal;
        // Two deuces with three 9s make five of a kind. The second line is a royal without a
        // deuce, hence "Natural"; having two lines shows that the CR is dropped from each one and
        // not just at the end of the input.
        QTest::newRow("eval: CR LF, two lines")
            << QStringList{"eval", "deuces"} << QByteArray("2s 2h 9c 9d 9s\r\n0 9 10 11 12\r\n")
            << "7\tFive of a Kind\n10\tNatural Royal Flush\n";
        QTest::newRow("hold: LF") << hold << QByteArray("Ah Kh Qh Jh Th\n") << held;
        QTest::newRow("hold: CR LF") << hold << QByteArray("Ah Kh Qh Jh Th\r\n") << held;
        QTest::newRow("hold: CR LF after a blank")
            << hold << QByteArray("Ah Kh Qh Jh Th \r\n") << held;
        QTest::newRow("hold: CR at the end of the input")
            << hold << QByteArray("Ah Kh Qh Jh Th\r") << held;
        QTest::newRow("hold: CR LF, short names")
            << QStringList{"hold", "jacks", "-", "--cards", "short"}
            << QByteArray("13 25 24 23 22\r\n") << "Ah Kh Qh Jh Th\t0 1 2 3 4\t250.000000\n";
        // The text is compared byte for byte, so the order of the keys, the missing blanks and 250
        // without decimals are all part of what is checked.
        QTest::newRow("hold: CR LF, JSON")
            << QStringList{"hold", "jacks", "-", "--json"} << QByteArray("Ah Kh Qh Jh Th\r\n")
            << "{\"best\":{\"return\":250,\"slots\":[0,1,2,3,4]},\"cards\":[13,25,24,23,22],"
               "\"line\":1}\n";
        // Slots after a tab name the user's own hold. The answer then gains two columns, which
        // read 250.000000 and 0.000000 here because the slots given are the best ones.
        QTest::newRow("hold: CR LF, held slots")
            << hold << QByteArray("Ah Kh Qh Jh Th\t0 1 2 3 4\r\n")
            << "13 25 24 23 22\t0 1 2 3 4\t250.000000\t250.000000\t0.000000\n";
    }
    void readsEveryLineEnd()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, answer);
        const Run result = run(args, input);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, answer);
        QCOMPARE(result.exitCode, 0);
    }

    // Each message is a fragment that must occur in standard error. Rows for wrong values keep the
    // other arguments valid, so that the one mistake is what gets refused.
    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown game")
            << QStringList{"eval", "poker", "1", "2", "3", "4", "5"} << "unknown game \"poker\"";
        // The upper bound comes from the game's deck: 52 is refused for jacks but accepted for
        // joker, whose first bad code is 53, as the next row shows.
        QTest::newRow("joker outside a 52-card deck")
            << QStringList{"eval", "jacks", "1", "2", "3", "4", "52"}
            << "card code 52 is outside the Jacks or Better deck (0 to 51)";
        QTest::newRow("code above every deck")
            << QStringList{"eval", "joker", "1", "2", "3", "4", "53"}
            << "card code 53 is outside the Joker Wild deck (0 to 52)";
        // The leading minus must not turn the card into an option: the complaint has to be about
        // the code.
        QTest::newRow("negative code")
            << QStringList{"eval", "deuces", "-1", "2", "3", "4", "5"} << "card code -1 is outside";
        QTest::newRow("repeated card") << QStringList{"eval", "jacks", "7", "2", "3", "7", "5"}
                                       << "card code 7 is given twice";
        QTest::newRow("four cards")
            << QStringList{"eval", "jacks", "1", "2", "3", "4"} << "expected 5 cards, got 4";
        QTest::newRow("six cards") << QStringList{"eval", "jacks", "1", "2", "3", "4", "5", "6"}
                                   << "expected 5 cards, got 6";
        QTest::newRow("not a number")
            << QStringList{"eval", "jacks", "1", "2", "x3", "4", "5"} << "\"x3\" is not a card";
        QTest::newRow("eval without a game") << QStringList{"eval"} << "missing the game";
        QTest::newRow("deals without a game") << QStringList{"deals"} << "expected just the game";
        QTest::newRow("deals of an unknown game")
            << QStringList{"deals", "poker"} << "unknown game \"poker\"";
        QTest::newRow("deals with cards")
            << QStringList{"deals", "jacks", "1"} << "expected just the game";
        QTest::newRow("unknown command")
            << QStringList{"shuffle", "jacks"} << "unknown command \"shuffle\"";
        QTest::newRow("no command") << QStringList{} << "usage:";
        QTest::newRow("hold - with a card after it")
            << QStringList{"hold", "jacks", "-", "extra"}
            << "hold: - takes no further cards, got \"extra\"";
        // The cards on both sides of the "-" are gathered into one message, with the "-" itself
        // left out.
        QTest::newRow("hold - with cards before it")
            << QStringList{"hold", "jacks", "0", "13", "-", "26", "39"}
            << "hold: - takes no further cards, got \"0 13 26 39\"";
        // One "-" asks for standard input and the second is reported as a surplus card. The --json
        // after it is an option and so does not appear in the message.
        QTest::newRow("hold - twice") << QStringList{"hold", "jacks", "-", "-", "--json"}
                                      << "hold: - takes no further cards, got \"-\"";
        QTest::newRow("help on an unknown command")
            << QStringList{"help", "shuffle"} << "no command \"shuffle\"";
        // The fragment stops after the second name and its comma, so paytables added later in the
        // list do not break this row.
        QTest::newRow("an unknown paytable")
            << QStringList{"rtp", "jacks", "--pays", "9/7"}
            << "rtp: --pays: jacks has no paytable \"9/7\"; its names are own, 9/6, ";
        QTest::newRow("paytables of an unknown game")
            << QStringList{"paytables", "poker"} << "paytables: unknown game \"poker\"";
        QTest::newRow("help on two commands")
            << QStringList{"help", "eval", "deals"} << "no command \"eval deals\"";
        // A --pays list is as long as the game's paytable.
        QTest::newRow("nine pays for double double bonus")
            << QStringList{"rtp", "double-double-bonus", "--pays", "800,50,25,9,6,4,3,2,1"}
            << "rtp: --pays needs 13 multipliers for double-double-bonus (codes 13 down to 1), "
               "got 9";
        // The first five arguments after the game are a valid hand, so the length of the list is
        // the only thing to refuse. It has 13 entries, the right number for double-double-bonus
        // but two too many for bonus, whose paying classes run from 11 down to 1.
        QTest::newRow("thirteen pays for bonus poker")
            << QStringList{"hold", "bonus",  "As",
                           "Ac",   "Ad",     "2h",
                           "9c",   "--pays", "800,50,400,160,160,80,50,9,6,4,3,1,1"}
            << "hold: --pays needs 11 multipliers for bonus (codes 11 down to 1), got 13";
        QTest::newRow("eleven pays for bonus poker deluxe")
            << QStringList{"risk",    "bonus-deluxe", "--bankroll", "10",
                           "--hands", "10",           "--pays",     "800,50,80,40,25,8,5,4,3,2,1"}
            << "risk: --pays needs 9 multipliers for bonus-deluxe (codes 9 down to 1), got 11";
        QTest::newRow("eleven pays for triple double bonus")
            << QStringList{"strategy", "triple-double-bonus", "--pays",
                           "800,50,160,80,50,10,7,5,3,1,1"}
            << "strategy: --pays needs 13 multipliers for triple-double-bonus (codes 13 down to "
               "1), got 11";
        QTest::newRow("an unknown game names the family too")
            << QStringList{"eval", "triple-bonus", "As", "Ac", "Ad", "2h", "9c"}
            << "unknown game \"triple-bonus\" (expected deuces, jacks, joker, treasure, bonus, "
               "double-bonus, double-double-bonus, bonus-deluxe or triple-double-bonus)";
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run result = run(args);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // A refusal is one line, newline included. The run without arguments is exempt because it
        // prints the usage text.
        if (!args.isEmpty())
            QCOMPARE(result.err.count('\n'), 1);
    }

    // The start column is matched at the beginning of the output and the mentions column anywhere
    // in it. A leading newline in a fragment ties it to the start of a line, and the blanks inside
    // it fix the layout.
    void showsHelp_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("mentions");

        QTest::newRow("--help") << QStringList{"--help"} << "usage: vpcalc"
                                << "vpcalc deals GAME";
        QTest::newRow("-h") << QStringList{"-h"} << "usage: vpcalc"
                            << "vpcalc help COMMAND";
        QTest::newRow("help alone") << QStringList{"help"} << "usage: vpcalc"
                                    << "vpcalc rtp GAME";
        QTest::newRow("help eval") << QStringList{"help", "eval"} << "usage: eval GAME"
                                   << "standard input";
        // Here --help follows a valid game and no cards; it has to win over reading hands from
        // standard input.
        QTest::newRow("eval --help") << QStringList{"eval", "jacks", "--help"} << "usage: eval GAME"
                                     << "Treasure Hunt";
        QTest::newRow("help deals") << QStringList{"help", "deals"} << "usage: deals GAME"
                                    << "number of deals";
        QTest::newRow("deals --help") << QStringList{"deals", "--help"} << "usage: deals GAME"
                                      << "number of deals";
        QTest::newRow("help hold") << QStringList{"help", "hold"} << "usage: hold GAME"
                                   << "--pays LIST";
        QTest::newRow("help rtp") << QStringList{"help", "rtp"} << "usage: rtp GAME"
                                  << "--pays LIST";
        QTest::newRow("help paytables")
            << QStringList{"help", "paytables"} << "usage: paytables [GAME] [--json]\n"
            << "9/6       9/6 Jacks or Better\n";
        QTest::newRow("paytables --help")
            << QStringList{"paytables", "jacks", "--help"} << "usage: paytables [GAME] [--json]\n"
            << "full-pay  Full Pay Deuces Wild\n";
        QTest::newRow("--help, paytables' usage") << QStringList{"--help"} << "usage: vpcalc"
                                                  << "\n  vpcalc paytables [GAME] [--json]\n";
        QTest::newRow("--help, the paytables' names")
            << QStringList{"--help"} << "usage: vpcalc"
            << "\n  jacks: own, 9/6, 9/5, 8/6, 8/5, 7/5, 6/5\n";
        QTest::newRow("--help, the family's paytables")
            << QStringList{"--help"} << "usage: vpcalc"
            << "\n  double-double-bonus: own, 9/6, 10/6, 9/5, 8/5\n";
        QTest::newRow("--help, the games")
            << QStringList{"--help"} << "usage: vpcalc"
            << "GAME is one of deuces, jacks, joker, treasure, bonus, double-bonus,\n"
               "double-double-bonus, bonus-deluxe or triple-double-bonus.";
        QTest::newRow("help deals, the games")
            << QStringList{"help", "deals"} << "usage: deals GAME"
            << "  GAME         deuces, jacks, joker, treasure, bonus, double-bonus,\n"
               "               double-double-bonus, bonus-deluxe or triple-double-bonus\n";
        // The usage lines of the commands that take --threads list it.
        const QString holdUsage =
            "usage: hold GAME C1 C2 C3 C4 C5 [--pays LIST] [--cards short] [--json]\n"
            "            [--threads N]\n"
            "       hold GAME - [--pays LIST] [--cards short] [--json] [--threads N]\n";
        const QString riskUsage =
            "usage: risk GAME --bankroll B --hands H [--play N] [--pays LIST] [--json]\n"
            "            [--threads N]\n";
        QTest::newRow("hold --help, usage")
            << QStringList{"hold", "--help"} << holdUsage << "--threads N";
        QTest::newRow("help hold, usage")
            << QStringList{"help", "hold"} << holdUsage << "--threads N";
        QTest::newRow("risk --help, usage")
            << QStringList{"risk", "--help"} << riskUsage << "--threads N";
        QTest::newRow("help risk, usage")
            << QStringList{"help", "risk"} << riskUsage << "--threads N";
        QTest::newRow("--help, hold's usage")
            << QStringList{"--help"} << "usage: vpcalc"
            << "\n  vpcalc hold GAME C1 C2 C3 C4 C5 [--pays LIST] [--cards short] [--json]\n"
               "              [--threads N]\n";
        QTest::newRow("--help, hold -'s usage")
            << QStringList{"--help"} << "usage: vpcalc"
            << "\n  vpcalc hold GAME - [--pays LIST] [--cards short] [--json] [--threads N]\n";
        QTest::newRow("--help, risk's usage")
            << QStringList{"--help"} << "usage: vpcalc"
            << "\n  vpcalc risk GAME --bankroll B --hands H [--play N] [--pays LIST] [--json]\n"
               "              [--threads N]\n";
    }
    void showsHelp()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, start);
        QFETCH(QString, mentions);
        const Run result = run(args);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QString());
        QVERIFY2(result.out.startsWith(start), qPrintable(result.out));
        QVERIFY2(result.out.contains(mentions), qPrintable(result.out));
    }

    // Every help text fits 80 columns, the names of the paytables included.
    void helpFitsEightyColumns()
    {
        // An empty command selects the general --help text; the others go through "help COMMAND".
        // A new command has to be added to this list to be checked.
        for (const QString command :
             {"", "eval", "deals", "hold", "rtp", "risk", "strategy", "paytables"}) {
            const Run result =
                run(command.isEmpty() ? QStringList{"--help"} : QStringList{"help", command});
            QCOMPARE(result.exitCode, 0);
            for (const QString& line : result.out.split('\n'))
                QVERIFY2(line.size() <= 80, qPrintable(command + ": " + line));
        }
    }

    // The manual page names every paytable of the library, each in the paragraph of its
    // game.
    void manualNamesEveryPaytable()
    {
        // The page is read as source text, in which a blank line ends a paragraph and asterisks
        // enclose the names.
        QFile page(QStringLiteral(VPCALC_MANPAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList paragraphs = QString::fromUtf8(page.readAll()).split("\n\n");
        const Run listed = run({"paytables", "--json"});
        QCOMPARE(listed.exitCode, 0);
        const QJsonArray entries = QJsonDocument::fromJson(listed.out.toUtf8()).array();
        // Output that is not a JSON array would give an empty list, and the loop below would then
        // pass without checking a single paytable.
        QVERIFY(entries.size() > 4);
        for (const QJsonValue& value : entries) {
            const QString game = value.toObject()["game"].toString();
            const QString name = value.toObject()["name"].toString();
            const auto paragraph =
                std::find_if(paragraphs.begin(), paragraphs.end(), [&](const QString& text) {
                    return text.startsWith("*" + game + "*:");
                });
            // This must come before the next check: on failure it leaves the test, so the end
            // iterator is never dereferenced. The asterisks in the next check keep a name from
            // matching inside a longer one.
            QVERIFY2(paragraph != paragraphs.end(), qPrintable(game));
            QVERIFY2(paragraph->contains("*" + name + "*"), qPrintable(game + ' ' + name));
        }
    }

    // vpcalc rtp jacks --pays 9/6 prints what the list prints; paytables lists the library.
    void takesPaytablesByName()
    {
        const Run named = run({"rtp", "jacks", "--pays", "9/6"});
        QCOMPARE(named.exitCode, 0);
        QCOMPARE(named.err, QString());
        // Equal output shows that the name and the list lead to the same calculation; the next
        // check ties that output to a known return, so two equally wrong answers would not pass.
        QCOMPARE(named.out, run({"rtp", "jacks", "--pays", "800,50,25,9,6,4,3,2,1"}).out);
        QVERIFY(named.out.startsWith("Jacks or Better: return to player 99.5439%"));

        const Run listed = run({"paytables"});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.err, QString());
        // The pattern allows any number of blanks between columns, so their widths may change. The
        // dot of the percentage is escaped to match only a dot.
        QVERIFY2(listed.out.contains(
                     QRegularExpression("\n9/6 +jacks +800,50,25,9,6,4,3,2,1 +99\\.5439%\n")),
                 qPrintable(listed.out));
        QVERIFY2(listed.out.contains(QRegularExpression(
                     "\nfull-pay +deuces +800,200,25,15,9,5,3,2,2,1 +100\\.7620%\n")),
                 qPrintable(listed.out));
    }

    // The version is the project's, from CMakeLists.txt.
    void showsVersion()
    {
        const Run result = run({"--version"});
        QCOMPARE(result.exitCode, 0);
        // VP_VERSION must be a string literal, since the compiler joins it to its two neighbours.
        QCOMPARE(result.out, QStringLiteral("vpcalc " VP_VERSION "\n"));
    }

    // A NUL byte, a byte outside the notation or a line over 4 KB is refused like any bad
    // line, by its number, and the lines after it are read as usual.
    void refusesBadInputLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");

        const QStringList eval = {"eval", "jacks"};
        const QStringList hold = {"hold", "jacks", "-"};
        // The explicit length is needed because the constructor would otherwise stop at the NUL.
        // The 11 bytes are "0 1 2", the NUL and "x 3 4"; the message is expected to show the NUL
        // as \x00.
        const QByteArray nul("0 1 2\0x 3 4", 11);
        QTest::newRow("eval: a NUL byte in a card") << eval << nul << "\"2\\x00x\" is not a card";
        QTest::newRow("hold: a NUL byte in a card") << hold << nul << "\"2\\x00x\" is not a card";
        QTest::newRow("eval: a NUL byte after a card")
            << eval << QByteArray("0 1 2 3 4\0", 10) << "\"4\\x00\" is not a card";
        QTest::newRow("eval: a byte outside the notation")
            << eval << QByteArray("0 1 2 3 \xff") << "\"\\xff\" is not a card";
        QTest::newRow("eval: a line of a megabyte")
            << eval << QByteArray(1 << 20, '7') << "line 2: longer than 4096 bytes";
        // Ten bytes repeated 100,000 times. Unlike the row of 7s above, each stretch of this line
        // would be a valid hand, so it must be refused as a whole and not answered piece by piece.
        QTest::newRow("hold: a line of a megabyte of cards")
            << hold << QByteArray("0 1 2 3 4 ").repeated(100'000)
            << "line 2: longer than 4096 bytes";
    }
    void refusesBadInputLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        const Run result = run(args, "0 9 10 11 12\n" + line + "\n13 22 23 24 25\n");
        QCOMPARE(result.exitCode, 2);
        const QStringList answers = result.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(answers.size(), 2);
        QVERIFY2(result.err.startsWith(args.first() == "eval" ? "vpcalc eval: line 2: "
                                                              : "hold: line 2: "),
                 qPrintable(result.err));
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(result.err.count('\n'), 1);
        // Codes 0 1 2 3 4 are ace to five of one suit, a straight flush. If eval dropped a NUL or
        // split the long line, that name would appear; the two good hands are royals and cannot
        // cause it.
        QVERIFY(!result.out.contains("Straight Flush"));
    }

    // Output that cannot be written: one line on stderr and exit status 1, for every command.
    void reportsWriteErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("message");

        // Standard error must equal these texts exactly, so a second message, for instance one per
        // failed write, fails the test. The two reasons are the system's texts for a full device
        // and for a closed descriptor.
        const QString full = "vpcalc: write error: No space left on device\n";
        const QString closed = "vpcalc: write error: Bad file descriptor\n";
        // At 14 bytes an answer, 3000 hands make 42,000 bytes from eval. Writing can thus fail
        // while hands are still being read, whereas a single short answer may fail only when the
        // output is flushed at the end.
        const QByteArray hands = QByteArray("0 9 10 11 12\n").repeated(3000);
        struct Case
        {
            const char* name;
            QStringList args;
            QByteArray input;
        };
        QList<Case> cases = {
            {"usage", {"--help"}, {}},
            {"eval of a hand", {"eval", "jacks", "1", "2", "3", "4", "5"}, {}},
            {"eval of many hands", {"eval", "jacks"}, hands},
            {"hold of a hand", {"hold", "jacks", "As", "Ks", "Qs", "Js", "9h"}, {}},
            {"hold of many hands", {"hold", "jacks", "-"}, hands},
            {"hold in JSON", {"hold", "jacks", "-", "--json"}, hands},
            {"rtp help", {"rtp", "jacks", "--help"}, {}},
            {"risk help", {"risk", "--help"}, {}},
        };
        // These commands work through every deal, so their rows exist only where the build is fast
        // enough.
        if (!countsAreTooSlow()) {
            cases.append({"deals", {"deals", "jacks"}, {}});
            cases.append({"rtp", {"rtp", "jacks"}, {}});
            cases.append({"risk", {"risk", "jacks", "--bankroll", "10", "--hands", "10"}, {}});
        }
        // Every case becomes two rows, one for each way of failing. The Output value travels in an
        // int column and is cast back in the test.
        for (const Case& c : cases) {
            QTest::addRow("%s, a full disk", c.name)
                << c.args << c.input << int(Output::Full) << full;
            QTest::addRow("%s, stdout closed", c.name)
                << c.args << c.input << int(Output::Closed) << closed;
        }
    }
    void reportsWriteErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, output);
        QFETCH(QString, message);
        const Run result = run(args, input, Output(output));
        QCOMPARE(result.err, message);
        QCOMPARE(result.exitCode, 1);
    }

    // The analysis commands are reached through vpcalc and explain themselves.
    void analysesHoldsAndReturns()
    {
        // The hand is three aces with a ten and a Jack. Cards on the command line list every hold,
        // 2 to the power 5 or 32 lines, with the best one first; here that is the three aces.
        const Run hold = run({"hold", "jacks", "0", "13", "26", "9", "10"});
        QCOMPARE(hold.exitCode, 0);
        const QStringList holds = hold.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(holds.size(), 32);
        QVERIFY2(holds.first().startsWith("0 13 26\t"), qPrintable(holds.first()));

        const Run help = run({"hold", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("usage: hold GAME"));
        QVERIFY(help.out.contains("Double Up"));

        // Three multipliers are refused for their number before anything is counted, so this check
        // also runs in the slow build.
        const Run badPays = run({"rtp", "jacks", "--pays", "1,2,3"});
        QCOMPARE(badPays.exitCode, 2);
        QCOMPARE(badPays.err.count('\n'), 1);

        // Returning keeps the test passed, as the checks above have already run; QSKIP would mark
        // it as skipped.
        if (countsAreTooSlow())
            return;
        const Run ninesix = run({"rtp", "jacks", "--pays", "800,50,25,9,6,4,3,2,1"});
        QCOMPARE(ninesix.exitCode, 0);
        QVERIFY2(ninesix.out.startsWith("Jacks or Better: return to player 99.5439%"),
                 qPrintable(ninesix.out));
    }

    // The counts add up to 2,598,960, the number of ways to draw 5 cards from 52, so each deal
    // falls into exactly one class.
    void countsEveryJacksOrBetterDeal()
    {
        if (countsAreTooSlow())
            QSKIP("Counted in the optimised build");
        const Run result = run({"deals", "jacks"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QString("9\t4\tRoyal Flush\n"
                                     "8\t36\tStraight Flush\n"
                                     "7\t624\tFour of a Kind\n"
                                     "6\t3744\tFull House\n"
                                     "5\t5108\tFlush\n"
                                     "4\t10200\tStraight\n"
                                     "3\t54912\tThree of a Kind\n"
                                     "2\t123552\tTwo Pair\n"
                                     "1\t337920\tJacks or Better\n"
                                     "0\t2062860\tNo Win\n"));
    }

    // The family's fours by rank and kicker, named as their paytables name them.
    void countsEveryDoubleDoubleBonusDeal()
    {
        if (countsAreTooSlow())
            QSKIP("Counted in the optimised build");
        const Run result = run({"deals", "double-double-bonus"});
        QCOMPARE(result.exitCode, 0);
        // The five rows of fours add up to the 624 of Jacks or Better. Four Aces leave 48 kickers,
        // of which 12 are 2 to 4 and 36 are not. Each of the ranks 2 to 4 has 12 paying kickers,
        // 36 in all, and the other 108 go to class 8; nine ranks times 48 give the 432.
        QCOMPARE(result.out, QString("13\t4\tRoyal Flush\n"
                                     "12\t36\tStraight Flush\n"
                                     "11\t12\tFour Aces with 2-4\n"
                                     "10\t36\tFour 2-4 with A-4\n"
                                     "9\t36\tFour Aces\n"
                                     "8\t108\tFour 2-4\n"
                                     "7\t432\tFour 5-K\n"
                                     "6\t3744\tFull House\n"
                                     "5\t5108\tFlush\n"
                                     "4\t10200\tStraight\n"
                                     "3\t54912\tThree of a Kind\n"
                                     "2\t123552\tTwo Pair\n"
                                     "1\t337920\tJacks or Better\n"
                                     "0\t2062860\tNo Win\n"));
    }

    void countsTheTreasureHunts()
    {
        if (countsAreTooSlow())
            QSKIP("Counted in the optimised build");
        const Run result = run({"deals", "treasure"});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
        // Ten classes, from 9 down to 0, and the line for the hunts. Class c stands at index 9 -
        // c, so lines[8] below is class 1.
        QCOMPARE(lines.size(), 11);
        // One for each rank: its four cards and the joker.
        QCOMPARE(lines.first(), QString("9\t13\tFive of a Kind"));
        QCOMPARE(lines[8], QString("1\t123552\tTwo Pair"));
        // The number fits hands with at least three cards among the 3s and the joker. Four 3s with
        // one of 49 others give 49; three 3s with two of 49 give 4 x 1176 = 4704; two 3s, the
        // joker and two of 48 others give 6 x 1128 = 6768. The hunts are counted on top of the
        // classes and not as a class of their own.
        QCOMPARE(lines.last(), QString("treasure\t11521"));
    }

    // The lowest paying class holds two pair and a pair of aces together, so deals names both
    // where eval names the hand it was given. The fragment spans two lines, which also fixes that
    // class 0 follows directly.
    void namesJokerWildsLowestClass()
    {
        if (countsAreTooSlow())
            QSKIP("Counted in the optimised build");
        const Run result = run({"deals", "joker"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("\n1\t261456\tTwo Pair/Aces\n0\t2432724\tNo Win\n"),
                 qPrintable(result.out));
    }
};

// Builds a main() around QCoreApplication, so the tests need no display. The class has Q_OBJECT in
// a .cpp file, so the generated .moc must be included after it for the test slots to be found.
QTEST_GUILESS_MAIN(TestVpcalc)
#include "test_vpcalc.moc"
