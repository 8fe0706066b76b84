#include "analysis/bestplay.h"

#include "analysis/workers.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

BestPlay::BestPlay(const DrawTable& table, const PayScale& pays, int workers)
    : m_table(table), m_classPays(table.classes(), pays), m_values(table.subsetIndex().offset(4))
{
    for (int held = 0; held <= 5; ++held) {
        m_draws[held] = table.drawCount(held);
        m_scale[held] = table.returnScale(held);
    }

    const std::int64_t fours = table.subsetIndex().offset(4);
    const std::int64_t all = table.subsetIndex().offset(5);
    const std::int64_t highest = *std::max_element(m_classPays.pay.begin(), m_classPays.pay.end());
    const bool narrow = highest * m_draws[4] <= std::numeric_limits<std::int32_t>::max();
    if (narrow)
        m_narrowFours = LargeArray<std::int32_t>(static_cast<std::size_t>(all - fours));
    else
        m_fours = LargeArray<std::int64_t>(static_cast<std::size_t>(all - fours));
    // The sets of three and four cards, nearly all of them, on 16-bit counts where the
    // paytable allows (ClassPays::limbs).
    const std::int64_t threes = table.subsetIndex().offset(3);
    const auto valueAt = [&](std::int64_t index) {
        if (index < threes || !m_classPays.limbs())
            return m_classPays.valueOf(table.classCounts(index));
        if (m_classPays.fewLimbs())
            return m_classPays.valueOf<true>(table.narrowCounts(index));
        return m_classPays.valueOf<false>(table.narrowCounts(index));
    };
    const bool fewLimbs = m_classPays.limbs() && m_classPays.fewLimbs();
    const int count = std::max(1, workers);
    Workers::run(count, [&](int worker) {
        const std::int64_t begin = all * worker / count;
        const std::int64_t end = all * (worker + 1) / count;
        std::int64_t index = begin;
        // The four-card sets of the usual paytables, nearly all the sets, in a loop of
        // their own without a choice in its body.
        if (narrow && fewLimbs) {
            for (; index < std::min(fours, end); ++index)
                m_values[static_cast<std::size_t>(index)] = valueAt(index);
            for (; index < end; ++index)
                m_narrowFours[static_cast<std::size_t>(index - fours)] =
                    static_cast<std::int32_t>(m_classPays.valueOf<true>(table.fourCounts(index)));
        }
        for (; index < end; ++index) {
            const std::int64_t value = valueAt(index);
            if (index < fours)
                m_values[static_cast<std::size_t>(index)] = value;
            else if (narrow)
                m_narrowFours[static_cast<std::size_t>(index - fours)] =
                    static_cast<std::int32_t>(value);
            else
                m_fours[static_cast<std::size_t>(index - fours)] = value;
        }
    });
}

BestPlay::DealParts::DealParts(const DrawTable& table, const Hand& dealt, bool canonical)
    : sorted(canonical ? SortedHand::ofAscending(dealt) : SortedHand(dealt)),
      index(table.partIndexes(sorted.ascending)),
      dealtClass(canonical ? table.classOfCanonical(index[31]) : table.classOf(sorted.ascending))
{
}

ClassCounts BestPlay::countsOf(const DealParts& deal, int mask) const
{
    return m_table.holdCounts(deal.index, deal.dealtClass, mask);
}

namespace {

// The masks of each number of slots (at most C(5, 2) of them).
struct MasksOfSize
{
    int count = 0;
    std::array<int, 10> masks{};
};
constexpr std::array<MasksOfSize, 6> kMasksOfSize = [] {
    std::array<MasksOfSize, 6> lists{};
    for (int mask = 0; mask < 32; ++mask) {
        MasksOfSize& list = lists[std::popcount(static_cast<unsigned>(mask))];
        list.masks[list.count++] = mask;
    }
    return lists;
}();

// value[mask] = the total pay of the hands containing part `mask`, each look-up written
// out with its size known: small(index) for up to three cards, four(index) for four.
template <typename Small, typename Four, std::size_t... kMask>
void fetchParts(std::array<std::int64_t, 32>& value, const std::array<std::int64_t, 32>& index,
                Small small, Four four, std::index_sequence<kMask...>)
{
    ((value[kMask] = std::popcount(kMask) < 4 ? small(index[kMask]) : four(index[kMask])), ...);
}

} // namespace

