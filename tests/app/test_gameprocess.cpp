// The real program, started in a temporary game folder under the offscreen platform and
// ended by a signal: what it does with vpdata.dat on a full disk, with a link, FIFO or
// other thing of that name, on each termination signal, and beside a second copy; and
// the first hand it deals.
#include "support/filecontent.h"
#include "support/nonfile.h"
#include "support/tinyfilesystem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Generous: the sanitizer tree runs the program several times slower.
constexpr int kPatienceMs = 60000;
// A strategy card generated in the background: the intermediate tier's search takes more
// than a minute in the sanitizer tree on a busy machine.
constexpr int kCardPatienceMs = 200000;
// The user that a run as root is made by, to whom file permissions apply.
constexpr uid_t kNobody = 65534;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

// The lines of `errors` about the data file; the platform may add its own.
QList<QByteArray> dataFileLines(const QByteArray& errors)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : errors.split('\n')) {
        if (line.contains("vpdata"))
            lines.append(line);
    }
    return lines;
}

bool waitFor(const std::function<bool()>& condition, int patienceMs = kPatienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// One run of vandpoker in a game folder.
class GameRun
{
public:
    // `command`: what starts the program, if not the program itself.
    GameRun(const QString& folder, const QProcessEnvironment& environment,
            const QStringList& command = {QStringLiteral(VP_GAME_PROGRAM)})
    {
        m_process.setWorkingDirectory(folder);
        m_process.setProcessEnvironment(environment);
        m_process.start(command.front(), command.mid(1));
    }
    ~GameRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kPatienceMs);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // From the moment the program catches SIGTERM, a signal ends the run the normal way.
    bool waitUntilCatchingSignals()
    {
        return m_process.waitForStarted(kPatienceMs) && waitFor([this] {
                   if (!running())
                       return true;
                   const QByteArray status =
                       contentOf(QStringLiteral("/proc/%1/status").arg(pid()));
                   const qsizetype at = status.indexOf("SigCgt:");
                   if (at < 0)
                       return false;
                   const QByteArray mask = status.mid(at + 7, status.indexOf('\n', at) - at - 7);
                   return ((mask.trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
               }) &&
               running();
    }
    bool waitUntilHoldingLock(const QString& lockPath)
    {
        return waitFor([&] {
                   return !running() ||
                          contentOf(lockPath).split('\n').value(0) == QByteArray::number(pid());
               }) &&
               running();
    }
    bool waitForError(const QByteArray& text)
    {
        return m_process.waitForStarted(kPatienceMs) &&
               waitFor([&] { return !running() || errors().contains(text); }) &&
               errors().contains(text);
    }
    // The line of standard output that starts with `start`, once it is whole; empty if
    // the run ends or the patience runs out first.
    QByteArray waitForLine(const QByteArray& start, int patienceMs = kPatienceMs)
    {
        const auto line = [&] {
            m_output += m_process.readAllStandardOutput();
            const qsizetype at = m_output.indexOf(start);
            const qsizetype end = at < 0 ? -1 : m_output.indexOf('\n', at);
            return end < 0 ? QByteArray() : m_output.mid(at, end - at);
        };
        if (!m_process.waitForStarted(kPatienceMs))
            return {};
        waitFor([&] { return !running() || !line().isEmpty(); }, patienceMs);
        return line();
    }

    void send(int signalNumber) { ::kill(pid_t(pid()), signalNumber); }
    // Whether it ended of its own accord (not by a signal) with `code`.
    bool endsWith(int code)
    {
        return m_process.waitForFinished(kPatienceMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
    }
    QByteArray errors()
    {
        m_errors += m_process.readAllStandardError();
        return m_errors;
    }

private:
    QProcess m_process;
    QByteArray m_errors;
    QByteArray m_output;
};
} // namespace

class TestGameProcess : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        m_home.emplace();
        QVERIFY(m_folder->isValid() && m_home->isValid());
        QVERIFY(QFile::setPermissions(m_home->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The settings store and the runtime folder of the run, not the user's.
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path());
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
    }
    void cleanup()
    {
        m_tiny.reset();
        m_folder.reset();
        m_home.reset();
    }

    // Each termination signal closes the main menu the normal way: the amount is written
    // (here in its own form, after a comma and notes that the start did not rewrite), the
    // lock is given back and the program ends with status 0.
    void signalEndsTheRunSaved_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP, the terminal gone") << int(SIGHUP);
        QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT);
    }
    void signalEndsTheRunSaved()
    {
        QFETCH(int, signalNumber);
        putContent(dataFile(), "12.5,notes\r\n");
        GameRun game(m_folder->path(), m_environment);
        QVERIFY(game.waitUntilCatchingSignals());
        game.send(signalNumber);
        QVERIFY2(game.endsWith(0), game.errors().constData());
        QCOMPARE(contentOf(dataFile()), QByteArray("12.5\r\n"));
        QCOMPARE(entriesOf(m_folder->path()), QStringList{QStringLiteral("vpdata.dat")});
        QVERIFY(dataFileLines(game.errors()).isEmpty());
    }

    // On a full disk the exit write fails, says so, and leaves the file as it was; a
    // missing file is not made an empty one.
    void fullDiskKeepsTheAmount_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no vpdata.dat
        QTest::newRow("the amount stays") << QByteArray("125.5,x\r\n");
        QTest::newRow("no file stays no file") << QByteArray();
    }
    void fullDiskKeepsTheAmount()
    {
        QFETCH(QByteArray, content);
        m_tiny.emplace();
        if (!m_tiny->isMounted())
            QSKIP(qPrintable(m_tiny->whyNot()));
        const QString path = m_tiny->path() + QStringLiteral("/vpdata.dat");
        if (!content.isNull())
            putContent(path, content);
        QVERIFY(m_tiny->fill());

        GameRun game(m_tiny->path(), m_environment);
        QVERIFY(game.waitUntilCatchingSignals());
        game.send(SIGTERM);
        QVERIFY2(game.endsWith(0), game.errors().constData());
        QCOMPARE(QFileInfo::exists(path), !content.isNull());
        QCOMPARE(contentOf(path), content);
        const QList<QByteArray> told = dataFileLines(game.errors());
        QVERIFY2(!told.isEmpty(), game.errors().constData());
        for (const QByteArray& line : told)
            QCOMPARE(line, QByteArray("Could not write vpdata.dat (No space left on device); the "
                                      "file is left as it was."));
        QCOMPARE(entriesOf(m_tiny->path()).filter(QStringLiteral("vpdata.dat.")), QStringList());
    }

    // A link, FIFO, folder or device named vpdata.dat is neither read nor written: the run
    // starts, is told once on standard error, ends normally, and leaves it as it was.
    void nameHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("told");

        QTest::newRow("a link to another file") << "link" << QByteArray("a symbolic link");
        QTest::newRow("a dangling link") << "dangling" << QByteArray("a symbolic link");
        QTest::newRow("a FIFO, which blocked the start") << "fifo" << QByteArray("a FIFO");
        QTest::newRow("a folder") << "folder" << QByteArray("a folder");
        QTest::newRow("a device node") << "device" << QByteArray("a device");
    }
    void nameHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, told);

        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        const QByteArray name = QFile::encodeName(dataFile());
        if (kind == QLatin1String("link")) {
            putContent(target, "50\r\n");
            QVERIFY(QFile::link(target, dataFile()));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(target, dataFile()));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(dataFile()));
        } else if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            QSKIP("Making a device node needs root.");
        }
        struct stat before;
        QCOMPARE(::lstat(name.constData(), &before), 0);

        GameRun game(m_folder->path(), m_environment);
        QVERIFY(game.waitUntilCatchingSignals());
        game.send(SIGTERM);
        QVERIFY2(game.endsWith(0), game.errors().constData());

        QCOMPARE(dataFileLines(game.errors()),
                 QList<QByteArray>{"vpdata.dat is " + told +
                                   ", not a data file: it is neither read nor written, and the "
                                   "amount is not kept."});
        struct stat after;
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(entriesOf(m_folder->path()), QStringList{QStringLiteral("vpdata.dat")});
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray("50\r\n"));
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(target));
    }

    // The same for the settings file: a FIFO there blocked the start beyond the reach of
    // SIGTERM, and a link had its target overwritten. Now the run starts on its defaults,
    // says so once, ends normally and leaves the name as it was.
    void settingsNameHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("a link to the player's file") << "link" << QByteArray("a symbolic link");
        QTest::newRow("a FIFO") << "fifo" << QByteArray("a FIFO");
        QTest::newRow("a folder") << "folder" << QByteArray("a folder");
        QTest::newRow("a device node") << "device" << QByteArray("a device");
    }
    void settingsNameHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, told);
        const QString settings = m_home->filePath(QStringLiteral("VandPoker/VandPoker.conf"));
        const QString target = m_home->filePath(QStringLiteral("notes.txt"));
        QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("VandPoker"))));
        if (!NonFile::make(kind, settings, target))
            QSKIP("Making a device node needs root.");
        const NonFile::Identity before = NonFile::identity(settings);

        GameRun game(m_folder->path(), m_environment);
        QVERIFY2(game.waitUntilCatchingSignals(), game.errors().constData());
        game.send(SIGTERM);
        QVERIFY2(game.endsWith(0), game.errors().constData());

        QVERIFY2(game.errors().contains(QFile::encodeName(settings) + " is " + told +
                                        ", not a settings file: it is neither read nor written, "
                                        "and the game runs on its default settings.\n"),
                 game.errors().constData());
        QCOMPARE(game.errors().count("not a settings file"), 1);
        QCOMPARE(NonFile::identity(settings), before);
        QCOMPARE(entriesOf(m_home->filePath(QStringLiteral("VandPoker"))),
                 QStringList{QStringLiteral("VandPoker.conf")});
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray(NonFile::kTargetContent));
        // The data file is kept as ever.
        QCOMPARE(contentOf(dataFile()), QByteArray("0\r\n"));
    }

    // A vpdata.dat of another user that the player may not read (left by a run under sudo
    // with umask 077) is no damaged one: the run starts at 0, says why, and neither moves
    // nor rewrites it. As root, the run is made by nobody, from a copy of the program in a
    // folder of nobody's.
    void unreadableDataFileIsLeftAlone()
    {
        QStringList command{QStringLiteral(VP_GAME_PROGRAM)};
        if (::geteuid() == 0) {
            const QString copy = m_home->filePath(QStringLiteral("vandpoker"));
            QVERIFY(QFile::copy(command.front(), copy));
            for (const QString& path : {m_folder->path(), m_home->path(), copy})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
            command = QStringList{
                QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kNobody),
                QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups"), copy};
        }
        putContent(dataFile(), "1000\r\n");
        QVERIFY(QFile::setPermissions(dataFile(), {}));
        const NonFile::Identity before = NonFile::identity(dataFile());

        GameRun game(m_folder->path(), m_environment, command);
        QVERIFY2(game.waitUntilCatchingSignals(), game.errors().constData());
        game.send(SIGTERM);
        QVERIFY2(game.endsWith(0), game.errors().constData());

        QCOMPARE(dataFileLines(game.errors()),
                 QList<QByteArray>{"Could not read vpdata.dat (Permission denied): it is left as "
                                   "it was and not written, and the amount is not kept."});
        QCOMPARE(NonFile::identity(dataFile()), before);
        QCOMPARE(entriesOf(m_folder->path()), QStringList{QStringLiteral("vpdata.dat")});
        QVERIFY(QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contentOf(dataFile()), QByteArray("1000\r\n"));
    }

    // A second copy started in the same folder says so and ends with status 1, touching
    // nothing; the first plays on and saves at its own exit.
    void secondCopyIsTurnedAway()
    {
        putContent(dataFile(), "5,first\r\n");
        GameRun first(m_folder->path(), m_environment);
        QVERIFY(first.waitUntilCatchingSignals());
        QVERIFY(first.waitUntilHoldingLock(lockFile()));

        // The lock may be one of another computer's copy, which this one cannot see end: the
        // player is told which file to delete when no copy is running.
        GameRun second(m_folder->path(), m_environment);
        const QByteArray told = "The game is already running from this folder (" +
                                QFile::encodeName(m_folder->path()) +
                                "); this copy ends. If no copy is running, on this computer or on "
                                "another one sharing the folder, delete " +
                                QFile::encodeName(lockFile()) + " and start the game again.\n";
        QVERIFY2(second.waitForError(told), second.errors().constData());
        // Its message waits for the player, or for a signal.
        QVERIFY(second.running());
        second.send(SIGTERM);
        QVERIFY2(second.endsWith(1), second.errors().constData());
        QCOMPARE(contentOf(dataFile()), QByteArray("5,first\r\n"));

        QVERIFY(first.running());
        first.send(SIGTERM);
        QVERIFY2(first.endsWith(0), first.errors().constData());
        QCOMPARE(contentOf(dataFile()), QByteArray("5\r\n"));
    }

    // A lock made on another computer of the same host name, sharing the folder, names
    // a process this one cannot look for: the copy is turned away, told which file to
    // delete when no copy is running, and leaves the lock as it was.
    void lockOfAnotherComputerNamesTheLockFile()
    {
        char host[256] = {};
        QCOMPARE(::gethostname(host, sizeof host - 1), 0);
        pid_t gone = 999999;
        while (::kill(gone, 0) == 0 || errno != ESRCH)
            ++gone;
        const QByteArray lock = QByteArray::number(gone) + "\nvandpoker\n" + host +
                                "\n0123456789abcdef0123456789abcdef\n" +
                                contentOf(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        putContent(lockFile(), lock);

        GameRun game(m_folder->path(), m_environment);
        QVERIFY2(game.waitForError("delete " + QFile::encodeName(lockFile()) +
                                   " and start the game again.\n"),
                 game.errors().constData());
        game.send(SIGTERM);
        QVERIFY2(game.endsWith(1), game.errors().constData());
        QCOMPARE(contentOf(lockFile()), lock);
    }

    // Two fresh runs deal different first hands: each seeds its own random stream. A
    // player loaded as a Qt plugin (tests/app/dealprobe.cpp) opens Jacks or Better, deals
    // and prints the five cards as a screen reader names them.
    void freshRunsDealDifferentHands()
    {
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VP_PROBE_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("dealprobe"));
        QTemporaryDir otherFolder;
        QVERIFY(otherFolder.isValid());
        const QStringList folders = {m_folder->path(), otherFolder.path()};
        std::vector<std::unique_ptr<GameRun>> runs;
        for (const QString& folder : folders) {
            putContent(folder + QStringLiteral("/vpdata.dat"), "100\r\n"); // credit to bet
            runs.push_back(std::make_unique<GameRun>(folder, environment));
        }
        QList<QByteArray> hands;
        for (const std::unique_ptr<GameRun>& run : runs) {
            const QByteArray hand = run->waitForLine("first hand: ");
            QVERIFY2(hand.count(',') == 4, run->errors().constData());
            hands << hand;
            QVERIFY(run->waitUntilCatchingSignals());
            run->send(SIGTERM);
            QVERIFY2(run->endsWith(0), run->errors().constData());
        }
        QVERIFY2(hands[0] != hands[1], hands[0].constData());
        // Each run took its bet of $0.25: the hand was dealt by the table.
        for (const QString& folder : folders)
            QCOMPARE(contentOf(folder + QStringLiteral("/vpdata.dat")), QByteArray("99.75\r\n"));
    }

    // Mistakes at a coached table reach the drill's schedule in vpstats.json whether or not
    // the drill is ever opened. A player loaded as a Qt plugin (tests/app/coachprobe.cpp)
    // makes eight mistakes in the coach's Test mode, drawing without a hold, and the game is
    // ended at once, its card perhaps not yet there; after a restart the drill counts them
    // to learn, and the file keeps them as confusions with none left waiting.
    void mistakesReachTheDrillAcrossARestart()
    {
        QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("VandPoker")));
        putContent(m_home->path() + QStringLiteral("/VandPoker/VandPoker.conf"),
                   "[Settings]\nCoach=true\nCoachMode=test\n");
        putContent(dataFile(), "100\n");
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VP_PROBE_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("coachprobe"));
        environment.insert(QStringLiteral("VP_COACH_PROBE"), QStringLiteral("mistakes"));
        {
            GameRun run(m_folder->path(), environment);
            QVERIFY2(run.waitForLine("mistakes: ") == "mistakes: 8", run.errors().constData());
            QVERIFY(run.waitUntilCatchingSignals());
            run.send(SIGTERM);
            QVERIFY2(run.endsWith(0), run.errors().constData());
        }
        const auto drillOf = [this] {
            const QJsonObject jacks =
                QJsonDocument::fromJson(
                    contentOf(m_folder->filePath(QStringLiteral("vpstats.json"))))
                    .object()[QStringLiteral("drills")]
                    .toObject()[QStringLiteral("jacks")]
                    .toObject();
            return std::pair{jacks[QStringLiteral("waiting")].toArray().size(),
                             jacks[QStringLiteral("confusions")].toArray().size()};
        };
        const auto [waited, placed] = drillOf();
        qInfo() << "after the first run:" << waited << "waiting," << placed << "confusions";
        QVERIFY2(waited + placed > 0, contentOf(m_folder->filePath("vpstats.json")).constData());

        environment.insert(QStringLiteral("VP_COACH_PROBE"), QStringLiteral("drill"));
        GameRun again(m_folder->path(), environment);
        const QByteArray score = again.waitForLine("drill: ", kCardPatienceMs);
        QVERIFY2(!score.isEmpty(), again.errors().constData());
        QVERIFY(again.waitUntilCatchingSignals());
        again.send(SIGTERM);
        QVERIFY2(again.endsWith(0), again.errors().constData());
        const QRegularExpressionMatch toLearn =
            QRegularExpression(QStringLiteral("Mistakes to learn: (\\d+)\\.$"))
                .match(QString::fromUtf8(score));
        QVERIFY2(toLearn.hasMatch(), score.constData());
        const auto [waiting, confusions] = drillOf();
        QCOMPARE(waiting, 0);
        QCOMPARE(confusions, toLearn.captured(1).toLongLong());
    }

    // The lock of a copy that was killed is stale: the next copy takes it over.
    void lockOfAKilledCopyIsTakenOver()
    {
        {
            GameRun killed(m_folder->path(), m_environment);
            QVERIFY(killed.waitUntilCatchingSignals());
            QVERIFY(killed.waitUntilHoldingLock(lockFile()));
            killed.send(SIGKILL);
            QVERIFY(!killed.endsWith(0));
        }
        QVERIFY(QFileInfo::exists(lockFile()));

        GameRun next(m_folder->path(), m_environment);
        QVERIFY(next.waitUntilCatchingSignals());
        QVERIFY2(next.waitUntilHoldingLock(lockFile()), next.errors().constData());
        next.send(SIGTERM);
        QVERIFY2(next.endsWith(0), next.errors().constData());
        QVERIFY(!next.errors().contains("already running"));
        QVERIFY(!QFileInfo::exists(lockFile()));
    }

private:
    QString dataFile() const { return m_folder->filePath(QStringLiteral("vpdata.dat")); }
    QString lockFile() const { return m_folder->filePath(QStringLiteral("vandpoker.lock")); }

    std::optional<QTemporaryDir> m_folder;
    std::optional<QTemporaryDir> m_home;
    std::optional<TinyFilesystem> m_tiny;
    QProcessEnvironment m_environment;
};

QTEST_GUILESS_MAIN(TestGameProcess)
#include "test_gameprocess.moc"
