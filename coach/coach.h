#pragma once

#include "coach/analysiscache.h"
#include "coach/coachmodule.h"
#include "coach/lifetimestats.h"

// The coach behind its module: one set of draw tables, paytable returns and lifetime
// figures for the whole run, shared by the coach windows of every table.
class Coach final : public CoachModule
{
public:
    explicit Coach(StatsFile statsFile = StatsFile());

    QWidget* openCoach(WatchedTable& table) override;

    AnalysisCache& analysis() { return m_analysis; }

private:
    AnalysisCache m_analysis;
    LifetimeStats m_lifetime;
};
