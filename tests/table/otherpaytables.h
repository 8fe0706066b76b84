#pragma once

#include "table/gamedescription.h"
#include "table/payschedule.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Paytables of each game's hands other than its own, as the coach's choice may put them on
// a table: schedules players meet (9/6 Jacks or Better, not-so-ugly Deuces Wild, whose Flush
// and Straight pay apart) and the player's own with fractions of the bet, which round half
// up to the cent.
struct OtherPaytable
{
    QString name;
    ByResultCode<std::int64_t> perCode; // thousandths of the bet, by result code

    PaySchedule schedule(const GameDescription& game) const
    {
        return PaySchedule::of(game, name, perCode);
    }
};

inline const std::vector<OtherPaytable>& otherPaytables(Game game)
{
    // clang-format off
    static const std::vector<OtherPaytable> deuces = {
        {"Full Pay", {0, 1000, 2000, 2000, 3000, 5000, 9000, 15000, 25000, 200000, 800000}},
        {"Not So Ugly", {0, 1000, 2000, 3000, 4000, 4000, 10000, 16000, 25000, 200000, 800000}},
        {"Mine", {0, 1250, 2125, 2500, 3000, 4000, 12000, 16000, 25000, 200000, 250005}}};
    static const std::vector<OtherPaytable> jacks = {
        {"9/6", {0, 1000, 2000, 3000, 4000, 6000, 9000, 25000, 50000, 800000}},
        {"Mine", {0, 1500, 2000, 3125, 4000, 5000, 8500, 25000, 100000, 250333}}};
    static const std::vector<OtherPaytable> joker = {
        {"Big Joker", {0, 1000, 2000, 3000, 5000, 7000, 20000, 50000, 100000, 1000000}},
        {"Mine", {0, 1100, 2010, 3000, 5000, 10000, 15000, 50000, 100000, 200000}}};
    static const std::vector<OtherPaytable> treasure = {
        {"Rich Trips", {0, 1000, 1000, 4000, 6000, 8000, 15000, 50000, 100000, 250000}},
        {"Mine", {0, 1001, 1000, 3000, 5000, 8000, 15000, 50000, 100000, 250000}}};
    // clang-format on
    switch (game) {
    case Game::DeucesWild:
        return deuces;
    case Game::JacksOrBetter:
        return jacks;
    case Game::JokerWild:
        return joker;
    default: // Treasure Trips; the bonus poker family is no table's game of its own
        break;
    }
    return treasure;
}
