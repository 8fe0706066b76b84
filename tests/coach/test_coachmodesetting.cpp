// The coach's mode and practice tolerance last from run to run in the settings file; what
// is not one of the choices reads as the default.
#include "app/settingsstore.h"
#include "coach/coachmodesetting.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Checks that the coach's mode, tolerance and tier survive a trip through an INI settings file,
// and that unrecognised text falls back to a default. Each test runs against its own temporary
// directory, so nothing stored by one test or data row reaches the next. Reading is tested with
// raw strings written straight through QSettings, and saving by restoring each value and then
// inspecting the text left in the file. The metatype declarations let the two enums travel as
// columns of the data table.
Q_DECLARE_METATYPE(CoachMode)
Q_DECLARE_METATYPE(StrategyTier)

class TestCoachModeSetting : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts with an empty directory.
    void init()
    {
        m_store.emplace();
        QVERIFY(m_store->isValid());
        // The variable has to be set before a test touches the settings, since it is what points
        // the config location at the temporary directory.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_store->path()));
    }
    // Resetting the optional destroys the QTemporaryDir, which deletes the directory and the
    // settings written in it.
    void cleanup() { m_store.reset(); }

    void defaultsWhenNothingIsStored()
    {
        QCOMPARE(CoachModeSetting::restoreMode(), CoachMode::Practice);
        QCOMPARE(CoachModeSetting::restoreTolerance(), 0.01);
        QCOMPARE(CoachModeSetting::restoreTier(), StrategyTier::Intermediate);
    }

    void readsStoredValues_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<CoachMode>("expectedMode");
        QTest::addColumn<double>("expectedTolerance");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<StrategyTier>("expectedTier");

        QTest::newRow("advice, none") << "advice"
                                      << "0" << CoachMode::Advice << 0.0
                                      << QStringLiteral("beginner") << StrategyTier::Beginner;
        // Spaces around a stored word are ignored: " test " reads as Test and " expert " as
        // Expert.
        QTest::newRow("test, a tenth") << " test "
                                       << "0.1" << CoachMode::Test << 0.1
                                       << QStringLiteral(" expert ") << StrategyTier::Expert;
        QTest::newRow("practice, 0.05")
            << "practice"
            << "0.05" << CoachMode::Practice << 0.05 << QStringLiteral("intermediate")
            << StrategyTier::Intermediate;
        QTest::newRow("not a choice") << "Expert"
                                      << "0.2" << CoachMode::Practice << 0.01
                                      << QStringLiteral("master") << StrategyTier::Intermediate;
        // Matching goes by exact text, not by meaning: "ADVICE" and "Expert" fail on case, and
        // "0.10" gives 0.01 although it equals the accepted "0.1" as a number.
        QTest::newRow("a choice written otherwise")
            << "ADVICE"
            << "0.10" << CoachMode::Practice << 0.01 << QStringLiteral("Expert")
            << StrategyTier::Intermediate;
        QTest::newRow("not a number") << ""
                                      << "lots" << CoachMode::Practice << 0.01 << QStringLiteral("")
                                      << StrategyTier::Intermediate;
    }
    void readsStoredValues()
    {
        QFETCH(QString, mode);
        QFETCH(QString, tolerance);
        QFETCH(CoachMode, expectedMode);
        QFETCH(double, expectedTolerance);
        QFETCH(QString, tier);
        QFETCH(StrategyTier, expectedTier);
        {
            // The inner block ends the life of this QSettings, whose destructor writes pending
            // changes to the file before the restore calls below.
            QSettings settings(SettingsStore::path(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Settings/CoachMode"), mode);
            settings.setValue(QStringLiteral("Settings/CoachTolerance"), tolerance);
            settings.setValue(QStringLiteral("Settings/CoachTier"), tier);
        }
        QCOMPARE(CoachModeSetting::restoreMode(), expectedMode);
        QCOMPARE(CoachModeSetting::restoreTolerance(), expectedTolerance);
        QCOMPARE(CoachModeSetting::restoreTier(), expectedTier);
    }

    void savesEveryChoice()
    {
        for (CoachMode mode : {CoachMode::Advice, CoachMode::Practice, CoachMode::Test}) {
            CoachModeSetting::saveMode(mode);
            QCOMPARE(CoachModeSetting::restoreMode(), mode);
        }
        for (double tolerance : CoachModeSetting::kTolerances) {
            CoachModeSetting::saveTolerance(tolerance);
            QCOMPARE(CoachModeSetting::restoreTolerance(), tolerance);
        }
        // Intermediate comes last because the file check below expects the final saved tier;
        // reordering any of the three loops' values changes the expected text.
        for (StrategyTier tier :
             {StrategyTier::Beginner, StrategyTier::Expert, StrategyTier::Intermediate}) {
            CoachModeSetting::saveTier(tier);
            QCOMPARE(CoachModeSetting::restoreTier(), tier);
        }
        const QSettings file(SettingsStore::path(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/CoachMode")).toString(),
                 QStringLiteral("test"));
        // Holds only while 0.1 is the last entry of kTolerances; it also pins the stored form to
        // the short "0.1", which the reader accepts.
        QCOMPARE(file.value(QStringLiteral("Settings/CoachTolerance")).toString(),
                 QStringLiteral("0.1"));
        QCOMPARE(file.value(QStringLiteral("Settings/CoachTier")).toString(),
                 QStringLiteral("intermediate"));
    }

private:
    // Optional so that init can build a new directory for each run and cleanup can remove it,
    // while the test object itself lives on.
    std::optional<QTemporaryDir> m_store;
};

QTEST_GUILESS_MAIN(TestCoachModeSetting)
#include "test_coachmodesetting.moc"
