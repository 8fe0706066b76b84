#pragma once

#include <array>

// Result code 0: the hand pays nothing, in every game. The other codes rise with the
// hand's worth, and their meaning is the evaluation's (cards/evaluation.h).
inline constexpr int kNoWin = 0;

// The most result codes an evaluation gives, code 0 included: Double Double Bonus's 14.
inline constexpr int kResultCodeCount = 14;
// Something per result code, indexed by the code.
template <typename T> using ByResultCode = std::array<T, kResultCodeCount>;

// What an evaluation tells about a five-card hand: the result code and the details that
// the announcements and the Treasure Hunt need.
struct HandResult
{
    int code = kNoWin;
    // Jacks or Better and the bonus poker family, code 1: the rank index of the paying
    // pair (0, 10, 11 or 12).
    int pairRank = -1;
    // Joker Wild: the hand holds two or more Aces, or an Ace and the joker.
    bool pairOfAces = false;
    // Treasure Trips: three or more 3s, the joker counting as a 3.
    bool treasure = false;
    // The bonus poker family, four of a kind: the rank index of the four and of the fifth
    // card, the kicker ("Four Aces with a Two").
    int fourRank = -1;
    int kickerRank = -1;

    bool operator==(const HandResult&) const = default;
};
