// The hold, rtp and risk commands as a user calls them: the words and input lines, the
// lines and JSON they print, and the refusal of bad input.

#include "tools/vpcalc/analysiscommands.h"
#include "tools/vpcalc/analysisoptions.h"

#include "analysis/paytablelibrary.h"
#include "table/gamedescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Holds what one command call leaves behind: the exit status and the text written to each of the
// two streams. Tests compare out and err apart, because a refusal must leave out empty while a
// batch with a bad line fills both.
struct Run
{
    int status = 0;
    QString out;
    QString err;
};

using Command = int (*)(const QStringList&, QTextStream&, QTextStream&, QTextStream&);

// Calls a command in this process with strings in place of the standard streams, so a test needs
// neither a child process nor files. The input goes into a local copy because QTextStream takes a
// pointer to a string it may change. Commands that read no input simply get an empty stream.
Run run(Command command, const QStringList& args, const QString& input = {})
{
    Run result;
    QString text = input;
    QTextStream in(&text);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = command(args, in, out, err);
    // The streams write into strings that live inside result, so both are flushed before result is
    // handed back and the tests look at the text.
    out.flush();
    err.flush();
    return result;
}

// Drops empty parts, so the newline at the end of the output adds no last empty row. Blank lines
// vanish too, which means that row numbers such as rows[5] in the tests count printed lines with
// text in them, not lines as they stand on screen.
QStringList lines(const QString& text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

// Does not fail the test by itself: text that is no JSON object gives a warning with the offending
// line and an empty object, and the caller's comparison of a key then fails. The warning is there
// to show why.
QJsonObject jsonOf(const QString& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s", qPrintable(line));
    return document.object();
}

} // namespace

// Lets a function pointer travel through QVariant, which addColumn and QFETCH need for the command
// column. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Command)

class TestAnalysisCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds tests through the private slots and runs them in the order declared. A slot
    // ending in _data fills the table for the slot of the same name without that ending, so the
    // two names must be changed together.
    void badInputIsRefused_data();
    void badInputIsRefused();
    void paysListsCodesFromTheTop_data();
    void paysListsCodesFromTheTop();
    void holdPrintsEveryHoldBestFirst();
    void cardsAsPlayersWriteThem();
    void batchAnswersEachGoodLine();
    void batchRefusesBadLines_data();
    void batchRefusesBadLines();
    void jsonCarriesTheFigures();
    void rtpPrintsReturnAndTable();
    void rtpNamesTheFamilysHands();
    void rtpOfRoundsAddsTheirVariance();
    void riskPrintsTheBankrollsFate();
    void riskOfRoundsPlaysThemWhole();
    void riskChancesAreAtMostOne();
    void riskRefusesWalksBeyondTheBound_data();
    void riskRefusesWalksBeyondTheBound();
    void namedPaysPrintAsTheirList_data();
    void namedPaysPrintAsTheirList();
    void namedPaysChangeTheBestHold();
    void unknownPaytableNamesTheGamesPaytables_data();
    void unknownPaytableNamesTheGamesPaytables();
    void paytablesListsTheLibrary();
    void paytablesJsonCarriesTheExactReturns();
    void helpExplainsTheOutput();
    void helpNamesEveryPaytable();
};

// Each row breaks one rule and is otherwise well formed, so that the refusal can be put down to
// that rule. When a limit or an option changes, the rest of the row must stay valid or the row
// proves nothing.
void TestAnalysisCommands::badInputIsRefused_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("args");

    // Four Aces and the Six of spades. A code is 13 times the suit plus the rank, with spades,
    // hearts, clubs and diamonds in that order and the Ace as rank 0: 13 is Ah, 27 is 2c, 40 is
    // 2d. Code 52 is the joker.
    const QString hand = "0 13 26 39 5";
    // Splits at each single blank and keeps empty parts, so two blanks in a row would pass an
    // empty word to the command. The rows below are written with single blanks for that reason.
    const auto words = [&](const QString& text) { return text.split(' '); };
    // The functions are first stored as Command values, since the type streamed into a row has to
    // match the type of its column. A bare function name would be taken as a function type
    // instead.
    const Command hold = runHold;
    const Command rtp = runRtp;
    const Command risk = runRisk;
    QTest::newRow("no game") << hold << QStringList{};
    QTest::newRow("unknown game") << hold << words("poker " + hand);
    QTest::newRow("four cards") << hold << words("jacks 0 13 26 39");
    QTest::newRow("six cards") << hold << words("jacks " + hand + " 7");
    QTest::newRow("a card twice") << hold << words("jacks 0 13 26 13 5");
    // The name is matched without regard to case, so Qh and qh are one card and the second is a
    // repeat.
    QTest::newRow("a card twice by name") << hold << words("jacks Qh 13 qh 2c 3d");
    // Ah is code 13, so the repeat shows only after names have been turned into codes.
    QTest::newRow("a card by name and by code") << hold << words("jacks Ah 13 2c 3d 4s");
    QTest::newRow("the joker in a 52-card game") << hold << words("deuces 0 13 26 39 52");
    QTest::newRow("the joker by name in a 52-card game") << hold << words("jacks 0 13 26 39 Jk");
    // 53 is one past the joker's 52 and is out of range even in a game that has a joker.
    QTest::newRow("beyond the joker") << hold << words("joker 0 13 26 39 53");
    QTest::newRow("negative card") << hold << words("jacks 0 13 26 39 -5");
    QTest::newRow("card in words") << hold << words("jacks 0 13 26 39 Ace");
    QTest::newRow("unknown option") << hold << words("jacks " + hand + " --fast");
    QTest::newRow("--pays without a list") << hold << words("jacks " + hand + " --pays");
    QTest::newRow("--cards long") << hold << words("jacks " + hand + " --cards long");
    QTest::newRow("--threads 0") << hold << words("jacks " + hand + " --threads 0");
    QTest::newRow("--threads 10000") << hold << words("jacks " + hand + " --threads 10000");
    QTest::newRow("--threads not a number") << hold << words("jacks " + hand + " --threads=many");
    QTest::newRow("hold takes no bankroll") << hold << words("jacks " + hand + " --bankroll 10");
    // Jacks has nine paying codes and the list must give one value for each; a short list is
    // refused, not filled up with zeros.
    QTest::newRow("eight multipliers for nine codes")
        << hold << words("jacks " + hand + " --pays 250,50,25,9,6,4,3,2");
    QTest::newRow("deuces needs ten multipliers")
        << rtp << words("deuces --pays 250,200,25,16,12,4,3,2,1");
    QTest::newRow("negative multiplier") << rtp << words("jacks --pays 250,50,25,9,6,4,3,2,-1");
    QTest::newRow("non-numeric multiplier") << rtp << words("jacks --pays 250,50,25,9,6,4,3,x,1");
    // The gap between the two commas still counts as a field, so this list has the right nine and
    // is refused for the empty one alone.
    QTest::newRow("empty multiplier") << rtp << words("jacks --pays 250,,25,9,6,4,3,2,1");
    // Multipliers are kept as whole thousandths of a bet. 1.2345 would be 1234.5 thousandths,
    // which has no exact place, so a fourth decimal is refused.
    QTest::newRow("four decimals") << rtp << words("jacks --pays 250,50,25,9,6,4,3,2,1.2345");
    QTest::newRow("exponent") << rtp << words("jacks --pays 2e2,50,25,9,6,4,3,2,1");
    QTest::newRow("above a million") << rtp << words("jacks --pays 1000001,50,25,9,6,4,3,2,1");
    QTest::newRow("rtp takes no cards") << rtp << words("jacks 0");
    QTest::newRow("rtp prints no cards") << rtp << words("jacks --cards short");
    QTest::newRow("rtp without a game") << rtp << QStringList{};
    QTest::newRow("--bankroll 0") << risk << words("jacks --bankroll 0 --hands 10");
    QTest::newRow("--bankroll negative") << risk << words("jacks --bankroll -5 --hands 10");
    QTest::newRow("--bankroll non-numeric") << risk << words("jacks --bankroll ten --hands 10");
    // Qt's conversion to a floating-point number would accept 1e9. The options want plain digits,
    // as the exponent row above does for multipliers.
    QTest::newRow("--bankroll 1e9") << risk << words("jacks --bankroll 1e9 --hands 10");
    QTest::newRow("--bankroll above 100000") << risk << words("jacks --bankroll 100001 --hands 10");
    QTest::newRow("--bankroll without a value") << risk << words("jacks --hands 10 --bankroll");
    QTest::newRow("--hands 0") << risk << words("jacks --bankroll 10 --hands 0");
    QTest::newRow("--hands above 100000") << risk << words("jacks --bankroll 10 --hands=100001");
    QTest::newRow("no --bankroll") << risk << words("jacks --hands 10");
    QTest::newRow("no --hands") << risk << words("jacks --bankroll 10");
    QTest::newRow("--threads 0 for risk")
        << risk << words("jacks --bankroll 10 --hands 10 --threads 0");
    // The option itself allows decimals, as the 2.5 for deuces further down shows. Only risk
    // refuses them, because it follows the bankroll in whole bets.
    QTest::newRow("a fraction of a bet")
        << risk << words("jacks --bankroll 10 --hands 10 --pays 250,50,25,9,6,4,3,2,1.5");
    // 20000 lies below the million that a multiplier may reach, so this limit belongs to risk
    // alone. A pay of 10000 is accepted, as riskChancesAreAtMostOne shows.
    QTest::newRow("a pay beyond the risk table")
        << risk << words("jacks --bankroll 10 --hands 10 --pays 20000,50,25,9,6,4,3,2,1");
    QTest::newRow("risk takes no cards") << risk << words("jacks 0 --bankroll 10 --hands 10");
    QTest::newRow("an unknown paytable") << rtp << words("jacks --pays 9/7");
    QTest::newRow("a paytable of another game")
        << hold << words("jacks " + hand + " --pays full-pay");
    // 9/6 is a name that jacks knows. A name counts only within the game given, so the same word
    // is refused for deuces.
    QTest::newRow("a paytable of another game, for risk")
        << risk << words("deuces --bankroll 10 --hands 10 --pays=9/6");
    const Command paytables = runPaytables;
    QTest::newRow("paytables of an unknown game") << paytables << words("poker");
    QTest::newRow("paytables of two games") << paytables << words("jacks deuces");
    QTest::newRow("paytables takes no --pays") << paytables << words("jacks --pays 9/6");
    QTest::newRow("paytables takes no --cards") << paytables << words("--cards short");
    QTest::newRow("--play 0") << rtp << words("jacks --play 0");
    QTest::newRow("--play above 100") << risk << words("jacks --bankroll 10 --hands 10 --play=101");
    QTest::newRow("--play not a number") << rtp << words("jacks --play five");
    QTest::newRow("--play without a value") << rtp << words("jacks --play");
    // A round of several hands matters to rtp and risk, which take --play. hold looks at a single
    // deal and refuses the option outright.
    QTest::newRow("hold plays one hand") << hold << words("jacks " + hand + " --play 3");
}

