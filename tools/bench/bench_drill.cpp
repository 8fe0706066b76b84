// How long the drill takes to show the next hand after "Next", per source, in two games:
// from the key until the window has painted the new hand. And the first deal of a
// confusion or a close call, which walks every suit class once (later deals draw from
// what that walk found). Offscreen, so the figures leave out the display's own frame:
//   QT_QPA_PLATFORM=offscreen ./build/tools/bench/bench_drill

#include "benchfixtures.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drilldealer.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsetting.h"
#include "coach/drill/drillwindow.h"
#include "coach/lifetimestats.h"
#include "table/gamedescription.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

DrillCache& cache()
{
    static DrillCache drills;
    return drills;
}

const DrillDeals& dealsOf(Game game)
{
    return *cache().waitFor(gameDescription(game), CoachModeSetting::kDefaultTier);
}

double tolerance()
{
    return 0.01;
}

// Enter on a checked hand deals the next one; the benchmark times that and its paint.
void nextHand(benchmark::State& state, Game game, DrillSource source)
{
    const GameDescription& description = gameDescription(game);
    const DrillDeals& deals = dealsOf(game);
    LifetimeStats lifetime;
    DrillSetting::saveSource(source);
    BenchRandom random;
    DrillWindow window(description, cache(), lifetime, random, &tolerance);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("DrillTyped"));
    field->setText(QStringLiteral("Ah Kh Qh Jh 9s"));
    for (auto _ : state) {
        state.PauseTiming();
        // Always a confusion due: the schedule's clock does not move it out of reach.
        if (source == DrillSource::Mistakes)
            DrillSchedule(lifetime.drill(description.commandName))
                .mistake(StrategyTiers::name(CoachModeSetting::kDefaultTier), deals.ruleTexts()[3],
                         deals.ruleTexts()[8]);
        if (source == DrillSource::Typed)
            QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_Return); // Check
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(&window, Qt::Key_Return); // Next
        if (source == DrillSource::Typed)
            QTest::keyClick(field, Qt::Key_Return);
        window.repaint();
        benchmark::DoNotOptimize(window.hand());
    }
}

// A fresh dealer walks every suit class for the first hand of a confusion or a close call.
void firstWalk(benchmark::State& state, Game game, bool confusion)
{
    const DrillDeals& deals = dealsOf(game);
    BenchRandom random;
    Confusion due;
    due.tier = StrategyTiers::name(CoachModeSetting::kDefaultTier);
    due.best = deals.ruleTexts()[3];
    due.played = deals.ruleTexts()[8];
    for (auto _ : state) {
        DrillDealer dealer(deals, random);
        benchmark::DoNotOptimize(confusion ? dealer.forConfusion(due) : dealer.closeCall(0.05));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir work; // the figures and settings of these hands go nowhere
    QDir::setCurrent(work.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path()));
    for (const Game game : {Game::JacksOrBetter, Game::DeucesWild}) {
        const std::string name = gameDescription(game).commandName.toStdString();
        for (const DrillSource source : DrillSources::kAll)
            benchmark::RegisterBenchmark(
                ("next/" + name + "/" + DrillSources::key(source).toStdString()).c_str(),
                [game, source](benchmark::State& state) { nextHand(state, game, source); })
                ->Unit(benchmark::kMillisecond);
        for (const bool confusion : {true, false})
            benchmark::RegisterBenchmark(
                ("firstwalk/" + name + (confusion ? "/confusion" : "/close")).c_str(),
                [game, confusion](benchmark::State& state) { firstWalk(state, game, confusion); })
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
