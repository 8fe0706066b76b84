#pragma once

#include "coach/coachmodesetting.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;

// The coach window's top rows: the mode (Advice, Practice, Test) and the practice tolerance,
// then what stops a draw in Practice; only Practice uses them, the tolerance only where the
// cost stops the draw.
class CoachModeRow final : public QWidget
{
    Q_OBJECT

public:
    CoachModeRow(CoachMode mode, double tolerance, PracticeStop stop, QWidget* parent = nullptr);

signals:
    void modeChosen(CoachMode mode);
    void toleranceChosen(double tolerance);
    void practiceStopChosen(PracticeStop stop);

private:
    void enableChoices();

    QButtonGroup* m_modes = nullptr;
    QComboBox* m_tolerance = nullptr;
    QComboBox* m_stop = nullptr;
};