// Exit status 2, one line on stderr, nothing on stdout.
void TestAnalysisCommands::badInputIsRefused()
{
    QFETCH(Command, command);
    QFETCH(QStringList, args);
    const Run result = run(command, args);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    // One newline in the whole text means one line that is properly ended, so neither a second
    // message nor a usage text may follow it.
    QCOMPARE(result.err.count('\n'), 1);
    // Guards against a bare newline or a prefix with no reason behind it, without tying this test
    // to the wording. The tests for batches and paytable names check the words.
    QVERIFY(result.err.size() > 10);
}

// Checks how the position in the list becomes a code. With n values the one at position i, counted
// from 0, belongs to code n - i, and it is stored times 1000: in the first row 800 is at position
// 0 of nine, so code 9 holds 800000.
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
    // Ten values, with 2.5 at position 7: code 10 - 7 = 3, stored as 2500. Together with the next
    // row this proves that two neighbouring hands with different pays are not swapped.
    QTest::newRow("deuces: Flush apart from Straight")
        << "deuces"
        << "800,200,25,15,9,5,3,2.5,2,1" << 3 << qint64(2500);
    QTest::newRow("deuces: Straight") << "deuces"
                                      << "800,200,25,15,9,5,3,2.5,2,1" << 2 << qint64(2000);
    // The blank after the first comma belongs to the list and is skipped when the number is read.
    // 0.125 uses all three decimals allowed and becomes 125 exactly.
    QTest::newRow("decimals and blanks") << "joker"
                                         << "200, 100,50,15,10,5,3,2,0.125" << 1 << qint64(125);
    QTest::newRow("zero is allowed") << "treasure"
                                     << "0,0,0,0,0,0,0,0,0" << 9 << qint64(0);
    // The bonus poker family from the royal flush down, as their paytables list the hands.
    const QString nineSix = "800,50,400,160,160,80,50,9,6,4,3,1,1";
    QTest::newRow("double double bonus: the royal on top")
        << "double-double-bonus" << nineSix << 13 << qint64(800'000);
    // The thirteen values run from code 13 down to code 1, so 400 at position 2 is code 11. The
    // rows for this game pick values that sit next to different ones, where a shift by one place
    // would show.
    QTest::newRow("double double bonus: four Aces with a kicker third")
        << "double-double-bonus" << nineSix << 11 << qint64(400'000);
    QTest::newRow("double double bonus: four Fives to Kings below the other fours")
        << "double-double-bonus" << nineSix << 7 << qint64(50'000);
    QTest::newRow("double double bonus: the full house eighth")
        << "double-double-bonus" << nineSix << 6 << qint64(9'000);
    // Eleven values here, and 40 at position 3 gives code 11 - 3 = 8. The same kind of hand has
    // another code in each game of the family, so codes must not be carried over from one game to
    // the next.
    QTest::newRow("bonus poker: four Twos to Fours fourth")
        << "bonus"
        << "800,50,80,40,25,8,5,4,3,2,1" << 8 << qint64(40'000);
    QTest::newRow("bonus poker deluxe: any four third")
        << "bonus-deluxe"
        << "800,50,80,9,6,4,3,1,1" << 7 << qint64(80'000);
}

void TestAnalysisCommands::paysListsCodesFromTheTop()
{
    QFETCH(QString, game);
    QFETCH(QString, list);
    QFETCH(int, code);
    QFETCH(qint64, thousandths);
    AnalysisOptions options;
    QString error;
    // The words are given one by one, not split from a text, so a list with a blank in it arrives
    // as a single argument, as it would from a quoted shell word.
    QVERIFY2(options.parse({game, "--pays", list}, &error), qPrintable(error));
    QCOMPARE(options.pays.perCode[code], thousandths);
    // The Treasure Hunt is worth 16.5 bets and is no part of the list: it stays at 16500 even when
    // all nine multipliers are 0, and is 0 in the other games.
    QCOMPARE(options.pays.treasureHunt, game == "treasure" ? qint64(16'500) : qint64(0));
}

// 32 lines: the held cards in slot order (or "-"), the return with six decimals, and the
// probabilities by code from the highest, adding up to 1; returns never increase.
void TestAnalysisCommands::holdPrintsEveryHoldBestFirst()
{
    // The cards are 2d 3s Jk 3h 8s, so the joker turns the two Threes into three of a kind. That
    // is the hold expected on the first line.
    const Run result = run(runHold, {"treasure", "40", "2", "52", "15", "7"});
    QCOMPARE(result.status, 0);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    // Each of the five cards is either held or not, which makes 2 to the power 5, or 32 holds.
    QCOMPARE(lines.size(), 32);

    const QRegularExpression held("^(-|\\d+( \\d+){0,4})$");
    const QRegularExpression value("^\\d+\\.\\d{6}$");
    // T stands apart from the codes: it gives the chance of the Treasure Hunt, not of a hand.
    const QRegularExpression probability("^(\\d+|T):(\\d\\.\\d{6})$");
    QSet<QString> holds;
    // Starts above the return of any hold, so the first line passes. Later lines may equal the one
    // before, because holds with the same return do occur.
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
        // One more than is needed to let the highest code of this game, 9, pass. The comparison
        // below is strict, so a code printed twice fails as well as one out of order.
        int lastCode = 11;
        for (const QString& part : fields[2].split(' ')) {
            const auto match = probability.match(part);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            // The chance of the Treasure Hunt overlaps with those of the hands that earn it.
            // Adding it would count these twice and push the sum past 1.
            if (match.captured(1) == "T")
                continue;
            QVERIFY(match.captured(1).toInt() < lastCode);
            lastCode = match.captured(1).toInt();
            sum += match.captured(2).toDouble();
        }
        // Each chance is rounded to six decimals and can be off by 5e-7. With ten codes, 9 to 0,
        // the sum can be off by 5e-6, which the bound leaves room for.
        QVERIFY2(std::abs(sum - 1) < 1e-5, qPrintable(line));
    }
    // The count of lines alone would miss one hold printed twice in place of another; the set has
    // 32 members only if all are different.
    QCOMPARE(holds.size(), 32);
    // Held cards keep the order in which they were dealt and are not sorted by code, which is why
    // 40 comes before 2.
    QVERIFY(holds.contains("40 2 52 15 7"));
    QVERIFY(holds.contains("2 15"));
    QVERIFY(holds.contains("-"));
    // Three 3s and the joker: keep the four, which always earn the Treasure Hunt.
    QVERIFY2(lines[0].startsWith("2 52 15\t"), qPrintable(lines[0]));
    QVERIFY(lines[0].endsWith("T:1.000000"));
}

// Names and codes mix freely and name the same cards; --cards short prints names.
void TestAnalysisCommands::cardsAsPlayersWriteThem()
{
    // The royal flush in hearts, given as codes. Its output is the standard for the two other
    // spellings.
    const Run codes = run(runHold, {"jacks", "13", "25", "24", "23", "22"});
    QCOMPARE(codes.status, 0);
    // The second spelling mixes lower and upper case, a code, the heart sign and 10 for the Ten.
    // Output without --cards is in codes, so it must be the same whatever the spelling.
    for (const QStringList& written : {QStringList{"jacks", "Ah", "Kh", "Qh", "Jh", "Th"},
                                       QStringList{"jacks", "ah", "KH", "24", "J\u2665", "10h"}}) {
        const Run names = run(runHold, written);
        QCOMPARE(names.err, QString());
        QCOMPARE(names.out, codes.out);
    }
    const Run named = run(runHold, {"joker", "Jk", "As", "Ah", "7c", "2d", "--cards", "short"});
    QCOMPARE(named.status, 0);
    // Keep the joker and the two Aces: three of a kind.
    QVERIFY2(named.out.startsWith("Jk As Ah\t"), qPrintable(named.out.left(60)));
    // A hold of no cards is still written as a dash when names are printed. The newline in front
    // makes sure that the dash fills the whole field and is not on the first line.
    QVERIFY(named.out.contains("\n-\t"));
}

// One answer per good line, in order: the five cards, the best hold's slots and return,
// and with held slots their return and the cost. Each agrees with hold for the one hand.
void TestAnalysisCommands::batchAnswersEachGoodLine()
{
    // The five input lines cover the forms allowed: cards alone, a blank line that gets no answer,
    // names with held slots, blanks in front with a CRLF ending and a dash for nothing held, and a
    // last line without a newline. Four answers follow.
    const QString input = "0 13 26 9 10\n"
                          "\n"
                          "Ah Kh Qh Jh 2c\t0 1 2 3\n"
                          "  20 9 25 41 3\t-\r\n"
                          "20 9 25 41 3\t4";
    // A dash in place of the cards makes hold read its input stream. Two threads are asked for so
    // that the order of the answers is tested while work is shared out.
    const Run result = run(runHold, {"jacks", "-", "--threads", "2"}, input);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    const QStringList answers = lines(result.out);
    QCOMPARE(answers.size(), 4);
    // Three Aces: keep them.
    QVERIFY2(answers[0].startsWith("0 13 26 9 10\t0 1 2\t4."), qPrintable(answers[0]));
    // Two tabs, so three fields. The return of the play and its cost appear only when the input
    // line names held slots.
    QCOMPARE(answers[0].count('\t'), 2);
    // Four to a royal: the best play, played; nothing lost.
    const QStringList royal = answers[1].split('\t');
    // The fields are the cards, the slots of the best hold, its return, the return of the hold
    // played and the cost, in that order.
    QCOMPARE(royal.size(), 5);
    QCOMPARE(royal[0], QString("13 25 24 23 27"));
    QCOMPARE(royal[1], QString("0 1 2 3"));
    QCOMPARE(royal[3], royal[2]);
    QCOMPARE(royal[4], QString("0.000000"));

    // The same hand with nothing held, then with slot 4 held: against hold's table.
    const QStringList table = lines(run(runHold, {"jacks", "20", "9", "25", "41", "3"}).out);
    // Finds the return of a hold in the table that hold printed for the single hand. An unknown
    // hold gives an empty string, which no printed return equals, so the comparison fails and
    // nothing is passed over.
    const auto returnOf = [&](const QString& held) {
        for (const QString& row : table) {
            if (row.section('\t', 0, 0) == held)
                return row.section('\t', 1, 1);
        }
        return QString();
    };
    const QString bestHeld = table.first().section('\t', 0, 0);
    for (int i : {2, 3}) {
        const QStringList fields = answers[i].split('\t');
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[2], table.first().section('\t', 1, 1));
        // A batch speaks of slots, the places 0 to 4, while hold's table prints the cards. Slot 4
        // of 20 9 25 41 3 is the card with code 3, hence the 3 here.
        QCOMPARE(fields[3], returnOf(i == 2 ? "-" : "3"));
        // The cost is printed from the exact figures, not from the rounded returns beside it.
        // Three numbers that are each off by up to 5e-7 can disagree by 1.5e-6.
        QVERIFY(std::abs(fields[4].toDouble() - (fields[2].toDouble() - fields[3].toDouble())) <
                1.5e-6);
    }
    // Turns the slots of the best hold back into card codes so that they can be compared with the
    // first row of the table. This works for a hand whose best hold keeps at least one card, as
    // here; a dash would be read as slot 0.
    QStringList bestCards;
    for (const QString& slot : answers[2].section('\t', 1, 1).split(' '))
        bestCards << QString("20 9 25 41 3").split(' ')[slot.toInt()];
    QCOMPARE(bestCards.join(' '), bestHeld);
}

// Each message is only the part that tells the reason. The prefix with the line number is the same
// for all rows and is checked in the test itself.
void TestAnalysisCommands::batchRefusesBadLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("four cards") << "0 1 2 3"
                                << "expected 5 cards, got 4";
    QTest::newRow("four cards and held slots") << "0 1 2 3\t0"
                                               << "expected 5 cards, got 4";
    QTest::newRow("a card twice") << "0 1 2 3 1"
                                  << "card code 1 is given twice";
    // As has the code 0. The message names the code even though the card was first given by name.
    QTest::newRow("a card twice, by name and code") << "As 1 2 3 0"
                                                    << "card code 0 is given twice";
    QTest::newRow("a slot out of range") << "0 1 2 3 4\t0 5"
                                         << "held slot \"5\" is not one of 0 to 4";
    // A dash alone means that nothing is held, but a dash with a number behind it is read as a
    // slot and is out of range.
    QTest::newRow("a negative slot") << "0 1 2 3 4\t-1"
                                     << "held slot \"-1\" is not one of 0 to 4";
    QTest::newRow("a slot twice") << "0 1 2 3 4\t2 2"
                                  << "held slot 2 is given twice";
    QTest::newRow("more fields") << "0 1 2 3 4\t0\t1"
                                 << "got more tabs";
    // The length 11 is needed because the NUL would otherwise end the text after five characters.
    // The message must show the byte as \x00, so that nothing unprintable reaches the terminal.
    QTest::newRow("a NUL byte in a card")
        << QString::fromLatin1("0 1 2\0x 3 4", 11) << "\"2\\x00x\" is not a card";
    // The accented letter is two bytes in UTF-8, c3 and a9, and the message escapes each of them.
    QTest::newRow("a byte outside the notation") << "0 1 2 3 4\u00e9"
                                                 << "\"4\\xc3\\xa9\" is not a card";
    // 9 + 5000 + 1 = 5010 bytes. The x sits beyond the limit, so a reader that just cut the line
    // off would see five good cards and answer; the row demands a refusal.
    QTest::newRow("a line over 4 KB") << "0 1 2 3 4" + QString(5000, ' ') + "x"
                                      << "longer than 4096 bytes";
}

// A bad line gets one message naming its number, the lines around it are answered, and
// the exit status is 2.
void TestAnalysisCommands::batchRefusesBadLines()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    // The bad line stands between two good ones, so the test sees both that the work goes on after
    // it and that the lines are counted from 1.
    const QString input = "0 13 26 9 10\n" + line + "\nAh Kh Qh Jh 2c\n";
    const Run result = run(runHold, {"jacks", "-"}, input);
    QCOMPARE(result.status, 2);
    const QStringList answers = lines(result.out);
    QCOMPARE(answers.size(), 2);
    QVERIFY(answers[0].startsWith("0 13 26 9 10\t"));
    QVERIFY(answers[1].startsWith("13 25 24 23 27\t"));
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY2(result.err.startsWith("hold: line 2: ") && result.err.contains(message),
             qPrintable(result.err));
}

// --json: the same figures, parsed back with Qt's JSON classes.
void TestAnalysisCommands::jsonCarriesTheFigures()
{
    const QStringList hand = {"treasure", "40", "2", "52", "15", "7"};
    // The text form is the standard here. It has the same 32 holds in the same order, so line i
    // and element i describe one hold.
    const QStringList text = lines(run(runHold, hand).out);
    const Run single = run(runHold, hand + QStringList{"--json", "--cards", "short"});
    QCOMPARE(single.status, 0);
    QCOMPARE(single.out.count('\n'), 1);
    const QJsonObject object = jsonOf(single.out.trimmed());
    QCOMPARE(object["game"].toString(), QString("treasure"));
    QCOMPARE(object["cards"].toArray().first().toString(), QString("2d"));
    const QJsonArray holds = object["holds"].toArray();
    QCOMPARE(holds.size(), 32);
    for (int i = 0; i < 32; ++i) {
        const QJsonObject hold = holds[i].toObject();
        QCOMPARE(QString::number(hold["return"].toDouble(), 'f', 6), text[i].section('\t', 1, 1));
        double sum = 0;
        for (const QJsonValue& probability : hold["probabilities"].toObject())
            sum += probability.toDouble();
        // JSON carries the figures without rounding to six decimals, so the bound can be far
        // tighter than the 1e-5 of the text form. The Treasure Hunt has a key of its own and stays
        // out of this sum.
        QVERIFY(std::abs(sum - 1) < 1e-12);
        QVERIFY(hold["variance"].toDouble() >= 0);
        QVERIFY(hold.contains("treasureHunt"));
    }
    const QJsonObject first = holds.first().toObject();
    // Slots are the places in the deal and held are the cards in them: places 1, 2 and 3 of 2d 3s
    // Jk 3h 8s.
    QCOMPARE(first["slots"].toArray(), (QJsonArray{1, 2, 3}));
    QCOMPARE(first["held"].toArray(), (QJsonArray{"3s", "Jk", "3h"}));
    QCOMPARE(first["treasureHunt"].toDouble(), 1.0);

    // The second line holds Ah Kh Qh and 2c, leaving out the Jack, while the best play keeps the
    // four to the royal. The two holds differ, so best, played and cost can be told apart.
    const Run batch =
        run(runHold, {"jacks", "-", "--json"}, "0 13 26 9 10\nAh Kh Qh Jh 2c\t0 1 2 4\n");
    const QStringList objects = lines(batch.out);
    QCOMPARE(objects.size(), 2);
    const QJsonObject played = jsonOf(objects[1]);
    QCOMPARE(played["line"].toInt(), 2);
    QCOMPARE(played["cards"].toArray(), (QJsonArray{13, 25, 24, 23, 27}));
    QCOMPARE(played["best"].toObject()["slots"].toArray(), (QJsonArray{0, 1, 2, 3}));
    QCOMPARE(played["played"].toObject()["slots"].toArray(), (QJsonArray{0, 1, 2, 4}));
    QCOMPARE(played["cost"].toDouble(), played["best"].toObject()["return"].toDouble() -
                                            played["played"].toObject()["return"].toDouble());
    // Without held slots the key is left out altogether, so a reader of the JSON should ask
    // whether it is there.
    QVERIFY(!jsonOf(objects[0]).contains("played"));

#ifdef NDEBUG
    // These figures need every deal of the game, so they are checked only in optimised builds. The
    // guard leaves out this block alone, while QSKIP in the rtp tests ends the whole test.
    const QStringList table = lines(run(runRtp, {"treasure"}).out);
    const QJsonObject figures = jsonOf(run(runRtp, {"treasure", "--json"}).out.trimmed());
    QCOMPARE(QString::number(figures["returnToPlayer"].toDouble() * 100, 'f', 4),
             QString("103.7497"));
    QCOMPARE("variance: " + QString::number(figures["variance"].toDouble(), 'f', 4), table[1]);
    QCOMPARE("hit frequency: " + QString::number(figures["hitFrequency"].toDouble() * 100, 'f', 4) +
                 "%",
             table[3]);
    // The number of five-card hands from 53 cards, the joker included.
    QCOMPARE(figures["deals"].toInteger(), 2869685);
    const QJsonArray rows = figures["hands"].toArray();
    // One row for each of the nine paying codes and one for code 0, no win.
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.first().toObject()["name"].toString(), QString("Five of a Kind"));
    QCOMPARE(rows.first().toObject()["cycle"].toInteger(), table[6].section(' ', -1).toLongLong());
    QVERIFY(figures["treasureHunt"].toObject()["probability"].toDouble() > 0.02);
#endif
}

// After the return: variance, standard deviation and hit frequency; the table's last column
// is the cycle, one hand in how many. The 9/6 table's variance is the published 19.5147.
void TestAnalysisCommands::rtpPrintsReturnAndTable()
{
#ifndef NDEBUG
    QSKIP("a whole return takes long without optimisation; checked in optimised builds");
#endif
    // The 9/6 list is spelled out because the game's own table is another one, with a return of
    // 96.6104%, as paytablesListsTheLibrary checks.
    const Run result = run(runRtp, {"jacks", "--pays", "800,50,25,9,6,4,3,2,1", "--threads", "3"});
    QCOMPARE(result.status, 0);
    const QStringList rows = lines(result.out);
    // Six lines come before the hands: four with figures, one more, and the heading at index 5.
    // After them come codes 9 to 0, so the royal flush is at index 6.
    QCOMPARE(rows.size(), 6 + 10);
    QVERIFY2(rows[0].contains("99.5439%"), qPrintable(rows[0]));
    QCOMPARE(rows[1], QString("variance: 19.5147"));
    // The square root of the variance on the line before: 4.4175 times itself is about 19.514.
    QCOMPARE(rows[2], QString("standard deviation: 4.4175"));
    QVERIFY2(QRegularExpression("^hit frequency: 45\\.\\d{4}%$").match(rows[3]).hasMatch(),
             qPrintable(rows[3]));
    QVERIFY(rows[5].endsWith("share        1 in"));
    QVERIFY(rows[6].contains("Royal Flush"));
    // Fields are counted from the end, because the name of the hand has a blank in it and would
    // shift a count from the front. The last field is the cycle, the fourth from the end the
    // probability.
    const QStringList royal = rows[6].split(' ', Qt::SkipEmptyParts);
    const double probability = royal[royal.size() - 4].toDouble();
    // The probability printed is rounded to ten decimals.
    QVERIFY(std::abs(royal.last().toDouble() * probability - 1) < 1e-4);
    QVERIFY(rows.last().contains("No win"));

    // Any number of threads, the same figures.
    const Run alone = run(runRtp, {"jacks", "--pays", "800,50,25,9,6,4,3,2,1", "--threads", "1"});
    // Whole texts are compared, so adding up the shares of several threads must not move even the
    // last digit printed.
    QCOMPARE(alone.out, result.out);
}

// Double Double Bonus: a row per code from the royal flush down, its fours named as its
// paytable names them, and the return of 9/6.
void TestAnalysisCommands::rtpNamesTheFamilysHands()
{
#ifndef NDEBUG
    QSKIP("a whole return takes long without optimisation; checked in optimised builds");
#endif
    // No --pays is given: 9/6 is this game's own table, which namedPaysPrintAsTheirList checks as
    // well.
    const Run result = run(runRtp, {"double-double-bonus"});
    QCOMPARE(result.status, 0);
    const QStringList rows = lines(result.out);
    QCOMPARE(rows.size(), 6 + 14);
    QVERIFY2(rows[0].startsWith("Double Double Bonus: return to player 98.9808%"),
             qPrintable(rows[0]));
    // Takes the first 26 characters of each row, which hold the code and the name, and trims the
    // padding. A wider name column would need another number here.
    QStringList hands;
    for (const QString& row : rows.mid(6))
        hands << row.left(26).trimmed();
    QCOMPARE(hands, (QStringList{"13  Royal Flush", "12  Straight Flush", "11  Four Aces w/2-4",
                                 "10  Four 2-4 w/A-4", "9  Four Aces", "8  Four 2-4", "7  Four 5-K",
                                 "6  Full House", "5  Flush", "4  Straight", "3  Three of a Kind",
                                 "2  Two Pair", "1  Jacks or Better", "0  No win"}));
}

// --play N: three lines after the hit frequency, the same figures otherwise; --play 1 is
// the output of one hand. 9/6 Jacks or Better: the covariance 1.96639 and the round
// variance of five hands 136.90 of an analysis of its own.
void TestAnalysisCommands::rtpOfRoundsAddsTheirVariance()
{
#ifndef NDEBUG
    QSKIP("a whole return takes long without optimisation; checked in optimised builds");
#endif
    const QStringList jacks = {"jacks", "--pays", "800,50,25,9,6,4,3,2,1"};
    const Run one = run(runRtp, jacks);
    const Run five = run(runRtp, jacks + QStringList{"--play", "5"});
    QCOMPARE(five.status, 0);
    QCOMPARE(five.err, QString());
    QStringList rows = lines(five.out);
    // A round of N hands has the variance N times that of one hand plus N times (N - 1)
    // covariances: 5 x 19.5147 + 20 x 1.96639 is about 136.90. The hands share the cards held,
    // which is why the covariance is not 0.
    QCOMPARE(rows.mid(4, 3), (QStringList{"covariance of two hands of a round: 1.9664",
                                          "variance of a round of 5 hands: 136.9012",
                                          "variance of a round per bet of 5 hands: 5.4760"}));
    // Once the three added lines are gone, the rest must equal the output for one hand, so --play
    // may not alter any other figure.
    rows.remove(4, 3);
    QCOMPARE(rows, lines(one.out));
    QCOMPARE(run(runRtp, jacks + QStringList{"--play=1"}).out, one.out);

    const QStringList json = jacks + QStringList{"--json"};
    const Run oneJson = run(runRtp, json);
    QCOMPARE(run(runRtp, json + QStringList{"--play", "1"}).out, oneJson.out);
    // take returns a value and removes its key. After the four calls the object should hold
    // exactly what the run for one hand gives, and the comparison at the end would also show any
    // further key.
    QJsonObject object = jsonOf(run(runRtp, json + QStringList{"--play", "5"}).out.trimmed());
    QCOMPARE(object.take("play").toInt(), 5);
    const double covariance = object.take("covariance").toDouble();
    const double round = object.take("roundVariance").toDouble();
    const double perBet = object.take("roundVariancePerBet").toDouble();
    QVERIFY2(std::abs(covariance - 1.96639) < 5e-6,
             qPrintable(QString::number(covariance, 'g', 9)));
    QVERIFY2(std::abs(round - 136.90) < 0.005, qPrintable(QString::number(round, 'g', 9)));
    // Per bet the result of a round is divided by 5, so its variance is divided by 5 squared:
    // 136.9012 / 25 is about 5.4760.
    QCOMPARE(perBet, round / 25);
    QCOMPARE(object, jsonOf(oneJson.out.trimmed()));
}

void TestAnalysisCommands::riskPrintsTheBankrollsFate()
{
    const Run result = run(runRisk, {"jacks", "--bankroll", "20", "--hands", "100"});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    const QStringList rows = lines(result.out);
    // The heading, the two chances and the three percentiles.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], QString("Jacks or Better: 100 hands from a bankroll of 20 bets under the "
                              "best play"));
    const QRegularExpression percent(
        "^(losing the bankroll|ahead after the hands): (\\d+\\.\\d{4})%$");
    QVERIFY2(percent.match(rows[1]).hasMatch(), qPrintable(rows[1]));
    QVERIFY2(percent.match(rows[2]).hasMatch(), qPrintable(rows[2]));
    const QRegularExpression bets("^ending bankroll, (5th|50th|95th) percentile: (\\d+) bets$");
    QList<int> percentiles;
    for (int i = 3; i < 6; ++i) {
        const QRegularExpressionMatch match = bets.match(rows[i]);
        QVERIFY2(match.hasMatch(), qPrintable(rows[i]));
        percentiles.append(match.captured(2).toInt());
    }
    // Percentiles of one distribution cannot fall as the percentage rises; equal values are fine,
    // for instance when several of them are 0.
    QVERIFY(percentiles[0] <= percentiles[1] && percentiles[1] <= percentiles[2]);

    const Run json = run(runRisk, {"jacks", "--bankroll=20", "--hands=100", "--json"});
    const QJsonObject object = jsonOf(json.out.trimmed());
    QCOMPARE(object["bankroll"].toInt(), 20);
    QCOMPARE(object["hands"].toInt(), 100);
    // JSON gives chances as fractions from 0 to 1 and the text gives percentages. Multiplied by
    // 100 and rounded to four decimals, the one must read like the other.
    QCOMPARE(QString::number(object["ruin"].toDouble() * 100, 'f', 4) + "%",
             rows[1].section(' ', -1));
    QCOMPARE(QString::number(object["ahead"].toDouble() * 100, 'f', 4) + "%",
             rows[2].section(' ', -1));
    QCOMPARE(object["percentiles"].toObject()["50"].toInt(), percentiles[1]);
}