void BestPlay::rank(DealParts& deal) const
{
    // value[mask]: the pay of the hands containing the cards of `mask`, then, discard by
    // discard, only of those without the discarded cards.
    std::array<std::int64_t, 32>& value = deal.value;
    const std::int64_t fours = m_table.subsetIndex().offset(4);
    const auto small = [&](std::int64_t index) {
        return m_values[static_cast<std::size_t>(index)];
    };
    if (m_narrowFours.size() == 0) {
        fetchParts(
            value, deal.index, small,
            [&](std::int64_t index) { return m_fours[static_cast<std::size_t>(index - fours)]; },
            std::make_index_sequence<31>());
    } else {
        fetchParts(
            value, deal.index, small,
            [&](std::int64_t index) {
                return std::int64_t(m_narrowFours[static_cast<std::size_t>(index - fours)]);
            },
            std::make_index_sequence<31>());
    }
    value[31] = m_classPays.pay[deal.dealtClass];
    excludeDiscards(value);

    // The highest expected return: that of the highest value of some size of hold, the
    // holds of one size sharing their draws (one multiplication per size, not per hold).
    std::array<std::int64_t, 6> top;
    top.fill(std::numeric_limits<std::int64_t>::min());
#pragma GCC unroll 32
    for (int mask = 0; mask < 32; ++mask)
        top[slotCount(mask)] = std::max(top[slotCount(mask)], value[mask]);
    std::int64_t highest = top[0] * m_scale[0];
    for (int held = 1; held <= 5; ++held)
        highest = std::max(highest, top[held] * m_scale[held]);
    // The holds that reach it: of a size that does (mostly one), those of its highest
    // value.
    std::uint32_t tied = 0;
    for (int held = 0; held <= 5; ++held) {
        if (top[held] * m_scale[held] != highest)
            continue;
        const MasksOfSize& masks = kMasksOfSize[held];
        for (int i = 0; i < masks.count; ++i)
            tied |= std::uint32_t(value[masks.masks[i]] == top[held]) << masks.masks[i];
    }
    int best = std::countr_zero(tied);

    // Of several, the lower mean square (the lower variance), then the first in the tie
    // order.
    if ((tied & (tied - 1)) != 0) {
        const std::array<int, 32>& order = HoldAnalysis::tieOrder();
        const std::array<std::uint8_t, 32>& ascendingOf = deal.sorted.ascendingOf;
        bool first = true;
        Wide lowest = 0;
        for (int held : order) {
            const int mask = ascendingOf[held];
            if (((tied >> mask) & 1) == 0)
                continue;
            const Wide spread =
                m_classPays.squaresOf(countsOf(deal, mask)) * m_scale[slotCount(mask)];
            if (first || spread < lowest) {
                first = false;
                lowest = spread;
                best = mask;
            }
        }
    }
    deal.best = best;
}

BestPlay::Choice BestPlay::chosen(const DealParts& deal) const
{
    Choice choice;
    choice.heldSlots = deal.sorted.slotsOf[deal.best];
    choice.draws = m_draws[slotCount(deal.best)];
    choice.value = deal.value[deal.best];
    choice.classes = countsOf(deal, deal.best);
    return choice;
}

BestPlay::Choice BestPlay::choose(const Hand& dealt) const
{
    DealParts deal(m_table, dealt, false);
    rank(deal);
    return chosen(deal);
}

BestPlay::Choice BestPlay::chooseCanonical(const Hand& canonical) const
{
    DealParts deal(m_table, canonical, true);
    rank(deal);
    return chosen(deal);
}

void BestPlay::valuesOf(const DealParts& deal, Values& values) const
{
    for (int mask = 0; mask < 32; ++mask)
        values.value[deal.sorted.slotsOf[mask]] = deal.value[mask];
    values.best = deal.sorted.slotsOf[deal.best];
}

BestPlay::Values BestPlay::values(const Hand& dealt) const
{
    DealParts deal(m_table, dealt, false);
    rank(deal);
    Values values;
    valuesOf(deal, values);
    return values;
}

void BestPlay::prefetch(const DealParts& deal, std::int64_t canonicalRank) const
{
    m_table.prefetchClass(canonicalRank);
    const std::int64_t fours = m_table.subsetIndex().offset(4);
    for (int mask : DrawTable::kFourCardParts) {
        const auto at = static_cast<std::size_t>(deal.index[mask] - fours);
        if (m_narrowFours.size() == 0)
            __builtin_prefetch(&m_fours[at]);
        else
            __builtin_prefetch(&m_narrowFours[at]);
    }
}

void BestPlay::chooseCanonical(const Hand* canonical, int count, Choice* choices) const
{
    std::array<DealParts, kBatch> deals;
    const std::int64_t fives = m_table.subsetIndex().offset(5);
    for (int i = 0; i < count; ++i) {
        DealParts& deal = deals[i];
        deal.sorted = SortedHand::ofAscending(canonical[i]);
        deal.index = m_table.partIndexes(deal.sorted.ascending);
        prefetch(deal, deal.index[31] - fives);
    }
    for (int i = 0; i < count; ++i) {
        deals[i].dealtClass = m_table.classOfCanonical(deals[i].index[31]);
        rank(deals[i]);
        choices[i] = chosen(deals[i]);
    }
}

void BestPlay::values(const Hand* dealt, int count, Values* values) const
{
    // First every hand's part indexes, asking for the far parts (the four-card sets and
    // the hand's own class) as they come; then the values, by then mostly in cache.
    std::array<DealParts, kBatch> deals;
    std::array<std::int64_t, kBatch> ranks{};
    for (int i = 0; i < count; ++i) {
        DealParts& deal = deals[i];
        deal.sorted = SortedHand(dealt[i]);
        deal.index = m_table.partIndexes(deal.sorted.ascending);
        ranks[i] = m_table.canonicalRank(deal.sorted.ascending);
        prefetch(deal, ranks[i]);
    }
    for (int i = 0; i < count; ++i) {
        deals[i].dealtClass = m_table.classAt(ranks[i]);
        rank(deals[i]);
        valuesOf(deals[i], values[i]);
    }
}
