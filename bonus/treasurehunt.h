#pragma once

#include "app/money.h"

class RandomSource;

// The Treasure Hunt: the stake (one bet) turns into the bonus, 3 to 30 times the stake,
// when a chest is picked. One pick per hunt.
class TreasureHunt
{
public:
    struct Outcome
    {
        int multiplier = 0;
        Money bonus;
    };

    // The largest chest, in stakes.
    static constexpr int kMaxMultiplier = 30;

    TreasureHunt(Money stake, RandomSource& random);

    // Draws the multiplier and turns the stake into the bonus. Only while !picked().
    Outcome pick();
    bool picked() const;
    // What the hunt hands back to the table: the bonus, or the stake before a pick.
    Money bonus() const { return m_bonus; }

    // (floor(x * 10) + 1) * 3: one of 3, 6, ..., 30, each with one chance in ten.
    static int drawMultiplier(RandomSource& random);

private:
    Money m_bonus;
    RandomSource& m_random;
    bool m_picked = false;
};
