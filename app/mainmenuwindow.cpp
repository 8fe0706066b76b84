/*
 * Runs the menu that opens the tables, and keeps the running amount in step between the shared
 * state, the display box and the data file. Construction builds the controls first and then loads
 * the placement, the coach switch and the amount into them. Opening a table hides the menu and
 * blocks until the table closes; the table is given the same shared state, so the menu then saves
 * and shows the amount it finds there. Closing goes through closeEvent, which runs the unload step
 * once: it writes the amount, closes the other windows and stores the placement.
 */
#include "app/mainmenuwindow.h"

#include "app/betunits.h"
#include "app/captionframe.h"
#include "app/coachsetting.h"
#include "app/moneyformat.h"
#include "app/panelstatusbar.h"
#include "app/settingsstore.h"
#include "app/sharedstate.h"
#include "app/statuspanel.h"
#include "app/twips.h"
#include "app/uifont.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"
#include "table/tablecompanion.h"
#include "table/tablewindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace {
const QColor kDarkGreen(0, 128, 0);
const QString kDoubleUpOff = QStringLiteral("Status: DoubleUp Not Enabled");
const QString kDoubleUpOn = QStringLiteral("Status: DoubleUp Enabled");
const QString kCoachOff = QStringLiteral("Coach Off");
const QString kCoachOn = QStringLiteral("Coach On");

// The StatFrame caption for an amount; `atZero` is what a zero amount shows at this moment.
QString statCaption(Money amount, const QString& atZero)
{
    if (amount < Money())
        return QStringLiteral("Losses");
    if (amount > Money())
        return QStringLiteral("Winnings");
    return atZero;
}

const QString kDataFileName = QString::fromLatin1(DataFile::kDefaultName);

QString notSavedText(const QString& why)
{
    // Both values go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the reason stays as it is.
    return QStringLiteral("The win/loss amount could not be saved (%1).\n\n%2 keeps the "
                          "amount it held before.")
        .arg(why, kDataFileName);
}

QString foundInsteadText(const QString& found)
{
    return QStringLiteral("%1 in the game folder is %2, not a data file.\n\nThe game leaves it "
                          "untouched and starts at $0.00; the amount is not kept after the game "
                          "ends.")
        .arg(kDataFileName, found);
}

QString unreadableText(const QString& why)
{
    return QStringLiteral("%1 in the game folder could not be read (%2).\n\nThe game leaves it "
                          "untouched and starts at $0.00; the amount is not kept after the game "
                          "ends.")
        .arg(kDataFileName, why);
}

QString settingsFoundInsteadText(const QString& found)
{
    return QStringLiteral("The settings file %1 is %2, not a settings file.\n\nThe game leaves "
                          "it untouched and starts on its default settings; the window's place "
                          "and the coach switch are not kept after the game ends.")
        .arg(SettingsStore::path(), found);
}

// A message about the data file. It waits for no answer: the game goes on behind it.
QMessageBox* dataFileNotice(const QString& text, QWidget* parent,
                            const QString& name = QStringLiteral("DataFileNotice"))
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vandrel Poker"), text,
                                QMessageBox::Ok, parent);
    box->setObjectName(name);
    return box;
}

// Nobody keeps a pointer to this box, so it deletes itself when closed. The exit message is made
// without that attribute because m_exitNotice owns it, and it would otherwise be deleted twice.
void openNotice(const QString& text, QWidget* parent,
                const QString& name = QStringLiteral("DataFileNotice"))
{
    QMessageBox* box = dataFileNotice(text, parent, name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const TwipsRect& rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(Twips::toRect(rect));
    return button;
}
} // namespace

MainMenuWindow::MainMenuWindow(SharedState& state, RandomSource& random, TableWindows& windows,
                               QWidget* parent)
    : QMainWindow(parent), m_state(state), m_random(random), m_windows(windows)
{
    // The controls must exist before loading: Form_Load writes into the panels and the amount box,
    // and positionOnScreen needs the fixed size set here.
    buildControls();
    Form_Load();
}

