#pragma once

#include "table/tablecompanion.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class CoachModule;
struct SharedState;

// Switches the coach at the tables: when a table opens with the coach on, the coach's
// window opens beside it; F2 at a table switches it on or off there and then, and the
// setting follows. The coach's module is loaded when a coach first opens.
class CoachSwitch final : public QObject, public TableCompanion
{
    Q_OBJECT

public:
    using Loader = std::function<CoachModule*()>;

    // `loader` gives the coach, nullptr when it cannot be had; by default the module
    // beside the program.
    explicit CoachSwitch(SharedState& state, Loader loader = loadModule);

    void tableOpened(WatchedTable& table) override;

    // The coach's window at the open table, nullptr while the coach is off.
    QWidget* coachWindow() const { return m_window; }

    // vpcoach from the program's folder; nullptr, with one line on standard error, when it
    // cannot be loaded.
    static CoachModule* loadModule();

private:
    void toggle(WatchedTable& table);
    void open(WatchedTable& table);
    void close(WatchedTable& table);

    SharedState& m_state;
    Loader m_loader;
    CoachModule* m_module = nullptr;
    bool m_loaded = false;
    QPointer<QWidget> m_window;
};
