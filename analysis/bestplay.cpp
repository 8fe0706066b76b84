#include "analysis/bestplay.h"

#include "analysis/workers.h"

#include <algorithm>
#include <limits>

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
        m_narrowFours.resize(static_cast<std::size_t>(all - fours));
    else
        m_fours.resize(static_cast<std::size_t>(all - fours));
    const int count = std::max(1, workers);
    Workers::run(count, [&](int worker) {
        const std::int64_t begin = all * worker / count;
        const std::int64_t end = all * (worker + 1) / count;
        for (std::int64_t index = begin; index < end; ++index) {
            const std::int64_t value = m_classPays.valueOf(table.classCounts(index));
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

BestPlay::Deal::Deal(const DrawTable& table, const Hand& dealt, bool canonical)
    : sorted(dealt), index(table.partIndexes(sorted.ascending)),
      dealtClass(canonical ? table.classOfCanonical(index[31]) : table.classOf(sorted.ascending))
{
}

ClassCounts BestPlay::countsOf(const Deal& deal, int mask) const
{
    // Inclusion-exclusion over the discards.
    ClassCounts counts;
    const int discarded = 31 & ~mask;
    for (int extra = discarded;; extra = (extra - 1) & discarded) {
        const int part = mask | extra;
        const bool subtract = slotCount(extra) % 2 != 0;
        if (part == 31)
            counts.n[deal.dealtClass] += subtract ? -1 : 1;
        else
            m_table.addCounts(counts, deal.index[part], slotCount(part), subtract);
        if (extra == 0)
            break;
    }
    return counts;
}

void BestPlay::rank(Deal& deal) const
{
    // value[mask]: the pay of the hands containing the cards of `mask`, then, discard by
    // discard, only of those without the discarded cards.
    std::array<std::int64_t, 32>& value = deal.value;
    const std::int64_t fours = m_table.subsetIndex().offset(4);
    for (int mask = 0; mask < 31; ++mask) {
        const std::int64_t index = deal.index[mask];
        if (slotCount(mask) < 4)
            value[mask] = m_values[static_cast<std::size_t>(index)];
        else if (!m_narrowFours.empty())
            value[mask] = m_narrowFours[static_cast<std::size_t>(index - fours)];
        else
            value[mask] = m_fours[static_cast<std::size_t>(index - fours)];
    }
    value[31] = m_classPays.pay[deal.dealtClass];
    excludeDiscards(value);
    std::array<std::int64_t, 32> key;
    for (int mask = 0; mask < 32; ++mask)
        key[mask] = value[mask] * m_scale[slotCount(mask)];

    // The highest expected return; of several that share it, the lower mean square (the
    // lower variance), then the first in the tie order.
    std::int64_t highest = key[0];
    for (int mask = 1; mask < 32; ++mask)
        highest = std::max(highest, key[mask]);
    int ties = 0;
    int best = 0;
    for (int mask = 0; mask < 32; ++mask) {
        if (key[mask] == highest) {
            ++ties;
            best = mask;
        }
    }
    if (ties > 1) {
        const std::array<int, 32>& order = HoldAnalysis::tieOrder();
        const std::array<std::uint8_t, 32>& ascendingOf = deal.sorted.ascendingOf;
        bool first = true;
        Wide lowest = 0;
        for (int held : order) {
            const int mask = ascendingOf[held];
            if (key[mask] != highest)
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

BestPlay::Choice BestPlay::chosen(const Deal& deal) const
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
    Deal deal(m_table, dealt, false);
    rank(deal);
    return chosen(deal);
}

BestPlay::Choice BestPlay::chooseCanonical(const Hand& canonical) const
{
    Deal deal(m_table, canonical, true);
    rank(deal);
    return chosen(deal);
}

BestPlay::Values BestPlay::valuesOf(const Deal& deal) const
{
    Values values;
    for (int mask = 0; mask < 32; ++mask)
        values.value[deal.sorted.slotsOf[mask]] = deal.value[mask];
    values.best = deal.sorted.slotsOf[deal.best];
    return values;
}

BestPlay::Values BestPlay::values(const Hand& dealt) const
{
    Deal deal(m_table, dealt, false);
    rank(deal);
    return valuesOf(deal);
}

void BestPlay::values(const Hand* dealt, int count, Values* values) const
{
    // First every hand's part indexes, asking for the far parts (the four-card sets and
    // the hand's own class) as they come; then the values, by then mostly in cache.
    std::array<Deal, kBatch> deals;
    std::array<std::int64_t, kBatch> ranks{};
    const std::int64_t fours = m_table.subsetIndex().offset(4);
    for (int i = 0; i < count; ++i) {
        Deal& deal = deals[i];
        deal.sorted = SortedHand(dealt[i]);
        deal.index = m_table.partIndexes(deal.sorted.ascending);
        ranks[i] = m_table.canonicalRank(deal.sorted.ascending);
        m_table.prefetchClass(ranks[i]);
        for (int mask : DrawTable::kFourCardParts) {
            const auto at = static_cast<std::size_t>(deal.index[mask] - fours);
            if (m_narrowFours.empty())
                __builtin_prefetch(&m_fours[at]);
            else
                __builtin_prefetch(&m_narrowFours[at]);
        }
    }
    for (int i = 0; i < count; ++i) {
        deals[i].dealtClass = m_table.classAt(ranks[i]);
        rank(deals[i]);
        values[i] = valuesOf(deals[i]);
    }
}
