#pragma once

#include <QSize>

#include <optional>

// The size the player gave the coach's window, kept beside the coach's mode (the settings
// file's Settings/CoachWidth and Settings/CoachHeight, see SettingsStore); none until the
// window is resized, and none for stored values that are no size.
struct CoachWindowSize
{
    static std::optional<QSize> restore();
    static void save(QSize size);
};
