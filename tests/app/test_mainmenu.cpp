/*
 * Runs the main menu as the program starts it and checks it from outside, through what its
 * controls show, what SharedState holds and what reaches vpdata.dat and the settings store. A Run
 * is one program session: it calls Main on construction, and a test that needs a restart makes a
 * second one. Whatever a session should find, such as a data file or a stored placement, has to be
 * written before its Run is made. init gives every test row fresh folders, and cleanup drops them.
 * Tests that open a table register a callback before the click that opens it.
 */
#include "app/captionframe.h"
#include "app/mainmenuwindow.h"
#include "app/settingsstore.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "app/twips.h"
#include "app/windowplacement.h"
#include "support/modalwindow.h"
#include "support/permissionschecked.h"
#include "support/scratchfolders.h"
#include "support/seededrandom.h"
#include "support/textfit.h"
#include "table/tablewindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {
// Stands in for the table's modal windows, so none of them opens and blocks a test. Help requests
// are noted with the widget they came over; the other two calls return fixed answers at once: 1,
// and the stake unchanged.
class RecordingWindows final : public TableWindows
{
public:
    void showHelp(QWidget* over) override { helpOver.append(over); }
    int runDoubleUp(QWidget*) override { return 1; }
    Money runTreasureHunt(QWidget*, Money stake) override { return stake; }

    QList<QWidget*> helpOver;
};

// One run of the program, started as the program starts, with the table's modal windows
// recorded instead of shown.
struct Run
{
    Run() : menu(Main(state, random, windows)) {}

    // Gives null when nothing in the menu's tree has both the type and the object name. The text
    // helpers below turn that into "(no name)", so a missing control fails a comparison instead of
    // crashing the test.
    template <typename T> T* find(const QString& name) const { return menu->findChild<T*>(name); }
    // What a control shows; a missing one "shows" its absence, which no test expects.
    QString winLoss() const { return shown<QLineEdit>(QStringLiteral("WinLoss")); }
    // A group box keeps its caption in title() and has no text(), so shown() cannot serve it.
    QString statCaption() const
    {
        const auto* frame = find<QGroupBox>(QStringLiteral("StatFrame"));
        return frame ? frame->title() : missing(QStringLiteral("StatFrame"));
    }
    QString doubleUpText() const { return shown<QLabel>(QStringLiteral("Panels(1)")); }
    QString coachText() const { return shown<QLabel>(QStringLiteral("Panels(4)")); }
    // What the coach's panel adds to the window's width of 304: itself and its gap.
    int coachWidth() const
    {
        const auto* panel = find<QLabel>(QStringLiteral("Panels(4)"));
        // The -1 for a missing panel makes the expected window width 303, less than the layout
        // itself, so the size checks fail.
        return panel ? panel->width() + 2 : -1;
    }
    template <typename T> QString shown(const QString& name) const
    {
        const T* control = find<T>(name);
        return control ? control->text() : missing(name);
    }
    static QString missing(const QString& name) { return QStringLiteral("(no %1)").arg(name); }
    // A missing button counts as unchecked. A test that expects an option to be off therefore has
    // to prove first that the button exists.
    bool checked(const QString& option) const
    {
        const auto* button = find<QRadioButton>(option);
        return button && button->isChecked();
    }
    void click(const QString& button) const
    {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }

    SharedState state;
    SeededRandom random{1};
    RecordingWindows windows;
    // Has to stay last: members are built in declaration order and destroyed in reverse, so the
    // state, the random source and the windows exist before Main is given them and outlast the
    // menu.
    std::unique_ptr<MainMenuWindow> menu;
};