// Defaulted here and not in the header, where QMessageBox is only declared: the unique_ptr member
// needs the full type to delete it.
MainMenuWindow::~MainMenuWindow() = default;

void MainMenuWindow::buildControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vandrel Poker"));
    // A fixed layout: the window can be minimized and closed, not resized or maximized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont::smallBold());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette green = client->palette();
    green.setColor(QPalette::Window, kDarkGreen);
    green.setColor(QPalette::WindowText, Qt::white);
    client->setPalette(green);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // green would not show.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // The controls keep their places on a layout of the design's width, centred in the
    // window, which is wider by the coach's panel of the status bar.
    auto* layout = new QWidget(client);
    layout->setObjectName(QStringLiteral("layout"));

    auto* title = new QLabel(QStringLiteral("Vandrel Poker"), layout);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(UiFont::sans(13.5, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setGeometry(Twips::toRect(1253, 120, 2175, 375));

    auto* playFrame = new CaptionFrame(QStringLiteral("PlayFrame"), layout);
    playFrame->setTitle(QStringLiteral("Play Settings"));
    playFrame->setGeometry(Twips::toRect(240, 600, 1815, 1695));
    auto* settings = new QButtonGroup(this);
    // Button ids and object names count from 1, the array from 0. Index 2 takes kUnits[1] and sits
    // at 240 + 360 = 600 twips from the top.
    for (int index = 1; index <= static_cast<int>(BetUnits::kUnits.size()); ++index) {
        const Money unit = BetUnits::kUnits[static_cast<std::size_t>(index - 1)];
        const QString caption =
            MoneyFormat::format(unit, MoneyFormat::kHundreds) + QStringLiteral(" Game");
        auto* option = new QRadioButton(caption, playFrame);
        option->setObjectName(QStringLiteral("PSettings(%1)").arg(index));
        option->setGeometry(Twips::toRect(240, 240 + 360 * (index - 1), 1455, 255));
        settings->addButton(option, index);
    }
    // The first unit, the one main starts the run with.
    settings->button(1)->setChecked(true);
    // idClicked answers clicks and not setChecked, so checking the first button above leaves
    // gBetUnit as the caller set it.
    connect(settings, &QButtonGroup::idClicked, this, &MainMenuWindow::PSettings_Click);

    m_statFrame = new CaptionFrame(QStringLiteral("StatFrame"), layout);
    m_statFrame->setGeometry(Twips::toRect(240, 2400, 1815, 615));
    m_winLoss = new QLineEdit(m_statFrame);
    m_winLoss->setObjectName(QStringLiteral("WinLoss"));
    m_winLoss->setReadOnly(true);
    // A display box, like those of the tables: it takes no focus.
    m_winLoss->setFocusPolicy(Qt::NoFocus);
    m_winLoss->setGeometry(Twips::toRect(240, 240, 1305, 285));
    QPalette box = m_winLoss->palette();
    box.setColor(QPalette::Base, kDarkGreen);
    box.setColor(QPalette::Text, Qt::white);
    m_winLoss->setPalette(box);

    connect(addButton(layout, "DWBtn", QStringLiteral("&Deuces Wild"), {2520, 720, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::DeucesWild); });
    // The mnemonic is K because Joker Wild has the J; the seven buttons use D, K, J, T, C, H and
    // X, and a new one needs a letter of its own.
    connect(addButton(layout, "JBBtn", QStringLiteral("Jac&ks or Better"), {2520, 1200, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::JacksOrBetter); });
    connect(addButton(layout, "WJBtn", QStringLiteral("&Joker Wild"), {2520, 1680, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::JokerWild); });
    connect(addButton(layout, "TTBtn", QStringLiteral("&Treasure Trips"), {2520, 2160, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::TreasureTrips); });
    connect(addButton(layout, "ClBtn", QStringLiteral("&Clear"), {2520, 2640, 630, 375}),
            &QPushButton::clicked, this, &MainMenuWindow::ClBtn_Click);
    connect(addButton(layout, "HpBtn", QStringLiteral("&Help"), {3220, 2640, 550, 375}),
            &QPushButton::clicked, this, &MainMenuWindow::HpBtn_Click);
    // Exit takes the same way as the title bar's close button, through closeEvent, so both save.
    connect(addButton(layout, "ExBtn", QStringLiteral("E&xit"), {3840, 2640, 495, 375}),
            &QPushButton::clicked, this, &QWidget::close);

    m_statusBar = new PanelStatusBar(QStringLiteral("sbStatusBar"), this);
    m_statusBar->setFixedHeight(Twips::toPixels(270));
    m_statusPanel = new StatusPanel(QStringLiteral("Panels(1)"));
    m_datePanel = new StatusPanel(QStringLiteral("Panels(2)"));
    m_timePanel = new StatusPanel(QStringLiteral("Panels(3)"));
    // The status text is the spring panel: it takes up the width that the others leave, and
    // shrinks when the date or time grows.
    m_statusBar->addPanel(m_statusPanel, true);
    m_statusBar->addPanel(m_datePanel, false);
    m_statusBar->addPanel(m_timePanel, false);
    for (StatusPanel* panel : {m_statusPanel, m_datePanel, m_timePanel})
        connect(panel, &StatusPanel::clicked, this, &MainMenuWindow::sbStatusBar_PanelClick);

    // The coach's switch, after the time. It keeps the width of its wider text, and the
    // window is that much wider than its layout, so that the other three panels keep
    // their widths.
    m_coachPanel = new StatusPanel(QStringLiteral("Panels(4)"));
    int coachWidth = 0;
    // Measures both texts, so that switching the coach never moves the panels. The last text tried
    // stays in the panel until Form_Load shows the real state.
    for (const QString& text : {kCoachOff, kCoachOn}) {
        m_coachPanel->setText(text);
        coachWidth = std::max(coachWidth, m_coachPanel->sizeHint().width());
    }
    m_coachPanel->setMinimumWidth(coachWidth);
    m_statusBar->addPanel(m_coachPanel, false);
    connect(m_coachPanel, &StatusPanel::clicked, this, &MainMenuWindow::toggleCoach);
    // Asked for only after the minimum width is set, since that width counts in the result. If it
    // came to 70 pixels, the window would be 70 wider than the design and the layout would start
    // 35 from the left.
    const int coachPanelWidth = m_statusBar->widthTaken(m_coachPanel);
    setFixedSize(Twips::toSize(4560, 3480) + QSize(coachPanelWidth, 0));
    layout->setGeometry(QRect(QPoint(coachPanelWidth / 2, 0), Twips::toSize(4560, 3480)));
    setStatusBar(m_statusBar);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainMenuWindow::updateClock);
    // The first tick comes after a second; this call fills the date and time before the window is
    // shown.
    updateClock();
    m_clock->start();
}

