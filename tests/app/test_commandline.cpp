#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The game's command line, run as a player runs it: --help and --version answer without
// a display, anything else that is not Qt's own is refused, and no options start the game.
class TestCommandLine : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // The game with `args` in `folder`; `platform` empty for a machine without a display.
    static Run run(const QStringList& args, const QString& platform, const QString& folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(VANDPOKER_PATH), args);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    static bool catchesSigterm(const QString& statusFile)
    {
        QFile file(statusFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
        }
        return false;
    }

private slots:
    void answersOrRefuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString version = QStringLiteral("vandpoker " VP_VERSION "\n");
        QTest::newRow("--version without a display")
            << QStringList{"--version"} << QString() << 0 << version << QString();
        QTest::newRow("-v without a display")
            << QStringList{"-v"} << QString() << 0 << version << QString();
        QTest::newRow("--help without a display")
            << QStringList{"--help"} << QString() << 0 << "Usage: vandpoker [options]\n"
            << QString();
        QTest::newRow("-h after a Qt option") << QStringList{"-platform", "offscreen", "-h"}
                                              << QString() << 0 << "Usage: vandpoker [options]\n"
                                              << QString();
        QTest::newRow("--version after a Qt option")
            << QStringList{"-platform", "offscreen", "--version"} << QString() << 0 << version
            << QString();
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << "offscreen" << 2 << QString()
            << "vandpoker: Unknown option 'bogus'.\nTry 'vandpoker --help'.\n";
        QTest::newRow("an argument")
            << QStringList{"vpdata.dat"} << "offscreen" << 2 << QString()
            << "vandpoker: unexpected argument 'vpdata.dat'.\nTry 'vandpoker --help'.\n";
    }
    void answersOrRefuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir folder;
        const Run result = run(args, platform, folder.path());
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        QCOMPARE(result.err, err);
        // Nothing of the game ran: it would have made its data file.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("vpdata.dat"))));
    }

    void helpNamesBothOptions()
    {
        QTemporaryDir folder;
        const Run result = run({"--help"}, QString(), folder.path());
        QVERIFY2(result.out.contains("-h, --help") && result.out.contains("-v, --version"),
                 qPrintable(result.out));
    }

    // The launcher's reason for not starting (its folder cannot be written) reaches the
    // player on stderr and in a message box that stays until closed (here by SIGTERM, as a
    // signal closes the box); nothing of the game runs, and the run ends with status 1.
    void launchErrorIsShownAndNothingStarts()
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(folder.path());
        const QString text = QStringLiteral("The folder /x/vandpoker cannot be written.");
        game.start(QStringLiteral(VANDPOKER_PATH), {QStringLiteral("--launch-error"), text});
        QVERIFY(game.waitForStarted());
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += game.readAllStandardError()).contains(text.toUtf8()),
                                 30000);
        QVERIFY2(errors.startsWith("vandpoker: " + text.toUtf8() + "\n"), errors.constData());
        // The box is up once the program catches SIGTERM, and it stays.
        const QString status = QStringLiteral("/proc/%1/status").arg(game.processId());
        QTRY_VERIFY_WITH_TIMEOUT(catchesSigterm(status), 30000);
        QTest::qWait(500);
        QCOMPARE(game.state(), QProcess::Running);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(30000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    // Without options the game starts as always: its main menu makes the data file.
    void startsTheGameWithoutOptions()
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(folder.path());
        game.start(QStringLiteral(VANDPOKER_PATH), {});
        QVERIFY(game.waitForStarted());
        QFile data(folder.filePath(QStringLiteral("vpdata.dat")));
        QTRY_VERIFY_WITH_TIMEOUT(data.exists() && data.size() > 0, 20000);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll().trimmed(), QByteArray("0"));
        game.kill();
        game.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
