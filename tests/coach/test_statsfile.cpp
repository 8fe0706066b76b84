// vpstats.json: the lifetime figures round-trip, a damaged or foreign file is kept as
// vpstats.json.bad with one line on standard error, and a failing write is told once.
#include "coach/judgedhand.h"
#include "coach/lifetimestats.h"
#include "coach/statsfile.h"
#include "support/filecontent.h"
#include "support/tinyfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

CoachFigures someFigures(int hands)
{
    CoachFigures figures;
    figures.hands = hands;
    figures.mistakes = hands / 3;
    figures.costBets = 0.1 * hands + 1.0 / 3;
    figures.cost = Money::fromCents(7 * hands);
    figures.playedBets = 0.95 * hands;
    figures.bestBets = 0.97 * hands + 1e-12;
    return figures;
}

const QByteArray kValid = R"({"format": "Vandrel Poker coach figures", "version": 1, "games": {
    "jacks": {"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
              "playedBets": 3.5, "bestBets": 3.75}}})";

} // namespace

class TestStatsFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    // What is written is read back exactly, doubles to the last bit.
    void roundTrip()
    {
        const StatsFile::Figures figures = {{"jacks", someFigures(12)},
                                            {"treasure", someFigures(1000001)}};
        QVERIFY(StatsFile().write(figures));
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

    void damagedOrForeignFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray padded = kValid;
        padded.append(StatsFile::kReadLimit, ' ');

        QTest::newRow("not JSON") << QByteArray("hands=4\n");
        QTest::newRow("cut short") << kValid.left(kValid.size() - 3);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
        QTest::newRow("an array") << QByteArray("[1, 2, 3]");
        QTest::newRow("another program's JSON") << QByteArray(R"({"window": {"width": 3}})");
        QTest::newRow("a later version")
            << QByteArray(kValid).replace("\"version\": 1", "\"version\": 2");
        QTest::newRow("a game the program does not have")
            << QByteArray(kValid).replace("jacks", "bingo");
        QTest::newRow("more mistakes than hands")
            << QByteArray(kValid).replace("\"mistakes\": 1", "\"mistakes\": 5");
        QTest::newRow("a negative cost") << QByteArray(kValid).replace("0.25", "-0.25");
        QTest::newRow("half a hand")
            << QByteArray(kValid).replace("\"hands\": 4", "\"hands\": 4.5");
        QTest::newRow("a count given as text")
            << QByteArray(kValid).replace("\"hands\": 4", "\"hands\": \"4\"");
        QTest::newRow("a figure missing") << QByteArray(kValid).replace("\"costCents\": 6,", "");
        QTest::newRow("a figure too many")
            << QByteArray(kValid).replace("\"costCents\": 6,", "\"costCents\": 6, \"x\": 1,");
        QTest::newRow("larger than the bound") << padded;
    }
    void damagedOrForeignFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        putContent("vpstats.json", content);
        putContent("vpstats.json.bad", "an older damaged file");

        QTest::ignoreMessage(QtWarningMsg, "vpstats.json is damaged or not the coach's: kept as "
                                           "vpstats.json.bad, the lifetime figures start afresh.");
        QVERIFY(StatsFile().read().empty());
        QVERIFY(!QFile::exists("vpstats.json"));
        QCOMPARE(contentOf("vpstats.json.bad"), content);

        // The figures start afresh, and the next write makes a good file again.
        LifetimeStats stats;
        JudgedHand hand;
        hand.playedBets = hand.bestBets = 1.5;
        stats.add("deuces", hand);
        QVERIFY(stats.save());
        QCOMPARE(StatsFile().read().size(), 1u);
        QCOMPARE(contentOf("vpstats.json.bad"), content);
    }

    // Read when first asked for, added to per hand, cleared per game.
    void lifetimeFiguresPerGame()
    {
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
        QCOMPARE(stored.at("jacks").cost, Money::fromCents(31));
        QCOMPARE(stored.at("jacks").bestBets, 4.5);
        QCOMPARE(stored.at("joker").hands, 1);

        stats.clear("jacks");
        QVERIFY(stats.save());
        QCOMPARE(StatsFile().read().count("jacks"), 0u);
        QCOMPARE(stats.of("joker").hands, 1);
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
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target.json");
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir("vpstats.json"));
        } else if (kind == QLatin1String("link")) {
            putContent(target, kValid);
            QVERIFY(QFile::link(target, "vpstats.json"));
        } else {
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
        QVERIFY(!file.write({{"jacks", someFigures(3)}}));
        QVERIFY(QFileInfo("vpstats.json").isSymLink() == (kind == QLatin1String("link")));
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), kValid);
    }

    // A write cut short leaves a temporary beside the file; the next read removes it, and
    // nothing else of that shape.
    void removesTheLeftoverOfAnInterruptedWrite()
    {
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
        QVERIFY(disk.fill());
        StatsFile file(name);
        StatsFile::Figures many;
        for (const char* game : {"deuces", "jacks", "joker", "treasure"})
            many[game] = someFigures(123456789);
        QVERIFY(!file.write(many));
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(contentOf(name), kValid);
    }

    // A folder that cannot be written: the failure is told once, again only after a
    // write has succeeded in between.
    void failingWriteIsToldOnce()
    {
        LifetimeStats stats(StatsFile("missing/vpstats.json"));
        const char* told = "Could not write missing/vpstats.json (No such file or directory); the "
                           "coach's lifetime figures are kept for this run only.";
        QTest::ignoreMessage(QtWarningMsg, told);
        QVERIFY(!stats.save());
        QVERIFY(!stats.save());
        QVERIFY(QDir().mkdir("missing"));
        QVERIFY(stats.save());
        QVERIFY(QDir("missing").removeRecursively());
        QTest::ignoreMessage(QtWarningMsg, told);
        QVERIFY(!stats.save());
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestStatsFile)
#include "test_statsfile.moc"
