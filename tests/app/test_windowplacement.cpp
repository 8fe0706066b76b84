#include "app/coachsetting.h"
#include "app/settingsstore.h"
#include "app/windowplacement.h"
#include "support/filecontent.h"
#include "support/nonfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WindowPlacement)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store.emplace();
        QVERIFY(m_store->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_store->path()));
    }
    void cleanup() { m_store.reset(); }

    void defaultsWhenNothingIsStored()
    {
        QCOMPARE(WindowPlacement::restore(), (WindowPlacement{1000, 1000, 4650, 3850}));
    }

    // A stored value that is not a number counts as absent; the others are read as they
    // are, off-screen ones included (the main menu fits them to the screens).
    void readsStoredValues_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<WindowPlacement>("expected");

        QTest::newRow("all four") << QStringList{"120", "-300", "5000", "4200"}
                                  << WindowPlacement{120, -300, 5000, 4200};
        QTest::newRow("far off the screen") << QStringList{"999999", "88888", "4650", "3850"}
                                            << WindowPlacement{999999, 88888, 4650, 3850};
        QTest::newRow("text is absent")
            << QStringList{"abc", "", "12px", "2000"} << WindowPlacement{1000, 1000, 4650, 2000};
        QTest::newRow("fraction rounds") << QStringList{"1500.6", " 700 ", "nan", "inf"}
                                         << WindowPlacement{1501, 700, 4650, 3850};
        QTest::newRow("beyond any screen is absent") << QStringList{"1e30", "2000", "4650", "3850"}
                                                     << WindowPlacement{1000, 2000, 4650, 3850};
    }
    void readsStoredValues()
    {
        QFETCH(QStringList, stored);
        QFETCH(WindowPlacement, expected);
        {
            QSettings settings(SettingsStore::path(), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Settings"));
            const QStringList keys{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
            for (int i = 0; i < keys.size(); ++i)
                settings.setValue(keys[i], stored[i]);
        }
        QCOMPARE(WindowPlacement::restore(), expected);
    }

    // Saved per user under VandPoker/Settings as decimal text, and read back the same.
    void savesToTheUserStore()
    {
        const WindowPlacement placement{2040, 1515, 4560, 3480};
        placement.save();
        QCOMPARE(WindowPlacement::restore(), placement);

        const QString path = m_store->filePath(QStringLiteral("VandPoker/VandPoker.conf"));
        QVERIFY(QFile::exists(path));
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/MainLeft")).toString(),
                 QStringLiteral("2040"));
        QCOMPARE(file.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("1515"));
        QCOMPARE(file.value(QStringLiteral("Settings/MainWidth")).toString(),
                 QStringLiteral("4560"));
        QCOMPARE(file.value(QStringLiteral("Settings/MainHeight")).toString(),
                 QStringLiteral("3480"));
    }

    // A settings name holding anything but a file is looked at once, told of once, and
    // neither opened nor written: a FIFO would block the start, a write through a link would
    // replace its target, and a device node would become a file.
    void settingsNameHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("a link to the player's file") << "link"
                                                     << "a symbolic link";
        QTest::newRow("a dangling link") << "dangling"
                                         << "a symbolic link";
        QTest::newRow("a FIFO, which blocked the start") << "fifo"
                                                         << "a FIFO";
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
        QTest::newRow("a device node") << "device"
                                       << "a device";
    }
    void settingsNameHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        const QString path = SettingsStore::path();
        QCOMPARE(path, m_store->filePath(QStringLiteral("VandPoker/VandPoker.conf")));
        QVERIFY(QDir().mkpath(m_store->filePath(QStringLiteral("VandPoker"))));
        if (!NonFile::make(kind, path, target))
            QSKIP("This cannot be made here (a device node needs root).");
        const NonFile::Identity before = NonFile::identity(path);

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("%1 is %2, not a settings file: it is "
                                                       "neither read nor written, and the game "
                                                       "runs on its default settings.")
                                            .arg(path, told)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(WindowPlacement::restore(), WindowPlacement());
        QVERIFY(!CoachSetting::restore());
        (WindowPlacement{2040, 1515, 4560, 3480}).save();
        CoachSetting::save(true);
        QCOMPARE(SettingsStore::foundInstead(), told);
        QVERIFY(!SettingsStore::open());

        QCOMPARE(NonFile::identity(path), before);
        QCOMPARE(QDir(m_store->filePath(QStringLiteral("VandPoker")))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("VandPoker.conf")});
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray(NonFile::kTargetContent));
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
    }

    // Only the game's own file is read: not the organisation-wide VandPoker.conf beside the
    // folder, which a FIFO there would also have blocked on.
    void readsTheGamesFileAlone()
    {
        putContent(m_store->filePath(QStringLiteral("VandPoker.conf")),
                   "[Settings]\nMainLeft=5\nCoach=true\n");
        QCOMPARE(WindowPlacement::restore(), WindowPlacement());
        QVERIFY(!CoachSetting::restore());
    }

    // The place is kept while the full height of the title bar lies on one screen over at
    // least a grip's width; else the frame is centred on the primary screen, title bar in.
    void fitsTheTitleBarOnAScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");

        // The primary 0,0 1920x1080 (a panel at the top leaves 0,30 to 1920x1050) and a
        // second screen to its left, 1280x1024, lower down.
        const QPoint centred(805, 426); // the frame centred on the primary's 959,554
        QTest::newRow("inside the primary") << QRect(100, 200, 310, 257) << QPoint(100, 200);
        QTest::newRow("on the second screen") << QRect(-1000, 400, 310, 257) << QPoint(-1000, 400);
        QTest::newRow("a grip left at the right edge")
            << QRect(1920 - 48, 200, 310, 257) << QPoint(1872, 200);
        QTest::newRow("one pixel short of a grip") << QRect(1920 - 47, 200, 310, 257) << centred;
        QTest::newRow("a grip left at the left edge")
            << QRect(-1280 - 310 + 48, 500, 310, 257) << QPoint(-1542, 500);
        QTest::newRow("under the top panel") << QRect(100, 20, 310, 257) << centred;
        QTest::newRow("title bar at the panel's edge")
            << QRect(100, 30, 310, 257) << QPoint(100, 30);
        QTest::newRow("below the bottom") << QRect(100, 1070, 310, 257) << centred;
        QTest::newRow("across both screens' gap")
            << QRect(-200, 200, 310, 257) << QPoint(-200, 200);
        QTest::newRow("above the lower second screen") << QRect(-1000, 100, 310, 257) << centred;
        QTest::newRow("far off, past 16 bits") << QRect(66666, 5926, 310, 257) << centred;
        QTest::newRow("far off, negative") << QRect(-66666, -5926, 310, 257) << centred;
        QTest::newRow("larger than the screen: title bar kept in")
            << QRect(5000, 5000, 2000, 1200) << QPoint(0, 30);
    }
    void fitsTheTitleBarOnAScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        const QRect primary(0, 30, 1920, 1050);
        const QList<QRect> screens{primary, QRect(-1280, 300, 1280, 1024)};
        QCOMPARE(WindowPlacement::fitted(frame, 20, screens, primary), expected);
    }

private:
    std::optional<QTemporaryDir> m_store;
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
