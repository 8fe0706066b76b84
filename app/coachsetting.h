#pragma once

// Whether the coach is switched on, kept per user beside the main menu's placement
// (VandPoker/Settings, key "Coach"), so that the choice lasts from run to run.
struct CoachSetting
{
    // Off unless the store holds "true".
    static bool restore();
    static void save(bool on);
};
