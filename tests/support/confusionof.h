#pragma once

#include "coach/drill/confusion.h"

// A confusion of the game's own schedule with its place in the drill's schedule.
inline Confusion confusionOf(const QString& best, const QString& played, int box, std::int64_t due,
                             std::int64_t added)
{
    Confusion c;
    c.best = best;
    c.played = played;
    c.box = box;
    c.due = due;
    c.added = added;
    return c;
}
