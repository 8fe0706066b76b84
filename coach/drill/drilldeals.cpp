#include "coach/drill/drilldeals.h"

#include "analysis/strategydeals.h"
#include "table/gamedescription.h"

#include <algorithm>
#include <limits>

DrillDeals::DrillDeals(const GameDescription& game, std::shared_ptr<const StrategyCard> card,
                       std::shared_ptr<const DrawTable> table, int workers)
    : m_game(game), m_card(std::move(card)), m_pays(m_card->pays()), m_table(std::move(table))
{
    const StrategyDeals deals(*m_table, m_pays, workers);
    for (const StrategyCard::Line& line : m_card->lines())
        m_texts << line.words;
    collect(deals);
}

DrillDeals::~DrillDeals() = default;

void DrillDeals::collect(const StrategyDeals& deals)
{
    // A value's difference as bets: the deals' sums are on a scale of every deal.
    const double perBet = deals.returnOf(Wide(deals.dealCount()));
    m_deals.reserve(deals.deals().size());
    for (const StrategyDeals::Deal& deal : deals.deals()) {
        Deal entry;
        entry.cards = deal.cards;
        entry.orbit = deal.orbit;
        const std::int64_t best = deal.value[std::size_t(deal.best)];
        std::int64_t next = std::numeric_limits<std::int64_t>::min();
        for (int held = 0; held < 32; ++held)
            if (held != deal.best)
                next = std::max(next, deal.value[std::size_t(held)]);
        entry.gapBets = double(best - next) * perBet;
        const StrategyMatcher::HoldRules rules = matcher().rulesOfHoldsCanonical(deal.cards);
        for (int held = 0; held < 32; ++held) {
            const int rule = rules[std::size_t(held)];
            if (rule < 0 || rule >= kMostRules)
                continue;
            entry.fits |= std::uint64_t{1} << rule;
            // Worth the best as the coach counts it (HoldAnalysis::bestHolds).
            if (double(best - deal.value[std::size_t(held)]) * perBet <= HoldAnalysis::kSameValue)
                entry.asBest |= std::uint64_t{1} << rule;
        }
        m_deals.push_back(entry);
    }
}

std::array<HoldChoice, 32> DrillDeals::rank(const Hand& dealt) const
{
    return HoldAnalysis::rankHolds(*m_table, m_pays, dealt);
}

int DrillDeals::ruleOfHold(const Hand& dealt, int heldSlots) const
{
    return matcher().ruleOf(dealt, heldSlots);
}
