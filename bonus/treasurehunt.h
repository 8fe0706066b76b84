#pragma once

#include "app/money.h"

struct SharedState;
class RandomSource;

// The Treasure Hunt: the stake in gBonus (one bet) turns into the bonus, 3 to 30 times
// the stake, when a chest is picked. One pick per hunt.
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

    TreasureHunt(SharedState& state, RandomSource& random);

    // Draws the multiplier and replaces gBonus by the bonus. Only while !picked().
    Outcome pick();
    bool picked() const;

    // (floor(x * 10) + 1) * 3: one of 3, 6, ..., 30, each with one chance in ten.
    static int drawMultiplier(RandomSource& random);

private:
    SharedState& m_state;
    RandomSource& m_random;
    bool m_picked = false;
};
