#pragma once

#include "coach/coach.h"

#include <QObject>

// The coach's module as the program loads it (QPluginLoader).
class CoachPlugin final : public QObject, public CoachModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CoachModule_iid)
    Q_INTERFACES(CoachModule)

public:
    QWidget* openCoach(WatchedTable& table) override { return m_coach.openCoach(table); }

private:
    Coach m_coach;
};
