#include "analysis/bestplay.h"

#include "analysis/workers.h"

#include <algorithm>
#include <numeric>

BestPlay::BestPlay(const DrawTable& table, const PayScale& pays, int workers)
    : m_table(table), m_pays(pays), m_classPays(table.classes(), pays),
      m_values(table.subsetIndex().offset(5))
{
    std::int64_t common = 1;
    for (int held = 0; held <= 5; ++held) {
        m_draws[held] = table.drawCount(held);
        common = std::lcm(common, m_draws[held]);
    }
    // At most a million bets times 8 561 520 (a 48-card stub): inside 64 bits.
    for (int held = 0; held <= 5; ++held)
        m_scale[held] = common / m_draws[held];
    const int count = std::max(1, workers);
    const std::size_t size = m_values.size();
    Workers::run(count, [&](int worker) {
        const std::size_t begin = size * worker / count;
        const std::size_t end = size * (worker + 1) / count;
        for (std::size_t index = begin; index < end; ++index)
            m_values[index] = m_classPays.valueOf(table.classCounts(std::int64_t(index)));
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
    for (int mask = 0; mask < 31; ++mask)
        value[mask] = m_values[deal.index[mask]];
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

HoldChoice BestPlay::bestHold(const Hand& dealt) const
{
    const Choice choice = choose(dealt);
    HoldChoice hold;
    hold.heldSlots = choice.heldSlots;
    hold.draws = choice.draws;
    hold.value = choice.value;
    hold.counts = m_table.codeCounts(choice.classes);
    hold.squares = m_classPays.squaresOf(choice.classes);
    return hold;
}

BestPlay::Values BestPlay::values(const Hand& dealt) const
{
    Deal deal(m_table, dealt, false);
    rank(deal);
    Values values;
    for (int mask = 0; mask < 32; ++mask)
        values.value[deal.sorted.slotsOf[mask]] = deal.value[mask];
    values.best = deal.sorted.slotsOf[deal.best];
    return values;
}