void MainMenuWindow::Form_Load()
{
    m_restored = WindowPlacement::restore();
    const QPoint stored(Twips::toPixels(m_restored.left), Twips::toPixels(m_restored.top));
    m_restoredPosition = positionOnScreen(stored);
    // When the stored place had to be changed, the new one replaces it in m_restored too.
    // Form_Unload writes m_restored back for an unmoved window, and would otherwise store the
    // unreachable place again.
    if (m_restoredPosition != stored) {
        m_restored.left = Twips::fromPixels(m_restoredPosition.x());
        m_restored.top = Twips::fromPixels(m_restoredPosition.y());
    }
    // The layout is fixed, so only the position is applied; the stored size is kept.
    move(m_restoredPosition);

    // Double Up starts switched off in every run, while the coach switch comes back from the
    // settings.
    m_state.gDoubleUpOn = false;
    showDoubleUpStatus();
    m_state.gCoachOn = CoachSetting::restore();
    showCoachStatus();

    // The read comes before the questions about foundInstead and unreadable below, which decide
    // whether the player is told.
    m_state.gWinLoss = m_dataFile.readAmount();
    showWinLoss();
    m_statFrame->setTitle(statCaption(m_state.gWinLoss, QString()));
    if (!m_dataFile.foundInstead().isEmpty() || !m_dataFile.unreadable().isEmpty()) {
        // Told once, when the menu is up so that the message comes in front of it.
        m_saveFailing = true;
        // The text is made now and captured by value, so the message tells of this read even if a
        // later write changes the data file's state. With m_saveFailing already set, a failing
        // save does not repeat it.
        const QString text = failureText();
        QTimer::singleShot(0, this, [this, text] { openNotice(text, this); });
    }
    // Independent of the data file: both messages can appear in one start, and the object names
    // tell them apart.
    if (const QString found = SettingsStore::foundInstead(); !found.isEmpty()) {
        const QString text = settingsFoundInsteadText(found);
        QTimer::singleShot(0, this, [this, text] {
            openNotice(text, this, QStringLiteral("SettingsFileNotice"));
        });
    }
}

