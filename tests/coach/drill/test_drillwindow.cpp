// The drill as a player meets it: opened from the coach and by F3 at the table, played by
// keys alone (1 to 5, Enter, Escape), read by a screen reader (the hand, the verdict, the
// score), a typed hand that keeps the keyboard only while its field has focus, the
// schedule of a mistake, the source kept in the settings, and a drill of 100 hands that
// moves no money.
#include "table/fakewindows.h"

#include "analysis/strategycard.h"
#include "app/sharedstate.h"
#include "cards/cardname.h"
#include "coach/analysiscache.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drillchart.h"
#include "coach/drill/drilldealer.h"
#include "coach/drill/drillfigures.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsetting.h"
#include "coach/drill/drillwindow.h"
#include "coach/lifetimestats.h"
#include "coach/statsfile.h"
#include "support/accessibletext.h"
#include "support/filecontent.h"
#include "support/holdofrule.h"
#include "support/scratchfolders.h"
#include "support/seededrandom.h"
#include "support/smallstrategycards.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <optional>

namespace {

constexpr int kBuilt = 60000;
constexpr StrategyTier kTier = CoachModeSetting::kDefaultTier;
const QString kTierName = QStringLiteral("intermediate");

double tolerance()
{
    return 0.01;
}

// A drill window of its own, with the short test cards and seeded numbers.
struct DrillFixture
{
    explicit DrillFixture(Game game = Game::JacksOrBetter, AnalysisCache* coach = nullptr)
        : cache(coach), random(5)
    {
        if (!coach)
            cache.analysis().setCardMaker(smallStrategyCard);
        window = new DrillWindow(gameDescription(game), cache, lifetime, random, &tolerance);
        window->show();
        window->activateWindow();
    }
    ~DrillFixture() { delete window.data(); }

    template <typename T = QWidget> T* part(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no %s in the drill", qPrintable(name));
        return found;
    }
    QString text(const QString& name) const { return part<QLabel>(name)->text(); }
    QString verdict() const
    {
        return accessibleText(part(QStringLiteral("DrillVerdict")), QAccessible::Description);
    }
    void key(int key) const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(),
                        Qt::Key(key));
    }
    void choose(DrillSource source) const
    {
        auto* sources = part<QComboBox>(QStringLiteral("DrillSource"));
        const int index = sources->findData(int(source));
        sources->setCurrentIndex(index);
        emit sources->activated(index);
    }
    QStringList cardNames() const
    {
        QStringList names;
        for (int slot = 1; slot <= 5; ++slot)
            names << accessibleText(part(QStringLiteral("DrillCard%1").arg(slot)),
                                    QAccessible::Name);
        return names;
    }
    // The deals behind the window, once built.
    const DrillDeals& deals() const
    {
        return *cache.waitFor(gameDescription(Game::JacksOrBetter), kTier);
    }

    mutable DrillCache cache;
    LifetimeStats lifetime;
    SeededRandom random;
    QPointer<DrillWindow> window;
};

} // namespace

class TestDrillWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        m_folders.emplace();
        QVERIFY(m_folders->isReady());
    }
    void cleanup() { m_folders.reset(); }

    // Keys alone: 1 to 5 hold, Enter checks and deals on, Escape closes; the cards, the
    // verdict and the score are what a screen reader reads.
    void playedByKeysAlone()
    {
        DrillSetting::saveSource(DrillSource::Random);
        DrillFixture drill;
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        QCOMPARE(drill.window->windowTitle(), QStringLiteral("Drill: Jacks or Better"));
        drill.deals();
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        const Hand hand = *drill.window->hand();
        QStringList names;
        for (CardCode code : hand)
            names << cardName(code);
        QCOMPARE(drill.cardNames(), names);

        drill.key(Qt::Key_1);
        drill.key(Qt::Key_3);
        QCOMPARE(drill.text("DrillHeld1"), QStringLiteral("Held"));
        QCOMPARE(drill.text("DrillHeld2"), QString());
        QCOMPARE(drill.text("DrillHeld3"), QStringLiteral("Held"));
        QCOMPARE(accessibleText(drill.part("DrillCard1"), QAccessible::Description),
                 names[0] + QStringLiteral(", held"));
        drill.key(Qt::Key_3);
        QCOMPARE(drill.text("DrillHeld3"), QString());

        QSignalSpy verdicts(drill.window.data(), &DrillWindow::verdictAnnounced);
        drill.key(Qt::Key_Return);
        QCOMPARE(verdicts.count(), 1);
        const QString verdict = verdicts.first().first().toString();
        const DrillAnswer answer = DrillAnswer::judge(drill.deals(), hand, 0b00001, 0.01);
        QCOMPARE(verdict, answer.verdict(drill.deals().card()));
        QVERIFY(verdict.startsWith(answer.right ? "Right: rule " : "Wrong: cost "));
        QCOMPARE(accessibleText(drill.part("DrillVerdict"), QAccessible::Description), verdict);
        auto* holds = drill.part<QTreeWidget>(QStringLiteral("DrillHolds"));
        QCOMPARE(holds->topLevelItem(0)->text(1), QString::number(answer.bestBets, 'f', 4));
        QVERIFY(!holds->topLevelItem(4)->text(0).isEmpty());
        const QString score = accessibleText(drill.part("DrillScore"), QAccessible::Description);
        QVERIFY2(score.startsWith(
                     QStringLiteral("Round: 1 of 20 hands, %1 right").arg(answer.right ? 1 : 0)),
                 qPrintable(score));
        // Checked, the holds no longer change.
        drill.key(Qt::Key_2);
        QCOMPARE(drill.text("DrillHeld2"), QString());

        drill.key(Qt::Key_Enter);
        QVERIFY(!drill.window->checked());
        QCOMPARE(drill.verdict(), QString());
        QCOMPARE(holds->topLevelItem(0)->text(0), QString());
        QCOMPARE(drill.text("DrillHeld1"), QString());

        drill.key(Qt::Key_Escape);
        QTRY_VERIFY(!drill.window);
    }

    // The field takes 1 to 5 and Enter while it has focus; a bad hand is refused with its
    // reason, a good one dealt, and then the keys hold its cards.
    void typedHand()
    {
        DrillFixture drill;
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        drill.deals();
        drill.choose(DrillSource::Typed);
        auto* field = drill.part<QLineEdit>(QStringLiteral("DrillTyped"));
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(!drill.window->hand());
        QTest::keyClicks(field, "Ah Kh Qh Jh 1");
        QCOMPARE(field->text(), QStringLiteral("Ah Kh Qh Jh 1"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(
            drill.text("DrillNote"),
            QStringLiteral("\"1\" is not a card: write a rank and a suit, such as Qh or 10s."));
        QVERIFY(!drill.window->hand());

        field->clear();
        QTest::keyClicks(field, "Ah Kh Qh Jh 10h");
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(drill.window->hand());
        QCOMPARE(drill.cardNames(),
                 (QStringList{"Ace of Hearts", "King of Hearts", "Queen of Hearts",
                              "Jack of Hearts", "Ten of Hearts"}));
        QVERIFY(!field->hasFocus());
        for (int key = Qt::Key_1; key <= Qt::Key_5; ++key)
            drill.key(key);
        QSignalSpy verdicts(drill.window.data(), &DrillWindow::verdictAnnounced);
        drill.key(Qt::Key_Return);
        QCOMPARE(verdicts.count(), 1);
        QVERIFY2(
            verdicts.first().first().toString().startsWith("Right: rule 1, Full House or better"),
            qPrintable(verdicts.first().first().toString()));
        QCOMPARE(DrillSetting::restoreSource(), DrillSource::Typed);
    }

    // Before the deals are ready a typed hand is not dealt: Enter in the field says that
    // the hands are still prepared, Check stays disabled, and Enter again checks nothing.
    // Once they are there the same field deals the hand and Enter checks it.
    void typedHandWaitsForTheDeals()
    {
        // Shared with the maker, which may still look at it after a failed test returns.
        const auto released = std::make_shared<std::atomic<bool>>(false);
        const auto release = qScopeGuard([released] { *released = true; });
        AnalysisCache coach;
        coach.setCardMaker(
            [released](const GameDescription& game, const PayScale& pays, int lines) {
                while (!*released)
                    QThread::msleep(5);
                return smallStrategyCard(game, pays, lines);
            });
        DrillSetting::saveSource(DrillSource::Typed);
        DrillFixture drill(Game::JacksOrBetter, &coach);
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        auto* field = drill.part<QLineEdit>(QStringLiteral("DrillTyped"));
        auto* check = drill.part<QAbstractButton>(QStringLiteral("DrillCheck"));
        QTRY_VERIFY(field->hasFocus());
        QSignalSpy verdicts(drill.window.data(), &DrillWindow::verdictAnnounced);
        QTest::keyClicks(field, "Ah Kh Qh Jh 10h");
        QTest::keyClick(field, Qt::Key_Return);
        drill.key(Qt::Key_Return);
        drill.key(Qt::Key_Enter);
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(verdicts.count(), 0);
        QVERIFY(!drill.window->checked());
        QVERIFY(!drill.window->hand());
        QVERIFY(!check->isEnabled());
        const QString waiting = QStringLiteral("Preparing the hands of Jacks or Better at the "
                                               "intermediate strategy: press Enter again once "
                                               "they are ready.");
        QCOMPARE(drill.text("DrillNote"), waiting);
        QCOMPARE(accessibleText(drill.part("DrillNote"), QAccessible::Description), waiting);

        *released = true;
        drill.deals();
        QTRY_COMPARE(drill.text("DrillNote"),
                     QStringLiteral("Type five cards, such as Ah Kh Qh Jh 9s, and press Enter."));
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(drill.window->hand());
        QVERIFY(check->isEnabled());
        drill.key(Qt::Key_Return);
        QCOMPARE(verdicts.count(), 1);
        QCOMPARE(drill.lifetime.drill("jacks").hands, std::int64_t{1});
    }

    // A confusion due is dealt; wrong puts it in box 1, right moves it up, and when nothing
    // is due the drill says so and deals close calls.
    void mistakesComeBack()
    {
        DrillSetting::saveSource(DrillSource::Mistakes);
        DrillFixture drill;
        DrillSchedule(drill.lifetime.drill("jacks"))
            .mistake(kTierName, "Four to a Flush", "Low Pair");
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        const DrillDeals& deals = drill.deals();
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        QCOMPARE(drill.text("DrillNote"),
                 QStringLiteral("A mistake due again: Four to a Flush over Low Pair."));
        const Hand hand = *drill.window->hand();
        const int pair =
            holdOfRule(deals.matcher(), hand, int(deals.ruleTexts().indexOf("Low Pair")));
        QVERIFY(pair > 0);
        for (int slot = 0; slot < 5; ++slot)
            if (pair & (1 << slot))
                drill.key(Qt::Key_1 + slot);
        drill.key(Qt::Key_Return);
        QVERIFY(drill.verdict().startsWith("Wrong: cost "));
        QVERIFY(drill.verdict().contains("(rule 8, Low Pair)"));
        const DrillRecord& record = drill.lifetime.drill("jacks");
        QCOMPARE(record.confusions.front().box, 1);
        QCOMPARE(record.hands, std::int64_t{1});

        // Due again at once: held right this time, it moves to box 2.
        drill.key(Qt::Key_Return);
        QCOMPARE(drill.text("DrillNote"),
                 QStringLiteral("A mistake due again: Four to a Flush over Low Pair."));
        const Hand again = *drill.window->hand();
        const int best = DrillAnswer::judge(deals, again, 0, 0.01).bestSlots;
        for (int slot = 0; slot < 5; ++slot)
            if (best & (1 << slot))
                drill.key(Qt::Key_1 + slot);
        drill.key(Qt::Key_Return);
        QVERIFY(drill.verdict().startsWith("Right: rule 7, Four to a Flush"));
        QCOMPARE(record.confusions.front().box, 2);
        drill.key(Qt::Key_Return);
        QCOMPARE(drill.text("DrillNote"),
                 QStringLiteral("Nothing is due: close calls until a mistake comes due."));
        // What was done is in the file.
        QCOMPARE(LifetimeStats().drill("jacks"), record);
    }

    // The drill deals from the coach's own card of the tier, made once for both, and names
    // the rules of a hand as the coach's verdict does: on K♥ Q♥ J♥ 5♣ 5♦ the card holds the
    // low pair, and best play three to a royal.
    void namesTheCoachsRules()
    {
        AnalysisCache coach;
        std::atomic<int> made = 0;
        coach.setCardMaker([&made](const GameDescription& game, const PayScale& pays, int lines) {
            ++made;
            return smallStrategyCard(game, pays, lines);
        });
        DrillFixture drill(Game::JacksOrBetter, &coach);
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const DrillDeals& deals = drill.deals();
        const std::shared_ptr<const StrategyCard> card =
            coach.strategyCard(jacks, StrategyTiers::lines(kTier));
        QVERIFY(card);
        QCOMPARE(made, 1);
        QCOMPARE(deals.ruleTexts(), card->strategy().texts(card->game()));

        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        drill.choose(DrillSource::Typed);
        auto* field = drill.part<QLineEdit>(QStringLiteral("DrillTyped"));
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, "Kh Qh Jh 5c 5d");
        QTest::keyClick(field, Qt::Key_Return);
        const Hand hand = *drill.window->hand();
        const StrategyMatcher::Decision decision = card->decide(hand);
        for (int slot = 0; slot < 5; ++slot)
            if (decision.held & (1 << slot))
                drill.key(Qt::Key_1 + slot);
        drill.key(Qt::Key_Return);
        const DrillAnswer answer = DrillAnswer::judge(deals, hand, decision.held, 0.01);
        QCOMPARE(card->ruleText(decision.rule), QStringLiteral("rule 8, Low Pair"));
        QCOMPARE(card->ruleText(card->ruleOf(hand, answer.bestSlots)),
                 QStringLiteral("rule 9, Three to a Royal Flush"));
        QVERIFY2(drill.verdict().contains("(" + card->ruleText(decision.rule) + ")"),
                 qPrintable(drill.verdict()));
        QVERIFY2(drill.verdict().contains(
                     "(" + card->ruleText(card->ruleOf(hand, answer.bestSlots)) + ")"),
                 qPrintable(drill.verdict()));
    }

    // A confusion is the tier's own: recorded under the beginner tier, the expert drill has
    // none due and none to learn, and the beginner drill deals it again.
    void confusionsKeepToTheirTier()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const Hand hand = {Card::codeOf(4, 1), Card::codeOf(4, 2), Card::codeOf(7, 1),
                           Card::codeOf(Card::kJack, 1), Card::codeOf(Card::kTwo, 1)};
        DrillSetting::saveSource(DrillSource::Mistakes);
        {
            CoachModeSetting::saveTier(StrategyTier::Expert);
            DrillFixture drill;
            drill.cache.waitFor(jacks, StrategyTier::Beginner);
            drill.cache.tableMistake(drill.lifetime, jacks, StrategyTier::Beginner, hand, 0b00011);
            const DrillRecord& record = drill.lifetime.drill("jacks");
            QCOMPARE(record.confusions.size(), std::size_t(1));
            QCOMPARE(record.confusions.front().tier, QStringLiteral("beginner"));
            QCOMPARE(DrillSchedule::toLearn(record, QStringLiteral("beginner")), 1);
            QCOMPARE(DrillSchedule::toLearn(record, QStringLiteral("expert")), 0);
            drill.cache.waitFor(jacks, StrategyTier::Expert);
            QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
            QCOMPARE(drill.text("DrillNote"),
                     QStringLiteral("No mistakes to practise yet: close calls instead."));
            DrillFigures figures(QStringLiteral("jacks"), drill.lifetime);
            QVERIFY2(figures.text().endsWith("0 mistakes to learn."), qPrintable(figures.text()));
            CoachModeSetting::saveTier(StrategyTier::Beginner);
            figures.refresh();
            QVERIFY2(figures.text().endsWith("; 1 mistake to learn."), qPrintable(figures.text()));
        }
        CoachModeSetting::saveTier(StrategyTier::Beginner);
        DrillFixture drill;
        drill.cache.tableMistake(drill.lifetime, jacks, StrategyTier::Beginner, hand, 0b00011);
        drill.cache.waitFor(jacks, StrategyTier::Beginner);
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        QCOMPARE(drill.text("DrillNote"),
                 QStringLiteral("A mistake due again: Four to a Flush over Low Pair."));
    }

    // A mistake at the table enters the schedule in box 1 by its rules, once the tier's
    // card and the values of the holds are there if it came before them: it waits in the
    // record as what happened until then; placed, the record is saved.
    void tableMistakeEntersTheSchedule()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const Hand hand = {Card::codeOf(4, 1), Card::codeOf(4, 2), Card::codeOf(7, 1),
                           Card::codeOf(Card::kJack, 1), Card::codeOf(Card::kTwo, 1)};
        DrillCache cache;
        cache.analysis().setCardMaker(smallStrategyCard);
        LifetimeStats lifetime;
        {
            LifetimeStats gone;
            cache.tableMistake(gone, jacks, kTier, hand, 0b00011);
            cache.forget(gone);
        }
        cache.tableMistake(lifetime, jacks, kTier, hand, 0b00011); // the low pair
        QVERIFY(lifetime.drill("jacks").confusions.empty());
        QCOMPARE(lifetime.drill("jacks").waiting,
                 (std::vector<WaitingMistake>{{hand, 0b00011, kTierName, "own"}}));
        QTRY_VERIFY_WITH_TIMEOUT(!lifetime.drill("jacks").confusions.empty(), kBuilt);
        QVERIFY(lifetime.drill("jacks").waiting.empty());
        QCOMPARE(StatsFile().readStored().drills.at("jacks"), lifetime.drill("jacks"));
        cache.tableMistake(lifetime, jacks, kTier, hand, 0b00011);
        const DrillRecord& record = lifetime.drill("jacks");
        QCOMPARE(record.confusions.size(), std::size_t(1));
        const Confusion& confusion = record.confusions.front();
        QCOMPARE(confusion.tier, kTierName);
        QCOMPARE(confusion.best, QStringLiteral("Four to a Flush"));
        QCOMPARE(confusion.played, QStringLiteral("Low Pair"));
        QCOMPARE(confusion.box, 1);
        QCOMPARE(confusion.due, record.hands);
    }

    // A deuces mistake whose best holds are two pairs of equal value, the card's rule
    // picking the other pair: it reaches the schedule under that rule.
    void mistakeWithEqualBestHoldsEntersTheSchedule()
    {
        const GameDescription& deuces = gameDescription(Game::DeucesWild);
        const Hand twoPairs = {Card::codeOf(Card::kKing, 0), Card::codeOf(Card::kKing, 3),
                               Card::codeOf(Card::kAce, 0), Card::codeOf(3, 3),
                               Card::codeOf(Card::kAce, 1)}; // K♠ K♦ A♠ 4♦ A♥
        DrillCache cache;
        cache.analysis().setCardMaker(smallStrategyCard);
        LifetimeStats lifetime;
        const DrillDeals& deals = *cache.waitFor(deuces, kTier);
        QCOMPARE(deals.rank(twoPairs).front().heldSlots, 0b00011); // the Kings
        QCOMPARE(deals.ruleOfHold(twoPairs, 0b00011), -1);
        cache.tableMistake(lifetime, deuces, kTier, twoPairs, 0); // everything thrown away
        const DrillRecord& record = lifetime.drill("deuces");
        QCOMPARE(record.confusions.size(), std::size_t(1));
        QCOMPARE(record.confusions.front().best, QStringLiteral("Pair with no Deuce"));
        QCOMPARE(record.confusions.front().played, QStringLiteral("Discard everything"));
    }

    // A drill of 100 hands at a table with the coach on, opened by F3: the credit, the
    // win/loss and vpdata.dat stay as they were; the drill's figures reach the file and
    // the coach's Session tab.
    void noMoneyMoves()
    {
        DrillSetting::saveSource(DrillSource::Random);
        CoachModeSetting::saveMode(CoachMode::Advice);
        putContent("vpdata.dat", "1234.5\n");
        SharedState state;
        state.gWinLoss = Money::dollars(100);
        state.gBetUnit = Money::dollars(1);
        state.gCoachOn = true;
        Coach coach;
        coach.analysis().setCardMaker(smallStrategyCard);
        CoachSwitch coachSwitch(state, [&coach] { return &coach; });
        FakeWindows windows;
        SeededRandom random(3);
        auto table = std::make_unique<GameTableWindow>(gameDescription(Game::JacksOrBetter), state,
                                                       random, windows);
        coachSwitch.tableOpened(*table);
        table->show();
        state.gCredit = Money::dollars(25);
        QVERIFY(QTest::qWaitForWindowActive(table.get()));
        const SharedState before = state;

        QTest::keyClick(table.get(), Qt::Key_F3);
        auto* drill = table->findChild<DrillWindow*>(QStringLiteral("Drill"));
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QTRY_VERIFY_WITH_TIMEOUT(drill->hand().has_value(), kBuilt);
        // The coach's button raises the same window.
        QTest::mouseClick(coachSwitch.coachWindow()->findChild<QAbstractButton*>("DrillButton"),
                          Qt::LeftButton);
        QCOMPARE(table->findChildren<DrillWindow*>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        for (int hand = 0; hand < 100; ++hand) {
            QTest::keyClick(drill, Qt::Key_Return);
            QVERIFY(drill->checked());
            QTest::keyClick(drill, Qt::Key_Return);
        }
        // Five rounds: their accuracy and cost per hand on the chart.
        const auto* chart = drill->findChild<DrillChart*>(QStringLiteral("DrillChart"));
        QCOMPARE(chart->accuracy().size(), 5);
        QCOMPARE(chart->cost().size(), 5);
        QTest::keyClick(drill, Qt::Key_Escape);
        QTRY_VERIFY(!table->findChild<DrillWindow*>(QStringLiteral("Drill")));

        QCOMPARE(state.gCredit, before.gCredit);
        QCOMPARE(state.gWinLoss, before.gWinLoss);
        QCOMPARE(state.gTotPurchased, before.gTotPurchased);
        QCOMPARE(state.gTotWinGame, before.gTotWinGame);
        QCOMPARE(contentOf("vpdata.dat"), QByteArray("1234.5\n"));
        const DrillRecord record = StatsFile().readStored().drills.at("jacks");
        QCOMPARE(record.hands, std::int64_t{100});
        QCOMPARE(record.rounds.size(), std::size_t(5));
        QVERIFY(coachSwitch.coachWindow()
                    ->findChild<QLabel*>("DrillFigures")
                    ->text()
                    .startsWith(QStringLiteral("Drill: 100 hands, ")));
    }

private:
    std::optional<ScratchFolders> m_folders;
};

QTEST_MAIN(TestDrillWindow)
#include "test_drillwindow.moc"
