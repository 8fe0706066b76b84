#pragma once

#include "app/sharedstate.h"
#include "table/tablewindows.h"

#include <functional>

// Stand-ins for the help, Double Up and Treasure Hunt windows: they count their calls
// and leave the factor and the bonus that a test chose.
class FakeWindows final : public TableWindows
{
public:
    explicit FakeWindows(SharedState& state) : m_state(state) {}

    void showHelp(QWidget*) override { ++helpShown; }
    void runDoubleUp(QWidget*) override
    {
        ++doubleUpRuns;
        m_state.gDoubleFactor = doubleFactor;
    }
    void runTreasureHunt(QWidget*) override
    {
        ++treasureHuntRuns;
        m_state.gBonus = m_state.gBonus * chestMultiplier;
    }

    int doubleFactor = 1;
    int chestMultiplier = 3;
    int helpShown = 0;
    int doubleUpRuns = 0;
    int treasureHuntRuns = 0;

private:
    SharedState& m_state;
};
