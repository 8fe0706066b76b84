#pragma once

// How many hands a Test run of the coach lasts, kept per user beside the coach's mode (the
// settings file's Settings/CoachTestLength, see SettingsStore): one of TestScore::kLengths,
// else the default.
struct TestLengthSetting
{
    static int restore();
    static void save(int hands);
};
