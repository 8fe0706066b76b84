#include "coach/drill/drillchart.h"

#include "coach/chartlook.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

DrillChart::DrillChart(QWidget* parent) : QChartView(parent)
{
    m_accuracy = new QLineSeries;
    m_accuracy->setName(QStringLiteral("Accuracy"));
    m_accuracy->setPointsVisible(true);
    m_cost = new QLineSeries;
    m_cost->setName(QStringLiteral("Cost per hand"));
    m_cost->setPointsVisible(true);

    QChart* chart = this->chart();
    chart->addSeries(m_accuracy);
    chart->addSeries(m_cost);
    const QFont small = lookOfCoachChart(*this);
    m_rounds = new QValueAxis;
    m_rounds->setLabelFormat(QStringLiteral("%.0f"));
    m_rounds->setRange(1, DrillRecord::kKeptRounds);
    m_rounds->setTickCount(5);
    auto* percent = new QValueAxis;
    percent->setLabelFormat(QStringLiteral("%.0f%%"));
    percent->setRange(0, 100);
    percent->setTickCount(3);
    m_costAxis = new QValueAxis;
    m_costAxis->setLabelFormat(QStringLiteral("%.2f"));
    m_costAxis->setTickCount(3);
    m_costAxis->setRange(0, 0.1);
    for (QValueAxis* axis : {m_rounds, percent, m_costAxis}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    chart->addAxis(m_rounds, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    chart->addAxis(m_costAxis, Qt::AlignRight);
    m_accuracy->attachAxis(m_rounds);
    m_accuracy->attachAxis(percent);
    m_cost->attachAxis(m_rounds);
    m_cost->attachAxis(m_costAxis);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(small);
}

void DrillChart::showRounds(const std::vector<DrillRound>& rounds)
{
    QList<QPointF> accuracy;
    QList<QPointF> cost;
    double largest = 0.1;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const DrillRound& round = rounds[i];
        const double x = double(i + 1);
        accuracy << QPointF(x, 100.0 * round.right / std::max(1, round.hands));
        const double perHand = round.costBets / std::max(1, round.hands);
        cost << QPointF(x, perHand);
        largest = std::max(largest, perHand);
    }
    m_accuracy->replace(accuracy);
    m_cost->replace(cost);
    m_costAxis->setRange(0, largest);
}

QList<QPointF> DrillChart::accuracy() const
{
    return m_accuracy->points();
}

QList<QPointF> DrillChart::cost() const
{
    return m_cost->points();
}
