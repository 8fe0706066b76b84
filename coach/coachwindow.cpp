#include "coach/coachwindow.h"

#include "analysis/strategycard.h"
#include "app/sharedstate.h"
#include "coach/analysiscache.h"
#include "coach/bestholdsarea.h"
#include "coach/coachchart.h"
#include "coach/coachmoderow.h"
#include "coach/coachpaytablesetting.h"
#include "coach/coachtext.h"
#include "coach/coachwindowsize.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drillfigures.h"
#include "coach/drill/drillwindow.h"
#include "coach/handschoice.h"
#include "coach/handssetting.h"
#include "coach/lifetimestats.h"
#include "coach/mistakespage.h"
#include "coach/paytablechoice.h"
#include "coach/sessionpage.h"
#include "coach/strategypage.h"
#include "table/gamedescription.h"
#include "table/watchedtable.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kAnalysing = QStringLiteral("Analysing\u2026");
const QString kPracticeWaits =
    QStringLiteral("Practice stops no draw until the analysis is ready.");

} // namespace

CoachWindow::CoachWindow(WatchedTable& table, AnalysisCache& analysis, DrillCache& drills,
                         LifetimeStats& lifetime, SessionSource sessionOf)
    : QWidget(table.tableWindow(), Qt::Tool | Qt::WindowDoesNotAcceptFocus |
                                       Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_table(table), m_analysis(analysis), m_drills(drills), m_lifetime(lifetime),
      m_sessionOf(std::move(sessionOf)), m_chosen(CoachPaytableSetting::restore(table.tableGame()))
{
    setObjectName(QStringLiteral("Coach"));
    setWindowTitle(QStringLiteral("Coach"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_mode = CoachModeSetting::restoreMode();
    m_tolerance = CoachModeSetting::restoreTolerance();
    m_tier = CoachModeSetting::restoreTier();
    // The chosen paytable goes to the table, which pays it from now between hands, else from
    // its next deal; the coach teaches what the table pays.
    m_table.setPaySchedule(m_chosen.tableSchedule(m_table.tableGame()));
    m_inForce = scheduleOfTable();
    m_session = m_sessionOf(m_inForce);
    buildLayout();
    setMinimumSize(kWidth, kLeastHeight);
    m_sizeSave = new QTimer(this);
    m_sizeSave->setSingleShot(true);
    m_sizeSave->setInterval(300);
    connect(m_sizeSave, &QTimer::timeout, this, [this] { CoachWindowSize::save(size()); });
    // The count chosen for the game comes back with the coach, during a hand from the next
    // deal.
    m_table.setHandCount(m_handsChoice->hands());
    // Nothing here takes the keyboard: every key stays the table's.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    // F3 at the table opens the drill while the coach is on.
    auto* drillKey = new QShortcut(QKeySequence(Qt::Key_F3), m_table.tableWindow());
    drillKey->setObjectName(QStringLiteral("DrillKey"));
    connect(drillKey, &QShortcut::activated, this, &CoachWindow::openDrill);
    connect(this, &QObject::destroyed, drillKey, &QObject::deleteLater);

    // Opened in the middle of a hand, the coach starts from the deal on the table; of the
    // hands played while it was off it knows nothing.
    const SharedState& state = m_table.tableState();
    if (state.gDrawPhase == DrawPhase::Dealt) {
        dealt(state.gHand, state.gBet);
        holdsChanged(state.gHeld);
    } else {
        m_session->forgetDeal();
    }

    m_session->setJudgedHandler(
        [this](const JudgedHand& counted, const JudgedHand& drawn) { judged(counted, drawn); });
    connect(&m_analysis, &AnalysisCache::drawTableReady, this, &CoachWindow::takeDrawTable);
    connect(&m_analysis, &AnalysisCache::paytableReturnReady, this,
            &CoachWindow::showPaytableReturn);
    connect(&m_analysis, &AnalysisCache::strategyCardReady, this, &CoachWindow::takeStrategyCard);
    takeDrawTable();
    takeStrategyCard();
    showPaytableReturn();
    showHolds();
    showSession();

    m_table.tableWindow()->installEventFilter(this);
    if (m_table.tableWindow()->isVisible()) {
        place();
        show();
    }
}

CoachWindow::~CoachWindow()
{
    if (m_sizeSave->isActive())
        CoachWindowSize::save(size());
    m_session->setJudgedHandler({});
    m_session->setDrawTable(nullptr);
    if (m_saveDue)
        saveLifetime();
}

void CoachWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    auto* modes = new CoachModeRow(m_mode, m_tolerance, this);
    connect(modes, &CoachModeRow::modeChosen, this, &CoachWindow::setMode);
    connect(modes, &CoachModeRow::toleranceChosen, this, &CoachWindow::setTolerance);
    layout->addWidget(modes);
    // What the table plays: its paytable and its hands, one row, so that the best holds and
    // the pages keep their room.
    auto* tableRow = new QHBoxLayout;
    tableRow->setSpacing(12);
    m_paytables = new PaytableChoice(m_table.tableGame(), m_analysis, m_chosen, this);
    connect(m_paytables, &PaytableChoice::chosen, this, &CoachWindow::chooseSchedule);
    connect(m_paytables, &PaytableChoice::doneWithKeyboard, this, &CoachWindow::giveBackKeyboard);
    tableRow->addWidget(m_paytables, 1);
    m_handsChoice =
        new HandsChoice(m_table.tableGame(), HandsSetting::restore(m_table.tableGame()), this);
    connect(m_handsChoice, &HandsChoice::handsChosen, this, &CoachWindow::setHands);
    tableRow->addWidget(m_handsChoice);
    layout->addLayout(tableRow);
    m_paytableReturn = new QLabel(this);
    m_paytableReturn->setObjectName(QStringLiteral("PaytableReturn"));
    layout->addWidget(m_paytableReturn);

    m_holdsArea = new BestHoldsArea(this);
    connect(m_holdsArea, &BestHoldsArea::changeHold, this, [this] { m_table.answerStop(false); });
    connect(m_holdsArea, &BestHoldsArea::drawAnyway, this, [this] { m_table.answerStop(true); });
    layout->addWidget(m_holdsArea);

    auto* verdictRow = new QHBoxLayout;
    m_holdBest = new QPushButton(QStringLiteral("Hold best"), this);
    m_holdBest->setObjectName(QStringLiteral("HoldBest"));
    m_holdBest->setToolTip(QStringLiteral("Sets the table's holds to the best hold"));
    connect(m_holdBest, &QPushButton::clicked, this, &CoachWindow::holdBest);
    verdictRow->addWidget(m_holdBest);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("Verdict"));
    m_verdict->setAccessibleName(QStringLiteral("Verdict"));
    m_verdict->setWordWrap(true);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    verdictRow->addWidget(m_verdict, 1);
    auto* drill = new QPushButton(QStringLiteral("Drill…"), this);
    drill->setObjectName(QStringLiteral("DrillButton"));
    drill->setToolTip(QStringLiteral("Practise hands of this game without money (F3)"));
    connect(drill, &QPushButton::clicked, this, &CoachWindow::openDrill);
    verdictRow->addWidget(drill, 0, Qt::AlignTop);
    layout->addLayout(verdictRow);

    const GameDescription& game = m_table.tableGame();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("CoachPages"));
    m_tabs->setDocumentMode(true);
    m_sessionPage = new SessionPage(game.commandName, m_lifetime, this);
    m_sessionPage->drillFigures()->setSchedule(m_inForce.key(game));
    connect(m_sessionPage, &SessionPage::clearClicked, this, &CoachWindow::clearFigures);
    // Mistakes that waited enter the schedule once the drill's deals are built.
    connect(&m_drills, &DrillCache::ready, m_sessionPage->drillFigures(), &DrillFigures::refresh);
    m_tabs->addTab(m_sessionPage, QStringLiteral("Session"));
    m_chart = new CoachChart(game, this);
    m_chart->setObjectName(QStringLiteral("Chart"));
    m_chart->setAccessibleName(QStringLiteral("Chart"));
    m_tabs->addTab(m_chart, QStringLiteral("Chart"));
    m_mistakesPage = new MistakesPage(*m_session, this);
    m_tabs->addTab(m_mistakesPage, QStringLiteral("Mistakes"));
    m_strategyPage = new StrategyPage(game, m_tier, this);
    connect(m_strategyPage, &StrategyPage::tierChosen, this, &CoachWindow::setTier);
    connect(m_strategyPage, &StrategyPage::doneWithKeyboard, this, &CoachWindow::giveBackKeyboard);
    m_tabs->addTab(m_strategyPage, QStringLiteral("Strategy"));
    // The chart is drawn when it is looked at, not after every hand.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showChart(); });
    layout->addWidget(m_tabs, 1);
}

