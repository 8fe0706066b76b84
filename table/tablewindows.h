#pragma once

class QWidget;

// The modal windows a game table opens. The shell supplies the real ones; a test can
// put its own behind this.
class TableWindows
{
public:
    virtual ~TableWindows() = default;
    // frmHelp, modal over `over`.
    virtual void showHelp(QWidget* over) = 0;
    // frmDup, modal over `over`; returns when it has closed, gDoubleFactor holding its factor.
    virtual void runDoubleUp(QWidget* over) = 0;
    // TrTrip, modal over `over`; returns when it has closed, gBonus holding the bonus.
    virtual void runTreasureHunt(QWidget* over) = 0;
};
