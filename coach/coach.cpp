#include "coach/coach.h"

#include "coach/coachwindow.h"
#include "table/watchedtable.h"

Coach::Coach(StatsFile statsFile) : m_lifetime(std::move(statsFile))
{
}

QWidget* Coach::openCoach(WatchedTable& table)
{
    auto* window = new CoachWindow(table, m_analysis, m_lifetime);
    table.setTableObserver(window);
    return window;
}
