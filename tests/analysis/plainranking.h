#pragma once

#include "analysis/classpays.h"
#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The holds of a deal ranked the plain way, which the engine's quicker ways are held to:
// every hold's final hands by slot mask, and the tie rule of HoldAnalysis written out as a
// comparison.
namespace PlainRanking {

// The place of a slot mask in HoldAnalysis::tieOrder().
inline int tiePosition(int heldSlots)
{
    const std::array<int, 32>& order = HoldAnalysis::tieOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), heldSlots) - order.begin());
}

// The total pay of a set of final hands, in thousandths of the bet.
inline std::int64_t valueOf(const CodeCounts& counts, const PayScale& pays)
{
    std::int64_t value = counts.n[CodeCounts::kTreasure] * pays.treasureHunt;
    for (int code = 1; code < CodeCounts::kCodes; ++code)
        value += counts.n[code] * pays.perCode[code];
    return value;
}

// Whether `a` is played before `b`: higher value, then the lower variance, then the tie
// order.
inline bool before(const HoldChoice& a, const HoldChoice& b)
{
    // value / draws compared exactly, across the different numbers of draws; at equal
    // values the lower mean square is the lower variance.
    const Wide left = static_cast<Wide>(a.value) * b.draws;
    const Wide right = static_cast<Wide>(b.value) * a.draws;
    if (left != right)
        return left > right;
    const Wide spreadA = a.squares * b.draws;
    const Wide spreadB = b.squares * a.draws;
    if (spreadA != spreadB)
        return spreadA < spreadB;
    return tiePosition(a.heldSlots) < tiePosition(b.heldSlots);
}

// The 32 holds by slot mask.
inline std::array<HoldChoice, 32> allHolds(const DrawTable& table, const PayScale& pays,
                                           const Hand& dealt)
{
    const ClassPays classPays(table.classes(), pays);
    const std::array<ClassCounts, 32> counts = table.holdClassCounts(dealt);
    std::array<HoldChoice, 32> holds;
    for (int mask = 0; mask < 32; ++mask) {
        HoldChoice& hold = holds[mask];
        hold.heldSlots = mask;
        hold.counts = table.codeCounts(counts[mask]);
        hold.draws = table.drawCount(hold.heldCount());
        hold.value = classPays.valueOf(counts[mask]);
        hold.squares = classPays.squaresOf(counts[mask]);
    }
    return holds;
}

// The best hold alone.
inline HoldChoice bestHold(const DrawTable& table, const PayScale& pays, const Hand& dealt)
{
    const std::array<HoldChoice, 32> holds = allHolds(table, pays, dealt);
    return *std::min_element(holds.begin(), holds.end(), before);
}

} // namespace PlainRanking
