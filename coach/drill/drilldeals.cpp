#include "coach/drill/drilldeals.h"

#include "analysis/rulelanguage.h"
#include "analysis/strategydeals.h"
#include "analysis/workers.h"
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
    const RuleLanguage& language = RuleLanguage::of(m_card->game());
    const std::vector<StrategyRule>& shapes = language.shapeRules();
    for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        m_shapeIds.insert(shapes[shape].text(m_card->game()), Shape(shape));
    collect(deals, language.shapes(), workers);
}

DrillDeals::~DrillDeals() = default;

void DrillDeals::collect(const StrategyDeals& deals, const StrategyMatcher& shapes, int workers)
{
    // Contiguous parts of the deals, one a worker, joined in their order: the same deals
    // for any number of workers.
    const std::vector<StrategyDeals::Deal>& all = deals.deals();
    const std::size_t parts = std::size_t(std::max(1, workers));
    std::vector<std::vector<Deal>> entries(parts);
    std::vector<std::vector<Shape>> lesser(parts);
    Workers::run(int(parts), [&](int worker) {
        const std::size_t from = all.size() * std::size_t(worker) / parts;
        const std::size_t to = all.size() * std::size_t(worker + 1) / parts;
        entries[std::size_t(worker)].reserve(to - from);
        for (std::size_t deal = from; deal < to; ++deal)
            entries[std::size_t(worker)].push_back(
                entryOf(deals, all[deal], shapes, lesser[std::size_t(worker)]));
    });
    m_deals.reserve(all.size());
    for (std::size_t part = 0; part < parts; ++part) {
        const auto offset = std::uint32_t(m_lesserShapes.size());
        for (Deal& entry : entries[part]) {
            entry.lesserFrom += offset;
            m_deals.push_back(entry);
        }
        m_lesserShapes.insert(m_lesserShapes.end(), lesser[part].begin(), lesser[part].end());
    }
}

DrillDeals::Deal DrillDeals::entryOf(const StrategyDeals& deals, const StrategyDeals::Deal& deal,
                                     const StrategyMatcher& shapes,
                                     std::vector<Shape>& lesser) const
{
    // A value's difference as bets: the deals' sums are on a scale of every deal.
    const double perBet = deals.returnOf(Wide(deals.dealCount()));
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
    const StrategyMatcher::HoldRules shapesOfHolds = shapes.rulesOfHoldsCanonical(deal.cards);
    std::uint32_t bestHolds = 0;
    for (int held = 0; held < 32; ++held) {
        // Worth the best as the coach counts it (HoldAnalysis::bestHolds).
        if (double(best - deal.value[std::size_t(held)]) * perBet <= HoldAnalysis::kSameValue)
            bestHolds |= std::uint32_t{1} << held;
        const int rule = rules[std::size_t(held)];
        if (rule >= 0 && rule < kMostRules)
            entry.fits |= std::uint64_t{1} << rule;
    }
    entry.bestShape = Shape(StrategyMatcher::firstRuleOf(shapesOfHolds, bestHolds));
    // Where the deal's shapes start in the worker's own list, each shape once.
    entry.lesserFrom = std::uint32_t(lesser.size());
    for (int held = 0; held < 32; ++held) {
        const Shape shape = Shape(shapesOfHolds[std::size_t(held)]);
        const auto mine = lesser.begin() + entry.lesserFrom;
        if (shape != kNoShape && !(bestHolds & (std::uint32_t{1} << held)) &&
            std::find(mine, lesser.end(), shape) == lesser.end()) {
            lesser.push_back(shape);
            ++entry.lesserCount;
        }
    }
    return entry;
}

bool DrillDeals::hasLesser(const Deal& deal, Shape shape) const
{
    const auto from = m_lesserShapes.begin() + deal.lesserFrom;
    return std::find(from, from + deal.lesserCount, shape) != from + deal.lesserCount;
}

std::array<HoldChoice, 32> DrillDeals::rank(const Hand& dealt) const
{
    return HoldAnalysis::rankHolds(*m_table, m_pays, dealt);
}

int DrillDeals::ruleOfHold(const Hand& dealt, int heldSlots) const
{
    return matcher().ruleOf(dealt, heldSlots);
}
