#pragma once

#include <QString>

#include <array>

// Where the drill's hands come from, as the window offers them and the settings keep it.
enum class DrillSource
{
    Mistakes,   // the confusions due, by spaced repetition
    CloseCalls, // two best holds close in value
    OneRule,    // deals a chosen rule decides
    Random,     // ordinary deals
    Typed,      // a hand the player types
};

namespace DrillSources {

inline constexpr std::array<DrillSource, 5> kAll = {DrillSource::Mistakes, DrillSource::CloseCalls,
                                                    DrillSource::OneRule, DrillSource::Random,
                                                    DrillSource::Typed};
// The close calls' margins to choose from, in bets.
inline constexpr std::array<double, 3> kMargins = {0.01, 0.05, 0.1};

// "My mistakes", "Close calls", "One rule", "Random", "A hand I type".
QString name(DrillSource source);
// The name the settings keep: "mistakes", "close", "rule", "random", "typed".
QString key(DrillSource source);
// The source of a kept name; Mistakes for any other text.
DrillSource fromKey(const QString& key);

} // namespace DrillSources
