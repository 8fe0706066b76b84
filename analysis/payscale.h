#pragma once

#include <array>
#include <cstdint>

struct GameDescription;

// What each result code pays, in thousandths of the bet so that sums stay whole numbers,
// and what the Treasure Hunt adds on average: the mean chest of 3, 6, ... 30 times the bet,
// 16.5 bets, in Treasure Trips (nothing in the other games).
struct PayScale
{
    static constexpr std::int64_t kUnit = 1000; // thousandths of a bet
    // The largest pay of a code, a million bets: the exact sums over every draw stay far
    // inside 64 bits.
    static constexpr std::int64_t kLargest = 1'000'000 * kUnit;

    std::array<std::int64_t, 11> perCode{}; // by result code; code 0 pays nothing
    std::int64_t treasureHunt = 0;

    // The game's own paytable (Deuces Wild: codes 3 and 2 both pay the Flush/Straight row).
    static PayScale ofGame(const GameDescription& game);
};
