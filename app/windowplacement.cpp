#include "app/windowplacement.h"

#include <QLocale>
#include <QSettings>

#include <cmath>

namespace {
const QString kGroup = QStringLiteral("Settings");
const QString kLeft = QStringLiteral("MainLeft");
const QString kTop = QStringLiteral("MainTop");
const QString kWidth = QStringLiteral("MainWidth");
const QString kHeight = QStringLiteral("MainHeight");

// Far beyond any screen, well inside int.
constexpr double kLargestMeasure = 1.0e8;

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VandPoker"),
                     QStringLiteral("VandPoker"));
}

void readMeasure(QSettings& settings, const QString& key, int& measure)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(settings.value(key).toString().trimmed(), &ok);
    if (ok && std::isfinite(value) && std::fabs(value) <= kLargestMeasure)
        measure = static_cast<int>(std::lround(value));
}
} // namespace

WindowPlacement WindowPlacement::restore()
{
    QSettings settings = openStore();
    settings.beginGroup(kGroup);
    WindowPlacement placement;
    readMeasure(settings, kLeft, placement.left);
    readMeasure(settings, kTop, placement.top);
    readMeasure(settings, kWidth, placement.width);
    readMeasure(settings, kHeight, placement.height);
    return placement;
}

void WindowPlacement::save() const
{
    QSettings settings = openStore();
    settings.beginGroup(kGroup);
    settings.setValue(kLeft, QString::number(left));
    settings.setValue(kTop, QString::number(top));
    settings.setValue(kWidth, QString::number(width));
    settings.setValue(kHeight, QString::number(height));
}
