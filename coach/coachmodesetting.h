#pragma once

#include "analysis/strategytier.h"

#include <QString>

#include <array>

// How the coach teaches: Advice shows the best holds at once, Practice hides them and
// stops a draw that costs more than the tolerance, Test shows everything after the draw.
enum class CoachMode
{
    Advice,
    Practice,
    Test,
};

// The coach's mode, its practice tolerance and the tier of its strategy card, kept per user
// beside the coach switch (the settings file's Settings/CoachMode, Settings/CoachTolerance
// and Settings/CoachTier, see SettingsStore).
struct CoachModeSetting
{
    // The tolerances to choose from, in bets.
    static constexpr std::array<double, 4> kTolerances = {0.0, 0.01, 0.05, 0.1};
    static constexpr CoachMode kDefaultMode = CoachMode::Practice;
    static constexpr double kDefaultTolerance = 0.01;

    // The default unless the store holds one of the modes or of kTolerances.
    static constexpr StrategyTier kDefaultTier = StrategyTiers::kDefault;

    static CoachMode restoreMode();
    static void saveMode(CoachMode mode);
    static double restoreTolerance();
    static void saveTolerance(double tolerance);
    // Settings/CoachTier.
    static StrategyTier restoreTier();
    static void saveTier(StrategyTier tier);
};