void CoachWindow::takeStrategyCard()
{
    const QString name = StrategyTiers::name(m_tier);
    std::shared_ptr<const StrategyCard> card =
        m_analysis.strategyCard(m_table.tableGame(), m_inForce.pays, StrategyTiers::lines(m_tier));
    if (card.get() == m_session->strategyCard() && !m_session->tierName().isEmpty())
        return;
    m_session->setStrategyCard(std::move(card), name);
    // The tier's card is there: the mistakes that waited for it, in this run or an earlier
    // one, can go into the drill's schedule.
    if (m_session->strategyCard())
        m_drills.placeWaiting(m_lifetime, m_table.tableGame(), m_tier);
    m_strategyPage->showCard(m_session->strategyCard(), m_tier);
    showDecidingRule();
}

void CoachWindow::setTier(StrategyTier tier)
{
    if (tier != m_tier) {
        m_tier = tier;
        CoachModeSetting::saveTier(tier);
        m_session->setStrategyCard(nullptr, {});
        takeStrategyCard();
    }
}

void CoachWindow::giveBackKeyboard()
{
    m_table.tableWindow()->activateWindow();
}

void CoachWindow::showDecidingRule()
{
    const bool shown = m_mode == CoachMode::Advice || !m_session->dealing();
    m_strategyPage->showDecidingRule(shown ? m_session->decidingRule() : -1, m_session->deal());
}

