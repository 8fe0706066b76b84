// Not a test: pictures of the drill for a look (drillshots <folder>): each source in two
// games, checked with a hold that is wrong where the hand allows (for a mistake due, the
// hold kept before); a hand typed before the deals are there; a round's summary after its
// 20th hand; and the coach's Session tab with the drill's line at its longest.
#include "coach/coachfixture.h"

#include "analysis/rulelanguage.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drilldeals.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsetting.h"
#include "coach/drill/drillwindow.h"
#include "coach/lifetimestats.h"
#include "coach/statsfile.h"
#include "support/seededrandom.h"
#include "table/gamedescription.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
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

// A mistake at the table: of a hand with a four to a flush and a pair, the first hold of a
// shape that is worth less than the best, put in the schedule as the table's are. The hold
// is the one the drill's picture keeps again.
int putMistake(LifetimeStats& lifetime, const DrillDeals& deals)
{
    const Hand hand = {Card::codeOf(Card::kAce, 1), Card::codeOf(Card::kAce, 2), Card::codeOf(7, 1),
                       Card::codeOf(Card::kJack, 1), Card::codeOf(3, 1)};
    const std::array<HoldChoice, 32> ranking = deals.rank(hand);
    for (const HoldChoice& choice : ranking) {
        const std::optional<Confusion::Key> key =
            Confusion::ofMistake(deals.game(), QString::fromLatin1(Confusion::kOwnSchedule),
                                 HoldAnalysis::bestHolds(ranking), hand, choice.heldSlots);
        if (choice.heldSlots != ranking.front().heldSlots && key && !key->played.isEmpty()) {
            DrillCache::record(lifetime, deals.game(), key->schedule,
                               HoldAnalysis::bestHolds(ranking), hand, choice.heldSlots);
            return choice.heldSlots;
        }
    }
    return 0;
}

// The hold of `dealt` whose shape is `shape`, as the player kept it before; 0 for none.
int holdOfShape(const DrillDeals& deals, const Hand& dealt, const QString& shape)
{
    const StrategyGame words = StrategyGame::of(deals.game());
    for (int held = 1; held < 32; ++held) {
        const std::optional<StrategyRule> found = RuleLanguage::of(words).shapeOf(dealt, held);
        if (found && found->text(words) == shape)
            return held;
    }
    return 0;
}

void keyHold(QWidget* window, int held)
{
    for (int slot = 0; slot < 5; ++slot)
        if (held & (1 << slot))
            QTest::keyClick(window, Qt::Key(Qt::Key_1 + slot));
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
                putMistake(lifetime, *deals);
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
            // A hold of the first two cards: mostly wrong, so the long verdict shows. A
            // mistake due is kept again.
            const std::optional<Confusion> due = DrillSchedule(record).due().empty()
                                                     ? std::nullopt
                                                     : std::optional(record.confusions.front());
            if (source == DrillSource::Mistakes && due && window.hand())
                keyHold(&window, holdOfShape(*deals, *window.hand(), due->played));
            else
                keyHold(&window, 0b00011);
            QTest::keyClick(&window, Qt::Key_Return);
            settle();
            window.grab().save(folder.filePath(name + "-checked.png"));
        }
    }
    {
        // The end of a round: its 20th hand checked, the summary under it.
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        LifetimeStats lifetime;
        DrillRecord& record = lifetime.drill(jacks.commandName);
        record = {};
        for (int round = 0; round < 6; ++round)
            DrillSchedule(record).finishRound({20, 12 + round, 0.04 * (6 - round)});
        DrillSetting::saveSource(DrillSource::Random);
        SeededRandom random(4);
        DrillWindow window(jacks, cache, lifetime, random, [] { return 0.01; });
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        settle();
        for (int hand = 0; hand < DrillRecord::kRoundHands; ++hand) {
            if (hand > 0)
                QTest::keyClick(&window, Qt::Key_Return); // Next
            keyHold(&window, hand % 3 == 0 ? 0b00011 : 0b11111);
            QTest::keyClick(&window, Qt::Key_Return); // Check
        }
        settle();
        window.grab().save(folder.filePath(QStringLiteral("jacks-round-summary.png")));
    }
    // The coach's Session tab with the drill's line at its longest (the most hands the file
    // keeps, a cost per hand of five digits before the point, the most confusions) at each
    // table; and at the Jacks or Better table once more, on a desktop whose font is larger.
    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.25);
    for (const auto& [game, shown, suffix] : {std::tuple{Game::JacksOrBetter, font, ""},
                                              {Game::DeucesWild, font, ""},
                                              {Game::JokerWild, font, ""},
                                              {Game::TreasureTrips, font, ""},
                                              {Game::JacksOrBetter, larger, "-larger-font"}}) {
        QApplication::setFont(shown);
        const QString name = gameDescription(game).commandName;
        StatsFile::Drills drills;
        DrillRecord& record = drills[name];
        record.hands = CoachFigures::kLargestCount;
        record.right = CoachFigures::kLargestCount / 3;
        record.costBets = 12345.6789 * double(CoachFigures::kLargestCount);
        DrillSchedule schedule(record);
        for (int i = 0; i < DrillRecord::kMostConfusions; ++i)
            schedule.mistake(QStringLiteral("Rule %1").arg(i), QString());
        StatsFile().write({}, drills);
        CoachFixture fixture(game);
        CoachWindow* coach = fixture.coachWindow();
        while (coach->session().analysing() || !coach->session().strategyCard())
            settle();
        coach->findChild<QTabWidget*>(QStringLiteral("CoachPages"))->setCurrentIndex(0);
        settle();
        coach->grab().save(
            folder.filePath(name + QStringLiteral("-coach-session-drill%1.png").arg(suffix)));
        // Where the page scrolls, its end too.
        auto* scroll = coach->findChild<QTabWidget*>(QStringLiteral("CoachPages"))
                           ->widget(0)
                           ->findChild<QScrollArea*>();
        if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            settle();
            coach->grab().save(folder.filePath(
                name + QStringLiteral("-coach-session-drill%1-scrolled.png").arg(suffix)));
        }
    }
    QApplication::setFont(font);
    return 0;
}
