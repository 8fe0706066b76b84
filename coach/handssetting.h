#pragma once

struct GameDescription;

// How many hands a round of each game plays with the coach on, kept per user beside the
// coach's mode (the settings file's Settings/CoachHands/<game>, "Settings/CoachHands/jacks",
// see SettingsStore). Treasure Trips plays one hand, whatever the file holds.
struct HandsSetting
{
    // The stored count where the game's table takes it (GameTable::takesHandCount), else one
    // hand.
    static int restore(const GameDescription& game);
    static void save(const GameDescription& game, int hands);
};
