#include "analysis/holdanalysis.h"

#include "analysis/classpays.h"

#include <algorithm>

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

const std::array<int, 32>& HoldAnalysis::tieOrder()
{
    // More slots first, then lexicographic order of the held slot numbers.
    static const std::array<int, 32> order = [] {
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
            return std::lexicographical_compare(listA.begin(), listA.begin() + countA,
                                                listB.begin(), listB.begin() + countB);
        });
        return masks;
    }();
    return order;
}

int HoldAnalysis::tiePosition(int heldSlots)
{
    static const std::array<int, 32> position = [] {
        std::array<int, 32> result{};
        for (int i = 0; i < 32; ++i)
            result[tieOrder()[i]] = i;
        return result;
    }();
    return position[heldSlots];
}

int HoldChoice::heldCount() const
{
    return slotCount(heldSlots);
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
    std::array<HoldChoice, 32> holds = allHolds(table, pays, dealt);
    std::sort(holds.begin(), holds.end(), before);
    return holds;
}

HoldChoice HoldAnalysis::bestHold(const DrawTable& table, const PayScale& pays, const Hand& dealt)
{
    const std::array<HoldChoice, 32> holds = allHolds(table, pays, dealt);
    return *std::min_element(holds.begin(), holds.end(), before);
}
