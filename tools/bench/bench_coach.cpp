// How long a deal takes to reach the screen, per game: from the press of Deal until the
// coach's list of best holds has been painted, and for comparison until the table's Credit
// box has been painted with the coach off (the bet taken changes it at every deal). And
// how long the figures' file takes to write after a hand, and from Stand to the painted
// verdict with the strategy card's rules. Offscreen, so the figures leave
// out the display's own frame:
//   QT_QPA_PLATFORM=offscreen ./build/tools/bench/bench_coach

#include "app/sharedstate.h"
#include "benchfixtures.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "coach/judgedhand.h"
#include "coach/lifetimestats.h"
#include "paintwatch.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Coach& coach()
{
    static Coach shared;
    return shared;
}

void dealToPainted(benchmark::State& state, bool coachOn)
{
    const GameDescription& game = gameDescription(static_cast<Game>(state.range(0)));
    BenchPlay play(coachOn);
    SharedState& shared = play.shared;
    CoachSwitch coachSwitch(shared, [] { return &coach(); });
    GameTableWindow table(game, shared, play.random, play.windows);
    coachSwitch.tableOpened(table);
    table.show();
    auto* coachWindow = qobject_cast<CoachWindow*>(coachSwitch.coachWindow());
    while (coachWindow && coachWindow->session().analysing())
        QApplication::processEvents();

    QWidget* watched = coachOn ? coachWindow->findChild<QTreeWidget*>("BestHolds")->viewport()
                               : table.findChild<QWidget*>("Credit");
    PaintWatch watch;
    watched->installEventFilter(&watch);
    auto* drawDeal = table.findChild<QAbstractButton*>("DrawDeal");
    auto* stand = table.findChild<QAbstractButton*>("Stand");
    QApplication::processEvents();
    for (auto _ : state) {
        watch.painted = false;
        drawDeal->click();
        // A deal that leaves every text of the list as it was (very rare) paints nothing.
        for (int round = 0; round < 10 && !watch.painted; ++round)
            QApplication::processEvents();
        state.PauseTiming();
        stand->click();
        if (shared.gDrawPhase == DrawPhase::AwaitChoice)
            drawDeal->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(game.commandName.toStdString() + (coachOn ? ", coach on" : ", coach off"));
    table.close();
}

void dealToPaintedList(benchmark::State& state)
{
    dealToPainted(state, true);
}

void dealToPaintedTable(benchmark::State& state)
{
    dealToPainted(state, false);
}

// From Stand until the verdict, which names the rules of the strategy card, is painted:
// Advice, every deal stood on.
void standToPaintedVerdict(benchmark::State& state)
{
    const GameDescription& game = gameDescription(static_cast<Game>(state.range(0)));
    CoachModeSetting::saveMode(CoachMode::Advice);
    BenchPlay play(true);
    SharedState& shared = play.shared;
    CoachSwitch coachSwitch(shared, [] { return &coach(); });
    GameTableWindow table(game, shared, play.random, play.windows);
    coachSwitch.tableOpened(table);
    table.show();
    auto* coachWindow = qobject_cast<CoachWindow*>(coachSwitch.coachWindow());
    while (coachWindow->session().analysing() || !coachWindow->session().strategyCard())
        QApplication::processEvents();
    PaintWatch watch;
    coachWindow->findChild<QLabel*>("Verdict")->installEventFilter(&watch);
    auto* drawDeal = table.findChild<QAbstractButton*>("DrawDeal");
    auto* stand = table.findChild<QAbstractButton*>("Stand");
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        drawDeal->click();
        QApplication::processEvents();
        watch.painted = false;
        state.ResumeTiming();
        stand->click();
        for (int round = 0; round < 10 && !watch.painted; ++round)
            QApplication::processEvents();
        state.PauseTiming();
        if (shared.gDrawPhase == DrawPhase::AwaitChoice)
            drawDeal->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(game.commandName.toStdString() + ", coach on, Advice");
    table.close();
}

// Writing vpstats.json after a hand, with all four games' figures in it: what the window
// thread spends once the hand has been shown.
void saveLifetimeFigures(benchmark::State& state)
{
    LifetimeStats stats;
    JudgedHand hand;
    hand.playedBets = 0.95;
    hand.bestBets = 1.0;
    for (const Game game : allGames())
        stats.add(gameDescription(game).commandName, hand);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.save());
}

} // namespace

BENCHMARK(saveLifetimeFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(dealToPaintedList)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(dealToPaintedTable)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(standToPaintedVerdict)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir statsFolder; // the lifetime figures of these hands go nowhere
    QDir::setCurrent(statsFolder.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(statsFolder.path())); // and the mode set
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
