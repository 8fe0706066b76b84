#include "coach/coachwindowsize.h"

#include "app/settingsstore.h"

namespace {
const QString kWidthKey = QStringLiteral("Settings/CoachWidth");
const QString kHeightKey = QStringLiteral("Settings/CoachHeight");
// Beyond any screen: a larger value is no size the window was given.
constexpr int kLargest = 100000;
} // namespace

std::optional<QSize> CoachWindowSize::restore()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return std::nullopt;
    bool wide = false;
    bool tall = false;
    const int width = settings->value(kWidthKey).toString().trimmed().toInt(&wide);
    const int height = settings->value(kHeightKey).toString().trimmed().toInt(&tall);
    if (!wide || !tall || width <= 0 || height <= 0 || width > kLargest || height > kLargest)
        return std::nullopt;
    return QSize(width, height);
}

void CoachWindowSize::save(QSize size)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open()) {
        settings->setValue(kWidthKey, size.width());
        settings->setValue(kHeightKey, size.height());
    }
}
