/*
 * Reads and writes three of the coach's choices as short texts in the settings. Every call opens
 * the store anew. Without a store, saving does nothing and restoring gives the default, as it does
 * for a text that matches no choice.
 */
#include "coach/coachmodesetting.h"

#include "app/settingsstore.h"

#include <algorithm>

namespace {
const QString kModeKey = QStringLiteral("Settings/CoachMode");
const QString kToleranceKey = QStringLiteral("Settings/CoachTolerance");
// In the order of CoachMode's values: the position in this array is cast to the mode and back, so
// both must change together.
const std::array<QString, 3> kModes = {QStringLiteral("advice"), QStringLiteral("practice"),
                                       QStringLiteral("test")};
const QString kTierKey = QStringLiteral("Settings/CoachTier");
// As written: "0", "0.01", "0.05", "0.1".
QString toleranceText(double tolerance)
{
    return QString::number(tolerance);
}
} // namespace

CoachMode CoachModeSetting::restoreMode()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return kDefaultMode;
    const QString stored = settings->value(kModeKey).toString().trimmed();
    const auto found = std::find(kModes.begin(), kModes.end(), stored);
    // "practice" is found at position 1, which is CoachMode::Practice. Spaces around the text were
    // trimmed, but the case must match.
    return found == kModes.end() ? kDefaultMode : static_cast<CoachMode>(found - kModes.begin());
}

void CoachModeSetting::saveMode(CoachMode mode)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(kModeKey, kModes[static_cast<std::size_t>(mode)]);
}

double CoachModeSetting::restoreTolerance()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return kDefaultTolerance;
    const QString stored = settings->value(kToleranceKey).toString().trimmed();
    // Only a tolerance of the choice, exactly as written.
    for (double tolerance : kTolerances) {
        // Texts are compared instead of numbers, so no rounding comes in: "0.05" is taken, while
        // "0.050" or "0.02" leads to the default.
        if (stored == toleranceText(tolerance))
            return tolerance;
    }
    return kDefaultTolerance;
}

void CoachModeSetting::saveTolerance(double tolerance)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(kToleranceKey, toleranceText(tolerance));
}

StrategyTier CoachModeSetting::restoreTier()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return kDefaultTier;
    // A name that byName does not know gives an empty optional, and so the default tier.
    return StrategyTiers::byName(settings->value(kTierKey).toString().trimmed())
        .value_or(kDefaultTier);
}

void CoachModeSetting::saveTier(StrategyTier tier)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(kTierKey, StrategyTiers::name(tier));
}
