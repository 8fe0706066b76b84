#include "coach/drilldeals.h"

#include "analysis/handpatterns.h"
#include "analysis/strategydeals.h"
#include "analysis/suitsymmetry.h"
#include "table/gamedescription.h"

#include <algorithm>
#include <limits>

DrillDeals::DrillDeals(const GameDescription& game, const Strategy& strategy, int workers)
    : m_game(game), m_strategyGame(StrategyGame::of(game)), m_pays(PayScale::ofGame(game)),
      m_table(std::make_unique<DrawTable>(game.deckSize, game.evaluate, workers)),
      m_strategy(strategy)
{
    const StrategyDeals deals(*m_table, m_pays, workers);
    m_texts = m_strategy.texts(m_strategyGame);
    for (int i = 0; i < int(m_strategy.rules.size()) && i < kMostRules; ++i)
        m_ruleOf.insert(m_strategy.rules[std::size_t(i)].key(), i);
    collect(deals);
}

DrillDeals::~DrillDeals() = default;

void DrillDeals::collect(const StrategyDeals& deals)
{
    // A value's difference as bets: the deals' sums are on a scale of every deal.
    const double perBet = deals.returnOf(Wide(deals.dealCount()));
    std::vector<HandPatterns::Fit> fits;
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
        HandPatterns::fitsOf(m_strategyGame, deal.cards, fits);
        for (const HandPatterns::Fit& fit : fits) {
            const auto rule = m_ruleOf.constFind(fit.key);
            if (rule == m_ruleOf.constEnd())
                continue;
            entry.fits |= std::uint64_t{1} << *rule;
            if (deal.value[std::size_t(fit.held)] == best)
                entry.asBest |= std::uint64_t{1} << *rule;
        }
        m_deals.push_back(entry);
    }
}

std::vector<std::pair<int, int>> DrillDeals::fitsOf(const Hand& dealt) const
{
    // On the canonical set, as the strategy plays it, then carried back to the slots.
    const CardSet canonical = SuitSymmetry::canonical(dealt.data(), 5);
    Hand cards{};
    std::copy(canonical.cards.begin(), canonical.cards.end(), cards.begin());
    for (const std::array<int, 4>& permutation : SuitSymmetry::allPermutations()) {
        Hand image{};
        for (int slot = 0; slot < 5; ++slot)
            image[std::size_t(slot)] =
                dealt[std::size_t(slot)] == Card::kJoker
                    ? Card::kJoker
                    : Card::codeOf(
                          Card::rankOf(dealt[std::size_t(slot)]),
                          permutation[std::size_t(Card::suitOf(dealt[std::size_t(slot)]))]);
        std::array<int, 5> positions{};
        Hand sorted = image;
        std::sort(sorted.begin(), sorted.end());
        if (sorted != cards)
            continue;
        for (int slot = 0; slot < 5; ++slot)
            positions[std::size_t(slot)] = int(
                std::find(cards.begin(), cards.end(), image[std::size_t(slot)]) - cards.begin());
        thread_local std::vector<HandPatterns::Fit> fits;
        HandPatterns::fitsOf(m_strategyGame, cards, fits);
        std::vector<std::pair<int, int>> result;
        for (const HandPatterns::Fit& fit : fits) {
            const auto rule = m_ruleOf.constFind(fit.key);
            if (rule == m_ruleOf.constEnd())
                continue;
            int held = 0;
            for (int slot = 0; slot < 5; ++slot)
                if (fit.held & (1 << positions[std::size_t(slot)]))
                    held |= 1 << slot;
            result.emplace_back(*rule, held);
        }
        std::sort(result.begin(), result.end());
        return result;
    }
    return {};
}

std::array<HoldChoice, 32> DrillDeals::rank(const Hand& dealt) const
{
    return HoldAnalysis::rankHolds(*m_table, m_pays, dealt);
}

int DrillDeals::ruleOfHold(const Hand& dealt, int heldSlots) const
{
    for (const auto& [rule, held] : fitsOf(dealt))
        if (held == heldSlots)
            return rule;
    return -1;
}

int DrillDeals::decidingRule(const Hand& dealt) const
{
    const std::vector<std::pair<int, int>> fits = fitsOf(dealt);
    return fits.empty() ? int(m_strategy.rules.size()) - 1 : fits.front().first;
}

int DrillDeals::holdOf(const Hand& dealt, int rule) const
{
    for (const auto& [fit, held] : fitsOf(dealt))
        if (fit == rule)
            return held;
    return -1;
}
