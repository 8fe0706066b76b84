#pragma once

#include "coach/coachmodesetting.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;

// The coach window's top rows: the mode (Advice, Practice, Test) and the practice tolerance,
// in its place in Test the length of a Test run, then what stops a draw in Practice. Only
// Practice uses the stop and the tolerance, the tolerance only where the cost stops the draw.
class CoachModeRow final : public QWidget
{
    Q_OBJECT

public:
    CoachModeRow(CoachMode mode, double tolerance, PracticeStop stop, int testLength,
                 QWidget* parent = nullptr);

signals:
    void modeChosen(CoachMode mode);
    void toleranceChosen(double tolerance);
    void practiceStopChosen(PracticeStop stop);
    void testLengthChosen(int hands);

private:
    // The tolerance, or in Test the run's length; each enabled where it counts.
    void showChoices();

    QButtonGroup* m_modes = nullptr;
    QComboBox* m_tolerance = nullptr;
    QWidget* m_toleranceName = nullptr;
    QComboBox* m_testLength = nullptr;
    QWidget* m_testLengthName = nullptr;
    QComboBox* m_stop = nullptr;
};
