#pragma once

#include "table/tablewindows.h"

struct SharedState;
class RandomSource;

// The real help, Double Up and Treasure Hunt windows, each created afresh for every
// showing and discarded when it closes.
class ModalWindows final : public TableWindows
{
public:
    ModalWindows(SharedState& state, RandomSource& random);

    void showHelp(QWidget* over) override;
    void runDoubleUp(QWidget* over) override;
    void runTreasureHunt(QWidget* over) override;

private:
    SharedState& m_state;
    RandomSource& m_random;
};
