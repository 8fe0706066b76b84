#include "app/coachsetting.h"

#include "app/settingsstore.h"

namespace {
const QString kKey = QStringLiteral("Settings/Coach");
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");
} // namespace

bool CoachSetting::restore()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    return settings && settings->value(kKey).toString().trimmed() == kOn;
}

void CoachSetting::save(bool on)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(kKey, on ? kOn : kOff);
}