// --play N: rounds of N hands, a round costing N bets; --play 1 is the output of one hand.
void TestAnalysisCommands::riskOfRoundsPlaysThemWhole()
{
    const QStringList args = {"jacks", "--bankroll", "20", "--hands", "30"};
    const Run one = run(runRisk, args);
    QCOMPARE(run(runRisk, args + QStringList{"--play", "1"}).out, one.out);
    const Run json = run(runRisk, args + QStringList{"--json"});
    QCOMPARE(run(runRisk, args + QStringList{"--json", "--play=1"}).out, json.out);

    const Run five = run(runRisk, args + QStringList{"--play", "5"});
    QCOMPARE(five.status, 0);
    QCOMPARE(five.err, QString());
    const QStringList rows = lines(five.out);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], QString("Jacks or Better: 30 rounds of 5 hands from a bankroll of 20 bets "
                              "under the best play"));
    QVERIFY2(rows[2].startsWith("ahead after the rounds: "), qPrintable(rows[2]));
    // Rounds of five hands lose a bankroll of four rounds' bets more often than 150 hands
    // lose 20 bets.
    const QString ruinOfOne = lines(one.out)[1].section(' ', -1).chopped(1);
    const QString ruinOfFive = rows[1].section(' ', -1).chopped(1);
    QVERIFY2(ruinOfFive.toDouble() > ruinOfOne.toDouble(), qPrintable(rows[1]));
    const QJsonObject object =
        jsonOf(run(runRisk, args + QStringList{"--play", "5", "--json"}).out.trimmed());
    QCOMPARE(object["play"].toInt(), 5);
    QCOMPARE(object["hands"].toInt(), 30);
    QCOMPARE(QString::number(object["ruin"].toDouble() * 100, 'f', 4), ruinOfFive);
    QCOMPARE(QString::number(object["ahead"].toDouble() * 100, 'f', 4) + "%",
             rows[2].section(' ', -1));
    // The last two words of the row are the number and the word bets, and both are compared.
    QCOMPARE(QString::number(object["percentiles"].toObject()["95"].toInteger()) + " bets",
             rows[5].section(' ', -2));

    // Less than a round's bets: lost before the first round.
    const Run short_ = run(runRisk, {"joker", "--bankroll", "4", "--hands", "10", "--play", "5"});
    // Four bets cannot pay for a round of five hands. The bankroll counts as lost with certainty,
    // although those four bets are still there.
    QCOMPARE(lines(short_.out)[1], QString("losing the bankroll: 100.0000%"));
}

