#pragma once

#include "app/money.h"

class QWidget;

// The modal windows a game table opens. The shell supplies the real ones; a test can
// put its own behind this.
class TableWindows
{
public:
    virtual ~TableWindows() = default;
    // frmHelp, modal over `over`.
    virtual void showHelp(QWidget* over) = 0;
    // frmDup, modal over `over`; returns its factor when it has closed (TableHost).
    virtual int runDoubleUp(QWidget* over) = 0;
    // TrTrip on `stake`, modal over `over`; returns the bonus when it has closed (TableHost).
    virtual Money runTreasureHunt(QWidget* over, Money stake) = 0;
};
