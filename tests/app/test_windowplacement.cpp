#include "app/windowplacement.h"

#include <QFile>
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    }
    void cleanup() { m_store.reset(); }

    void defaultsWhenNothingIsStored()
    {
        QCOMPARE(WindowPlacement::restore(), (WindowPlacement{1000, 1000, 4650, 3850}));
    }

    // A stored value that is not a number counts as absent; the others are used as they
    // are, off-screen ones included.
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
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("VandPoker"), QStringLiteral("VandPoker"));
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

private:
    std::optional<QTemporaryDir> m_store;
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
