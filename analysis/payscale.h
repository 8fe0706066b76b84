#pragma once

#include "analysis/wide.h"
#include "cards/handresult.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct GameDescription;

// What each result code pays, in thousandths of the bet so that sums stay whole numbers,
// and what the Treasure Hunt adds: its chest holds 3, 6, ... 30 times the bet, each as
// likely, in Treasure Trips (nothing in the other games).
struct PayScale
{
    static constexpr std::int64_t kUnit = 1000; // thousandths of a bet
    // The largest pay of a code, a million bets: the exact sums over every draw stay far
    // inside 64 bits.
    static constexpr std::int64_t kLargest = 1'000'000 * kUnit;
    // The Treasure Hunt's chests in bets, each one chance in ten.
    static constexpr std::array<int, 10> kChests = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};

    ByResultCode<std::int64_t> perCode{}; // code 0 pays nothing
    std::int64_t treasureHunt = 0;        // the mean chest, 16.5 bets
    std::int64_t treasureHuntSquare = 0;  // the mean of the squared chest, in millionths

    // The game's own paytable (Deuces Wild: codes 3 and 2 both pay the Flush/Straight row).
    static PayScale ofGame(const GameDescription& game);
    // The game's paytable paying `fromTheTop` instead, in thousandths of the bet: one pay
    // per code from the game's highest code down to code 1, the order --pays takes them.
    // The Treasure Hunt stays the game's.
    static PayScale withPays(const GameDescription& game, std::span<const std::int64_t> fromTheTop);

    // The multipliers from the game's highest code down to 1, comma-separated, each written
    // exactly to its thousandths ("800,250000.125,1000000"): the list that --pays reads.
    QString listText(const GameDescription& game) const;
    // Such a list read: one multiplier per code from the game's highest code down to 1,
    // whole or decimal (at most three decimals), from 0 to 1000000. Nothing, with a
    // one-line reason in `error` (as vpcalc's --pays says it), for anything else.
    static std::optional<PayScale> fromList(const GameDescription& game, QStringView list,
                                            QString& error);

    bool operator==(const PayScale&) const = default;

    // What a final hand pays on average, in thousandths of the bet, and the mean of its
    // squared pay in millionths of the bet squared: the chest is averaged over its ten
    // values in both.
    std::int64_t payOf(int code, bool treasure) const
    {
        return perCode[code] + (treasure ? treasureHunt : 0);
    }
    Wide squareOf(int code, bool treasure) const
    {
        const Wide pay = perCode[code];
        return pay * pay + (treasure ? 2 * pay * treasureHunt + treasureHuntSquare : 0);
    }
};
