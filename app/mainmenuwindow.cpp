#include "app/mainmenuwindow.h"

#include "app/captionframe.h"
#include "app/coachsetting.h"
#include "app/datafile.h"
#include "app/moneyformat.h"
#include "app/panelstatusbar.h"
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
#include <QPushButton>
#include <QRadioButton>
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
    buildControls();
    Form_Load();
}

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
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    auto* title = new QLabel(QStringLiteral("Vandrel Poker"), client);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(UiFont::sans(13.5, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setGeometry(Twips::toRect(1253, 120, 2175, 375));

    auto* playFrame = new CaptionFrame(QStringLiteral("PlayFrame"), client);
    playFrame->setTitle(QStringLiteral("Play Settings"));
    playFrame->setGeometry(Twips::toRect(240, 600, 1815, 1695));
    auto* settings = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("$0.25 Game"), QStringLiteral("$1.00 Game"),
                                  QStringLiteral("$5.00 Game"), QStringLiteral("$10.00 Game")};
    for (int index = 1; index <= 4; ++index) {
        auto* option = new QRadioButton(captions[index - 1], playFrame);
        option->setObjectName(QStringLiteral("PSettings(%1)").arg(index));
        option->setGeometry(Twips::toRect(240, 240 + 360 * (index - 1), 1455, 255));
        settings->addButton(option, index);
    }
    settings->button(1)->setChecked(true);
    connect(settings, &QButtonGroup::idClicked, this, &MainMenuWindow::PSettings_Click);

    m_statFrame = new CaptionFrame(QStringLiteral("StatFrame"), client);
    m_statFrame->setGeometry(Twips::toRect(240, 2400, 1815, 615));
    m_winLoss = new QLineEdit(m_statFrame);
    m_winLoss->setObjectName(QStringLiteral("WinLoss"));
    m_winLoss->setReadOnly(true);
    m_winLoss->setGeometry(Twips::toRect(240, 240, 1305, 285));
    QPalette box = m_winLoss->palette();
    box.setColor(QPalette::Base, kDarkGreen);
    box.setColor(QPalette::Text, Qt::white);
    m_winLoss->setPalette(box);

    connect(addButton(client, "DWBtn", QStringLiteral("&Deuces Wild"), {2520, 720, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::DeucesWild); });
    connect(addButton(client, "JBBtn", QStringLiteral("Jac&ks or Better"), {2520, 1200, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::JacksOrBetter); });
    connect(addButton(client, "WJBtn", QStringLiteral("&Joker Wild"), {2520, 1680, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::JokerWild); });
    connect(addButton(client, "TTBtn", QStringLiteral("&Treasure Trips"), {2520, 2160, 1815, 375}),
            &QPushButton::clicked, this, [this] { openTable(Game::TreasureTrips); });
    connect(addButton(client, "ClBtn", QStringLiteral("&Clear"), {2520, 2640, 630, 375}),
            &QPushButton::clicked, this, &MainMenuWindow::ClBtn_Click);
    connect(addButton(client, "HpBtn", QStringLiteral("&Help"), {3220, 2640, 550, 375}),
            &QPushButton::clicked, this, &MainMenuWindow::HpBtn_Click);
    connect(addButton(client, "ExBtn", QStringLiteral("E&xit"), {3840, 2640, 495, 375}),
            &QPushButton::clicked, this, &QWidget::close);

    m_statusBar = new PanelStatusBar(QStringLiteral("sbStatusBar"), this);
    m_statusBar->setFixedHeight(Twips::toPixels(270));
    m_statusPanel = new StatusPanel(QStringLiteral("Panels(1)"));
    m_datePanel = new StatusPanel(QStringLiteral("Panels(2)"));
    m_timePanel = new StatusPanel(QStringLiteral("Panels(3)"));
    m_statusBar->addPanel(m_statusPanel, true);
    m_statusBar->addPanel(m_datePanel, false);
    m_statusBar->addPanel(m_timePanel, false);
    for (StatusPanel* panel : {m_statusPanel, m_datePanel, m_timePanel})
        connect(panel, &StatusPanel::clicked, this, &MainMenuWindow::sbStatusBar_PanelClick);

    // The coach's switch, after the time. It keeps the width of its wider text, and the
    // window is that much wider than its layout, so that the other three panels keep
    // their places and widths.
    m_coachPanel = new StatusPanel(QStringLiteral("Panels(4)"));
    int coachWidth = 0;
    for (const QString& text : {kCoachOff, kCoachOn}) {
        m_coachPanel->setText(text);
        coachWidth = std::max(coachWidth, m_coachPanel->sizeHint().width());
    }
    m_coachPanel->setMinimumWidth(coachWidth);
    m_statusBar->addPanel(m_coachPanel, false);
    connect(m_coachPanel, &StatusPanel::clicked, this, &MainMenuWindow::toggleCoach);
    setFixedSize(Twips::toSize(4560, 3480) + QSize(m_statusBar->widthTaken(m_coachPanel), 0));
    setStatusBar(m_statusBar);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainMenuWindow::updateClock);
    updateClock();
    m_clock->start();
}

