// How long a round's draw takes to reach the screen, by game and number of hands: from the
// press of Draw, through every hand's draw, evaluation and pay, until the table's last card
// and, beyond one hand, the last card of the Hands window's last row have been painted.
// Nothing is held, so that both change at every draw. Offscreen, so the figures leave out
// the display's own frame:
//   QT_QPA_PLATFORM=offscreen ./build/tools/bench/bench_table

#include "app/sharedstate.h"
#include "benchfixtures.h"
#include "paintwatch.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"
#include "table/handswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void drawToPainted(benchmark::State& state)
{
    const GameDescription& game = gameDescription(static_cast<Game>(state.range(0)));
    const int hands = int(state.range(1));
    BenchPlay play(false);
    GameTableWindow table(game, play.shared, play.random, play.windows);
    table.setHandCount(hands);
    table.show();
    auto* drawDeal = table.findChild<QAbstractButton*>("DrawDeal");
    drawDeal->click();
    QApplication::processEvents();

    PaintWatch tableWatch;
    PaintWatch handsWatch;
    table.findChild<QWidget*>("Card4")->installEventFilter(&tableWatch);
    if (hands > 1) {
        const QString last = QStringLiteral("HandCard%1_4").arg(hands);
        table.findChild<HandsWindow*>("HandsWindow")
            ->findChild<QWidget*>(last)
            ->installEventFilter(&handsWatch);
    } else {
        handsWatch.painted = true;
    }
    for (auto _ : state) {
        tableWatch.painted = false;
        handsWatch.painted = hands == 1;
        drawDeal->click();
        // A draw that brings the very card again (rare) paints nothing there.
        for (int round = 0; round < 10 && !(tableWatch.painted && handsWatch.painted); ++round)
            QApplication::processEvents();
        state.PauseTiming();
        drawDeal->click(); // the next deal
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(game.commandName.toStdString() + ", " + std::to_string(hands) +
                   (hands == 1 ? " hand" : " hands"));
    table.close();
}

} // namespace

BENCHMARK(drawToPainted)
    ->ArgsProduct({{int(Game::JacksOrBetter), int(Game::DeucesWild)}, {1, 3, 5, 10}})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder; // nothing of these rounds is kept
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