// Every hand of the best play pays 10000 bets or nothing: the sums of the rounded chances of
// being ahead pass 1 in their last digits, and stay at 1 in the text and the JSON.
void TestAnalysisCommands::riskChancesAreAtMostOne()
{
    // A hundred bets last for a hundred losing hands, so the bankroll is lost only if every hand
    // loses. A single win of 10000 bets puts the player ahead whatever else happens. The two
    // chances are therefore almost 0 and almost 1, where rounding errors matter most.
    const QStringList args = {"jacks",
                              "--bankroll",
                              "100",
                              "--hands",
                              "100",
                              "--pays",
                              "10000,10000,10000,10000,10000,10000,10000,10000,10000"};
    const Run text = run(runRisk, args);
    QCOMPARE(text.status, 0);
    const QStringList rows = lines(text.out);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[1], QString("losing the bankroll: 0.0000%"));
    QCOMPARE(rows[2], QString("ahead after the hands: 100.0000%"));
    const Run json = run(runRisk, args + QStringList{"--json"});
    QCOMPARE(json.status, 0);
    const QJsonObject object = jsonOf(json.out.trimmed());
    // The default of -1 makes an absent key fail the checks below. With the usual default of 0 an
    // absent ruin would pass as a tiny chance.
    const double ruin = object["ruin"].toDouble(-1);
    const double ahead = object["ahead"].toDouble(-1);
    QVERIFY2(ruin >= 0 && ruin < 1e-20, qPrintable(QString::number(ruin, 'g', 17)));
    QVERIFY2(ahead > 1 - 1e-12 && ahead <= 1, qPrintable(QString::number(ahead, 'g', 17)));
}

