// How long the analysis takes with the games' own evaluations, single-threaded.

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/optimalreturn.h"
#include "analysis/suitsymmetry.h"
#include "table/gamedescription.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const GameDescription& gameOf(const benchmark::State& state)
{
    return gameDescription(static_cast<Game>(state.range(0)));
}

void setGameLabel(benchmark::State& state)
{
    state.SetLabel(gameOf(state).commandName.toStdString());
}

// Building the table of a game: once per process for any number of holds or returns.
void buildTable(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    for (auto _ : state) {
        DrawTable table(game.deckSize, game.evaluate);
        benchmark::DoNotOptimize(&table);
    }
    setGameLabel(state);
}

// All 32 holds of one dealt hand, ranked, with the table already built.
void rankHolds(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    const DrawTable table(game.deckSize, game.evaluate);
    const PayScale pays = PayScale::ofGame(game);
    std::vector<Hand> deals;
    SuitSymmetry::forEachCanonical(game.deckSize, 5, [&](const CardSet& set, int) {
        if (deals.size() < 4096)
            deals.push_back(set.cards);
    });
    std::size_t next = 0;
    for (auto _ : state) {
        const auto holds = HoldAnalysis::rankHolds(table, pays, deals[next]);
        benchmark::DoNotOptimize(holds.data());
        next = (next + 1) % deals.size();
    }
    setGameLabel(state);
}

// The return to player from nothing: the table and the best play of every deal.
void returnToPlayer(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    const PayScale pays = PayScale::ofGame(game);
    for (auto _ : state) {
        const DrawTable table(game.deckSize, game.evaluate);
        const OptimalReturn figures(table, pays);
        benchmark::DoNotOptimize(figures.returnToPlayer());
    }
    setGameLabel(state);
}

// The games in the main menu's order.
void eachGame(benchmark::internal::Benchmark* benchmark)
{
    for (Game game : ::allGames())
        benchmark->Arg(static_cast<int>(game));
}

} // namespace

BENCHMARK(buildTable)->Apply(eachGame)->Unit(benchmark::kMillisecond);
BENCHMARK(rankHolds)->Apply(eachGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(returnToPlayer)->Apply(eachGame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
