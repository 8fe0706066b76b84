#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// The main menu's outer left, top, width and height in twips, kept per user in the group
// Settings of the settings file (SettingsStore).
struct WindowPlacement
{
    int left = 1000;
    int top = 1000;
    int width = 4650;
    int height = 3850;

    // The stored placement; a key that is absent or holds no number keeps its default, and
    // so do all four when the settings file is not to be read.
    static WindowPlacement restore();
    void save() const;

    // The width of title bar that must lie on a screen for the player to drag the window.
    static constexpr int kGripPixels = 48;
    // Where a window whose outer frame would be `frame` goes: there, when the full height
    // of its title bar (the frame's top `titleBarHeight` pixels) lies on one of `screens`
    // over at least kGripPixels of its width; otherwise centred on `primary`, its title
    // bar inside it.
    static QPoint fitted(const QRect& frame, int titleBarHeight, const QList<QRect>& screens,
                         const QRect& primary);

    bool operator==(const WindowPlacement&) const = default;
};