// Each row has pays so large that the bankrolls reached spread over a huge range. The number of
// hands is a column of its own because the test runs the same words with another number.
void TestAnalysisCommands::riskRefusesWalksBeyondTheBound_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("hands");

    // Nine values, which fits both jacks and treasure. Deuces has ten paying codes and gets its
    // own list below.
    const QString tenThousand = QStringList(9, "10000").join(',');
    QTest::newRow("jacks, every pay 10000 bets")
        << QStringList{"jacks", "--bankroll", "100", "--pays", tenThousand} << 100'000;
    // --json changes nothing about a refusal: it is still one plain line on stderr, and no JSON is
    // printed.
    QTest::newRow("treasure, every pay 10000 bets and the chest")
        << QStringList{"treasure", "--bankroll", "100", "--pays", tenThousand, "--json"} << 100'000;
    QTest::newRow("deuces, every pay 5000 bets, the largest bankroll")
        << QStringList{"deuces", "--bankroll=100000", "--pays=" + QStringList(10, "5000").join(',')}
        << 100'000;
    QTest::newRow("jacks, rounds of 2 hands, every pay 10000 bets")
        << QStringList{"jacks", "--bankroll", "100", "--play", "2", "--pays", tenThousand}
        << 100'000;
}

// A walk that could take more than 1000 MB is refused before it starts: exit status 2, one
// line naming the most hands that fit, which the next number of hands passes again.
void TestAnalysisCommands::riskRefusesWalksBeyondTheBound()
{
    QFETCH(QStringList, args);
    QFETCH(int, hands);
    // Captures the hands asked for, the megabytes needed and the most hands that fit. The pattern
    // covers the text from start to end, so a second line would not match.
    const QRegularExpression refusal(
        "^risk: (\\d+) (?:hands|rounds of \\d+ hands) from a bankroll of \\d+ bets could take "
        "(\\d+) MB over the "
        "bankrolls reached, more than the 1000 MB allowed; at most --hands (\\d+) fits\n$");
    const Run result = run(runRisk, args + QStringList{"--hands", QString::number(hands)});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    const QRegularExpressionMatch match = refusal.match(result.err);
    QVERIFY2(match.hasMatch(), qPrintable(result.err));
    QCOMPARE(match.captured(1).toInt(), hands);
    QVERIFY(match.captured(2).toInt() > 1000);
    const int most = match.captured(3).toInt();
    // The number offered has to be of use: lower than the one refused, yet still more than a
    // thousand hands.
    QVERIFY2(most > 1000 && most < hands, qPrintable(result.err));

    // One hand more than the number offered must be refused with the same offer, which shows that
    // the number is the true edge and not a cautious guess below it.
    const Run next = run(runRisk, args + QStringList{"--hands", QString::number(most + 1)});
    QCOMPARE(next.status, 2);
    QCOMPARE(next.out, QString());
    // If the refusal has another form, nothing is captured and the number reads as 0, which
    // differs from most and fails here.
    QCOMPARE(refusal.match(next.err).captured(3).toInt(), most);
}

