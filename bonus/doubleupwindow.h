#pragma once

#include <QDialog>

struct SharedState;
class RandomSource;

// frmDup: the double-or-nothing gamble on a low or high card. Leaves its factor in
// gDoubleFactor.
class DoubleUpWindow : public QDialog
{
    Q_OBJECT

public:
    DoubleUpWindow(SharedState& state, RandomSource& random, QWidget* parent = nullptr);
    ~DoubleUpWindow() override;
};
