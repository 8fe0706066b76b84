#pragma once

#include "cards/card.h"

#include <algorithm>
#include <array>

// The steps that the evaluations share: the ascending order of the codes and the
// flags that five ranks, sorted ascending, give by themselves. Inline, since a full count
// of a deck runs them millions of times.
namespace EvaluationSteps {

using Ranks = std::array<int, 5>;

// A rank of a royal flush: Ace, Ten, Jack, Queen or King.
constexpr bool isHonour(int rank)
{
    return rank == Card::kAce || rank >= Card::kTen;
}

template <typename T> void orderPair(T& low, T& high)
{
    // By value, so that the compiler picks conditional moves rather than jumps.
    const T x = low;
    const T y = high;
    low = y < x ? y : x;
    high = y < x ? x : y;
}

// Ascending order of five values by a fixed network of nine compare-and-swaps, in
// registers: no branch to mispredict on a random hand.
template <typename Five> void sortFive(Five& values)
{
    auto [a, b, c, d, e] = values;
    orderPair(a, b);
    orderPair(d, e);
    orderPair(c, e);
    orderPair(c, d);
    orderPair(a, d);
    orderPair(a, c);
    orderPair(b, e);
    orderPair(b, d);
    orderPair(b, c);
    values = {a, b, c, d, e};
}

inline Hand sortedCodes(Hand codes)
{
    sortFive(codes);
    return codes;
}

template <typename Values> bool allEqual(const Values& values, std::size_t first, std::size_t last)
{
    return std::all_of(values.begin() + first, values.begin() + last + 1,
                       [&](int value) { return value == values[first]; });
}

// The group flags exclude each other from the strongest down, so that exactly one of
// FourKind, FullHouse, ThreeKind and TwoPair holds for a hand with such a group.
struct RankFlags
{
    bool royalRanks = false; // Ace, Ten, Jack, Queen, King
    bool straight = false;   // five ranks in sequence, the Ace low
    bool fourKind = false;
    bool fullHouse = false;
    bool threeKind = false;
    bool twoPair = false;
    bool pair = false; // some two neighbouring ranks are equal
};

inline RankFlags rankFlags(const Ranks& r)
{
    RankFlags flags;
    flags.royalRanks = r[0] == Card::kAce && r[1] == Card::kTen && r[2] == Card::kJack &&
                       r[3] == Card::kQueen && r[4] == Card::kKing;
    flags.straight = r[1] == r[0] + 1 && r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[4] == r[3] + 1;
    flags.fourKind = (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) ||
                     (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]);
    flags.fullHouse = ((r[0] == r[1] && r[1] == r[2] && r[3] == r[4]) ||
                       (r[0] == r[1] && r[2] == r[3] && r[3] == r[4])) &&
                      !flags.fourKind;
    flags.threeKind = ((r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]) ||
                       (r[2] == r[3] && r[3] == r[4])) &&
                      !flags.fullHouse && !flags.fourKind;
    flags.twoPair =
        ((r[0] == r[1] && (r[2] == r[3] || r[3] == r[4])) || (r[1] == r[2] && r[3] == r[4])) &&
        !flags.threeKind && !flags.fullHouse && !flags.fourKind;
    flags.pair = r[0] == r[1] || r[1] == r[2] || r[2] == r[3] || r[3] == r[4];
    return flags;
}

} // namespace EvaluationSteps
