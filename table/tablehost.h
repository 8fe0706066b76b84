#pragma once

#include "app/money.h"

// What a game table needs from the window that shows it: everything that blocks or
// makes a sound. The rules call it; the window (or a test) implements it.
class TableHost
{
public:
    virtual ~TableHost() = default;
    // Show the current display model now, so the table behind a modal window is current.
    virtual void refresh() = 0;
    // Start the bell from its beginning.
    virtual void ringBell() = 0;
    // frmDup, modal; returns when it has closed, with the factor it leaves: 1 before any
    // call, doubled per won call, 0 after a lost one.
    virtual int runDoubleUp() = 0;
    // TrTrip, modal, on `stake`; returns when it has closed, with the bonus: the stake times
    // the chest picked, the stake itself when it closed before a pick.
    virtual Money runTreasureHunt(Money stake) = 0;
};
