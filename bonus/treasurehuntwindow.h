#pragma once

#include <QDialog>

struct SharedState;
class RandomSource;

// TrTrip: pick one of three chests; turns the stake in gBonus into the bonus.
class TreasureHuntWindow : public QDialog
{
    Q_OBJECT

public:
    TreasureHuntWindow(SharedState& state, RandomSource& random, QWidget* parent = nullptr);
    ~TreasureHuntWindow() override;
};
