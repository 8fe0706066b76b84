#include "analysis/bestplay.h"

namespace {

__extension__ typedef __int128 Wide;

} // namespace

BestPlay::BestPlay(const DrawTable& table, const PayScale& pays)
    : m_table(table), m_pays(pays), m_values(table.subsetIndex().offset(5))
{
    for (std::size_t index = 0; index < m_values.size(); ++index)
        m_values[index] = HoldAnalysis::valueOf(table.counts(std::int64_t(index)), pays);
}

HoldChoice BestPlay::bestHold(const Hand& ascending) const
{
    const std::array<std::int64_t, 32> index = m_table.partIndexes(ascending);
    const CodeCounts dealt = CodeCounts::of(m_table.evaluation()(ascending));

    // value[mask]: the pay of the hands containing the cards of `mask`, then, discard by
    // discard, only of those without the discarded cards.
    std::array<std::int64_t, 32> value;
    for (int mask = 0; mask < 31; ++mask)
        value[mask] = m_values[index[mask]];
    value[31] = HoldAnalysis::valueOf(dealt, m_pays);
    excludeDiscards(value);

    // Of the holds of the highest value, the first in the tie order.
    const std::array<int, 32>& order = HoldAnalysis::tieOrder();
    int best = order[0];
    std::int64_t bestDraws = m_table.drawCount(slotCount(best));
    for (int i = 1; i < 32; ++i) {
        const int mask = order[i];
        const std::int64_t draws = m_table.drawCount(slotCount(mask));
        if (static_cast<Wide>(value[mask]) * bestDraws > static_cast<Wide>(value[best]) * draws) {
            best = mask;
            bestDraws = draws;
        }
    }

    // Its codes by inclusion-exclusion over the discards.
    HoldChoice hold;
    hold.heldSlots = best;
    hold.draws = bestDraws;
    hold.value = value[best];
    const int discarded = 31 & ~best;
    for (int extra = discarded;; extra = (extra - 1) & discarded) {
        const int mask = best | extra;
        const CodeCounts& part = mask == 31 ? dealt : m_table.counts(index[mask]);
        if (slotCount(extra) % 2 == 0)
            hold.counts += part;
        else
            hold.counts -= part;
        if (extra == 0)
            break;
    }
    return hold;
}
