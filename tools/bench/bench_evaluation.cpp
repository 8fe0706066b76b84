#include "cards/handresult.h"
#include "table/gamedescription.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A fixed pool of random deals, the same on every run, so games and runs compare.
std::vector<Hand> dealPool(int deckSize)
{
    constexpr std::size_t kDeals = 4096;
    std::mt19937 engine(20261218);
    std::vector<CardCode> deck(static_cast<std::size_t>(deckSize));
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<Hand> deals(kDeals);
    for (Hand& hand : deals) {
        std::shuffle(deck.begin(), deck.end(), engine);
        std::copy_n(deck.begin(), 5, hand.begin());
    }
    return deals;
}

void classifyDeals(benchmark::State& state, Game game)
{
    const GameDescription& description = gameDescription(game);
    const std::vector<Hand> deals = dealPool(description.deckSize);
    for (auto _ : state) {
        for (const Hand& hand : deals)
            benchmark::DoNotOptimize(description.evaluate(hand));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(deals.size()));
}

} // namespace

BENCHMARK_CAPTURE(classifyDeals, DeucesWild, Game::DeucesWild);
BENCHMARK_CAPTURE(classifyDeals, JacksOrBetter, Game::JacksOrBetter);
BENCHMARK_CAPTURE(classifyDeals, JokerWild, Game::JokerWild);
BENCHMARK_CAPTURE(classifyDeals, TreasureTrips, Game::TreasureTrips);

BENCHMARK_MAIN();
