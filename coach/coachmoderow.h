#pragma once

#include "coach/coachmodesetting.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;

// The coach window's top row: the mode (Advice, Practice, Test), the practice tolerance,
// which only Practice uses, and in its place in Test the length of a Test run.
class CoachModeRow final : public QWidget
{
    Q_OBJECT

public:
    CoachModeRow(CoachMode mode, double tolerance, int testLength, QWidget* parent = nullptr);

signals:
    void modeChosen(CoachMode mode);
    void toleranceChosen(double tolerance);
    void testLengthChosen(int hands);

private:
    // The tolerance, or in Test the run's length.
    void showChoicesOf(CoachMode mode);

    QButtonGroup* m_modes = nullptr;
    QComboBox* m_tolerance = nullptr;
    QWidget* m_toleranceName = nullptr;
    QComboBox* m_testLength = nullptr;
    QWidget* m_testLengthName = nullptr;
};
