/*
 * Sets one look on the view and its chart, and returns a font that the caller puts on axes and
 * legend itself.
 */
#include "coach/chartlook.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>

#include <algorithm>

QFont lookOfCoachChart(QChartView& view)
{
    QChart* chart = view.chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    view.setRenderHint(QPainter::Antialiasing);
    view.setFocusPolicy(Qt::NoFocus);
    QFont small = view.font();
    // 9 points give 8; a font sized in pixels reports -1 and gets 7.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    return small;
}