// A missing file and an empty one both read as an empty array. The expected contents end in a
// carriage return and line feed, so neither can pass for a stored amount.
QByteArray dataFile()
{
    QFile file(QStringLiteral("vpdata.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. Leaving the function closes it, so the content is written out before
// the caller makes its Run. A failed QVERIFY marks the test as failed but returns from this helper
// alone.
void putDataFile(const QByteArray& content)
{
    QFile file(QStringLiteral("vpdata.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The data file messages (or others of `name`) now on screen, over the menu or on their own.
QList<QMessageBox*> notices(const QString& name = QStringLiteral("DataFileNotice"))
{
    QList<QMessageBox*> shown;
    // The visible ones are picked because a closed box may live on until it is deleted. allWidgets
    // comes in no set order, so tests take front() after they have found the count to be one.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->objectName() == name && box->isVisible())
            shown.append(box);
    }
    return shown;
}

// A top-level window that writes its name to a shared list as it is closed. The list is held by
// reference and has to outlive the window; passing the event on to QWidget lets the close go
// ahead.
class CloseRecorder : public QWidget
{
public:
    CloseRecorder(const QString& name, QStringList& log) : m_log(log) { setObjectName(name); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_log.append(objectName());
        QWidget::closeEvent(event);
    }

private:
    QStringList& m_log;
};
} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private slots:
    // The tests close their menus again and again, and by Qt's default closing the last visible
    // window would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each test starts as a first run: an empty working folder and an empty settings store.
    void init()
    {
        // emplace destroys any folders still held before it makes new ones. Qt Test calls init and
        // cleanup around every row of a data-driven test, not just around every method.
        m_folders.emplace();
        QVERIFY(m_folders->isReady());
    }
    void cleanup() { m_folders.reset(); }

    void firstRunInAnEmptyFolder()
    {
        Run run;
        // The file is there before anything was clicked: the start itself writes it.
        QCOMPARE(dataFile(), QByteArray("0\r\n"));
        QCOMPARE(run.winLoss(), QStringLiteral("$0.00"));
        QCOMPARE(run.statCaption(), QString());
        QCOMPARE(run.doubleUpText(), QStringLiteral("Status: DoubleUp Not Enabled"));
        QVERIFY(run.checked(QStringLiteral("PSettings(1)")));
        QCOMPARE(run.menu->frameGeometry().topLeft(), QPoint(67, 67)); // 1000 twips

        run.click(QStringLiteral("ExBtn"));
        QVERIFY(!run.menu->isVisible());
        const QRect frame = run.menu->frameGeometry();
        // The place is saved as 1000 twips exactly. Turning the shown 67 pixels back would give 67
        // * 15 = 1005. The size does come from pixels, at 15 twips to each.
        QCOMPARE(WindowPlacement::restore(),
                 (WindowPlacement{1000, 1000, frame.width() * 15, frame.height() * 15}));
        QCOMPARE(dataFile(), QByteArray("0\r\n"));
    }

    void showsTheStoredAmount_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");

        QTest::newRow("a win") << QByteArray("1234.5\r\n") << "$1,234.50"
                               << "Winnings";
        QTest::newRow("a loss, minus before the dollar") << QByteArray("-12.5\r\n") << "-$12.50"
                                                         << "Losses";
        // The comma ends the amount: what follows it is dropped, and the row is not treated as
        // damaged.
        QTest::newRow("amount then comma and text") << QByteArray("25,old\r\n") << "$25.00"
                                                    << "Winnings";
        QTest::newRow("zero keeps the caption empty") << QByteArray("0\r\n") << "$0.00"
                                                      << "";
        QTest::newRow("damaged file starts at zero") << QByteArray("garbage\r\n") << "$0.00"
                                                     << "";
    }
    void showsTheStoredAmount()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        QFETCH(QString, caption);

        putDataFile(content);
        Run run;
        QCOMPARE(run.winLoss(), shown);
        QCOMPARE(run.statCaption(), caption);
        const auto* box = run.find<QLineEdit>(QStringLiteral("WinLoss"));
        QVERIFY(box && box->isReadOnly());
    }

    // Clear saves at once, so a crash after it cannot bring the old amount back.
    void clearSavesZeroAtOnce()
    {
        putDataFile("-12.5\r\n");
        Run run;
        run.click(QStringLiteral("ClBtn"));
        QCOMPARE(run.winLoss(), QStringLiteral("$0.00"));
        // The caption after Clear is Stats, while a start at zero leaves it empty, as
        // firstRunInAnEmptyFolder checks. The caption thus depends on how zero was reached.
        QCOMPARE(run.statCaption(), QStringLiteral("Stats"));
        QCOMPARE(dataFile(), QByteArray("0\r\n"));
        run.menu->close();
        QCOMPARE(dataFile(), QByteArray("0\r\n"));
    }

    // The stored position is applied to the frame; the exit saves the frame unless the
    // window is minimized, and an unmoved window keeps its exact stored twips.
    void placementAtExit_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QPoint>("savedPosition");

        // The stored place is not a whole number of pixels. 2000 and 3010 twips show as 133 and
        // 201 pixels, which turned back would be 1995 and 3015, so the first two rows catch an
        // exit that saves converted pixels. The moved window is at 200, 100, which gives 3000 and
        // 1500.
        QTest::newRow("minimized keeps the stored placement") << "minimize" << QPoint(2000, 3010);
        QTest::newRow("unmoved keeps the exact twips") << "none" << QPoint(2000, 3010);
        QTest::newRow("moved saves the new frame position") << "move" << QPoint(3000, 1500);
    }
    void placementAtExit()
    {
        QFETCH(QString, action);
        QFETCH(QPoint, savedPosition);

        const WindowPlacement stored{2000, 3010, 5000, 4000};
        stored.save();
        putDataFile("5\r\n");
        Run run;
        QCOMPARE(run.menu->frameGeometry().topLeft(), QPoint(133, 201));
        // The stored size leaves the layout alone.
        QCOMPARE(run.menu->size(), QSize(304 + run.coachWidth(), 232));
        // Differs from the 5 in the file, so the 9 found after closing can only have come from the
        // exit.
        run.state.gWinLoss = Money::dollars(9);
        if (action == QLatin1String("minimize")) {
            run.menu->showMinimized();
            QVERIFY(run.menu->isMinimized());
        } else if (action == QLatin1String("move")) {
            run.menu->move(200, 100);
            // The window system may carry out a move a little later, so the test waits for it.
            // Closing earlier could save the old place.
            QTRY_COMPARE(run.menu->frameGeometry().topLeft(), QPoint(200, 100));
        }
        run.menu->close();

        QCOMPARE(dataFile(), QByteArray("9\r\n"));
        const WindowPlacement saved = WindowPlacement::restore();
        QCOMPARE(QPoint(saved.left, saved.top), savedPosition);
        // Minimized, the whole record stays, its 5000 by 4000 size included. In the other two
        // cases the size is the current frame's times 15, even when the place is the stored one.
        if (action == QLatin1String("minimize"))
            QCOMPARE(saved, stored);
        else
            QCOMPARE(QSize(saved.width, saved.height), run.menu->frameGeometry().size() * 15);
    }

    // A stored place that would leave no title bar to grab on any screen is replaced by
    // the centre of the screen, and that is the place the exit saves.
    void placementOffEveryScreenIsCentred_data()
    {
        QTest::addColumn<QPoint>("stored"); // twips
        QTest::addColumn<bool>("kept");

        QTest::newRow("on the screen") << QPoint(2000, 3010) << true;
        // At 15 twips to the pixel this puts the frame 700 pixels from the left and 100 from the
        // top. The last row, at 790 pixels, goes too far, so the outcome of both depends on the
        // width of the screen the tests run on.
        QTest::newRow("mostly off the right edge, a grip left") << QPoint(700 * 15, 1500) << true;
        QTest::newRow("far off, past 16 bits") << QPoint(999999, 88888) << false;
        QTest::newRow("far off to the left") << QPoint(-999999, 1000) << false;
        QTest::newRow("title bar above the top") << QPoint(1000, -1500) << false;
        QTest::newRow("only a sliver on the right") << QPoint(790 * 15, 1000) << false;
    }
    void placementOffEveryScreenIsCentred()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, kept);

        WindowPlacement{stored.x(), stored.y(), 4650, 3850}.save();
        Run run;
        const QPoint shown = run.menu->frameGeometry().topLeft();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (kept) {
            QCOMPARE(shown, stored / 15);
        } else {
            QVERIFY(screen.contains(run.menu->frameGeometry()));
            // Centred as far as the frame is known before the window is shown.
            const QPoint offCentre = run.menu->frameGeometry().center() - screen.center();
            QVERIFY(qAbs(offCentre.x()) <= 16 && qAbs(offCentre.y()) <= 16);
        }
        run.menu->close();
        const WindowPlacement saved = WindowPlacement::restore();
        // A kept place is saved as it was stored, a replaced one as the pixels now shown times 15.
        // The unusable position is thus gone at the next start.
        QCOMPARE(QPoint(saved.left, saved.top), kept ? stored : shown * 15);
    }

    // Three panels act as one switch for Double Up. Panels(4) is left out because it switches the
    // coach.
    void doubleUpToggledByEveryPanel_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("status panel") << "Panels(1)";
        QTest::newRow("date panel") << "Panels(2)";
        QTest::newRow("time panel") << "Panels(3)";
    }
    void doubleUpToggledByEveryPanel()
    {
        QFETCH(QString, panel);
        Run run;
        QLabel* clicked = run.find<QLabel>(panel);
        QVERIFY(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QVERIFY(run.state.gDoubleUpOn);
        QVERIFY(!run.state.gCoachOn);
        QCOMPARE(run.doubleUpText(), QStringLiteral("Status: DoubleUp Enabled"));
        // The second click on the same panel proves that it toggles and does not just switch on.
        QTest::mouseClick(clicked, Qt::LeftButton);
        QVERIFY(!run.state.gDoubleUpOn);
        QCOMPARE(run.doubleUpText(), QStringLiteral("Status: DoubleUp Not Enabled"));
    }

    // From the keyboard: Tab reaches the panels and Space presses one; a double-click is
    // one click.
    void doubleUpToggledFromTheKeyboardAndOncePerDoubleClick()
    {
        Run run;
        auto* status = run.find<QLabel>(QStringLiteral("Panels(1)"));
        // Key presses follow the focus, and a window that is not active has no focus widget for
        // the application to report.
        QApplication::setActiveWindow(run.menu.get());
        QVERIFY(QTest::qWaitForWindowActive(run.menu.get()));
        QWidget* reached = nullptr;
        // Tabs until the panel has the focus. The limit of 20 ends the loop if it cannot be
        // reached, and the comparison below then fails.
        for (int tab = 0; tab < 20 && reached != status; ++tab) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : run.menu.get(),
                            Qt::Key_Tab);
            reached = QApplication::focusWidget();
        }
        QCOMPARE(reached, status);
        QTest::keyClick(status, Qt::Key_Space);
        QVERIFY(run.state.gDoubleUpOn);
        QTest::keyClick(status, Qt::Key_Return);
        QVERIFY(!run.state.gDoubleUpOn);

        // What the window system sends for a double-click: a click, then a double-click
        // press and its release.
        QTest::mouseClick(status, Qt::LeftButton);
        // Double Up is off before the first click and on after it. If the double-click press or
        // its release counted as another click, it would be off again at the check.
        QTest::mouseDClick(status, Qt::LeftButton);
        QTest::mouseRelease(status, Qt::LeftButton);
        QVERIFY(run.state.gDoubleUpOn);
        QCOMPARE(run.doubleUpText(), QStringLiteral("Status: DoubleUp Enabled"));
    }

    // The fourth panel switches the coach, by a click or by Space once Tab has reached it,
    // and the next run starts with the coach as it was left. Double Up is not touched.
    void coachSwitchedByItsPanelAndRemembered()
    {
        {
            // This run ends by leaving the block, with no click on Exit, before the second one
            // starts.
            Run first;
            QCOMPARE(first.coachText(), QStringLiteral("Coach Off"));
            QVERIFY(!first.state.gCoachOn);
            QTest::mouseClick(first.find<QLabel>(QStringLiteral("Panels(4)")), Qt::LeftButton);
            QVERIFY(first.state.gCoachOn);
            QCOMPARE(first.coachText(), QStringLiteral("Coach On"));
            QVERIFY(!first.state.gDoubleUpOn);
            QCOMPARE(first.doubleUpText(), QStringLiteral("Status: DoubleUp Not Enabled"));
        }
        Run second;
        QVERIFY(second.state.gCoachOn);
        QCOMPARE(second.coachText(), QStringLiteral("Coach On"));

        auto* coach = second.find<QLabel>(QStringLiteral("Panels(4)"));
        QApplication::setActiveWindow(second.menu.get());
        QVERIFY(QTest::qWaitForWindowActive(second.menu.get()));
        for (int tab = 0; tab < 20 && QApplication::focusWidget() != coach; ++tab)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : second.menu.get(),
                            Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), coach);
        QTest::keyClick(coach, Qt::Key_Space);
        QVERIFY(!second.state.gCoachOn);
        QCOMPARE(second.coachText(), QStringLiteral("Coach Off"));
        // Read while the second run is still open, so the switch has to reach the store when it is
        // made and not at exit. The INI format keeps text, hence the comparison with the word
        // false.
        QSettings store(SettingsStore::path(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Settings/Coach")).toString(), QStringLiteral("false"));
    }

    // The amount box is for reading only, like every display box: Tab passes it by, and a
    // click leaves the focus where it was.
    void winLossTakesNoFocus()
    {
        putDataFile("1234.5\r\n");
        Run run;
        auto* winLoss = run.find<QLineEdit>(QStringLiteral("WinLoss"));
        QApplication::setActiveWindow(run.menu.get());
        QVERIFY(QTest::qWaitForWindowActive(run.menu.get()));
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QWidgetList reached{first};
        // Walks the Tab ring once: it stops on returning to the first widget, or after 20 steps.
        for (int tab = 0; tab < 20; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                break;
            reached.append(QApplication::focusWidget());
        }
        // Shows that the walk really went round. Without this, a Tab key that did nothing would
        // leave a list without the amount box and pass.
        QVERIFY(reached.contains(run.find<QPushButton>(QStringLiteral("ExBtn"))));
        QVERIFY(!reached.contains(winLoss));

        QWidget* focused = QApplication::focusWidget();
        QTest::mouseClick(winLoss, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(run.winLoss(), QStringLiteral("$1,234.50"));
    }

    void restartForgetsDoubleUpAndBetUnit()
    {
        {
            Run first;
            QTest::mouseClick(first.find<QLabel>(QStringLiteral("Panels(1)")), Qt::LeftButton);
            auto* fourth = first.find<QRadioButton>(QStringLiteral("PSettings(4)"));
            QVERIFY(fourth);
            fourth->click();
            QCOMPARE(first.state.gBetUnit, Money::dollars(10));
            // Leaves by Exit, the path that saves the amount and the place, to show that these two
            // choices are not among what it keeps.
            first.click(QStringLiteral("ExBtn"));
        }
        Run second;
        QVERIFY(!second.state.gDoubleUpOn);
        QCOMPARE(second.doubleUpText(), QStringLiteral("Status: DoubleUp Not Enabled"));
        QVERIFY(second.checked(QStringLiteral("PSettings(1)")));
        QCOMPARE(second.state.gBetUnit, Money::fromCents(25));
    }

    // The option chosen on the menu is the unit the next table opens with; the menu is
    // hidden while the table is open and back afterwards.
    void betUnitReachesTheTable_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("table");
        QTest::addColumn<qint64>("unitCents");

        QTest::newRow("$0.25 Game, Deuces Wild") << 1 << "DWBtn"
                                                 << "DWBoard" << qint64(25);
        QTest::newRow("$1.00 Game, Jacks or Better") << 2 << "JBBtn"
                                                     << "JBBoard" << qint64(100);
        QTest::newRow("$5.00 Game, Joker Wild") << 3 << "WJBtn"
                                                << "WJBoard" << qint64(500);
        QTest::newRow("$10.00 Game, Treasure Trips") << 4 << "TTBtn"
                                                     << "TTBoard" << qint64(1000);
    }
    void betUnitReachesTheTable()
    {
        QFETCH(int, option);
        QFETCH(QString, button);
        QFETCH(QString, table);
        QFETCH(qint64, unitCents);

        Run run;
        // Another choice first: only the last one before the table counts, and the four
        // options are one group.
        const int other = option == 1 ? 2 : 1;
        // For option 1 the other is 2, which makes the later click a real change; for the rest it
        // is 1, the choice a run starts with. The point 6, 8 lies at the left end of the button,
        // near its round mark, and not at the centre as by default.
        QTest::mouseClick(run.find<QRadioButton>(QStringLiteral("PSettings(%1)").arg(other)),
                          Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(run.find<QRadioButton>(QStringLiteral("PSettings(%1)").arg(option)),
                          Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(run.find<QRadioButton>(QStringLiteral("PSettings(%1)").arg(other)));
        QVERIFY(!run.checked(QStringLiteral("PSettings(%1)").arg(other)));

        QString opened;
        // Start values no row expects: if the callback is not run, the comparisons below fail.
        qint64 unitAtTable = -1;
        bool menuHidden = false;
        // Registered before the click, since the state to be recorded exists while the table is
        // open. When the click returns, the table is gone and the menu is back. The callback copes
        // with a null window by recording an empty name.
        ModalWindow::whenNextOpens([&](QWidget* modal) {
            opened = modal ? modal->objectName() : QString();
            unitAtTable = run.state.gBetUnit.cents();
            menuHidden = !run.menu->isVisible();
        });
        run.click(button);
        QCOMPARE(opened, table);
        QCOMPARE(unitAtTable, unitCents);
        QVERIFY(menuHidden);
        QVERIFY(run.menu->isVisible());
    }

    void tableResultIsShown_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint64>("resultCents");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");

        // At zero the caption depends on the table that closed: Stat after Deuces Wild and
        // Treasure Trips, Stats after the other two.
        QTest::newRow("Deuces Wild at zero") << "DWBtn" << qint64(0) << "$0.00"
                                             << "Stat";
        QTest::newRow("Treasure Trips at zero") << "TTBtn" << qint64(0) << "$0.00"
                                                << "Stat";
        QTest::newRow("Jacks or Better at zero") << "JBBtn" << qint64(0) << "$0.00"
                                                 << "Stats";
        QTest::newRow("Joker Wild at zero") << "WJBtn" << qint64(0) << "$0.00"
                                            << "Stats";
        QTest::newRow("a win") << "DWBtn" << qint64(123456) << "$1,234.56"
                               << "Winnings";
        QTest::newRow("a loss") << "JBBtn" << qint64(-375) << "-$3.75"
                                << "Losses";
    }
    void tableResultIsShown()
    {
        QFETCH(QString, button);
        QFETCH(qint64, resultCents);
        QFETCH(QString, shown);
        QFETCH(QString, caption);

        // Starting from a loss sets the caption to Losses, so a table that left the display alone
        // would not pass the zero rows.
        putDataFile("-5\r\n"); // a loss stays with the menu
        Run run;
        ModalWindow::whenNextOpens(
            [&](QWidget*) { run.state.gWinLoss = Money::fromCents(resultCents); });
        run.click(button);
        QCOMPARE(run.winLoss(), shown);
        QCOMPARE(run.statCaption(), caption);
        // Saved as the table closes, not only at exit.
        QCOMPARE(dataFile(), Money::fromCents(resultCents).toDecimalText().toLatin1() + "\r\n");
    }

    // A signal may come while a table is open: the table folds its result in as it closes,
    // that amount is saved, and the menu does not come back.
    void signalWithATableOpenSavesItsResult()
    {
        putDataFile("40\r\n");
        Run run;
        ModalWindow::whenNextOpens([&](QWidget* table) {
            QTest::mouseClick(table->findChild<QPushButton*>(QStringLiteral("Purchase")),
                              Qt::LeftButton); // 40 carried in, 20 bought: 40 still
            // The 20 bought is credit on one side and a debt on the other, so the amount stays at
            // 40. The 5 added to the credit is then a true gain, and the file must read 45.
            run.state.gCredit += Money::dollars(5);
            run.menu->closeOnSignal();
            QVERIFY(!table->isVisible());
            // Checked inside the callback: the file has to be complete by the time closeOnSignal
            // returns, before the click that opened the table is finished.
            QCOMPARE(dataFile(), QByteArray("45\r\n"));
        });
        run.click(QStringLiteral("DWBtn"));
        QVERIFY(!run.menu->isVisible());
        QCOMPARE(dataFile(), QByteArray("45\r\n"));
        QVERIFY(notices().isEmpty());
    }

    void twoRunsCarryTheAmountOver()
    {
        {
            Run first;
            ModalWindow::whenNextOpens(
                [&](QWidget*) { first.state.gWinLoss = Money::fromCents(4250); });
            first.click(QStringLiteral("WJBtn"));
            first.click(QStringLiteral("ExBtn"));
        }
        // 4250 cents are written as 42.5: the file has plain decimal text without a closing zero,
        // unlike the $42.50 on the screen.
        QCOMPARE(dataFile(), QByteArray("42.5\r\n"));
        Run second;
        QCOMPARE(second.state.gWinLoss, Money::fromCents(4250));
        QCOMPARE(second.winLoss(), QStringLiteral("$42.50"));
        QCOMPARE(second.statCaption(), QStringLiteral("Winnings"));
    }

    void helpOpensOverTheMenu()
    {
        Run run;
        run.click(QStringLiteral("HpBtn"));
        QCOMPARE(run.windows.helpOver, QList<QWidget*>{run.menu.get()});
        QVERIFY(run.menu->isVisible());
    }

    void exitClosesOtherWindowsMostRecentFirst()
    {
        Run run;
        QStringList closed;
        CloseRecorder older(QStringLiteral("older"), closed);
        CloseRecorder newer(QStringLiteral("newer"), closed);
        // Not shown at all, so the exit has to pass it by; its name is absent from the expected
        // list.
        CloseRecorder hidden(QStringLiteral("hidden"), closed);
        older.show();
        newer.show();
        run.state.gWinLoss = Money::dollars(-2);
        run.click(QStringLiteral("ExBtn"));
        QCOMPARE(closed, (QStringList{QStringLiteral("newer"), QStringLiteral("older")}));
        QVERIFY(!older.isVisible() && !newer.isVisible() && !run.menu->isVisible());
        QCOMPARE(dataFile(), QByteArray("-2\r\n"));
    }

    // A folder the data file cannot be written to: the run starts at 0 and still ends,
    // with one warning for each failed write. The player is told when the amount cannot be
    // saved: once for a row of failed saves, and again at exit, by messages that leave the
    // game running behind them.
    void unsavedAmountIsShown()
    {
        // The working directory itself is gone, so creating a file in it fails with "No such file
        // or directory", the reason quoted in the notice.
        QVERIFY(QDir(m_folders->path()).removeRecursively());
        // A warning about vpdata that has not been announced by ignoreMessage fails the test. Each
        // ignoreMessage is used up by one warning, so with one before each of the start, the two
        // Clears and the exit, the test allows exactly four failed writes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("vpdata")));
        const QRegularExpression failed(QStringLiteral("^Could not write vpdata.dat"));
        QTest::ignoreMessage(QtWarningMsg, failed);
        Run run;
        QCOMPARE(run.winLoss(), QStringLiteral("$0.00"));
        QVERIFY(notices().isEmpty()); // nothing to save yet

        QTest::ignoreMessage(QtWarningMsg, failed);
        run.click(QStringLiteral("ClBtn"));
        QCOMPARE(notices().size(), 1);
        QMessageBox* notice = notices().front();
        QCOMPARE(notice->parentWidget(), run.menu.get());
        QCOMPARE(notice->text(), QStringLiteral("The win/loss amount could not be saved (No such "
                                                "file or directory).\n\nvpdata.dat keeps the "
                                                "amount it held before."));
        notice->close();
        QTest::ignoreMessage(QtWarningMsg, failed);
        run.click(QStringLiteral("ClBtn"));
        QVERIFY(notices().isEmpty()); // told once for the row

        run.state.gWinLoss = Money::dollars(7);
        QTest::ignoreMessage(QtWarningMsg, failed);
        run.click(QStringLiteral("ExBtn"));
        QVERIFY(!run.menu->isVisible());
        QCOMPARE(notices().size(), 1);
        // At exit the box has no parent, while after Clear it belonged to the menu: the menu is
        // closed by now, and the message has to stay on screen without it.
        QVERIFY(notices().front()->isWindow() && !notices().front()->parentWidget());
        QVERIFY(notices().front()->text().startsWith(
            QStringLiteral("The win/loss amount could not be saved")));
        QCOMPARE(WindowPlacement::restore().left, 1000);
    }

    // A link (or anything else but a file) named vpdata.dat is neither read nor written:
    // the run starts at 0, and the player is told once what was found.
    void nameHoldingSomethingElseIsShown()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("amount"));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("50\r\n");
        }
        QVERIFY(QFile::link(target, QStringLiteral("vpdata.dat")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^vpdata.dat is a symbolic link")));
        Run run;
        QCOMPARE(run.winLoss(), QStringLiteral("$0.00"));
        // Waits, as the message may come up after the constructor has returned, once events are
        // handled.
        QTRY_COMPARE(notices().size(), 1);
        QCOMPARE(notices().front()->text(),
                 QStringLiteral("vpdata.dat in the game folder is a symbolic link, not a data "
                                "file.\n\nThe game leaves it untouched and starts at $0.00; the "
                                "amount is not kept after the game ends."));
        notices().front()->close();

        // Clear and exit would both write the file if it were an ordinary one. Neither may bring
        // up a second message, replace the link or change the 50 behind it.
        run.click(QStringLiteral("ClBtn"));
        run.state.gWinLoss = Money::dollars(9);
        run.click(QStringLiteral("ExBtn"));
        QVERIFY(notices().isEmpty());
        QVERIFY(QFileInfo(QStringLiteral("vpdata.dat")).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("50\r\n"));
    }

    // A data file that cannot be read: the run starts at 0, the player is told once why,
    // and the file is neither moved nor written, at exit neither.
    void unreadableDataFileIsShown()
    {
        putDataFile("1000\r\n");
        QVERIFY(QFile::setPermissions(QStringLiteral("vpdata.dat"), {}));
        // Root can open a file whatever its permissions, so the test is skipped where that cannot
        // be prevented.
        PermissionsChecked checked;
        if (!checked.active())
            QSKIP("File permissions cannot be made to apply to root here.");
        QTest::ignoreMessage(QtWarningMsg, "Could not read vpdata.dat (Permission denied): it is "
                                           "left as it was and not written, and the amount is "
                                           "not kept.");
        Run run;
        QCOMPARE(run.winLoss(), QStringLiteral("$0.00"));
        QTRY_COMPARE(notices().size(), 1);
        QCOMPARE(notices().front()->text(),
                 QStringLiteral("vpdata.dat in the game folder could not be read (Permission "
                                "denied).\n\nThe game leaves it untouched and starts at $0.00; "
                                "the amount is not kept after the game ends."));
        notices().front()->close();

        run.state.gWinLoss = Money::dollars(9);
        run.click(QStringLiteral("ExBtn"));
        QVERIFY(notices().isEmpty());
        // The one name in the folder shows that no renamed or temporary copy was left beside it.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("vpdata.dat")});
        QVERIFY(QFile::setPermissions(QStringLiteral("vpdata.dat"), QFile::ReadOwner));
        QCOMPARE(dataFile(), QByteArray("1000\r\n"));
    }

    // A FIFO named as the settings file, which blocked the start: the run starts on the
    // default place with the coach off, tells the player once, and leaves it alone at exit.
    void settingsNameHoldingSomethingElseIsShown()
    {
        const QString path = SettingsStore::path();
        // The folder for the settings may not exist yet, and mkfifo does not create it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Opening a FIFO for reading normally waits until something opens it for writing, so a
        // start that opened this one as a settings file would hang here and not fail.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is a FIFO, not a "
                                                                             "settings file")));
        Run run;
        QCOMPARE(run.menu->frameGeometry().topLeft(), QPoint(67, 67)); // 1000 twips
        QCOMPARE(run.coachText(), QStringLiteral("Coach Off"));
        QTRY_COMPARE(notices(QStringLiteral("SettingsFileNotice")).size(), 1);
        QMessageBox* notice = notices(QStringLiteral("SettingsFileNotice")).front();
        QCOMPARE(notice->parentWidget(), run.menu.get());
        QCOMPARE(notice->text(),
                 QStringLiteral("The settings file %1 is a FIFO, not a settings file.\n\nThe "
                                "game leaves it untouched and starts on its default settings; the "
                                "window's place and the coach switch are not kept after the game "
                                "ends.")
                     .arg(path));
        QVERIFY(notices().isEmpty());
        notice->close();

        QTest::mouseClick(run.find<QLabel>(QStringLiteral("Panels(4)")), Qt::LeftButton);
        QCOMPARE(run.coachText(), QStringLiteral("Coach On"));
        run.click(QStringLiteral("ExBtn"));
        QVERIFY(notices(QStringLiteral("SettingsFileNotice")).isEmpty());
        struct stat status;
        // lstat reports on the name itself and does not open it, so the check cannot block on the
        // FIFO.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // Every control of a first run: its caption (access key included) and its place.
    void laidOutInTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // geometry() counts from the parent's corner, which is how the first option and the amount
        // box can both sit at 240, 240: each is placed within its own frame.
        QTest::addColumn<QRect>("twips");

        QTest::newRow("title") << "Label1"
                               << "Vandrel Poker" << QRect(1253, 120, 2175, 375);
        QTest::newRow("play frame") << "PlayFrame"
                                    << "Play Settings" << QRect(240, 600, 1815, 1695);
        QTest::newRow("first option") << "PSettings(1)"
                                      << "$0.25 Game" << QRect(240, 240, 1455, 255);
        QTest::newRow("second option") << "PSettings(2)"
                                       << "$1.00 Game" << QRect(240, 600, 1455, 255);
        QTest::newRow("third option") << "PSettings(3)"
                                      << "$5.00 Game" << QRect(240, 960, 1455, 255);
        QTest::newRow("last option") << "PSettings(4)"
                                     << "$10.00 Game" << QRect(240, 1320, 1455, 255);
        QTest::newRow("stat frame, no caption at zero") << "StatFrame"
                                                        << "" << QRect(240, 2400, 1815, 615);
        QTest::newRow("amount box") << "WinLoss"
                                    << "$0.00" << QRect(240, 240, 1305, 285);
        QTest::newRow("Deuces Wild") << "DWBtn"
                                     << "&Deuces Wild" << QRect(2520, 720, 1815, 375);
        QTest::newRow("Jacks or Better, key k")
            << "JBBtn"
            << "Jac&ks or Better" << QRect(2520, 1200, 1815, 375);
        QTest::newRow("Joker Wild") << "WJBtn"
                                    << "&Joker Wild" << QRect(2520, 1680, 1815, 375);
        QTest::newRow("Treasure Trips") << "TTBtn"
                                        << "&Treasure Trips" << QRect(2520, 2160, 1815, 375);
        QTest::newRow("Clear") << "ClBtn"
                               << "&Clear" << QRect(2520, 2640, 630, 375);
        QTest::newRow("Help") << "HpBtn"
                              << "&Help" << QRect(3220, 2640, 550, 375);
        // Left edge plus width is 3840 + 495 = 4335, the same right edge as the game buttons above
        // with 2520 + 1815.
        QTest::newRow("Exit, key x") << "ExBtn"
                                     << "E&xit" << QRect(3840, 2640, 495, 375);
    }
    void laidOutInTwips()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        Run run;
        const QWidget* control = run.find<QWidget>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 Twips::toRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // Each kind of control keeps its caption behind its own class's call. QWidget has none, so
        // the type is found by trial. text() and title() keep the & that marks the access key, and
        // the rows spell it out.
        QString shown;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            shown = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            shown = label->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            shown = frame->title();
        else if (const auto* box = qobject_cast<const QLineEdit*>(control))
            shown = box->text();
        QCOMPARE(shown, caption);
    }

    // Bold 8.25 pt everywhere, the status bar included; only the title is larger.
    void fonts()
    {
        Run run;
        // findChildren goes through all levels, so the panels in the status bar and the options in
        // the frame are included.
        for (const QWidget* control : run.menu->findChildren<QWidget*>()) {
            const bool title = control->objectName() == QLatin1String("Label1");
            QVERIFY2(control->font().bold(), qPrintable(control->objectName()));
            // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels.
            QCOMPARE(control->font().pixelSize(), title ? 18 : 11);
        }
    }

    void windowIsFixedWithStatusBarAtTheBottom()
    {
        Run run;
        QCOMPARE(run.menu->windowTitle(), QStringLiteral("Vandrel Poker"));
        // The layout's 304 pixels, and the coach's panel beside the three of the bar.
        const int width = 304 + run.coachWidth();
        QCOMPARE(run.menu->minimumSize(), QSize(width, 232));
        QCOMPARE(run.menu->maximumSize(), QSize(width, 232));
        QVERIFY(run.menu->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(run.menu->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QStatusBar* bar = run.find<QStatusBar>(QStringLiteral("sbStatusBar"));
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(0, 232 - 18, width, 18));
        // The controls' layout keeps its 304 pixels, centred above the wider bar.
        const QWidget* layout = run.find<QWidget>(QStringLiteral("layout"));
        QVERIFY(layout);
        // What the coach's panel adds is split evenly: half of it lies left of the layout. An odd
        // number is halved downwards.
        QCOMPARE(layout->geometry(), QRect(run.coachWidth() / 2, 0, 304, 232));
        QCOMPARE(run.menu->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));
        const auto* title = run.find<QLabel>(QStringLiteral("Label1"));
        QVERIFY(title);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(run.shown<QPushButton>(QStringLiteral("JBBtn")),
                 QStringLiteral("Jac&ks or Better"));
        QCOMPARE(run.shown<QLabel>(QStringLiteral("Panels(2)")),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // The time moves on while the test runs, so it is just required to be there.
        QVERIFY(!run.shown<QLabel>(QStringLiteral("Panels(3)")).isEmpty());
    }

    // Every caption and status text fits its control at the font in use.
    void captionsFit()
    {
        Run run;
        TextFit::verifyCaptionsFit(run.menu.get());

        // The call above sees the texts of a first run; the loops from here on try the ones that
        // appear later.
        for (const QString& name : {QStringLiteral("PlayFrame"), QStringLiteral("StatFrame")}) {
            const auto* frame = run.find<CaptionFrame>(name);
            for (const QString& caption : {QStringLiteral("Winnings"), QStringLiteral("Losses"),
                                           QStringLiteral("Stat"), QStringLiteral("Stats")})
                TextFit::verifyFits(frame, caption);
        }

        const auto* status = run.find<QLabel>(QStringLiteral("Panels(1)"));
        const auto* date = run.find<QLabel>(QStringLiteral("Panels(2)"));
        const auto* time = run.find<QLabel>(QStringLiteral("Panels(3)"));
        QVERIFY(status && date && time);
        for (const QString& text : {QStringLiteral("Status: DoubleUp Not Enabled"),
                                    QStringLiteral("Status: DoubleUp Enabled")})
            TextFit::verifyFits(status, text);
        QVERIFY(status->width() > date->width() && status->width() > time->width());
        // The three panels end where the layout does; the coach's takes the rest.
        const auto* coach = run.find<QLabel>(QStringLiteral("Panels(4)"));
        const QStatusBar* bar = run.find<QStatusBar>(QStringLiteral("sbStatusBar"));
        QVERIFY(coach && bar);
        // right() is the last pixel inside, so 303 closes a layout of 304. A gap of 2 puts the
        // coach's panel at 306, and it runs to the bar's last pixel. This is the same 2 that
        // coachWidth() adds.
        QCOMPARE(time->geometry().right(), 303);
        QCOMPARE(coach->x(), 306);
        QCOMPARE(coach->geometry().right(), bar->width() - 1);
        for (const QString& text : {QStringLiteral("Coach Off"), QStringLiteral("Coach On")})
            TextFit::verifyFits(coach, text);
    }

private:
    std::optional<ScratchFolders> m_folders;
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
