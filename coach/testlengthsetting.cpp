/*
 * Keeps the length under one settings key, checked when it is read and not when it is written;
 * without a settings store, restore() gives the default and save() does nothing.
 */
#include "coach/testlengthsetting.h"

#include "app/settingsstore.h"
#include "coach/testscore.h"

namespace {
const QString kLengthKey = QStringLiteral("Settings/CoachTestLength");
} // namespace

int TestLengthSetting::restore()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return TestScore::kDefaultLength;
    // Only a length of the choice.
    bool number = false;
    // A missing or non-numeric entry leaves number false; 30 parses but is no length of the
    // choice.
    const int stored = settings->value(kLengthKey).toString().trimmed().toInt(&number);
    return number && TestScore::isLength(stored) ? stored : TestScore::kDefaultLength;
}

void TestLengthSetting::save(int hands)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(kLengthKey, QString::number(hands));
}
