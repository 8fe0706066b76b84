#pragma once

#include "table/tablewindows.h"

// Stand-ins for the help, Double Up and Treasure Hunt windows: they count their calls
// and hand back the factor and the chest that a test chose.
class FakeWindows final : public TableWindows
{
public:
    void showHelp(QWidget*) override { ++helpShown; }
    int runDoubleUp(QWidget*) override
    {
        ++doubleUpRuns;
        return doubleFactor;
    }
    Money runTreasureHunt(QWidget*, Money stake) override
    {
        ++treasureHuntRuns;
        return stake * chestMultiplier;
    }

    int doubleFactor = 1;
    int chestMultiplier = 3;
    int helpShown = 0;
    int doubleUpRuns = 0;
    int treasureHuntRuns = 0;
};