void MainMenuWindow::Form_Load()
{
    m_restored = WindowPlacement::restore();
    m_restoredPosition = QPoint(Twips::toPixels(m_restored.left), Twips::toPixels(m_restored.top));
    // The layout is fixed, so only the position is applied; the stored size is kept.
    move(m_restoredPosition);

    m_state.gDoubleUpOn = false;
    showDoubleUpStatus();
    m_state.gCoachOn = CoachSetting::restore();
    showCoachStatus();

    m_state.gWinLoss = DataFile().readAmount();
    showWinLoss();
    m_statFrame->setTitle(statCaption(m_state.gWinLoss, QString()));
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void MainMenuWindow::Form_Unload()
{
    m_clock->stop();
    DataFile().writeAmount(m_state.gWinLoss);
    closeOtherWindows();
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    WindowPlacement placement{Twips::fromPixels(frame.x()), Twips::fromPixels(frame.y()),
                              Twips::fromPixels(frame.width()), Twips::fromPixels(frame.height())};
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
        if (widget->windowHandle())
            widgetOf.insert(widget->windowHandle(), widget);
    }
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* widget = widgetOf.value(*it);
        if (widget == this)
            continue;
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
    switch (index) {
    case 1:
        m_state.gBetUnit = Money::fromCents(25);
        break;
    case 2:
        m_state.gBetUnit = Money::dollars(1);
        break;
    case 3:
        m_state.gBetUnit = Money::dollars(5);
        break;
    case 4:
        m_state.gBetUnit = Money::dollars(10);
        break;
    default:
        break;
    }
}

void MainMenuWindow::sbStatusBar_PanelClick()
{
    m_state.gDoubleUpOn = !m_state.gDoubleUpOn;
    showDoubleUpStatus();
}

void MainMenuWindow::ClBtn_Click()
{
    m_state.gWinLoss = Money();
    showWinLoss();
    m_statFrame->setTitle(QStringLiteral("Stats"));
}

void MainMenuWindow::HpBtn_Click()
{
    m_windows.showHelp(this);
}

void MainMenuWindow::openTable(Game game)
{
    hide();
    {
        GameTableWindow table(gameDescription(game), m_state, m_random, m_windows, this);
        if (m_companion)
            m_companion->tableOpened(table);
        table.exec();
    }
    showWinLoss();
    showCoachStatus(); // F2 at the table may have switched it
    const bool singular = game == Game::DeucesWild || game == Game::TreasureTrips;
    m_statFrame->setTitle(
        statCaption(m_state.gWinLoss, singular ? QStringLiteral("Stat") : QStringLiteral("Stats")));
    show();
}

void MainMenuWindow::showDoubleUpStatus()
{
    m_statusPanel->setText(m_state.gDoubleUpOn ? kDoubleUpOn : kDoubleUpOff);
}

void MainMenuWindow::toggleCoach()
{
    m_state.gCoachOn = !m_state.gCoachOn;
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
    m_statusBar->layoutPanels();
}
