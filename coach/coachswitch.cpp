#include "coach/coachswitch.h"

#include "app/coachsetting.h"
#include "app/sharedstate.h"
#include "coach/coachmodule.h"
#include "table/payschedule.h"
#include "table/watchedtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QShortcut>
#include <QWidget>
#include <QtDebug>

CoachSwitch::CoachSwitch(SharedState& state, Loader loader)
    : m_state(state), m_loader(std::move(loader))
{
}

void CoachSwitch::tableOpened(WatchedTable& table)
{
    // The shortcut belongs to the table window and goes with it.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), table.tableWindow());
    f2->setObjectName(QStringLiteral("CoachKey"));
    connect(f2, &QShortcut::activated, this, [this, &table] { toggle(table); });
    if (m_state.gCoachOn)
        open(table);
}

CoachModule* CoachSwitch::loadModule()
{
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath("vpcoach"));
    auto* module = qobject_cast<CoachModule*>(loader.instance());
    if (!module)
        qWarning().noquote()
            << QStringLiteral("The coach could not be loaded: %1").arg(loader.errorString());
    return module;
}

void CoachSwitch::toggle(WatchedTable& table)
{
    m_state.gCoachOn = !m_state.gCoachOn;
    CoachSetting::save(m_state.gCoachOn);
    if (m_state.gCoachOn)
        open(table);
    else
        close(table);
}

void CoachSwitch::open(WatchedTable& table)
{
    if (!m_loaded) {
        m_loaded = true;
        m_module = m_loader();
    }
    if (m_module && !m_window)
        m_window = m_module->openCoach(table);
}

void CoachSwitch::close(WatchedTable& table)
{
    table.setTableObserver(nullptr);
    // Several hands a round are the coach's: without it the table plays one from the next
    // deal, and the coach's choice comes back with it.
    table.setHandCount(1);
    delete m_window;
    // Without the coach the table plays its own paytable, from its next deal.
    table.setPaySchedule(PaySchedule::own(table.tableGame()));
}
