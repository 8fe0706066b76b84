#pragma once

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
    // frmDup, modal; returns when it has closed, gDoubleFactor holding its factor.
    virtual void runDoubleUp() = 0;
    // TrTrip, modal; returns when it has closed, gBonus holding the bonus.
    virtual void runTreasureHunt() = 0;
};
