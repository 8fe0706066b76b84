// The whole program's resident memory while a coached table plays on: a Jacks or Better
// table, the coach on in Advice, every deal stood on (mostly mistakes, each one in the mistake
// log), the resident size printed before the coach opens, once its strategy card is ready (a tier
// generated on every core) and every 2,000 hands; with --page NAME the coach shows that tab
// ("Mistakes", "Strategy", ...) all along. Offscreen:
//   QT_QPA_PLATFORM=offscreen ./build/tools/bench/coach_memory [HANDS] [--page NAME]

#include "app/sharedstate.h"
#include "benchfixtures.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// VmRSS of /proc/self/status, in kB.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int hands = argc > 1 ? std::atoi(argv[1]) : 20'000;
    const qsizetype page = arguments.indexOf(QStringLiteral("--page"));
    const QString shownPage = page > 0 ? arguments.value(page + 1) : QString();
    QTemporaryDir statsFolder; // the lifetime figures and settings of these hands go nowhere
    QDir::setCurrent(statsFolder.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(statsFolder.path()));
    CoachModeSetting::saveMode(CoachMode::Advice); // Practice would stop the first stand

    BenchPlay play(true);
    SharedState& shared = play.shared;
    Coach coach;
    CoachSwitch coachSwitch(shared, [&coach] { return &coach; });
    GameTableWindow table(gameDescription(Game::JacksOrBetter), shared, play.random, play.windows);
    table.show();
    QApplication::processEvents();
    std::printf("before the coach: %ld kB\n", residentKilobytes());
    coachSwitch.tableOpened(table);
    auto* coachWindow = qobject_cast<CoachWindow*>(coachSwitch.coachWindow());
    while (coachWindow->session().analysing())
        QApplication::processEvents();
    std::printf("draw tables ready: %ld kB\n", residentKilobytes());
    while (!coachWindow->session().strategyCard())
        QApplication::processEvents();
    std::printf("card ready: %ld kB\n", residentKilobytes());
    if (!shownPage.isEmpty()) {
        auto* pages = coachWindow->findChild<QTabWidget*>(QStringLiteral("CoachPages"));
        for (int index = 0; index < pages->count(); ++index) {
            if (pages->tabText(index).remove(u'&') == shownPage)
                pages->setCurrentIndex(index);
        }
        std::printf("the %s tab shown\n", qPrintable(shownPage));
    }

    auto* drawDeal = table.findChild<QAbstractButton*>("DrawDeal");
    auto* stand = table.findChild<QAbstractButton*>("Stand");
    std::printf("%8s %10s\n", "hands", "RSS (kB)");
    std::printf("%8d %10ld\n", 0, residentKilobytes());
    for (int hand = 1; hand <= hands; ++hand) {
        drawDeal->click();
        stand->click();
        if (shared.gDrawPhase == DrawPhase::AwaitChoice)
            drawDeal->click();
        QApplication::processEvents();
        if (hand % 2'000 == 0)
            std::printf("%8d %10ld\n", hand, residentKilobytes());
    }
    std::printf("hands judged: %lld, credit %lld cents\n",
                static_cast<long long>(coachWindow->session().figures().hands),
                static_cast<long long>(shared.gCredit.cents()));
    std::printf("mistakes in the session: %lld\n",
                static_cast<long long>(coachWindow->session().figures().mistakes));
    table.close();
    return 0;
}