void CoachWindow::dealt(const Hand& hand, Money bet)
{
    // A paytable chosen during the last hand is the table's from this deal.
    if (m_inForce.statsKey(m_table.tableGame()) != m_chosen.statsKey(m_table.tableGame()))
        teach(m_chosen);
    m_paytables->setChangeable(false);
    // The count in force during a hand is the one it was dealt with.
    m_session->dealt(hand, bet, m_table.handCount());
    m_handsChoice->setBetweenHands(false);
    m_holdsArea->showStop(false);
    showVerdict(choosingNote());
    showHolds();
    showDecidingRule();
}

void CoachWindow::holdsChanged(const HoldFlags& held)
{
    m_session->holdsChanged(held);
    showHolds();
}

void CoachWindow::played(const HoldFlags& held, const Hand& final, const HandResult& result)
{
    const std::int64_t before = m_session->figures().hands;
    const Money wagered = m_session->wagered();
    const Money paid = m_session->paid();
    m_session->played(held, final, result);
    m_paytables->setChangeable(true);
    addPlayToLifetime(wagered, paid);
    m_handsChoice->setBetweenHands(true);
    if (m_session->figures().hands == before)
        showVerdict(kAnalysing); // judged when the draw tables come
    showHolds();
    showSession();
    showChart();
    showDecidingRule();
}

void CoachWindow::bonusPaid(Money bonus)
{
    const Money wagered = m_session->wagered();
    const Money paid = m_session->paid();
    m_session->bonusPaid(bonus);
    addPlayToLifetime(wagered, paid);
    saveSoon(); // the bonus comes after the hand's write
    showSession();
}

void CoachWindow::roundPlayed(const std::vector<PlayedHand>& hands, Money total)
{
    const Money wagered = m_session->wagered();
    const Money paid = m_session->paid();
    m_session->roundPlayed(hands, total);
    addPlayToLifetime(wagered, paid);
    saveSoon(); // the other hands come after the first hand's write
    showSession();
    showChart();
}

void CoachWindow::addPlayToLifetime(Money wagered, Money paid)
{
    // The lifetime's actual return counts what the session counts, hand by hand.
    m_lifetime.addPlay(statsKey(), m_session->wagered() - wagered, m_session->paid() - paid);
}

void CoachWindow::saveSoon()
{
    if (!m_saveDue) {
        m_saveDue = true;
        QTimer::singleShot(0, this, &CoachWindow::saveLifetime);
    }
}

bool CoachWindow::mayPlay(const HoldFlags& held)
{
    if (m_mode != CoachMode::Practice || !m_session->stopsHold(held, m_tolerance))
        return true;
    m_session->holdStopped(held);
    const int tried = CoachSession::slotsOf(held);
    const int best = m_session->ranking().front().heldSlots;
    const double cost = m_session->costOf(tried);
    const int hands = m_session->hands();
    showVerdict(CoachText::stop(cost, JudgedHand::atBet(cost, m_session->bet(), hands), hands,
                                CoachText::heldCards(m_session->deal(), best),
                                m_session->bestRule()));
    m_holdsArea->showStop(true);
    return false;
}

