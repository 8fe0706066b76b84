/*
 * Measures how many hands per second each registered game's evaluator classifies, over a pool of
 * deals built before the timed loop starts, so shuffling costs nothing in the figures.
 */
#include "cards/handresult.h"
#include "table/gamedescription.h"
#include "tools/bench/dealpool.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::size_t kDeals = 4096;

void classifyDeals(benchmark::State& state, Game game)
{
    const GameDescription& description = gameDescription(game);
    const std::vector<Hand> deals = dealPool(description.deckSize, kDeals);
    for (auto _ : state) {
        for (const Hand& hand : deals)
            benchmark::DoNotOptimize(description.evaluate(hand));
    }
    // Counts hands, not passes: 10 passes over 4096 deals report 40,960 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(deals.size()));
}

} // namespace

BENCHMARK_CAPTURE(classifyDeals, DeucesWild, Game::DeucesWild);
BENCHMARK_CAPTURE(classifyDeals, JacksOrBetter, Game::JacksOrBetter);
BENCHMARK_CAPTURE(classifyDeals, JokerWild, Game::JokerWild);
BENCHMARK_CAPTURE(classifyDeals, TreasureTrips, Game::TreasureTrips);

BENCHMARK_MAIN();
