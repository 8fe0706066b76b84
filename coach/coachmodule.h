#pragma once

#include <QtPlugin>

class QWidget;
class WatchedTable;

// What the coach's module offers the program. The module (vpcoach, beside the program)
// holds the coach's windows and their chart library, and is loaded only when a coach is
// first opened, so that a run without the coach never maps Qt Charts and its OpenGL
// libraries (about 1 MB of resident memory).
class CoachModule
{
public:
    virtual ~CoachModule() = default;
    // Opens the coach's window beside `table`, as a window of the table's own that shows
    // and hides with it. Deleting the window closes the coach.
    virtual QWidget* openCoach(WatchedTable& table) = 0;
};

#define CoachModule_iid "org.vandrel.vandpoker.CoachModule/1"
Q_DECLARE_INTERFACE(CoachModule, CoachModule_iid)