QPoint MainMenuWindow::positionOnScreen(QPoint stored) const
{
    // X11 wraps coordinates past 16 bits, so a place far off every screen is not kept.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The window has not been shown yet, so its real frame is unknown; the style's title bar
    // height is added to the client height to estimate it. Without a primary screen an empty
    // rectangle is passed.
    return WindowPlacement::fitted(QRect(stored, QSize(width(), height() + titleBar)), titleBar,
                                   screens, primary ? primary->availableGeometry() : QRect());
}

void MainMenuWindow::closeOnSignal()
{
    // Set before anything closes, because Form_Unload reads it to leave out the exit message.
    m_closingOnSignal = true;
    // An open table folds its result in as it closes, so the one write below holds it.
    closeOtherWindows();
    close();
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    // Close events can come more than once. The flag is set before the unload step, so one
    // arriving while other windows are being closed does not start it again. openTable and
    // saveAmount read it too, to leave a closed menu hidden and silent.
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void MainMenuWindow::Form_Unload()
{
    m_clock->stop();
    const bool saved = m_dataFile.writeAmount(m_state.gWinLoss);
    // Must come before the exit message is shown: that box is a visible top-level window as well
    // and would be closed with the rest.
    closeOtherWindows();
    // Not when the player knows already that nothing is kept, nor when nobody may be there.
    const bool known = m_saveFailing &&
                       (!m_dataFile.foundInstead().isEmpty() || !m_dataFile.unreadable().isEmpty());
    // A failed write reported during play does not count as known, so the exit message still comes
    // for it. Only a name holding something else, or an unreadable file, keeps it away once the
    // player has been told.
    if (!saved && !known && !m_closingOnSignal) {
        // The box has no parent, so it stays up after the menu has closed; m_exitNotice keeps it
        // alive until this object is destroyed.
        m_exitNotice.reset(dataFileNotice(failureText(), nullptr));
        m_exitNotice->show();
    }
    // A minimized window's frame says nothing useful about its place, so the placement stored
    // earlier stays.
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    WindowPlacement placement{Twips::fromPixels(frame.x()), Twips::fromPixels(frame.y()),
                              Twips::fromPixels(frame.width()), Twips::fromPixels(frame.height())};
    // At 15 twips to a pixel, a stored left of 1000 falls at 66.7 pixels, and no whole pixel
    // converts back to 1000. Writing the remembered twips keeps an unmoved window from drifting
    // from run to run.
    if (frame.topLeft() == m_restoredPosition) {
        placement.left = m_restored.left;
        placement.top = m_restored.top;
    }
    placement.save();
}

void MainMenuWindow::closeOtherWindows()
{
    // The windowing system lists its windows in the order they were first shown.
    QHash<QWindow*, QWidget*> widgetOf;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A widget that was never shown may have no native window yet; there is nothing to close
        // then.
        if (widget->windowHandle())
            widgetOf.insert(widget->windowHandle(), widget);
    }
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    // Goes from the last window to the first, so a dialog opened over a table closes before the
    // table under it.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* widget = widgetOf.value(*it);
        if (widget == this)
            continue;
        // A window without an entry in the map belongs to no top-level widget and is closed
        // directly.
        if (widget) {
            if (widget->isVisible())
                widget->close();
        } else if ((*it)->isVisible()) {
            (*it)->close();
        }
    }
}

