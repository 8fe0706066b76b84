#pragma once

#include "table/tablewindows.h"

class RandomSource;

// The real help, Double Up and Treasure Hunt windows, each created afresh for every
// showing and discarded when it closes.
class ModalWindows final : public TableWindows
{
public:
    explicit ModalWindows(RandomSource& random);

    void showHelp(QWidget* over) override;
    int runDoubleUp(QWidget* over) override;
    Money runTreasureHunt(QWidget* over, Money stake) override;

private:
    RandomSource& m_random;
};
