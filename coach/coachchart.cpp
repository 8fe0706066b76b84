/*
 * Draws two sets of bars, the hands played and those of best play, over one category per paytable
 * row, with one more at the end where the game has a Treasure Hunt. The constructor fixes
 * categories, series and axes; showSession then only exchanges the bars' values. Categories and
 * values are both reversed on their way into the chart, and the values turned back on their way
 * out. The chart keeps a reference to the game, which must therefore outlive it.
 */
#include "coach/coachchart.h"

#include "coach/chartlook.h"
#include "coach/coachsession.h"
#include "table/gamedescription.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QString kHunt = QStringLiteral("Treasure Hunt");

// The values of a set top to bottom: the bars of a horizontal chart run bottom up.
QList<double> topDown(const QBarSet* set)
{
    QList<double> values;
    for (int index = set->count() - 1; index >= 0; --index)
        values << set->at(index);
    return values;
}

} // namespace

CoachChart::CoachChart(const GameDescription& game, QWidget* parent)
    : QChartView(parent), m_game(game)
{
    for (const PaytableRow& row : game.rows)
        m_categories << row.name();
    if (game.hasTreasureHunt())
        m_categories << kHunt;

    m_played = new QBarSet(QStringLiteral("Your hands"));
    m_bestPlay = new QBarSet(QStringLiteral("Best play"));
    auto* series = new QHorizontalBarSeries;
    series->append(m_played);
    series->append(m_bestPlay);
    series->setBarWidth(0.9);

    QChart* chart = this->chart();
    // From here the chart owns the series, which in turn owns its two bar sets. The series and an
    // axis must both be in the chart before attachAxis can join them.
    chart->addSeries(series);
    const QFont small = lookOfCoachChart(*this);
    auto* rows = new QBarCategoryAxis;
    QStringList bottomUp = m_categories;
    std::reverse(bottomUp.begin(), bottomUp.end());
    rows->append(bottomUp);
    rows->setLabelsFont(small);
    rows->setTruncateLabels(false);
    rows->setTitleText(QStringLiteral("Final hand"));
    rows->setTitleFont(small);
    chart->addAxis(rows, Qt::AlignLeft);
    series->attachAxis(rows);

    m_hands = new QValueAxis;
    m_hands->setTitleText(QStringLiteral("Hands"));
    m_hands->setTitleFont(small);
    m_hands->setLabelsFont(small);
    m_hands->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_hands, Qt::AlignBottom);
    series->attachAxis(m_hands);

    // Beside the bars, which need the height.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(small);
}

void CoachChart::showSession(const CoachSession& session)
{
    QList<double> played;
    QList<double> bestPlay;
    for (const PaytableRow& row : m_game.rows) {
        // A row can cover several hand codes, and its bar is their sum: codes that came 3 and 2
        // times show as 5.
        double came = 0;
        double best = 0;
        for (int code : row.codes) {
            came += static_cast<double>(session.finalHands()[static_cast<std::size_t>(code)]);
            best += session.bestPlayHands()[static_cast<std::size_t>(code)];
        }
        played << came;
        bestPlay << best;
    }
    // The same condition as in the constructor, so that there are as many values as categories.
    if (m_game.hasTreasureHunt()) {
        played << static_cast<double>(session.hunts());
        bestPlay << session.bestPlayHunts();
    }
    std::reverse(played.begin(), played.end());
    std::reverse(bestPlay.begin(), bestPlay.end());
    // Emptied first, since append adds behind the values already there.
    m_played->remove(0, m_played->count());
    m_played->append(played);
    m_bestPlay->remove(0, m_bestPlay->count());
    m_bestPlay->append(bestPlay);

    // Starting at 1 gives a session without hands an axis from 0 to 1 instead of one without
    // length.
    double most = 1;
    for (double value : played + bestPlay)
        most = std::max(most, value);
    // Whole hands on the axis: at most about five steps of a round size.
    m_hands->setRange(0, std::ceil(most));
    m_hands->applyNiceNumbers();
}

QList<double> CoachChart::played() const
{
    return topDown(m_played);
}

QList<double> CoachChart::bestPlay() const
{
    return topDown(m_bestPlay);
}
