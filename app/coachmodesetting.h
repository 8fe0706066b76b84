#pragma once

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

// The strategy card the coach follows: a bound on its rules.
enum class StrategyTier
{
    Beginner,
    Intermediate,
    Expert,
};

// The coach's mode and its practice tolerance, kept per user beside the coach switch (the
// settings file's Settings/CoachMode and Settings/CoachTolerance, see SettingsStore).
struct CoachModeSetting
{
    // The tolerances to choose from, in bets.
    static constexpr std::array<double, 4> kTolerances = {0.0, 0.01, 0.05, 0.1};
    static constexpr CoachMode kDefaultMode = CoachMode::Practice;
    static constexpr double kDefaultTolerance = 0.01;

    // The default unless the store holds one of the modes or of kTolerances.
    static constexpr StrategyTier kDefaultTier = StrategyTier::Intermediate;
    // "intermediate", and the tier's most rules.
    static QString tierName(StrategyTier tier);
    static int tierLines(StrategyTier tier);

    static CoachMode restoreMode();
    static void saveMode(CoachMode mode);
    static double restoreTolerance();
    static void saveTolerance(double tolerance);
    // Settings/CoachTier.
    static StrategyTier restoreTier();
    static void saveTier(StrategyTier tier);
};