void TestAnalysisCommands::namedPaysPrintAsTheirList_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("list"); // empty: no --pays at all
    QTest::addColumn<QString>("input");

    const Command rtp = runRtp;
    const Command hold = runHold;
    const Command risk = runRisk;
    // Two lines for the batch rows, the second with all five slots held, so that best, played and
    // cost all depend on the paytable named.
    const QString hands = "Ts Ks 7d 7c As\n5h 6h 7h 8h 9c\t0 1 2 3 4\n";
    QTest::newRow("rtp, 9/6 Jacks or Better") << rtp << QStringList{"jacks"} << "9/6"
                                              << "800,50,25,9,6,4,3,2,1" << QString();
    QTest::newRow("rtp in JSON, not so ugly deuces")
        << rtp << QStringList{"deuces", "--json"} << "nsud"
        << "800,200,25,16,10,4,4,3,2,1" << QString();
    // own is a name that stands for the table used when --pays is absent. With an empty list the
    // test makes the second run without the option.
    QTest::newRow("rtp, the game's own table as without --pays")
        << rtp << QStringList{"treasure"} << "own" << QString() << QString();
    QTest::newRow("hold, 8/5 Jacks or Better, the name in capitals")
        << hold << QStringList{"jacks", "Ts", "Ks", "7d", "7c", "As", "--cards", "short"} << "8/5"
        << "800,50,25,8,5,4,3,2,1" << QString();
    // The name is in capitals here, so names must be matched without regard to case.
    QTest::newRow("hold -, Illinois deuces")
        << hold << QStringList{"deuces", "-", "--json"} << "ILLINOIS"
        << "800,200,25,15,9,4,4,3,2,1" << hands;
    QTest::newRow("risk, 6/5 Jacks or Better")
        << risk << QStringList{"jacks", "--bankroll", "20", "--hands", "100"} << "6/5"
        << "800,50,25,6,5,4,3,2,1" << QString();
    QTest::newRow("rtp, 10/6 Double Double Bonus")
        << rtp << QStringList{"double-double-bonus"} << "10/6"
        << "800,50,400,160,160,80,50,10,6,4,3,1,1" << QString();
    QTest::newRow("rtp, 9/6 Double Double Bonus as without --pays")
        << rtp << QStringList{"double-double-bonus", "--json"} << "9/6" << QString() << QString();
    QTest::newRow("hold -, 7/5 Bonus Poker") << hold << QStringList{"bonus", "-"} << "7/5"
                                             << "800,50,80,40,25,7,5,4,3,2,1"
                                             << "9d 9c Ts Js Qd\nAs Ac Ad 2h 9c\t0 1 2 3\n";
    QTest::newRow("hold, 9/7 Double Bonus")
        << hold << QStringList{"double-bonus", "As", "Ac", "Ad", "2h", "2c"} << "9/7"
        << "800,50,160,80,50,9,7,5,3,1,1" << QString();
    QTest::newRow("risk, 8/6 Bonus Poker Deluxe")
        << risk << QStringList{"bonus-deluxe", "--bankroll", "50", "--hands", "200"} << "8/6"
        << "800,50,80,8,6,4,3,1,1" << QString();
    // A game's own table can also go by a second name: 9/7 must print the same as no --pays at
    // all.
    QTest::newRow("risk of rounds, Triple Double Bonus's own")
        << risk
        << QStringList{"triple-double-bonus", "--bankroll", "100", "--hands", "50", "--play", "3"}
        << "9/7" << QString() << QString();
}

