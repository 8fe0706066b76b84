#pragma once

#include "coach/coachmodesetting.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;

// The coach window's top row: the mode (Advice, Practice, Test) and the practice tolerance,
// which only Practice uses.
class CoachModeRow final : public QWidget
{
    Q_OBJECT

public:
    CoachModeRow(CoachMode mode, double tolerance, QWidget* parent = nullptr);

signals:
    void modeChosen(CoachMode mode);
    void toleranceChosen(double tolerance);

private:
    QButtonGroup* m_modes = nullptr;
    QComboBox* m_tolerance = nullptr;
};
