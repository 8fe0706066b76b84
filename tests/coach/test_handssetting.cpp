// How many hands a round plays with the coach lasts from run to run in the settings file, per
// game; what a game's table would not take reads as one hand.
#include "app/settingsstore.h"
#include "coach/handssetting.h"
#include "support/scratchfolders.h"
#include "table/gamedescription.h"

#include <QSettings>
#include <QTest>

#include <optional>

// Writes counts into the settings file and checks what HandsSetting reads from it, then saves
// through HandsSetting and checks the file itself. Qt Test runs init and cleanup around each data
// row, so a row starts with new scratch folders and with nothing an earlier row stored. The
// metatype lets a Game travel through the data table from addColumn to QFETCH.
Q_DECLARE_METATYPE(Game)

class TestHandsSetting : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folders.emplace();
        QVERIFY(m_folders->isReady());
    }
    void cleanup() { m_folders.reset(); }

    void readsTheStoredCount_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("key"); // under Settings/CoachHands/
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("hands");

        QTest::newRow("nothing stored") << Game::JacksOrBetter << ""
                                        << "" << 1;
        QTest::newRow("5 hands of Jacks or Better") << Game::JacksOrBetter << "jacks"
                                                    << "5" << 5;
        QTest::newRow("10 hands of Deuces Wild") << Game::DeucesWild << "deuces"
                                                 << "10" << 10;
        QTest::newRow("3 hands of Joker Wild, with blanks") << Game::JokerWild << "joker"
                                                            << " 3 " << 3;
        // The 5 would be valid for Jacks or Better, but Deuces Wild reads its own key and finds
        // nothing there, hence 1.
        QTest::newRow("another game's count") << Game::DeucesWild << "jacks"
                                              << "5" << 1;
        // 4 lies between the accepted 3 and 5, so a plain range check would fail this row.
        QTest::newRow("a count no round plays") << Game::JacksOrBetter << "jacks"
                                                << "4" << 1;
        QTest::newRow("more than ten") << Game::JacksOrBetter << "jacks"
                                       << "100" << 1;
        QTest::newRow("not a number") << Game::JacksOrBetter << "jacks"
                                      << "five" << 1;
        // The same 5 passes for Jacks or Better: what counts as valid depends on the game.
        QTest::newRow("Treasure Trips plays one hand") << Game::TreasureTrips << "treasure"
                                                       << "5" << 1;
    }
    void readsTheStoredCount()
    {
        QFETCH(Game, game);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        // An empty key writes nothing, so that row reads a count that was never stored.
        if (!key.isEmpty()) {
            // The inner block destroys this QSettings, which flushes the value to the file before
            // restore reads it.
            QSettings settings(SettingsStore::path(), QSettings::IniFormat);
            settings.setValue("Settings/CoachHands/" + key, stored);
        }
        QTEST(HandsSetting::restore(gameDescription(game)), "hands");
    }

    // Each game keeps its own count, as the file shows it.
    void savesEachGamesCount()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const GameDescription& deuces = gameDescription(Game::DeucesWild);
        HandsSetting::save(jacks, 10);
        HandsSetting::save(deuces, 3);
        // The second save for Jacks or Better must replace its 10 and leave the 3 of Deuces Wild
        // alone.
        HandsSetting::save(jacks, 5);
        QCOMPARE(HandsSetting::restore(jacks), 5);
        QCOMPARE(HandsSetting::restore(deuces), 3);
        QCOMPARE(HandsSetting::restore(gameDescription(Game::JokerWild)), 1);
        // Read without restore, since save and restore could agree with each other on a wrong key.
        const QSettings file(SettingsStore::path(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/CoachHands/jacks")).toString(),
                 QStringLiteral("5"));
        QCOMPARE(file.value(QStringLiteral("Settings/CoachHands/deuces")).toString(),
                 QStringLiteral("3"));
    }

private:
    std::optional<ScratchFolders> m_folders;
};

QTEST_GUILESS_MAIN(TestHandsSetting)
#include "test_handssetting.moc"
