#pragma once

#include "coach/drill/drillrecord.h"

#include <QChartView>

class QLineSeries;
class QValueAxis;

// The drill's last rounds of a game: the accuracy of each (left scale, per cent) and its
// cost per hand (right scale, bets), oldest on the left.
class DrillChart : public QChartView
{
    Q_OBJECT

public:
    explicit DrillChart(QWidget* parent = nullptr);
    void showRounds(const std::vector<DrillRound>& rounds);

    QList<QPointF> accuracy() const;
    QList<QPointF> cost() const;

private:
    QLineSeries* m_accuracy = nullptr;
    QLineSeries* m_cost = nullptr;
    QValueAxis* m_rounds = nullptr;
    QValueAxis* m_costAxis = nullptr;
};
