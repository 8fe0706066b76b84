#pragma once

#include "coach/drill/drillsource.h"

#include <QString>

#include <optional>

// The drill's choices, kept per user in the settings file (Settings/DrillSource,
// Settings/DrillMargin and Settings/DrillRule, see SettingsStore).
struct DrillSetting
{
    static constexpr double kDefaultMargin = 0.05;

    // The source kept, if any.
    static std::optional<DrillSource> restoreSource();
    static void saveSource(DrillSource source);
    // One of DrillSources::kMargins, else the default.
    static double restoreMargin();
    static void saveMargin(double margin);
    // The words of the rule chosen last, empty when none.
    static QString restoreRule();
    static void saveRule(const QString& rule);
};
