#include "coach/coach.h"

#include "coach/coachwindow.h"
#include "table/watchedtable.h"

#include <QMessageBox>

Coach::Coach(StatsFile statsFile) : m_lifetime(std::move(statsFile))
{
}

QWidget* Coach::openCoach(WatchedTable& table)
{
    auto* window = new CoachWindow(table, m_analysis, m_lifetime);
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