void CoachWindow::stopAnswered(bool played)
{
    m_holdsArea->showStop(false);
    if (!played)
        showVerdict(choosingNote());
}

void CoachWindow::judged(const JudgedHand& hand, const JudgedHand& drawn)
{
    m_lifetime.add(statsKey(), hand);
    saveSoon(); // once the window has shown the hand
    if (hand.verdict == Verdict::Mistake) {
        m_mistakesPage->mistakesChanged();
        m_drills.tableMistake(m_lifetime, m_table.tableGame(), m_inForce, m_tier, hand.dealt,
                              hand.playedSlots);
    }
    // The verdict belongs to the hand on the table, not to a deal judged late.
    if (!m_session->dealing()) {
        if (hand.playedSlots == drawn.playedSlots)
            showVerdict(CoachText::verdict(drawn), CoachText::verdictSpoken(drawn));
        else
            showVerdict(CoachText::verdictAfterStop(drawn));
    }
}

void CoachWindow::takeDrawTable()
{
    if (!m_session->analysing())
        return;
    if (std::shared_ptr<const DrawTable> table = m_analysis.drawTable(m_table.tableGame())) {
        m_session->setDrawTable(std::move(table));
        if (m_session->dealing() && !m_holdsArea->stopShown())
            showVerdict(choosingNote());
        showHolds();
        showSession();
        showChart();
    }
}

bool CoachWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table.tableWindow()) {
        switch (event->type()) {
        case QEvent::Show:
            place();
            show();
            break;
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible())
                place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CoachWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame's size is known once the window is shown.
    place();
}

void CoachWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_placing && isVisible() && event->oldSize().isValid())
        m_sizeSave->start();
}

void CoachWindow::place()
{
    const QWidget* table = m_table.tableWindow();
    const QRect room = table->screen()->availableGeometry();
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    // The player's size, else the table's height; within the screen.
    QSize wanted =
        isVisible() ? size() : CoachWindowSize::restore().value_or(QSize(kWidth, table->height()));
    wanted = wanted.expandedTo(minimumSize())
                 .boundedTo(QSize(room.width() - frameWidth, room.height() - frameHeight));
    m_placing = true;
    resize(wanted);
    m_placing = false;
    const QRect tableFrame = table->frameGeometry();
    const int outerWidth = width() + frameWidth;
    int left = tableFrame.right() + 1;
    if (left + outerWidth - 1 > room.right())
        left = tableFrame.left() - outerWidth;
    if (left < room.left()) // no room on either side: inside the screen's right edge
        left = std::max(room.left(), room.right() + 1 - outerWidth);
    // As far down as the table's top while the window fits the screen.
    const int top = std::max(
        room.top(), std::min(tableFrame.top(), room.bottom() + 1 - (height() + frameHeight)));
    move(left, top);
}

void CoachWindow::showPaytableReturn()
{
    const std::optional<double> rtp =
        m_analysis.paytableReturn(m_table.tableGame(), m_inForce.pays);
    m_paytableReturn->setText(rtp ? QStringLiteral("This paytable returns %1 with best play")
                                        .arg(CoachText::percent(*rtp))
                                  : kAnalysing);
}

void CoachWindow::showHolds()
{
    m_holdBest->setEnabled(m_session->ranked() && m_session->dealing() &&
                           m_mode == CoachMode::Advice);
    m_holdsArea->showHolds(*m_session, m_mode);
}

void CoachWindow::showVerdict(const QString& verdict, const QString& spoken)
{
    if (m_verdict->text() == verdict)
        return;
    m_verdict->setText(verdict);
    m_verdict->setAccessibleDescription(spoken.isEmpty() ? verdict : spoken);
    if (!verdict.isEmpty() && verdict != kAnalysing) {
        // Said at once by a screen reader: the verdict is news.
        QAccessibleEvent announcement(m_verdict, QAccessible::Alert);
        QAccessible::updateAccessibility(&announcement);
        emit verdictAnnounced(verdict);
    }
}

QString CoachWindow::choosingNote() const
{
    if (m_mode == CoachMode::Practice && m_session->dealing() && !m_session->ranked())
        return kPracticeWaits;
    return {};
}

