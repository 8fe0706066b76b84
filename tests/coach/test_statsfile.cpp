// vpstats.json: the lifetime figures round-trip, a damaged or foreign file is kept as
// vpstats.json.bad with one line on standard error, and a failing write is told once.
#include "coach/judgedhand.h"
#include "coach/lifetimestats.h"
#include "coach/statsfile.h"
#include "support/filecontent.h"
#include "support/nonfile.h"
#include "support/permissionschecked.h"
#include "support/tinyfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

// Every figure is derived from the count, so sets for different counts differ: 12 hands give 4
// mistakes, 84 cents of cost and 1441 cents paid. The 1.0 / 3 and the 1e-12 give the doubles long
// fractions, which a writer that rounded to a few digits would lose. The wagers and pays are
// multiplied in 64 bits because 125 * 123456789, from the full-disk test, is past a 32-bit int.
CoachFigures someFigures(int hands)
{
    CoachFigures figures;
    figures.hands = hands;
    figures.mistakes = hands / 3;
    figures.costBets = 0.1 * hands + 1.0 / 3;
    figures.cost = Money::fromCents(7 * hands);
    figures.playedBets = 0.95 * hands;
    figures.bestBets = 0.97 * hands + 1e-12;
    figures.wagered = Money::fromCents(std::int64_t{125} * hands);
    figures.paid = Money::fromCents(std::int64_t{120} * hands + 1);
    return figures;
}

// The smallest file the reader accepts, with neither wagers nor other hands. The tests below make
// their variants by replacing exact pieces of this text, so its spacing matters: a replacement
// that finds nothing leaves a valid file, and the row then tests something else. Each variant
// starts from a QByteArray copy, since replace() changes its object in place.
const QByteArray kValid = R"({"format": "Vandrel Poker coach figures", "version": 1, "games": {
    "jacks": {"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
              "playedBets": 3.5, "bestBets": 3.75}}})";

} // namespace