// A paytable's name gives the very figures of its list, byte for byte.
void TestAnalysisCommands::namedPaysPrintAsTheirList()
{
    QFETCH(Command, command);
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(QString, list);
    QFETCH(QString, input);
    const Run named = run(command, args + QStringList{"--pays", name}, input);
    QCOMPARE(named.err, QString());
    QCOMPARE(named.status, 0);
    // The list is joined to the option with an equals sign while the name follows as a separate
    // word, so both ways of giving a value are used.
    const Run listed =
        run(command, list.isEmpty() ? args : args + QStringList{"--pays=" + list}, input);
    QCOMPARE(listed.status, 0);
    QCOMPARE(named.out, listed.out);
}

// T K A of spades with a pair of Sevens: at 9/6 the three to the royal flush is worth more
// than the pair, at the game's own table less.
void TestAnalysisCommands::namedPaysChangeTheBestHold()
{
    const QStringList hand = {"jacks", "Ts", "Ks", "7d", "7c", "As", "--cards", "short"};
    const QStringList ninesix = lines(run(runHold, hand + QStringList{"--pays", "9/6"}).out);
    // The return pins the order and the size of the gap: 1.336725 for the three to the royal
    // against 0.823682 for the pair. The default run below must put the pair first, so the hold
    // really follows the paytable chosen.
    QVERIFY2(ninesix[0].startsWith("Ts Ks As\t1.336725\t"), qPrintable(ninesix[0]));
    QVERIFY2(ninesix[1].startsWith("7d 7c\t0.823682\t"), qPrintable(ninesix[1]));
    const QStringList own = lines(run(runHold, hand).out);
    QVERIFY2(own[0].startsWith("7d 7c\t"), qPrintable(own[0]));
}

void TestAnalysisCommands::unknownPaytableNamesTheGamesPaytables_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("name");
    QTest::newRow("jacks, a name close to one") << "jacks"
                                                << "9/7";
    QTest::newRow("deuces, a name of jacks") << "deuces"
                                             << "9/6";
    QTest::newRow("joker, which has only its own") << "joker"
                                                   << "full-pay";
    // A single number without a comma is taken as a name, not as a list that is too short, so the
    // message is the one for an unknown paytable.
    QTest::newRow("a name that is one number") << "treasure"
                                               << "800";
    QTest::newRow("double double bonus, a name of double bonus") << "double-double-bonus"
                                                                 << "10/7";
}