void MainMenuWindow::PSettings_Click(int index)
{
    // The ids start at 1, so the guard keeps an id outside the button range from reading past
    // either end of kUnits.
    if (index >= 1 && index <= static_cast<int>(BetUnits::kUnits.size()))
        m_state.gBetUnit = BetUnits::kUnits[static_cast<std::size_t>(index - 1)];
}

// Serves the status, date and time panels alike; the coach panel has its own slot. The switch
// lives in the shared state and is not stored.
void MainMenuWindow::sbStatusBar_PanelClick()
{
    m_state.gDoubleUpOn = !m_state.gDoubleUpOn;
    showDoubleUpStatus();
}

void MainMenuWindow::ClBtn_Click()
{
    // The cleared amount is written at once, so a crash cannot bring the old one back at the next
    // start.
    m_state.gWinLoss = Money();
    showWinLoss();
    m_statFrame->setTitle(QStringLiteral("Stats"));
    saveAmount();
}

void MainMenuWindow::HpBtn_Click()
{
    m_windows.showHelp(this);
}

void MainMenuWindow::openTable(Game game)
{
    hide();
    const GameDescription& description = gameDescription(game);
    {
        // The inner scope destroys the table before the amount is saved and shown. The companion
        // hears of it before exec, which returns only when the table has closed.
        GameTableWindow table(description, m_state, m_random, m_windows, this);
        if (m_companion)
            m_companion->tableOpened(table);
        table.exec();
    }
    // Saved at once, so a crash or a lost display later costs nothing of it.
    saveAmount();
    showWinLoss();
    showCoachStatus(); // F2 at the table may have switched it
    // Each game brings its own caption for an amount of exactly zero; a gain or a loss reads the
    // same for all of them.
    m_statFrame->setTitle(statCaption(m_state.gWinLoss, description.statCaptionAtZero));
    // The menu may have been closed meanwhile, by a signal, with the table still open.
    if (!m_unloaded)
        show();
}

void MainMenuWindow::saveAmount()
{
    // Success arms the message again. With writes that fail, fail, succeed and fail, the player is
    // told at the first and the fourth.
    if (m_dataFile.writeAmount(m_state.gWinLoss)) {
        m_saveFailing = false;
        return;
    }
    if (m_saveFailing || m_unloaded)
        return;
    m_saveFailing = true;
    openNotice(failureText(), this);
}

QString MainMenuWindow::failureText() const
{
    // The state of the file goes before the error of the last write, so the player reads the
    // cause: unreadable first, then something else under the name, then a plain write error.
    if (const QString why = m_dataFile.unreadable(); !why.isEmpty())
        return unreadableText(why);
    const QString found = m_dataFile.foundInstead();
    return found.isEmpty() ? notSavedText(m_dataFile.errorString()) : foundInsteadText(found);
}

void MainMenuWindow::showDoubleUpStatus()
{
    m_statusPanel->setText(m_state.gDoubleUpOn ? kDoubleUpOn : kDoubleUpOff);
}

void MainMenuWindow::toggleCoach()
{
    m_state.gCoachOn = !m_state.gCoachOn;
    // Stored on every switch and not at exit, so the choice survives a crash.
    CoachSetting::save(m_state.gCoachOn);
    showCoachStatus();
}

void MainMenuWindow::showCoachStatus()
{
    m_coachPanel->setText(m_state.gCoachOn ? kCoachOn : kCoachOff);
}

void MainMenuWindow::showWinLoss()
{
    m_winLoss->setText(MoneyFormat::format(m_state.gWinLoss, MoneyFormat::kWinLoss));
}

void MainMenuWindow::updateClock()
{
    const QLocale locale;
    m_datePanel->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    m_timePanel->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    // The texts set the panel widths: going from 9:59 to 10:00 can widen the time panel, and the
    // panels must be placed again.
    m_statusBar->layoutPanels();
}
