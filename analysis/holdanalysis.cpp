#include "analysis/holdanalysis.h"

#include <algorithm>
#include <bit>

namespace {

__extension__ typedef __int128 Wide;

// Position of each slot mask in the tie order.
const std::array<int, 32>& tiePosition()
{
    static const std::array<int, 32> position = [] {
        std::array<int, 32> result{};
        for (int i = 0; i < 32; ++i)
            result[HoldAnalysis::tieOrder()[i]] = i;
        return result;
    }();
    return position;
}

std::array<HoldChoice, 32> allHolds(const DrawTable& table, const PayScale& pays, const Hand& dealt)
{
    const std::array<CodeCounts, 32> counts = table.holdCounts(dealt);
    std::array<HoldChoice, 32> holds;
    for (int mask = 0; mask < 32; ++mask) {
        HoldChoice& hold = holds[mask];
        hold.heldSlots = mask;
        hold.counts = counts[mask];
        hold.draws = table.drawCount(hold.heldCount());
        hold.value = HoldAnalysis::valueOf(hold.counts, pays);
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

int HoldChoice::heldCount() const
{
    return slotCount(heldSlots);
}

double HoldChoice::expectedReturn() const
{
    return static_cast<double>(static_cast<long double>(value) / draws / PayScale::kUnit);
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
    // value / draws compared exactly, across the different numbers of draws.
    const Wide left = static_cast<Wide>(a.value) * b.draws;
    const Wide right = static_cast<Wide>(b.value) * a.draws;
    if (left != right)
        return left > right;
    return tiePosition()[a.heldSlots] < tiePosition()[b.heldSlots];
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
