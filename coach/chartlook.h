#pragma once

#include <QFont>

class QChartView;

// How the coach's charts look: drawn at once without animation, up to the view's edges,
// square, smooth, and never taking the keyboard. Returns the smaller font of their axes and
// legends.
QFont lookOfCoachChart(QChartView& view);
