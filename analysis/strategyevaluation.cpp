#include "analysis/strategyevaluation.h"

#include "analysis/strategymatcher.h"
#include "analysis/workers.h"

#include <algorithm>

namespace {

bool costlier(const StrategyEvaluation::Costly& a, const StrategyEvaluation::Costly& b)
{
    return a.cost != b.cost ? a.cost > b.cost : a.deal < b.deal;
}

// An example becomes `deal` where that class has more deals, or as many and comes first:
// the same example for any sharing of the work.
void offerExample(int& example, int deal, const std::vector<StrategyDeals::Deal>& all)
{
    if (deal < 0)
        return;
    if (example < 0 || all[std::size_t(deal)].orbit > all[std::size_t(example)].orbit ||
        (all[std::size_t(deal)].orbit == all[std::size_t(example)].orbit && deal < example))
        example = deal;
}

struct Part
{
    std::vector<StrategyEvaluation::RuleFigures> rules;
    Wide total = 0;
    Wide optimal = 0;
    std::vector<StrategyEvaluation::Costly> costliest;
};

} // namespace

StrategyEvaluation::StrategyEvaluation(const StrategyDeals& deals, const StrategyGame& game,
                                       const Strategy& strategy, int workers)
    : m_deals(deals), m_rules(strategy.rules.size())
{
    const StrategyMatcher matcher(game, strategy);
    workers = std::max(1, workers);
    const std::vector<StrategyDeals::Deal>& all = deals.deals();
    constexpr int kChunk = 1024;
    const int chunks = static_cast<int>((all.size() + kChunk - 1) / kChunk);
    std::vector<Part> parts(static_cast<std::size_t>(workers));
    JobQueue jobs(chunks);
    Workers::run(workers, [&](int worker) {
        Part& part = parts[static_cast<std::size_t>(worker)];
        part.rules.resize(strategy.rules.size());
        int chunk = 0;
        while (jobs.take(chunk)) {
            const std::size_t end = std::min(all.size(), std::size_t(chunk + 1) * kChunk);
            for (std::size_t i = std::size_t(chunk) * kChunk; i < end; ++i) {
                const StrategyDeals::Deal& deal = all[i];
                const StrategyMatcher::Decision decision = matcher.decideCanonical(deal.cards);
                const Wide held = Wide(deal.orbit) * deal.value[decision.held];
                const Wide best = Wide(deal.orbit) * deal.value[deal.best];
                RuleFigures& figures = part.rules[static_cast<std::size_t>(decision.rule)];
                figures.decides += deal.orbit;
                figures.cost += best - held;
                int wilds = 0;
                for (CardCode card : deal.cards)
                    wilds += game.isWild(card) ? 1 : 0;
                offerExample(figures.examples[std::size_t(wilds)], static_cast<int>(i), all);
                part.total += held;
                part.optimal += best;
                if (best > held) {
                    part.costliest.push_back(
                        {static_cast<int>(i), decision.rule, decision.held, best - held});
                    std::sort(part.costliest.begin(), part.costliest.end(), costlier);
                    if (part.costliest.size() > kCostliest)
                        part.costliest.pop_back();
                }
            }
        }
    });
    for (const Part& part : parts) {
        for (std::size_t rule = 0; rule < part.rules.size(); ++rule) {
            m_rules[rule].decides += part.rules[rule].decides;
            m_rules[rule].cost += part.rules[rule].cost;
            for (std::size_t wilds = 0; wilds < m_rules[rule].examples.size(); ++wilds)
                offerExample(m_rules[rule].examples[wilds], part.rules[rule].examples[wilds], all);
        }
        m_total += part.total;
        m_optimal += part.optimal;
        m_costliest.insert(m_costliest.end(), part.costliest.begin(), part.costliest.end());
    }
    std::sort(m_costliest.begin(), m_costliest.end(), costlier);
    if (m_costliest.size() > kCostliest)
        m_costliest.resize(kCostliest);
}

double StrategyEvaluation::decides(int rule) const
{
    return static_cast<double>(m_rules[static_cast<std::size_t>(rule)].decides) /
           static_cast<double>(m_deals.dealCount());
}

double StrategyEvaluation::cost(int rule) const
{
    return m_deals.returnOf(m_rules[static_cast<std::size_t>(rule)].cost);
}
