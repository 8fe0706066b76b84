#include "analysis/strategydeals.h"

#include "analysis/bestplay.h"
#include "analysis/suitsymmetry.h"

StrategyDeals::StrategyDeals(const DrawTable& table, const PayScale& pays, int workers,
                             std::stop_token stop)
{
    workers = std::max(1, workers);
    const BestPlay play(table, pays, workers);
    const std::vector<SuitSymmetry::Root> roots = SuitSymmetry::roots(table.deckSize(), 5);
    std::vector<std::vector<Deal>> byRoot(roots.size());
    JobQueue jobs(static_cast<int>(roots.size()));
    Workers::run(workers, [&](int) {
        int job = 0;
        std::vector<Hand> hands;
        std::vector<BestPlay::Values> values;
        while (!stop.stop_requested() && jobs.take(job)) {
            std::vector<Deal>& deals = byRoot[static_cast<std::size_t>(job)];
            SuitSymmetry::forEachCanonicalOfRoot(5, roots[static_cast<std::size_t>(job)],
                                                 [&](const CardSet& set, int orbit) {
                                                     Deal deal;
                                                     for (int i = 0; i < 5; ++i)
                                                         deal.cards[i] = set.cards[i];
                                                     deal.orbit = orbit;
                                                     deals.push_back(deal);
                                                 });
            hands.resize(deals.size());
            values.resize(deals.size());
            for (std::size_t i = 0; i < deals.size(); ++i)
                hands[i] = deals[i].cards;
            for (std::size_t first = 0; first < deals.size() && !stop.stop_requested();
                 first += BestPlay::kBatch) {
                const int count =
                    static_cast<int>(std::min<std::size_t>(BestPlay::kBatch, deals.size() - first));
                play.values(hands.data() + first, count, values.data() + first);
            }
            for (std::size_t i = 0; i < deals.size(); ++i) {
                deals[i].best = values[i].best;
                for (int held = 0; held < 32; ++held)
                    deals[i].value[held] =
                        values[i].value[held] * table.returnScale(slotCount(held));
            }
        }
    });
    // Joined into room made once: the deals take tens of megabytes.
    std::size_t total = 0;
    for (const std::vector<Deal>& part : byRoot)
        total += part.size();
    m_deals.reserve(total);
    for (std::vector<Deal>& part : byRoot) {
        if (stop.stop_requested())
            break;
        for (const Deal& deal : part)
            m_dealCount += deal.orbit;
        m_deals.insert(m_deals.end(), part.begin(), part.end());
    }
    m_scale = table.drawCount(0) * table.returnScale(0) * PayScale::kUnit;
}

double StrategyDeals::returnOf(Wide sum) const
{
    const Wide whole = Wide(m_dealCount) * m_scale;
    // The whole part exactly, then the fraction.
    const Wide units = sum / whole;
    const Wide rest = sum % whole;
    return static_cast<double>(static_cast<long double>(units) +
                               static_cast<long double>(rest) / static_cast<long double>(whole));
}
