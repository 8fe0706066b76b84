#pragma once

#include "coach/testscore.h"

#include <QChartView>

#include <vector>

class QLineSeries;
class QValueAxis;

// The cost per hand of the last Test runs of a game and schedule, in bets, oldest on the
// left: the lower, the better the grade.
class TestChart : public QChartView
{
    Q_OBJECT

public:
    // The runs the chart shows, the newest.
    static constexpr int kShown = 20;

    explicit TestChart(QWidget* parent = nullptr);
    void showRuns(const std::vector<TestScore>& runs);

    QList<QPointF> cost() const;

private:
    QLineSeries* m_cost = nullptr;
    QValueAxis* m_runs = nullptr;
    QValueAxis* m_costAxis = nullptr;
};
