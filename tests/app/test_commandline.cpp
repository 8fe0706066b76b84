#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
