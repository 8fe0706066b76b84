#include "analysis/holdanalysis.h"

#include "analysis/classpays.h"

#include <algorithm>
#include <functional>

namespace {

std::array<HoldChoice, 32> allHolds(const DrawTable& table, const PayScale& pays, const Hand& dealt)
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

} // namespace

namespace {

// More slots first, then lexicographic order of the held slot numbers.
constexpr std::array<int, 32> kTieOrder = [] {
    std::array<int, 32> masks{};
    for (int mask = 0; mask < 32; ++mask)
        masks[mask] = mask;
    auto heldList = [](int mask) {
        std::array<int, 5> list{};
        int count = 0;
        for (int slot = 0; slot < 5; ++slot) {
            if (mask & (1 << slot))
                list[count++] = slot;
        }
        return std::pair{count, list};
    };
    std::sort(masks.begin(), masks.end(), [&](int a, int b) {
        const auto [countA, listA] = heldList(a);
        const auto [countB, listB] = heldList(b);
        if (countA != countB)
            return countA > countB;
        return std::lexicographical_compare(listA.begin(), listA.begin() + countA, listB.begin(),
                                            listB.begin() + countB);
    });
    return masks;
}();

constexpr std::array<int, 32> kTiePosition = [] {
    std::array<int, 32> position{};
    for (int i = 0; i < 32; ++i)
        position[kTieOrder[i]] = i;
    return position;
}();

} // namespace

const std::array<int, 32>& HoldAnalysis::tieOrder()
{
    return kTieOrder;
}

int HoldAnalysis::tiePosition(int heldSlots)
{
    return kTiePosition[heldSlots];
}

double HoldChoice::expectedReturn() const
{
    return static_cast<double>(static_cast<long double>(value) / draws / PayScale::kUnit);
}

double HoldChoice::variance() const
{
    const long double mean = static_cast<long double>(value) / draws / PayScale::kUnit;
    const long double square =
        static_cast<long double>(squares) / draws / (PayScale::kUnit * PayScale::kUnit);
    return static_cast<double>(square - mean * mean);
}

std::int64_t HoldAnalysis::valueOf(const CodeCounts& counts, const PayScale& pays)
{
    std::int64_t value = counts.n[CodeCounts::kTreasure] * pays.treasureHunt;
    for (int code = 1; code < CodeCounts::kCodes; ++code)
        value += counts.n[code] * pays.perCode[code];
    return value;
}

bool HoldAnalysis::before(const HoldChoice& a, const HoldChoice& b)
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

std::array<HoldChoice, 32> HoldAnalysis::rankHolds(const DrawTable& table, const PayScale& pays,
                                                   const Hand& dealt)
{
    const std::array<HoldChoice, 32> holds = allHolds(table, pays, dealt);
    // One whole number per hold for `before` without the variance: the exact return, then
    // the tie order in the five low bits (below a million bets times 8 561 520 times 32).
    std::array<std::int64_t, 32> keys;
    for (int mask = 0; mask < 32; ++mask) {
        const std::int64_t scaled = holds[mask].value * table.returnScale(slotCount(mask));
        keys[mask] = scaled * 32 + (31 - tiePosition(mask));
    }
    std::sort(keys.begin(), keys.end(), std::greater<>());
    std::array<HoldChoice, 32> ranked;
    for (int i = 0; i < 32; ++i)
        ranked[i] = holds[kTieOrder[31 - (keys[i] & 31)]];
    // Holds of one return, now in the tie order, go by their variance, lowest first (an
    // insertion sort keeps the tie order among equal variances).
    for (int start = 0; start < 32;) {
        int end = start + 1;
        while (end < 32 && keys[end] >> 5 == keys[start] >> 5)
            ++end;
        for (int i = start + 1; i < end; ++i) {
            for (int j = i; j > start && before(ranked[j], ranked[j - 1]); --j)
                std::swap(ranked[j], ranked[j - 1]);
        }
        start = end;
    }
    return ranked;
}

HoldChoice HoldAnalysis::bestHold(const DrawTable& table, const PayScale& pays, const Hand& dealt)
{
    const std::array<HoldChoice, 32> holds = allHolds(table, pays, dealt);
    return *std::min_element(holds.begin(), holds.end(), before);
}
