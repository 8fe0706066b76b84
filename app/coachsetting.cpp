#include "app/coachsetting.h"

#include <QSettings>

namespace {
const QString kKey = QStringLiteral("Settings/Coach");
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VandPoker"),
                     QStringLiteral("VandPoker"));
}
} // namespace

bool CoachSetting::restore()
{
    return openStore().value(kKey).toString().trimmed() == kOn;
}

void CoachSetting::save(bool on)
{
    openStore().setValue(kKey, on ? kOn : kOff);
}