void CoachWindow::setMode(CoachMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    CoachModeSetting::saveMode(mode);
    if (m_session->dealing() && !m_holdsArea->stopShown())
        showVerdict(choosingNote());
    showHolds();
    showDecidingRule();
}

void CoachWindow::setTolerance(double tolerance)
{
    m_tolerance = tolerance;
    CoachModeSetting::saveTolerance(tolerance);
    // The list had the keyboard; it goes back to the table.
    giveBackKeyboard();
}

void CoachWindow::setHands(int hands)
{
    HandsSetting::save(m_table.tableGame(), hands);
    m_table.setHandCount(hands);
    // The list had the keyboard; it goes back to the table.
    giveBackKeyboard();
}

void CoachWindow::showSession()
{
    m_sessionPage->showFigures(*m_session, statsKey());
}

void CoachWindow::showChart()
{
    if (m_tabs->currentWidget() == m_chart)
        m_chart->showSession(*m_session);
}

void CoachWindow::holdBest()
{
    if (!m_session->ranked() || !m_session->dealing() || m_mode != CoachMode::Advice)
        return;
    const int best = m_session->ranking().front().heldSlots;
    for (int slot = 0; slot < 5; ++slot) {
        const int bit = 1 << slot;
        if ((best & bit) != (m_session->heldSlots() & bit))
            m_table.pressCard(slot);
    }
}

void CoachWindow::openDrill()
{
    DrillWindow* drill = DrillWindow::openFor(m_table.tableWindow(), m_table.tableGame(), m_inForce,
                                              m_drills, m_lifetime);
    connect(drill, &DrillWindow::recordChanged, m_sessionPage->drillFigures(),
            &DrillFigures::refresh, Qt::UniqueConnection);
}

void CoachWindow::clearFigures()
{
    m_session->clear();
    m_mistakesPage->mistakesChanged();
    showSession();
    showChart();
    const QString question =
        QStringLiteral("The session is cleared. Clear the lifetime figures of %1 too?")
            .arg(m_table.tableGame().caption);
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("Coach"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        m_lifetime.clear(statsKey());
        m_lifetime.save();
        showSession();
    }
    // The question had the keyboard; it goes back to the table.
    giveBackKeyboard();
}

void CoachWindow::chooseSchedule(const CoachSchedule& schedule)
{
    m_chosen = schedule;
    const GameDescription& game = m_table.tableGame();
    CoachPaytableSetting::save(game, schedule);
    m_table.setPaySchedule(schedule.tableSchedule(game));
    if (m_table.tableState().gDrawPhase == DrawPhase::Ready)
        teach(schedule);
}

void CoachWindow::teach(const CoachSchedule& schedule)
{
    const GameDescription& game = m_table.tableGame();
    m_inForce = schedule;
    m_session->setJudgedHandler({});
    m_session->setDrawTable(nullptr);
    m_session = m_sessionOf(schedule);
    m_session->setJudgedHandler(
        [this](const JudgedHand& counted, const JudgedHand& drawn) { judged(counted, drawn); });
    m_session->forgetDeal();
    m_mistakesPage->setSession(*m_session);
    m_sessionPage->drillFigures()->setSchedule(schedule.key(game));
    if (auto* drill = m_table.tableWindow()->findChild<DrillWindow*>(QStringLiteral("Drill"),
                                                                     Qt::FindDirectChildrenOnly))
        drill->setSchedule(schedule);
    takeDrawTable();
    takeStrategyCard();
    showPaytableReturn();
    showHolds();
    showSession();
    showChart();
}

CoachSchedule CoachWindow::scheduleOfTable() const
{
    // The table pays what a coach gave it: the one chosen, or an earlier choice still in
    // force for the hand in play.
    const GameDescription& game = m_table.tableGame();
    const PaySchedule& paid = m_table.paySchedule();
    if (paid.isOwn())
        return CoachSchedule::own(game);
    std::vector<CoachSchedule> known = CoachSchedule::library(game);
    for (CoachSchedule& custom : CoachPaytableSetting::restoreCustom(game))
        known.push_back(std::move(custom));
    known.insert(known.begin(), m_chosen);
    for (const CoachSchedule& schedule : known) {
        if (schedule.tableSchedule(game) == paid)
            return schedule;
    }
    return m_chosen;
}

QString CoachWindow::statsKey() const
{
    return m_inForce.statsKey(m_table.tableGame());
}

void CoachWindow::saveLifetime()
{
    m_saveDue = false;
    m_lifetime.save();
}
