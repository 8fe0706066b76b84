/*
 * Opens coach windows that work on the same caches and lifetime figures, and keeps the sessions
 * that have to outlive those windows. Each window is handed a callback to sessionOf, which looks
 * up the session by table window and then by schedule key, making either entry at first use.
 */
#include "coach/coach.h"

#include "coach/coachsession.h"
#include "coach/coachwindow.h"
#include "table/watchedtable.h"

#include <QMessageBox>
#include <QWidget>

Coach::Coach(StatsFile statsFile) : m_lifetime(std::move(statsFile))
{
}

Coach::~Coach()
{
    // The connected lambdas capture this, so a table window that outlives the coach must no longer
    // call them.
    for (const auto& [table, kept] : m_sessions)
        QObject::disconnect(kept.tableGone);
}

QWidget* Coach::openCoach(WatchedTable& table)
{
    auto* window = new CoachWindow(
        table, m_analysis, m_drills, m_lifetime,
        [this, &table](const CoachSchedule& schedule) { return sessionOf(table, schedule); });
    table.setTableObserver(window);
    // Over the table, where the player looks; it waits for no answer.
    if (const QString notice = m_lifetime.takeNotice(); !notice.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Coach"), notice,
                                    QMessageBox::Ok, table.tableWindow());
        box->setObjectName(QStringLiteral("StatsFileNotice"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    return window;
}

std::shared_ptr<CoachSession> Coach::sessionOf(WatchedTable& table, const CoachSchedule& schedule)
{
    const QObject* window = table.tableWindow();
    auto found = m_sessions.find(window);
    if (found == m_sessions.end()) {
        TableSessions kept;
        // The window's pointer serves only as a key here: when destroyed is emitted, just its
        // QObject part is left.
        kept.tableGone = QObject::connect(window, &QObject::destroyed,
                                          [this, window] { m_sessions.erase(window); });
        found = m_sessions.emplace(window, std::move(kept)).first;
    }
    const GameDescription& game = table.tableGame();
    // A new key gives a null pointer, filled just below. A caller's copy keeps its session alive
    // even after the table's entry is erased.
    std::shared_ptr<CoachSession>& session = found->second.bySchedule[schedule.statsKey(game)];
    if (!session)
        session = std::make_shared<CoachSession>(game, schedule.pays);
    return session;
}