// Each test puts some content, or something that is no file, under the name vpstats.json in a
// folder of its own, then goes through StatsFile for reading and writing or through LifetimeStats
// for counting on top of it. The result is checked in the returned figures, in the bytes left on
// disk, and in what is told on standard error and in the notice. StatsFile::parse judges a text
// alone, while read() also acts on the file, so the tests use parse where the file must not be
// touched by the check.
class TestStatsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. The new folder becomes the
    // current one, so the bare name vpstats.json refers to a file no other row has touched.
    void init()
    {
        m_folder.emplace();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    // Steps out of the folder before the reset deletes it, so the process does not stay in a
    // directory that is gone. Qt Test calls this after a failed or skipped test too.
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    // What is written is read back exactly, doubles to the last bit.
    void roundTrip()
    {
        // Beside a game's own table, another schedule of it under the game and its pays.
        const StatsFile::Figures figures = {{"jacks", someFigures(12)},
                                            {"jacks@800,50,25,9,6,4,3,2,1", someFigures(3)},
                                            {"deuces@800,200,25,15,9,5,3,2,2,1.5", someFigures(7)},
                                            {"treasure", someFigures(1000001)}};
        // The write and the read use separate StatsFile objects, so the figures can only come back
        // by way of the disk.
        QVERIFY(StatsFile().write(figures));
        // The maps are compared as a whole: given two doubles, QCOMPARE would compare them fuzzily
        // and let a small loss through.
        QCOMPARE(StatsFile().read(), figures);
        const std::optional<StatsFile::Figures> parsed = StatsFile::parse(kValid);
        QVERIFY(parsed);
        QVERIFY(parsed->contains("jacks"));
        QCOMPARE(parsed->at("jacks").cost, Money::fromCents(6));
    }

    // No file yet: no figures, no message, nothing kept aside.
    void missingFileStartsAfresh()
    {
        QVERIFY(StatsFile().read().empty());
        QVERIFY(!QFile::exists("vpstats.json.bad"));
    }

    // Most rows change one thing in kValid, so that this one thing is the reason for the refusal.
    // All of them must be refused whole, unlike the rows of gameOutOfRangeIsResetAlone, where one
    // game is dropped and the rest kept.
    void damagedOrForeignFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Blanks after the last brace are still valid JSON, so nothing but the size, past the
        // limit by the length of kValid, can refuse this content.
        QByteArray padded = kValid;
        padded.append(StatsFile::kReadLimit, ' ');

        QTest::newRow("not JSON") << QByteArray("hands=4\n");
        // The three bytes cut are the closing braces: every figure is present, but the JSON never
        // ends.
        QTest::newRow("cut short") << kValid.left(kValid.size() - 3);
        QTest::newRow("empty") << QByteArray();
        // The length is given because the content starts with a zero byte; without it the
        // QByteArray would end there and repeat the empty row.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
        QTest::newRow("an array") << QByteArray("[1, 2, 3]");
        QTest::newRow("another program's JSON") << QByteArray(R"({"window": {"width": 3}})");
        QTest::newRow("a later version")
            << QByteArray(kValid).replace("\"version\": 1", "\"version\": 2");
        QTest::newRow("a game the program does not have")
            << QByteArray(kValid).replace("jacks", "bingo");
        QTest::newRow("a schedule short of pays")
            << QByteArray(kValid).replace("\"jacks\"", "\"jacks@800,50,25\"");
        // The same pays as in roundTrip but for one blank after the first comma. A key has to be
        // spelled as the writer spells it, or one schedule could stand under two keys.
        QTest::newRow("a schedule written another way")
            << QByteArray(kValid).replace("\"jacks\"", "\"jacks@800, 50,25,9,6,4,3,2,1\"");
        // The game's own table is filed under the plain name "jacks", so its pays spelled out
        // would be a second key for the same figures.
        QTest::newRow("the game's own table as a schedule")
            << QByteArray(kValid).replace("\"jacks\"", "\"jacks@250,100,25,8,5,4,3,2,1\"");
        // 5 mistakes in 4 hands: each number is sound by itself, and the two together are not.
        QTest::newRow("more mistakes than hands")
            << QByteArray(kValid).replace("\"mistakes\": 1", "\"mistakes\": 5");
        QTest::newRow("a negative cost") << QByteArray(kValid).replace("0.25", "-0.25");
        QTest::newRow("half a hand")
            << QByteArray(kValid).replace("\"hands\": 4", "\"hands\": 4.5");
        QTest::newRow("a count given as text")
            << QByteArray(kValid).replace("\"hands\": 4", "\"hands\": \"4\"");
        // The comma goes with the figure, so the text stays well-formed JSON and the missing key
        // is what refuses it.
        QTest::newRow("a figure missing") << QByteArray(kValid).replace("\"costCents\": 6,", "");
        QTest::newRow("a figure too many")
            << QByteArray(kValid).replace("\"costCents\": 6,", "\"costCents\": 6, \"x\": 1,");
        QTest::newRow("larger than the bound") << padded;
        // The two wager figures make this a file of the newer shape, in which other hands may
        // stand. The last two rows build on it so that the value of otherHands is refused, and not
        // its presence as in the row just below.
        const QByteArray withWagers = QByteArray(kValid).replace(
            "\"bestBets\": 3.75", "\"bestBets\": 3.75, \"wageredCents\": 400, \"paidCents\": 380");
        QTest::newRow("other hands beside the figures of before the wagers")
            << QByteArray(kValid).replace("\"hands\": 4", "\"hands\": 4, \"otherHands\": 8");
        QTest::newRow("negative other hands")
            << QByteArray(withWagers).replace("\"hands\": 4", "\"hands\": 4, \"otherHands\": -8");
        QTest::newRow("part of another hand")
            << QByteArray(withWagers).replace("\"hands\": 4", "\"hands\": 4, \"otherHands\": 0.5");
    }
    // Checks the whole course of a refused file: it is moved aside over an older copy, told on
    // standard error and in the notice, and followed by a new file that reads back.
    void damagedOrForeignFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        putContent("vpstats.json", content);
        // An older copy is already there, so the move must replace it; a plain rename that stops
        // at an existing name would fail here.
        putContent("vpstats.json.bad", "an older damaged file");

        // Announced before the read that causes it: Qt Test swallows the one matching message, and
        // fails the test if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "vpstats.json is damaged or not the coach's: kept as "
                                           "vpstats.json.bad, the lifetime figures start afresh.");
        StatsFile file;
        QVERIFY(file.read().empty());
        QVERIFY(!QFile::exists("vpstats.json"));
        QCOMPARE(contentOf("vpstats.json.bad"), content);
        QCOMPARE(file.notice(),
                 "The coach's lifetime figures in vpstats.json could not be read (it is damaged "
                 "or not the coach's).\n\nThe file is kept as vpstats.json.bad, and the figures "
                 "start afresh.");

        // The figures start afresh, and the next write makes a good file again.
        LifetimeStats stats;
        JudgedHand hand;
        // Played and best are equal, so the hand is counted at no cost.
        hand.playedBets = hand.bestBets = 1.5;
        stats.add("deuces", hand);
        QVERIFY(stats.save());
        // One game, deuces: nothing of the damaged content came back with it.
        QCOMPARE(StatsFile().read().size(), 1u);
        // Writing and reading a good file leaves the copy as it was.
        QCOMPARE(contentOf("vpstats.json.bad"), content);
    }

    // Counts and sums at the top of what the reader takes stay there as hands are added,
    // so the file written reads back; 2^53 plus a few became a number it refused.
    void figuresStopAtTheLargestValueRead_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<std::int64_t>("hands");
        QTest::addColumn<std::int64_t>("mistakes");
        QTest::addColumn<std::int64_t>("costCents");
        // Up to 2^53 a double holds every whole number exactly, and above it no longer does.
        const std::int64_t top = CoachFigures::kLargestCount; // 2^53
        const QByteArray topText = QByteArray::number(top);
        // Three mistakes of 0.25 bets at $5 each are added to each.
        QTest::newRow("costCents")
            << QByteArray(kValid).replace("\"costCents\": 6", "\"costCents\": " + topText)
            << std::int64_t{7} << std::int64_t{4} << top;
        // The three mistakes cost 0.25 * $5 = 125 cents each, so the cost goes from 6 to 6 + 375 =
        // 381 cents, while the hands stay at the top instead of growing by 3. In the row before,
        // the hands go from 4 to 7, the mistakes from 1 to 4, and the cost stays.
        QTest::newRow("hands") << QByteArray(kValid).replace("\"hands\": 4",
                                                             "\"hands\": " + topText)
                               << top << std::int64_t{4} << std::int64_t{381};
        // Both counts start equal at the top and must stop together: mistakes that went on past
        // the hands would make the file one the reader refuses.
        QTest::newRow("hands and mistakes")
            << QByteArray(kValid)
                   .replace("\"hands\": 4", "\"hands\": " + topText)
                   .replace("\"mistakes\": 1", "\"mistakes\": " + topText)
            << top << top << std::int64_t{381};
    }
    void figuresStopAtTheLargestValueRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(std::int64_t, hands);
        QFETCH(std::int64_t, mistakes);
        QFETCH(std::int64_t, costCents);
        putContent("vpstats.json", stored);
        // The starting file is itself accepted, so the bound includes its top value and the stop
        // is tested from there.
        QVERIFY(StatsFile::parse(stored));

        LifetimeStats stats;
        JudgedHand mistake;
        mistake.verdict = Verdict::Mistake;
        mistake.playedBets = 0.5;
        mistake.bestBets = 0.75;
        mistake.bet = Money::dollars(5);
        for (int hand = 0; hand < 3; ++hand)
            stats.add("jacks", mistake);
        QVERIFY(stats.save());

        // Parsed from the bytes first, since a read() of a file it refused would move it aside and
        // return no figures, hiding what was written.
        const std::optional<StatsFile::Figures> read = StatsFile::parse(contentOf("vpstats.json"));
        QVERIFY(read);
        QCOMPARE(read->at("jacks").hands, hands);
        QCOMPARE(read->at("jacks").mistakes, mistakes);
        QCOMPARE(read->at("jacks").cost.cents(), costCents);
        QCOMPARE(StatsFile().read(), *read);
        QVERIFY(!QFile::exists("vpstats.json.bad"));
    }

    // A game whose figures are beyond what the reader takes (an earlier writer's) is reset
    // alone: the whole file is kept as vpstats.json.bad first, and the other games'
    // figures stay, written back at once.
    void gameOutOfRangeIsResetAlone_data()
    {
        QTest::addColumn<QByteArray>("jacks");
        QTest::addColumn<QString>("reset");
        const QByteArray entry = R"({"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
                                     "playedBets": 3.5, "bestBets": 3.75})";
        QTest::newRow("cost past 2^53 cents")
            << QByteArray(entry).replace("\"costCents\": 6", "\"costCents\": 9007199254741028")
            << "jacks";
        // 2^53 + 2, the next number a double can hold after 2^53; 2^53 + 1 would be rounded to
        // 2^53 and pass as in range.
        QTest::newRow("hands past 2^53")
            << QByteArray(entry).replace("\"hands\": 4", "\"hands\": 9007199254740994") << "jacks";
        // The hands are raised along with the mistakes, since more mistakes than hands is damage
        // that refuses the whole file instead of one game.
        QTest::newRow("mistakes past 2^53, and hands")
            << QByteArray(entry)
                   .replace("\"hands\": 4", "\"hands\": 1e17")
                   .replace("\"mistakes\": 1", "\"mistakes\": 1e17")
            << "jacks";
    }
    // The joker entry is sound and stands beside the bad one, to show that the reset stops at the
    // game it names.
    void gameOutOfRangeIsResetAlone()
    {
        QFETCH(QByteArray, jacks);
        QFETCH(QString, reset);
        const QByteArray joker = R"({"hands": 9, "mistakes": 2, "costBets": 0.5, "costCents": 50,
                                     "playedBets": 8.5, "bestBets": 8.75})";
        const QByteArray stored = R"({"format": "Vandrel Poker coach figures", "version": 1,
            "games": {"jacks": )" +
                                  jacks + R"(, "joker": )" + joker + "}}";
        putContent("vpstats.json", stored);
        putContent("vpstats.json.bad", "an older damaged file");

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("vpstats.json holds figures out of range "
                                                       "for %1: kept as vpstats.json.bad, the "
                                                       "figures of %1 start afresh and the other "
                                                       "games' stay.")
                                            .arg(reset)));
        // This one call keeps the copy, drops the game and writes the others back; the checks
        // below look at the disk without any write() of their own.
        const StatsFile::Figures read = StatsFile().read();
        QCOMPARE(read.count("jacks"), 0u);
        QCOMPARE(read.count("joker"), 1u);
        QCOMPARE(read.at("joker").hands, 9);
        QCOMPARE(read.at("joker").cost, Money::fromCents(50));
        QCOMPARE(contentOf("vpstats.json.bad"), stored);
        // The file already holds the reduced figures, so the next run finds nothing to reset and
        // does not replace the copy.
        QCOMPARE(StatsFile::parse(contentOf("vpstats.json")), std::optional(read));
        // parse() is all or nothing: a single game out of range refuses the text. Saving the other
        // games is the work of read().
        QVERIFY(!StatsFile::parse(stored)); // not what the writer writes
    }

    // Read when first asked for, added to per hand, cleared per game.
    void lifetimeFiguresPerGame()
    {
        // Constructed before the file exists, so a constructor that read it would find no figures
        // and the 4 hands below would fail.
        LifetimeStats stats;
        putContent("vpstats.json", kValid); // after the construction: nothing was read yet
        QCOMPARE(stats.of("jacks").hands, 4);

        JudgedHand mistake;
        mistake.verdict = Verdict::Mistake;
        mistake.playedBets = 0.5;
        mistake.bestBets = 0.75;
        mistake.bet = Money::dollars(1);
        stats.add("jacks", mistake);
        stats.add("joker", mistake);
        QVERIFY(stats.save());

        const StatsFile::Figures stored = StatsFile().read();
        QCOMPARE(stored.at("jacks").hands, 5);
        QCOMPARE(stored.at("jacks").mistakes, 2);
        QCOMPARE(stored.at("jacks").costBets, 0.5);
        // The 6 cents stored and 0.25 bets at $1, 25 cents, make 31. The sums in bets are binary
        // fractions (0.25 + 0.25, 3.75 + 0.75), so they come out exact.
        QCOMPARE(stored.at("jacks").cost, Money::fromCents(31));
        QCOMPARE(stored.at("jacks").bestBets, 4.5);
        QCOMPARE(stored.at("joker").hands, 1);

        stats.clear("jacks");
        QVERIFY(stats.save());
        // Clearing takes the game's key out of the file; it does not leave an entry of zeros.
        QCOMPARE(StatsFile().read().count("jacks"), 0u);
        QCOMPARE(stats.of("joker").hands, 1);
    }

    // The wagers and pays are kept for the actual return, saturating like the rest; a file
    // written before they were kept reads as having none.
    void wagersKeptBesideAnOlderFile()
    {
        putContent("vpstats.json", kValid);
        LifetimeStats stats;
        QCOMPARE(stats.of("jacks").hands, 4);
        QCOMPARE(stats.of("jacks").wagered, Money());
        // With nothing wagered the return is 0, not a division by zero.
        QCOMPARE(stats.of("jacks").actualReturn(), 0.0);
        stats.addPlay("jacks", Money::dollars(5), Money::dollars(125));
        stats.addPlay("jacks", Money::dollars(5), Money());
        stats.addPlay("jacks", Money(), Money::dollars(20)); // a bonus after the hand
        stats.addPlay("treasure", Money::fromCents(Money::kMaxCents), Money());
        // One dollar on top of the largest sum leaves the sum where it is; a sum beyond it would
        // be out of the reader's range.
        stats.addPlay("treasure", Money::dollars(1), Money());
        QVERIFY(stats.save());

        const StatsFile::Figures read = StatsFile().read();
        // addPlay adds money and counts no hand, so the 4 hands stored are still 4.
        QCOMPARE(read.at("jacks").hands, 4);
        QCOMPARE(read.at("jacks").wagered, Money::dollars(10));
        QCOMPARE(read.at("jacks").paid, Money::dollars(145));
        // $125 and the $20 bonus over two wagers of $5: 145 / 10 = 14.5. The bonus comes with no
        // wager and so raises the pays alone.
        QCOMPARE(read.at("jacks").actualReturn(), 14.5);
        QCOMPARE(read.at("treasure").wagered, Money::fromCents(Money::kMaxCents));
        QVERIFY(contentOf("vpstats.json").contains("\"wageredCents\": 1000"));
    }

    // The hands that rounds of several hands dealt beside the table's are kept beside the
    // figures, under a key of their own written only once there are some: a player of one
    // hand a round keeps the file as it was written before.
    void otherHandsKeptBesideTheFigures()
    {
        LifetimeStats stats;
        JudgedHand mistake;
        mistake.verdict = Verdict::Mistake;
        mistake.playedBets = 0.5;
        mistake.bestBets = 0.75;
        mistake.bet = Money::dollars(1);
        stats.add("jacks", mistake);
        QVERIFY(stats.save());
        // Looks at the JSON itself, because the figures read back could not tell a missing key
        // from one written as 0. QJsonObject gives its keys in sorted order, which the list below
        // follows.
        const auto keysOf = [] {
            const QJsonObject games = QJsonDocument::fromJson(contentOf("vpstats.json"))
                                          .object()
                                          .value("games")
                                          .toObject();
            return games.value("jacks").toObject().keys();
        };
        QCOMPARE(keysOf(), (QStringList{"bestBets", "costBets", "costCents", "hands", "mistakes",
                                        "paidCents", "playedBets", "wageredCents"}));

        // A round of five hands counts as one hand at the table and four others: hands goes from 1
        // to 2, otherHands from 0 to 4, and together they are 6. The cost covers all five, 5 * 25
        // = 125 cents on top of the first 25.
        mistake.hands = 5;
        stats.add("jacks", mistake);
        QVERIFY(stats.save());
        QVERIFY(keysOf().contains("otherHands"));
        const CoachFigures read = StatsFile().read().at("jacks");
        QCOMPARE(read.hands, 2);
        QCOMPARE(read.otherHands, 4);
        QCOMPARE(read.allHands(), 6);
        QCOMPARE(read.cost, Money::fromCents(25 + 125));
        QCOMPARE(read, stats.of("jacks"));
    }

    // A name that holds no file is neither read, nor renamed, nor written through.
    void somethingElseIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
        QTest::newRow("a link to a file of the coach's") << "link"
                                                         << "a symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "a FIFO";
    }
    void somethingElseIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        // The link's target lies outside the test's folder, so a write that followed the link
        // would show there.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target.json");
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir("vpstats.json"));
        } else if (kind == QLatin1String("link")) {
            putContent(target, kValid);
            QVERIFY(QFile::link(target, "vpstats.json"));
        } else {
            // Opening a FIFO that has no writer blocks, so the reader has to find out what the
            // name is before it opens it, or this row would hang.
            QCOMPARE(::mkfifo("vpstats.json", 0644), 0);
        }

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("vpstats.json is %1, not the coach's "
                                                       "figures: it is left alone, and the "
                                                       "figures start afresh.")
                                            .arg(told)));
        StatsFile file;
        QVERIFY(file.read().empty());
        QVERIFY(!QFile::exists("vpstats.json.bad"));
        QCOMPARE(file.notice(),
                 QStringLiteral("The coach's lifetime figures in vpstats.json could not be read "
                                "(it is %1).\n\nThe coach leaves the file untouched and counts "
                                "this run's hands afresh; they are not kept after the game ends.")
                     .arg(told));
        // The object that found something else under the name refuses to write as well; its
        // figures live for the run alone.
        QVERIFY(!file.write({{"jacks", someFigures(3)}}));
        // A write that replaced the name by a rename would have left a regular file in place of
        // the link.
        QVERIFY(QFileInfo("vpstats.json").isSymLink() == (kind == QLatin1String("link")));
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), kValid);
    }

    // A damaged file (or one with a game out of range) whose copy cannot be made, for a
    // folder or a link named vpstats.json.bad, is the only copy of what it holds: it is left
    // as it was and not written in that run, and the player is told.
    void damagedFileWithoutACopyIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("why");
        // Two contents, for the two ways that need a copy first: a file refused whole, and a file
        // with one game to reset. Without the copy neither may go on.
        const QByteArray damaged = kValid.left(kValid.size() - 3);
        const QByteArray outOfRange =
            QByteArray(kValid).replace("\"hands\": 4", "\"hands\": 9007199254740994");
        const QString damage = QStringLiteral("is damaged or not the coach's");
        const QString range = QStringLiteral("holds figures out of range for jacks");
        // The dangling link is a case of its own because QFile::exists follows links and answers
        // false for it, so a test by that call would take the name for free.
        for (const auto& [kind, found] :
             {std::pair{"folder", "a folder"}, std::pair{"link", "a symbolic link"},
              std::pair{"dangling", "a symbolic link"}}) {
            QTest::addRow("damaged, %s named .bad", kind) << damaged << kind << damage << found;
            QTest::addRow("out of range, %s named .bad", kind)
                << outOfRange << kind << range << found;
        }
    }
    // Goes through LifetimeStats, to show that the refusal met while reading also holds for the
    // later save and reaches the player as a notice.
    void damagedFileWithoutACopyIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, bad);
        QFETCH(QString, told);
        QFETCH(QString, why);
        putContent("vpstats.json", content);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target");
        QVERIFY(NonFile::make(bad, "vpstats.json.bad", target));
        // Taken before the read, to compare with afterwards: what holds the .bad name must be the
        // same thing, not one like it made anew.
        const NonFile::Identity before = NonFile::identity("vpstats.json.bad");

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("vpstats.json %1, and could not be kept as "
                                                       "vpstats.json.bad (it is %2): it is left "
                                                       "as it was and not written, and the "
                                                       "lifetime figures start empty for this "
                                                       "run.")
                                            .arg(told, why)));
        // From here on any warning but the one announced above fails the test, so a second telling
        // by save() cannot slip by.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        LifetimeStats stats;
        QCOMPARE(stats.of("jacks").hands, 0);
        JudgedHand hand;
        hand.playedBets = hand.bestBets = 1.5;
        stats.add("jacks", hand);
        // The drill's figures are changed too, so the save has both kinds to keep and must still
        // refuse.
        stats.drill("jacks").hands = 3;
        QVERIFY(!stats.save()); // refused, and not told again
        QCOMPARE(stats.takeNotice(),
                 QStringLiteral("The coach's lifetime figures in vpstats.json could not be read "
                                "(it %1, and could not be kept as vpstats.json.bad: it is %2).\n\n"
                                "The coach leaves the file untouched and counts this run's hands "
                                "afresh; they are not kept after the game ends.")
                     .arg(told, why));
        QCOMPARE(contentOf("vpstats.json"), content);
        QCOMPARE(NonFile::identity("vpstats.json.bad"), before);
        if (bad == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray(NonFile::kTargetContent));
    }

    // A file that cannot be read is no damaged one: it stays where it is, as it was, the
    // figures start empty, nothing is written over it, and the player is told once why.
    void unreadableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("no permission") << "vpstats.json"
                                       << "Permission denied";
        // A regular file whose read fails, for want of a disk that fails on demand.
        QTest::newRow("an I/O error") << "/proc/self/mem"
                                      << "Input/output error";
    }
    void unreadableFileIsLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        // One row uses a file the test makes and may change; the other names a file of the system,
        // whose permissions and content are left alone.
        const bool own = name == QLatin1String("vpstats.json");
        if (own) {
            putContent(name, kValid);
            // Empty permissions take away reading even from the owner.
            QVERIFY(QFile::setPermissions(name, {}));
        }
        // Taken after the permissions were changed, so that the comparison at the end covers them
        // as the reader found them.
        const NonFile::Identity before = NonFile::identity(name);
        // Root may read a file whatever its permissions, so they must first be made to count;
        // where that cannot be done the test is skipped, as the read would succeed.
        PermissionsChecked checked;
        if (!checked.active())
            QSKIP("File permissions cannot be made to apply to root here.");

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Could not read %1 (%2): it is left as it "
                                                       "was and not written, and the lifetime "
                                                       "figures start empty for this run.")
                                            .arg(name, why)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // The braces are needed: with parentheses, StatsFile(name) would be read as a parameter
        // called name, and the line would declare a function.
        LifetimeStats stats{StatsFile(name)};
        QCOMPARE(stats.of("jacks").hands, 0);
        JudgedHand hand;
        hand.playedBets = hand.bestBets = 1.5;
        stats.add("jacks", hand);
        QVERIFY(!stats.save()); // refused, and not told again
        QVERIFY(!stats.save());
        QCOMPARE(stats.takeNotice(),
                 QStringLiteral("The coach's lifetime figures in %1 could not be read (%2).\n\n"
                                "The coach leaves the file untouched and counts this run's hands "
                                "afresh; they are not kept after the game ends.")
                     .arg(name, why));
        // Taking the notice empties it, so the player is not shown it twice.
        QCOMPARE(stats.takeNotice(), QString());

        QCOMPARE(NonFile::identity(name), before);
        if (own) {
            // Neither a .bad copy nor a temporary of a write lies beside the file.
            QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("vpstats.json")});
            // The file has to be readable again before its content can be compared.
            QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(contentOf(name), kValid);
        }
    }

    // A write cut short leaves a temporary beside the file; the next read removes it, and
    // nothing else of that shape.
    void removesTheLeftoverOfAnInterruptedWrite()
    {
        // Both neighbours have a six-character ending like a temporary's, so the name alone cannot
        // decide. The first holds the opening 30 bytes of what the writer writes and goes; the
        // second holds other text and stays.
        putContent("vpstats.json", kValid);
        putContent("vpstats.json.Ab3xYz",
                   StatsFile::serialize({{"jacks", someFigures(5)}}).left(30));
        putContent("vpstats.json.NoTes1", "my own notes");
        QCOMPARE(StatsFile().read().at("jacks").hands, 4);
        QVERIFY(!QFile::exists("vpstats.json.Ab3xYz"));
        QVERIFY(QFile::exists("vpstats.json.NoTes1"));
    }

    // On a full disk the write fails, and the file keeps the figures it had.
    void fullDiskKeepsTheOldFigures()
    {
        TinyFilesystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString name = disk.path() + "/vpstats.json";
        putContent(name, kValid);
        // Filled after the old file is in place, so that the new figures are what finds no room.
        QVERIFY(disk.fill());
        StatsFile file(name);
        // Four games with long numbers take more bytes than the one game of kValid.
        StatsFile::Figures many;
        for (const char* game : {"deuces", "jacks", "joker", "treasure"})
            many[game] = someFigures(123456789);
        QVERIFY(!file.write(many));
        QVERIFY(!file.errorString().isEmpty());
        // The old bytes are whole, so the failed write did not empty or shorten the file before it
        // found the disk full.
        QCOMPARE(contentOf(name), kValid);
    }

    // A folder that cannot be written: the failure is told once, again only after a
    // write has succeeded in between.
    void failingWriteIsToldOnce()
    {
        // The folder does not exist, so every save fails until it is made below.
        LifetimeStats stats(StatsFile("missing/vpstats.json"));
        const char* told = "Could not write missing/vpstats.json (No such file or directory); the "
                           "coach's lifetime figures are kept for this run only.";
        QTest::ignoreMessage(QtWarningMsg, told);
        QVERIFY(!stats.save());
        QVERIFY(!stats.save());
        QVERIFY(QDir().mkdir("missing"));
        // This success is what lets the next failure be told again.
        QVERIFY(stats.save());
        QVERIFY(QDir("missing").removeRecursively());
        // One ignoreMessage stands for one message, so the second telling has to be announced
        // anew; if it did not come, the test would fail.
        QTest::ignoreMessage(QtWarningMsg, told);
        QVERIFY(!stats.save());
    }

private:
    // An optional, because a QTemporaryDir makes its folder when constructed and deletes it when
    // destroyed: init() and cleanup() can so give each test a new one within the single test
    // object.
    std::optional<QTemporaryDir> m_folder;
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStatsFile)
#include "test_statsfile.moc"
