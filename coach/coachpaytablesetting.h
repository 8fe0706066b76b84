#pragma once

#include "coach/coachschedule.h"

#include <vector>

struct GameDescription;

// The paytable the coach teaches at each game's table, and the player's own schedules,
// kept per user beside the coach's other settings:
//   Settings/CoachPaytable/<game>         "own", a library name ("9/6") or "custom:<name>"
//   Settings/CoachCustomPaytables/<game>  up to kMostCustom schedules, each a name and
//                                         its pays as --pays takes them
// What cannot be read (damaged, unknown, out of range) falls back to the game's own table,
// with one line on standard error; nothing else is lost.
struct CoachPaytableSetting
{
    static constexpr int kMostCustom = 20;

    static CoachSchedule restore(const GameDescription& game);
    static void save(const GameDescription& game, const CoachSchedule& schedule);
    static std::vector<CoachSchedule> restoreCustom(const GameDescription& game);
    static void saveCustom(const GameDescription& game, const std::vector<CoachSchedule>& custom);
};
