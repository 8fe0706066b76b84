#include "app/windowplacement.h"

#include "app/settingsstore.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
const QString kGroup = QStringLiteral("Settings");
const QString kLeft = QStringLiteral("MainLeft");
const QString kTop = QStringLiteral("MainTop");
const QString kWidth = QStringLiteral("MainWidth");
const QString kHeight = QStringLiteral("MainHeight");

// Far beyond any screen, well inside int.
constexpr double kLargestMeasure = 1.0e8;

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
    WindowPlacement placement;
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return placement;
    settings->beginGroup(kGroup);
    readMeasure(*settings, kLeft, placement.left);
    readMeasure(*settings, kTop, placement.top);
    readMeasure(*settings, kWidth, placement.width);
    readMeasure(*settings, kHeight, placement.height);
    return placement;
}

void WindowPlacement::save() const
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return;
    settings->beginGroup(kGroup);
    settings->setValue(kLeft, QString::number(left));
    settings->setValue(kTop, QString::number(top));
    settings->setValue(kWidth, QString::number(width));
    settings->setValue(kHeight, QString::number(height));
}

QPoint WindowPlacement::fitted(const QRect& frame, int titleBarHeight, const QList<QRect>& screens,
                               const QRect& primary)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleBarHeight));
    const int grip = std::min(kGripPixels, frame.width());
    for (const QRect& screen : screens) {
        const QRect shown = titleBar.intersected(screen);
        if (shown.height() == titleBar.height() && shown.width() >= grip)
            return frame.topLeft();
    }
    if (primary.isEmpty())
        return frame.topLeft();
    QRect centred(QPoint(), frame.size());
    centred.moveCenter(primary.center());
    return QPoint(std::max(centred.left(), primary.left()), std::max(centred.top(), primary.top()));
}
