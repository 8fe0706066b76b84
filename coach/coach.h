#pragma once

#include "coach/analysiscache.h"
#include "coach/coachmodule.h"
#include "coach/drill/drillcache.h"
#include "coach/lifetimestats.h"

#include <QMetaObject>

#include <map>
#include <memory>

class CoachSession;
struct CoachSchedule;
class QObject;

// The coach behind its module: one set of draw tables, paytable returns, strategy cards,
// drill deals and lifetime figures for the whole run, shared by the coach windows of every
// table. A table's sessions, one per paytable schedule played there, last as long as the
// table, so that the coach switched off and on again goes on with them.
class Coach final : public CoachModule
{
public:
    explicit Coach(StatsFile statsFile = StatsFile());
    ~Coach() override;

    QWidget* openCoach(WatchedTable& table) override;

    AnalysisCache& analysis() { return m_analysis; }
    DrillCache& drills() { return m_drills; }

private:
    // A table's sessions, one per paytable schedule played there (CoachSchedule::statsKey).
    struct TableSessions
    {
        std::map<QString, std::shared_ptr<CoachSession>> bySchedule;
        QMetaObject::Connection tableGone;
    };

    std::shared_ptr<CoachSession> sessionOf(WatchedTable& table, const CoachSchedule& schedule);

    AnalysisCache m_analysis;
    LifetimeStats m_lifetime;
    DrillCache m_drills{&m_analysis};                   // after what it uses, so that it goes first
    std::map<const QObject*, TableSessions> m_sessions; // by table window
};
