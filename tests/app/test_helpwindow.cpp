/*
 * Checks the help window's labels, layout, readme tooltip and modal behaviour with Qt Test. The
 * table-driven slots build a fresh HelpWindow for a row and compare one label with it, while the
 * last slot starts the real main menu and opens help by clicking its button. Process-wide state
 * links the slots: initTestCase moves the working directory and the configuration folder into a
 * scratch folder, and a slot that changes the directory or an environment variable has to put it
 * back, since the following slots run in the same process.
 */
#include "app/helpwindow.h"
#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "app/twips.h"
#include "support/modalwindow.h"
#include "support/seededrandom.h"
#include "support/textfit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt Test calls the private slots in declaration order, and a slot whose name ends in _data fills
// the table for the slot named without that ending.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Closing the last visible window would otherwise ask the application to quit, which could
        // end an event loop that a later test still needs.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_folder.isValid());
        // Relative file lookups now start in an empty folder, so a readme lying in the directory
        // the test was launched from cannot affect the results. The validity check comes first
        // because an invalid temporary folder has no usable path.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        // On Unix, Qt takes the per-user configuration location from this variable, so settings go
        // to the scratch folder and not to the home directory of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    }

    void page_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The QRect only carries left, top, width and height in twips; page() converts the four
        // numbers to pixels before comparing.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("bold");

        // The bold headings and the readme line share one centre: 2903 + 975 / 2 and 2423 + 1935 /
        // 2 both give 3390.5 twips. Changing a width therefore means changing the left edge too if
        // the centre is to stay.
        QTest::newRow("first heading") << "Label1"
                                       << "Main Menu" << QRect(2903, 0, 975, 255) << true;
        QTest::newRow("double blank kept") << "Label4"
                                           << "Exit: Exits from Main Menu and stores essential "
                                              "information.  Windows X Button Same."
                                           << QRect(120, 840, 6375, 255) << false;
        QTest::newRow("games heading") << "Label6"
                                       << "Games" << QRect(3083, 1440, 615, 255) << true;
        QTest::newRow("two double blanks") << "Label13"
                                           << "Draw: Draws new cards.  Cards can be kept by "
                                              "clicking the card.  'Held' shows over card."
                                           << QRect(120, 3240, 6495, 255) << false;
        QTest::newRow("double up heading") << "Label17"
                                           << "Double Up" << QRect(2903, 4320, 975, 255) << true;
        QTest::newRow("bonus heading")
            << "Label19"
            << "Treasure Trips Bonus" << QRect(2423, 5040, 1935, 255) << true;
        QTest::newRow("bonus text") << "Label20"
                                    << "Player selects treasure from three chest.  Amount of bonus "
                                       "shown.  Click Button to return"
                                    << QRect(120, 5400, 6495, 255) << false;
        // This is the label whose tooltip readmeLineNamesTheReadme() checks; the two blanks before
        // the quoted file name are part of the expected text.
        QTest::newRow("readme line")
            << "Label21"
            << "Full Help Details in File  'VPReadme.txt'" << QRect(1763, 7560, 3255, 255) << false;
        // The coach's section above it.
        QTest::newRow("coach heading") << "Label22"
                                       << "Coach" << QRect(2903, 5760, 975, 255) << true;
        // The compiler joins adjacent literals without adding anything, so the blank before a line
        // break has to stay inside the quotes: "over the " and "Tolerance." make "over the
        // Tolerance."
        QTest::newRow("coach's modes")
            << "Label24"
            << "Modes: Advice shows the best holds; Practice stops a hold that costs over the "
               "Tolerance."
            << QRect(120, 6360, 6585, 255) << false;

        // The other lines, so that every text of the page is held to its exact wording.
        QTest::newRow("play settings line") << "Label2"
                                            << "Play Settings: Sets the bet amount allowed, from "
                                               "Play Settings * 1 to Play Settings * 20."
                                            << QRect(120, 360, 6375, 255) << false;
        QTest::newRow("clear line") << "Label3"
                                    << "Clear: Clears the Win/Loss Amount in the Main Menu."
                                    << QRect(120, 600, 6375, 255) << false;
        QTest::newRow("status bar line")
            << "Label5"
            << "Status Bar: Clicking toggles between Double Up Enabled and Double Up Not Enabled."
            << QRect(120, 1080, 6375, 255) << false;
        QTest::newRow("purchase line, double blank")
            << "Label7"
            << "Purchase: Buys Credits and transfers to Credit Box.  Required for game to deal "
               "hand."
            << QRect(120, 1800, 6495, 255) << false;
        QTest::newRow("bet up line")
            << "Label8"
            << "BetUp: Increases the Bet by the amount selected in the Main Menu Play Settings"
            << QRect(120, 2040, 6495, 255) << false;
        QTest::newRow("bet down line")
            << "Label9"
            << "BetDn: Decreases the Bet by the amount selected in the Main Menu Play Settings"
            << QRect(120, 2280, 6495, 255) << false;
        QTest::newRow("table exit line")
            << "Label10"
            << "Exit: Quits game and returns to Main Menu" << QRect(120, 2520, 6495, 255) << false;
        QTest::newRow("deal line")
            << "Label11"
            << "Deal: Deals a hand only if there are enough Credits purchased."
            << QRect(120, 2760, 6495, 255) << false;
        QTest::newRow("cash out line")
            << "Label12"
            << "Cash Out: Transfers unused Credits to Winnings, and recalculates Win/Loss Amounts"
            << QRect(120, 3000, 6495, 255) << false;
        QTest::newRow("stand line, double blank")
            << "Label14"
            << "Stand: Does not draw new cards.  Allows players to keep the five existing cards."
            << QRect(120, 3480, 6495, 255) << false;
        QTest::newRow("double up line, double blank")
            << "Label15"
            << "Double Up: Allows player to bet double or nothing on win.  No limit to amount of "
               "doubling."
            << QRect(120, 3720, 6495, 255) << false;
        QTest::newRow("take score line") << "Label16"
                                         << "Take Score: If Double Up enabled, allows player to "
                                            "take winnings instead of doubling up."
                                         << QRect(120, 3960, 6495, 255) << false;
        QTest::newRow("low or high line, double blank")
            << "Label18"
            << "Player chooses either Low (2-7) or High (9-A).  If card dealt matches, then win "
               "doubled."
            << QRect(120, 4680, 6375, 255) << false;
    }
    // Runs once per row with a new window. The window is never shown, so text, geometry, font and
    // palette must already be set by the constructor.
    void page()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(bool, bold);

        HelpWindow help;
        const QLabel* label = help.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Both sides are whole pixels: the expected rectangle goes through the Twips conversion,
        // so the rounding of odd values such as 2903 is left to that one function.
        QCOMPARE(label->geometry(),
                 Twips::toRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // The readme line's tooltip names the readme where the game finds it: the working
    // directory's, else the installed one, through the link the installed folder may hold.
    void readmeLineNamesTheReadme_data()
    {
        QTest::addColumn<QString>("inWorkingDirectory"); // "" none, "file"
        QTest::addColumn<QString>("installed");          // "" none, "file", "link"
        QTest::addColumn<QString>("named");              // "" no tooltip, "here", "installed"

        // Both places hold a readme here, so this row is the one that proves the working directory
        // takes precedence.
        QTest::newRow("in the working directory") << "file"
                                                  << "file"
                                                  << "here";
        QTest::newRow("in the installed folder") << ""
                                                 << "file"
                                                 << "installed";
        // The tooltip must name the link's target, doc.txt, and not the link itself.
        QTest::newRow("linked from the installed folder") << ""
                                                          << "link"
                                                          << "installed";
        QTest::newRow("nowhere") << ""
                                 << ""
                                 << "";
    }
    void readmeLineNamesTheReadme()
    {
        QFETCH(QString, inWorkingDirectory);
        QFETCH(QString, installed);
        QFETCH(QString, named);

        QTemporaryDir here;
        QTemporaryDir folder;
        const QString readme = QStringLiteral("VPReadme.txt");
        const QString doc = folder.filePath(QStringLiteral("doc.txt"));
        // Opening for writing creates the empty file, and the temporary QFile closes it at the end
        // of the statement, before it is copied, renamed or linked.
        QVERIFY(QFile(doc).open(QIODevice::WriteOnly));
        // The copy has to precede the rename below, which takes doc.txt away in the "file" case.
        if (!inWorkingDirectory.isEmpty())
            QVERIFY(QFile::copy(doc, here.filePath(readme)));
        if (installed == QLatin1String("file"))
            QVERIFY(QFile::rename(doc, folder.filePath(readme)));
        else if (installed == QLatin1String("link"))
            QVERIFY(QFile::link(doc, folder.filePath(readme)));
        qputenv("VANDPOKER_FILES", folder.path().toLocal8Bit());
        QVERIFY(QDir::setCurrent(here.path()));
        // The window must be built while the variable and the working directory point at this
        // row's folders. Its tooltip is read only after both are restored, so the lookup has to
        // happen during construction.
        HelpWindow help;
        // Restoring comes before the final comparison because a failing QCOMPARE returns at once,
        // and the folder "here" is deleted on return, which would leave later tests in a directory
        // that no longer exists.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        qunsetenv("VANDPOKER_FILES");

        QString expected;
        if (named == QLatin1String("here"))
            expected = QFileInfo(here.filePath(readme)).canonicalFilePath();
        else if (named == QLatin1String("installed"))
            expected = QFileInfo(folder.filePath(installed == QLatin1String("link")
                                                     ? QStringLiteral("doc.txt")
                                                     : readme))
                           .canonicalFilePath();
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label21"))->toolTip(), expected);
    }

    void window()
    {
        HelpWindow help;
        help.show();
        QCOMPARE(help.windowTitle(), QStringLiteral("Vandrel Poker Help"));
        QCOMPARE(help.size(), Twips::toSize(6825, 8250));
        QCOMPARE(help.palette().color(QPalette::Window), QColor(Qt::white));
        // Together with the loop below this fixes the exact set: 28 labels in total and 28
        // different names found leave no room for an extra or unnamed label.
        QCOMPARE(help.findChildren<QLabel*>().size(), 28);
        int headings = 0;
        for (int i = 1; i <= 28; ++i) {
            const QLabel* label = help.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            QVERIFY(label);
            // A bool adds 0 or 1, so this counts the bold labels. The five expected are Label1, 6,
            // 17, 19 and 22, the rows marked bold in page_data().
            headings += label->font().bold();
        }
        QCOMPARE(headings, 5);
        const QPushButton* ok = help.findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        // 3105 + 615 / 2 is 3412.5, half the window width of 6825 twips, so the button is centred
        // horizontally.
        QCOMPARE(ok->geometry(), Twips::toRect(3105, 7800, 615, 375));
        TextFit::verifyCaptionsFit(&help);
    }

    // Opened from the main menu: modal over it, closed by OK, gone once closed, and fresh
    // at the next showing.
    void opensModallyAndFreshEachTime()
    {
        // The state, the random source and the windows are declared before the menu that is
        // started with them, so they are destroyed after it.
        SharedState state;
        SeededRandom random(1);
        ModalWindows windows(random);
        const std::unique_ptr<MainMenuWindow> started = Main(state, random, windows);
        MainMenuWindow& menu = *started;

        // The second pass is what proves freshness: a reused window would show "changed while
        // open" where "Main Menu" is expected. The variables are declared inside the loop so that
        // no result of the first pass can satisfy the second.
        for (int showing = 0; showing < 2; ++showing) {
            QPointer<QWidget> opened;
            bool modalOverMenu = false;
            QString title;
            // The callback is registered before the click because the checks after the click
            // already rely on what it stored. A failing QVERIFY inside returns only from the
            // lambda, so the outer checks still run.
            ModalWindow::whenOpen(QStringLiteral("frmHelp"), [&](QWidget* modal) {
                opened = modal;
                QVERIFY(modal);
                modalOverMenu =
                    modal->isModal() && modal->parentWidget() == &menu && menu.isVisible();
                QLabel* first = modal->findChild<QLabel*>(QStringLiteral("Label1"));
                QVERIFY(first);
                title = first->text();
                first->setText(QStringLiteral("changed while open"));
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Command1")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("HpBtn")),
                              Qt::LeftButton);
            QVERIFY(modalOverMenu);
            QCOMPARE(title, QStringLiteral("Main Menu"));
            // QPointer turns null when its widget is destroyed, so a window that was merely hidden
            // would fail here.
            QVERIFY(opened.isNull());
        }
        // Optional screenshots: with VP_SHOTS naming an existing folder, the menu and a new help
        // window are saved there as PNG files. Without it nothing is written, and a failed save
        // does not fail the test.
        if (const QString shots = qEnvironmentVariable("VP_SHOTS"); !shots.isEmpty()) {
            menu.grab().save(shots + QStringLiteral("/mainmenu.png"));
            HelpWindow help;
            help.show();
            help.grab().save(shots + QStringLiteral("/help.png"));
        }
        menu.close();
    }

private:
    // Lives as long as the test object, because it stays the working directory between tests; its
    // contents are deleted with it.
    QTemporaryDir m_folder;
};

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// include after it is required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
