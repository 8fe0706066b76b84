#pragma once

// The main menu's outer left, top, width and height in twips, kept per user under
// VandPoker/Settings.
struct WindowPlacement
{
    int left = 1000;
    int top = 1000;
    int width = 4650;
    int height = 3850;

    // The stored placement; a key that is absent or holds no number keeps its default.
    static WindowPlacement restore();
    void save() const;

    bool operator==(const WindowPlacement&) const = default;
};
