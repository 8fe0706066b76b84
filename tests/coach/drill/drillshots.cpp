// Not a test: pictures of the drill for a look (drillshots <folder>): each source in two
// games, checked with a hold that is wrong where the hand allows, beside the coach's
// Session tab with the drill's figures; and a hand typed before the deals are there.
#include "coach/drill/drillcache.h"
#include "coach/drill/drilldeals.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsetting.h"
#include "coach/drill/drillwindow.h"
#include "coach/lifetimestats.h"
#include "support/seededrandom.h"
#include "table/gamedescription.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

void settle(int milliseconds = 50)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VP_WIDE_SCREEN);
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir work; // the figures and settings of these hands go nowhere
    QDir::setCurrent(work.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path()));
    {
        // A cache whose card never comes: the drill stays preparing, and declines the hand.
        DrillCache preparing;
        preparing.analysis().setCardMaker(
            [](const GameDescription&, const PayScale&, int) { return nullptr; });
        LifetimeStats lifetime;
        DrillSetting::saveSource(DrillSource::Typed);
        SeededRandom random(9);
        DrillWindow window(gameDescription(Game::JacksOrBetter), preparing, lifetime, random,
                           [] { return 0.01; });
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        settle();
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("DrillTyped"));
        field->setText(QStringLiteral("Kd Qd 5c 5s 9d"));
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        window.grab().save(folder.filePath(QStringLiteral("jacks-typed-preparing.png")));
    }
    DrillCache cache;
    const std::array<std::pair<Game, QString>, 2> games = {
        {{Game::JacksOrBetter, QStringLiteral("Kd Qd 5c 5s 9d")},
         {Game::DeucesWild, QStringLiteral("2h 7c 8c 9c Kh")}}};
    for (const auto& [game, typed] : games) {
        const GameDescription& description = gameDescription(game);
        const std::shared_ptr<const DrillDeals> deals =
            cache.waitFor(description, CoachModeSetting::kDefaultTier);
        for (DrillSource source : DrillSources::kAll) {
            LifetimeStats lifetime;
            DrillRecord& record = lifetime.drill(description.commandName);
            record = {};
            if (source == DrillSource::Mistakes)
                DrillSchedule(record).mistake(StrategyTiers::name(CoachModeSetting::kDefaultTier),
                                              deals->ruleTexts()[3], deals->ruleTexts()[8]);
            for (int round = 0; round < 12; ++round)
                DrillSchedule(record).finishRound({20, 10 + round % 9, 0.02 * (12 - round)});
            DrillSetting::saveSource(source);
            SeededRandom random(9);
            DrillWindow window(description, cache, lifetime, random, [] { return 0.01; });
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.show();
            settle();
            if (source == DrillSource::Typed) {
                auto* field = window.findChild<QLineEdit*>(QStringLiteral("DrillTyped"));
                field->setText(typed);
                QTest::keyClick(field, Qt::Key_Return);
            }
            settle();
            const QString name =
                description.commandName + QStringLiteral("-") + DrillSources::key(source);
            window.grab().save(folder.filePath(name + "-dealt.png"));
            // A hold of the first two cards: mostly wrong, so the long verdict shows.
            QTest::keyClick(&window, Qt::Key_1);
            QTest::keyClick(&window, Qt::Key_2);
            QTest::keyClick(&window, Qt::Key_Return);
            settle();
            window.grab().save(folder.filePath(name + "-checked.png"));
        }
    }
    return 0;
}
