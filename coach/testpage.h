#pragma once

#include "coach/testscore.h"

#include <QWidget>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class TestChart;

// The coach's Test tab: the run in progress or how the last one ended, the score panel of
// a finished run (its hands, mistakes, accuracy, cost per hand, the returns of the holds
// played and of best play, and the grade with the grade bands beside it), and the chart of
// the last runs of the game and schedule.
class TestPage final : public QWidget
{
    Q_OBJECT

public:
    explicit TestPage(QWidget* parent = nullptr);

    // No run yet: the next hand dealt in Test starts one of `length` hands.
    void showWaiting(int length);
    // The run goes on; the score panel of the last one goes.
    void showRun(const TestScore& run);
    void showScore(const TestScore& score);
    // The run ended unscored: `line` says why and when.
    void showUnscored(const QString& line);
    void showRuns(const std::vector<TestScore>& runs);

    TestChart* chart() const { return m_chart; }

private:
    QLabel* m_line = nullptr;
    QFrame* m_score = nullptr;
    // Hands, mistakes, accuracy, cost per hand, your holds, best play, grade.
    static constexpr std::size_t kFigureRows = 7;
    std::array<QLabel*, kFigureRows> m_figures{};
    // The grade bands, each with its edge: "A+ ≤ 0.001".
    std::array<QLabel*, 6> m_bands{};
    TestChart* m_chart = nullptr;
};
