// How long the analysis takes with the games' own evaluations: on one thread unless a
// benchmark's name says "Workers", where every core of the machine shares the work.

#include "analysis/bankrollrisk.h"
#include "analysis/bestplay.h"
#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/optimalreturn.h"
#include "analysis/suitsymmetry.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"
#include "tools/bench/dealpool.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::size_t kDeals = 1 << 16;

const GameDescription& gameOf(const benchmark::State& state)
{
    return gameDescription(static_cast<Game>(state.range(0)));
}

void setGameLabel(benchmark::State& state)
{
    state.SetLabel(gameOf(state).commandName.toStdString());
}

// Building the table of a game: once per process for any number of holds or returns. Its
// size is reported as the counter "bytes".
void buildTableWith(benchmark::State& state, int workers)
{
    const GameDescription& game = gameOf(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        DrawTable table(game.deckSize, game.evaluate, workers);
        bytes = table.memoryBytes();
        benchmark::DoNotOptimize(&table);
    }
    state.counters["bytes"] = double(bytes);
    setGameLabel(state);
}
void buildTable(benchmark::State& state)
{
    buildTableWith(state, 1);
}
void buildTableWorkers(benchmark::State& state)
{
    buildTableWith(state, Workers::available());
}

// All 32 holds of one dealt hand, ranked, with the table already built.
void rankHolds(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    const DrawTable table(game.deckSize, game.evaluate, Workers::available());
    const PayScale pays = PayScale::ofGame(game);
    const std::vector<Hand> deals = dealPool(game.deckSize, kDeals);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto holds = HoldAnalysis::rankHolds(table, pays, deals[next]);
        benchmark::DoNotOptimize(holds.data());
        next = (next + 1) % deals.size();
    }
    setGameLabel(state);
}

// The best hold and every hold's value of many hands, a batch at a time, as hold - finds
// them; the totals of the parts (BestPlay) add their size to the counter "bytes".
void batchValues(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    const DrawTable table(game.deckSize, game.evaluate, Workers::available());
    const BestPlay play(table, PayScale::ofGame(game), Workers::available());
    const std::vector<Hand> deals = dealPool(game.deckSize, kDeals);
    std::array<BestPlay::Values, BestPlay::kBatch> values;
    std::size_t next = 0;
    for (auto _ : state) {
        play.values(&deals[next], BestPlay::kBatch, values.data());
        benchmark::DoNotOptimize(values.data());
        next = (next + BestPlay::kBatch) % deals.size();
    }
    state.SetItemsProcessed(state.iterations() * BestPlay::kBatch);
    state.counters["bytes"] = double(play.memoryBytes());
    setGameLabel(state);
}

// The return to player from nothing: the table and the best play of every deal.
void returnToPlayerWith(benchmark::State& state, int workers)
{
    const GameDescription& game = gameOf(state);
    const PayScale pays = PayScale::ofGame(game);
    for (auto _ : state) {
        const DrawTable table(game.deckSize, game.evaluate, workers);
        const OptimalReturn figures(table, pays, workers);
        benchmark::DoNotOptimize(figures.returnToPlayer());
    }
    setGameLabel(state);
}
void returnToPlayer(benchmark::State& state)
{
    returnToPlayerWith(state, 1);
}
void returnToPlayerWorkers(benchmark::State& state)
{
    returnToPlayerWith(state, Workers::available());
}

// The bankroll risk of 10 000 hands from 10 000 bets, and from 100, after the return.
void bankrollRisk(benchmark::State& state)
{
    const GameDescription& game = gameOf(state);
    const DrawTable table(game.deckSize, game.evaluate, Workers::available());
    const OptimalReturn figures(table, PayScale::ofGame(game), Workers::available());
    const std::vector<BankrollRisk::HandPay> pays = *BankrollRisk::payTable(figures);
    for (auto _ : state) {
        const BankrollRisk risk(pays, static_cast<int>(state.range(1)), 10'000);
        benchmark::DoNotOptimize(risk.ruin());
    }
    setGameLabel(state);
}

// The games in the main menu's order.
void eachGame(benchmark::internal::Benchmark* benchmark)
{
    for (Game game : ::allGames())
        benchmark->Arg(static_cast<int>(game));
}

void eachGameAndBankroll(benchmark::internal::Benchmark* benchmark)
{
    for (Game game : ::allGames()) {
        for (int bankroll : {100, 10'000})
            benchmark->Args({static_cast<int>(game), bankroll});
    }
}

} // namespace

BENCHMARK(buildTable)->Apply(eachGame)->Unit(benchmark::kMillisecond);
BENCHMARK(buildTableWorkers)->Apply(eachGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rankHolds)->Apply(eachGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(batchValues)->Apply(eachGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(returnToPlayer)->Apply(eachGame)->Unit(benchmark::kMillisecond);
BENCHMARK(returnToPlayerWorkers)->Apply(eachGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bankrollRisk)->Apply(eachGameAndBankroll)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