// The refusal names the game's paytables, its own first, and how many multipliers a list
// takes; it quotes what was given.
void TestAnalysisCommands::unknownPaytableNamesTheGamesPaytables()
{
    QFETCH(QString, game);
    QFETCH(QString, name);
    const Run result = run(runRtp, {game, "--pays", name});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    const QString names = PaytableLibrary::names(game).join(", ");
    QVERIFY(names.startsWith("own"));
    // The three texts go in with one call of arg, so a percent sign inside one of them is not
    // taken as a place to fill. The second call fills %4 with the highest code, which is also the
    // number of multipliers, as codes count from 1.
    QCOMPARE(result.err, QString("rtp: --pays: %1 has no paytable \"%2\"; its names are %3 (or "
                                 "give %4 multipliers, comma-separated)\n")
                             .arg(game, name, names)
                             .arg(gameByCommandName(game)->highestCode));
}

// One line per entry after the heading, each game's own table first: the name, the game,
// the pays as --pays takes them and the return that rtp prints for the name.
void TestAnalysisCommands::paytablesListsTheLibrary()
{
    const Run all = run(runPaytables, {});
    QCOMPARE(all.err, QString());
    QCOMPARE(all.status, 0);
    const QStringList rows = lines(all.out);
    // One row more than the entries, for the heading.
    QCOMPARE(rows.size(), qsizetype(PaytableLibrary::entries().size()) + 1);
    QCOMPARE(rows[0].split(' ', Qt::SkipEmptyParts),
             (QStringList{"name", "game", "pays", "return"}));
    QString previousGame;
    for (const QString& row : rows.mid(1)) {
        const QStringList fields = row.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(fields.size(), 4);
        const PaytableEntry* entry = PaytableLibrary::find(fields[1], fields[0]);
        QVERIFY2(entry, qPrintable(row));
        QCOMPARE(fields[2], entry->paysText());
        // The entries of a game stand together and its own table leads them, so own must appear
        // exactly where the game changes. previousGame starts empty, which makes the first row
        // count as a change.
        QCOMPARE(fields[0] == "own", fields[1] != previousGame);
        previousGame = fields[1];
        const QString rtp = lines(run(runRtp, {fields[1], "--pays", fields[0]}).out).first();
        // The blanks on both sides make the figure match as a whole, and not as part of a longer
        // number.
        QVERIFY2(rtp.contains("return to player " + fields[3] + " "), qPrintable(row));
        QCOMPARE(row.size(), rows[0].size()); // the columns line up
    }
    const Run jacks = run(runPaytables, {"jacks"});
    QCOMPARE(jacks.status, 0);
    const QStringList jacksRows = lines(jacks.out);
    QCOMPARE(jacksRows.size(), qsizetype(PaytableLibrary::ofGame(u"jacks").size()) + 1);
    for (const QString& row : jacksRows.mid(1))
        QCOMPARE(row.section(' ', 0, 0, QString::SectionSkipEmpty) == "own", row == jacksRows[1]);
    QVERIFY(jacksRows[1].contains(" 96.6104%"));
}

// --json: an array of objects with exactly the keys name, game, pays and returnToPlayer,
// the last the very number of rtp --json.
void TestAnalysisCommands::paytablesJsonCarriesTheExactReturns()
{
    const Run result = run(runPaytables, {"deuces", "--json"});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out.count('\n'), 1);
    // The output is an array and jsonOf takes objects only, so it is parsed directly here.
    const QJsonArray array = QJsonDocument::fromJson(result.out.toUtf8()).array();
    QCOMPARE(array.size(), qsizetype(PaytableLibrary::ofGame(u"deuces").size()));
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        // keys returns the names in sorted order, so this list is sorted too and says nothing
        // about the order in the output. Any key added to the JSON makes it fail.
        QCOMPARE(object.keys(), (QStringList{"game", "name", "pays", "returnToPlayer"}));
        QCOMPARE(object["game"].toString(), QString("deuces"));
        const PaytableEntry* entry = PaytableLibrary::find(u"deuces", object["name"].toString());
        QVERIFY(entry);
        QJsonArray pays;
        for (int pay : entry->pays)
            pays.append(pay);
        QCOMPARE(object["pays"].toArray(), pays);
        const QJsonObject rtp =
            jsonOf(run(runRtp, {"deuces", "--json", "--pays", entry->name}).out.trimmed());
        QCOMPARE(object["returnToPlayer"].toDouble(), rtp["returnToPlayer"].toDouble());
    }
}

// The phrases are those a user needs to read the output: how ties between holds are broken, what T
// means and how to feed a batch. Whoever rewords the help has to change them here as well.
void TestAnalysisCommands::helpExplainsTheOutput()
{
    const Run hold = run(runHold, {"--help"});
    QCOMPARE(hold.status, 0);
    QVERIFY(hold.out.contains("Double Up is a fair double-or-nothing"));
    QVERIFY(hold.out.contains("the lower variance first"));
    QVERIFY(hold.out.contains("more cards held first"));
    QVERIFY(hold.out.contains("hold GAME -"));
    QVERIFY(hold.out.contains("T:PROBABILITY"));
    // Help is also given when a game stands before the option, and the exit status is still 0.
    const Run rtp = run(runRtp, {"jacks", "--help"});
    QCOMPARE(rtp.status, 0);
    QVERIFY(rtp.out.contains("--pays LIST"));
    QVERIFY(rtp.out.contains("lower variance"));
    QVERIFY(rtp.out.contains("--play N"));
    QVERIFY(rtp.out.contains("roundVariancePerBet"));
    const Run risk = run(runRisk, {"--help"});
    QCOMPARE(risk.status, 0);
    QVERIFY(risk.out.contains("--bankroll B"));
    QVERIFY(risk.out.contains("--play N"));
}

// Every command that takes --pays names every paytable of the library in its help, and
// paytables gives each one's title.
void TestAnalysisCommands::helpNamesEveryPaytable()
{
    // The casts give the list one element type, since the functions would otherwise not be deduced
    // as Command. A new command that takes --pays has to be added to this list to be checked.
    for (const Command command : {Command(runHold), Command(runRtp), Command(runRisk),
                                  Command(runStrategy), Command(runPaytables)}) {
        const Run help = run(command, {"--help"});
        QCOMPARE(help.status, 0);
        for (const PaytableEntry& entry : PaytableLibrary::entries()) {
            // The name must stand between blanks, commas or the ends of a line, so that 9/6 is not
            // found inside a longer name such as 19/6. The multiline option makes ^ and $ match at
            // each line and not just at the ends of the help.
            const QRegularExpression word("(^|[ ,])" + QRegularExpression::escape(entry.name) +
                                              "([ ,]|$)",
                                          QRegularExpression::MultilineOption);
            QVERIFY2(help.out.contains(word), qPrintable(entry.name + ":\n" + help.out));
            // A title is asked for only from paytables and only for entries other than a game's
            // own table.
            if (command == Command(runPaytables) && !entry.isOwn())
                QVERIFY2(help.out.contains(entry.title()), qPrintable(entry.title()));
        }
    }
}

// Builds a main without a GUI application, so the tests run where there is no display. The class
// is declared in a .cpp file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(TestAnalysisCommands)
#include "test_analysiscommands.moc"
