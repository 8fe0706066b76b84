#pragma once

// Whether the coach is switched on, kept per user beside the main menu's placement (the
// settings file's Settings/Coach, see SettingsStore), so that the choice lasts from run to
// run.
struct CoachSetting
{
    // Off unless the store holds "true".
    static bool restore();
    static void save(bool on);
};
