/*
 * Draws cost per hand as a line with a point for each run shown. The constructor sets up the
 * series and both axes once and ends with an empty showRuns(); later calls replace the points and
 * rescale the cost axis. The run axis stays at 1 to kShown, however few runs there are.
 */
#include "coach/testchart.h"

#include "coach/chartlook.h"
#include "coach/testgrade.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

TestChart::TestChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("TestChart"));
    setAccessibleName(QStringLiteral("Cost per hand of the last Test runs"));
    m_cost = new QLineSeries;
    m_cost->setName(QStringLiteral("Cost per hand of the last runs, in bets"));
    // A single run gives no line to draw, so its point has to show.
    m_cost->setPointsVisible(true);

    QChart* chart = this->chart();
    chart->addSeries(m_cost);
    const QFont small = lookOfCoachChart(*this);
    m_runs = new QValueAxis;
    m_runs->setLabelFormat(QStringLiteral("%.0f"));
    m_runs->setRange(1, kShown);
    m_runs->setTickCount(5);
    m_costAxis = new QValueAxis;
    m_costAxis->setLabelFormat(QStringLiteral("%.3f"));
    m_costAxis->setTickCount(3);
    for (QValueAxis* axis : {m_runs, m_costAxis}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    // The chart must have the series and both axes before attachAxis() can join them.
    chart->addAxis(m_runs, Qt::AlignBottom);
    chart->addAxis(m_costAxis, Qt::AlignLeft);
    m_cost->attachAxis(m_runs);
    m_cost->attachAxis(m_costAxis);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(small);
    showRuns({});
}

void TestChart::showRuns(const std::vector<TestScore>& runs)
{
    // Of 23 runs the first three are skipped and the fourth is drawn at x = 1.
    const auto first = runs.size() > std::size_t(kShown) ? runs.end() - kShown : runs.begin();
    QList<QPointF> cost;
    // Up to D's edge at least, so that a good run sits low.
    double largest = TestGrade::bands()[TestGrade::bands().size() - 2].most;
    for (auto run = first; run != runs.end(); ++run) {
        cost << QPointF(double(cost.size() + 1), run->costPerHand());
        largest = std::max(largest, run->costPerHand());
    }
    m_cost->replace(cost);
    // Room above the costliest run, on round steps.
    m_costAxis->setRange(0, largest);
    // Widens the range to round values and may change the tick count set in the constructor.
    m_costAxis->applyNiceNumbers();
}

QList<QPointF> TestChart::cost() const
{
    return m_cost->points();
}
