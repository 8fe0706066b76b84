// The drill as a player meets it: opened from the coach and by F3 at the table, played by
// keys alone (1 to 5, Enter, Escape), read by a screen reader (the hand, the verdict, the
// score), a typed hand that keeps the keyboard only while its field has focus, nothing of
// the answer named before Check, the schedule of a mistake by the shapes of its holds at
// any tier (one of no rule of the card among them), a round's summary, the source kept in
// the settings, and a drill of 100 hands that moves no money.
#include "table/fakewindows.h"

#include "analysis/rulelanguage.h"
#include "analysis/strategycard.h"
#include "app/sharedstate.h"
#include "cards/cardname.h"
#include "coach/analysiscache.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachtext.h"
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

constexpr int kBuilt = 300000;
constexpr StrategyTier kTier = CoachModeSetting::kDefaultTier;
const QString kTierName = QStringLiteral("intermediate");

double tolerance()
{
    return 0.01;
}

double noTolerance()
{
    return 0;
}

// 5♥ 5♦ 9♥ J♥ 3♥: four to a flush with one high card, and a low pair.
Hand flushAndPair()
{
    return {Card::codeOf(4, 1), Card::codeOf(4, 2), Card::codeOf(8, 1),
            Card::codeOf(Card::kJack, 1), Card::codeOf(2, 1)};
}

// A hold's shape in the words of the rule language of Jacks or Better; empty for none.
QString shapeText(const Hand& dealt, int heldSlots)
{
    const StrategyGame words = StrategyGame::of(gameDescription(Game::JacksOrBetter));
    const std::optional<StrategyRule> shape = RuleLanguage::of(words).shapeOf(dealt, heldSlots);
    return shape ? shape->text(words) : QString();
}

// The first hold of `dealt` of the shape; -1 for none.
int holdOfShape(const Hand& dealt, const QString& shape)
{
    for (int held = 0; held < 32; ++held)
        if (shapeText(dealt, held) == shape)
            return held;
    return -1;
}

// A card of the rules of `text`, one a line, in place of a tier's.
std::shared_ptr<const StrategyCard> cardOf(const char* text, const GameDescription& game,
                                           const PayScale& pays)
{
    QString error;
    std::shared_ptr<const StrategyCard> card =
        StrategyCard::read(QString::fromUtf8(text), game, pays, 1, error);
    if (!card)
        qFatal("%s", qPrintable(error));
    return card;
}

// A drill window of its own, with the short test cards and seeded numbers.
struct DrillFixture
{
    explicit DrillFixture(Game game = Game::JacksOrBetter, AnalysisCache* coach = nullptr,
                          std::optional<CoachSchedule> schedule = std::nullopt)
        : cache(coach), random(5)
    {
        if (!coach)
            cache.analysis().setCardMaker(smallStrategyCard);
        open(game, schedule);
    }
    // The drill opened again, on what the cache and the record hold by then.
    void open(Game game = Game::JacksOrBetter, std::optional<CoachSchedule> schedule = std::nullopt)
    {
        delete window.data();
        window = new DrillWindow(gameDescription(game), cache, lifetime, random, limit, nullptr,
                                 schedule);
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
    DrillWindow::Tolerance limit = &tolerance;
    SeededRandom random;
    QPointer<DrillWindow> window;
};

// Holds the cards of a slot mask by their keys.
void hold(const DrillFixture& drill, int heldSlots)
{
    for (int slot = 0; slot < 5; ++slot)
        if (heldSlots & (1 << slot))
            drill.key(Qt::Key_1 + slot);
}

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
    // reason, a good one dealt, and then the keys hold its cards; after Next the field has
    // the keyboard again.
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
        // Next gives the field the keyboard: what is typed then replaces the hand before.
        drill.key(Qt::Key_Return);
        QVERIFY(field->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "Kd");
        QCOMPARE(field->text(), QStringLiteral("Kd"));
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

    // A confusion due is dealt, named only once checked; wrong puts it in box 1, right
    // moves it up, and when nothing is due the drill says so and deals close calls.
    void mistakesComeBack()
    {
        DrillSetting::saveSource(DrillSource::Mistakes);
        DrillFixture drill;
        DrillSchedule(drill.lifetime.drill("jacks"))
            .mistake("Four to a Flush, one high card", "Pair of Fives");
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        const DrillDeals& deals = drill.deals();
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        QCOMPARE(drill.text("DrillNote"), QStringLiteral("A mistake due again."));
        const Hand hand = *drill.window->hand();
        const int pair = holdOfShape(hand, "Pair of Fives");
        QVERIFY(pair > 0);
        hold(drill, pair);
        drill.key(Qt::Key_Return);
        QVERIFY(drill.verdict().startsWith("Wrong: cost "));
        QVERIFY(drill.verdict().contains("(rule 8, Low Pair)"));
        QVERIFY2(drill.verdict().endsWith("\nThe mistake due again: \u201cPair of Fives\u201d kept "
                                          "where \u201cFour to a Flush, one high card\u201d is "
                                          "best."),
                 qPrintable(drill.verdict()));
        const DrillRecord& record = drill.lifetime.drill("jacks");
        QCOMPARE(record.confusions.size(), std::size_t(1));
        QCOMPARE(record.confusions.front().box, 1);
        QCOMPARE(record.hands, std::int64_t{1});

        // Due again at once: held right this time, it moves to box 2.
        drill.key(Qt::Key_Return);
        QCOMPARE(drill.text("DrillNote"), QStringLiteral("A mistake due again."));
        const Hand again = *drill.window->hand();
        hold(drill, DrillAnswer::judge(deals, again, 0, 0.01).bestSlots);
        drill.key(Qt::Key_Return);
        QVERIFY(drill.verdict().startsWith("Right: rule 7, Four to a Flush"));
        QCOMPARE(record.confusions.front().box, 2);
        drill.key(Qt::Key_Return);
        QCOMPARE(drill.text("DrillNote"),
                 QStringLiteral("Nothing is due: close calls until a mistake comes due."));
        // What was done is in the file.
        QCOMPARE(LifetimeStats().drill("jacks"), record);
    }

    // Before Check the window says where the hand comes from and nothing more: no rule of
    // the card, no shape of a hold of the hand (the due confusion's among them) and no card
    // of the hand, in the note, the verdict, the holds or the title, whatever the source.
    void headingBeforeCheckNamesNoRuleNorHold_data()
    {
        QTest::addColumn<DrillSource>("source");
        QTest::addColumn<QString>("heading");
        QTest::newRow("a mistake due") << DrillSource::Mistakes << "A mistake due again.";
        QTest::newRow("close calls")
            << DrillSource::CloseCalls << "Two best holds less than 0.05 bets apart.";
        QTest::newRow("one rule") << DrillSource::OneRule << "Hands that the rule chosen decides.";
        QTest::newRow("random") << DrillSource::Random << "";
        QTest::newRow("typed") << DrillSource::Typed
                               << "Type five cards, such as Ah Kh Qh Jh 9s, and press Enter.";
    }
    void headingBeforeCheckNamesNoRuleNorHold()
    {
        QFETCH(DrillSource, source);
        QFETCH(QString, heading);
        DrillSetting::saveSource(source);
        DrillSetting::saveRule(QStringLiteral("Four to a Flush"));
        DrillFixture drill;
        DrillSchedule(drill.lifetime.drill("jacks"))
            .mistake("Four to a Flush, one high card", "Pair of Fives");
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        const DrillDeals& deals = drill.deals();
        if (source == DrillSource::Typed) {
            auto* field = drill.part<QLineEdit>(QStringLiteral("DrillTyped"));
            QTRY_COMPARE_WITH_TIMEOUT(drill.text("DrillNote"), heading, kBuilt);
            QTest::keyClicks(field, "5h 5d 9h Jh 3h");
            QTest::keyClick(field, Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        const Hand hand = *drill.window->hand();
        if (source != DrillSource::Random && source != DrillSource::Typed)
            QCOMPARE(drill.text("DrillNote"), heading);

        const StrategyGame words = StrategyGame::of(deals.game());
        QStringList named = deals.ruleTexts();
        for (int held = 0; held < 32; ++held)
            if (const auto shape = RuleLanguage::of(words).shapeOf(hand, held))
                named << shape->text(words);
        for (int slot = 0; slot < 5; ++slot)
            named << cardName(hand[std::size_t(slot)]) << CoachText::heldCards(hand, 1 << slot);
        auto* holds = drill.part<QTreeWidget>(QStringLiteral("DrillHolds"));
        const QString shown = drill.text("DrillNote") + u'|' + drill.verdict() + u'|' +
                              holds->topLevelItem(0)->text(0) + holds->topLevelItem(0)->text(2) +
                              u'|' + drill.window->windowTitle();
        for (const QString& name : named)
            QVERIFY2(!shown.contains(name), qPrintable(name + QStringLiteral(" in ") + shown));
        // Checked, the verdict names the card's rules.
        drill.key(Qt::Key_Return);
        QVERIFY2(drill.verdict().contains("(rule "), qPrintable(drill.verdict()));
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

    // A confusion holds at every tier: recorded under the beginner tier, the expert drill
    // deals it, and both tiers count it to learn.
    void confusionsHoldAcrossTiers()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        DrillSetting::saveSource(DrillSource::Mistakes);
        CoachModeSetting::saveTier(StrategyTier::Expert);
        DrillFixture drill;
        drill.cache.waitFor(jacks, StrategyTier::Beginner);
        drill.cache.tableMistake(drill.lifetime, jacks, StrategyTier::Beginner, flushAndPair(),
                                 0b00011);
        const DrillRecord& record = drill.lifetime.drill("jacks");
        QTRY_COMPARE_WITH_TIMEOUT(record.confusions.size(), std::size_t(1), kBuilt);
        QCOMPARE(DrillSchedule::toLearn(record), 1);
        drill.cache.waitFor(jacks, StrategyTier::Expert);
        drill.open();
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        QCOMPARE(drill.text("DrillNote"), QStringLiteral("A mistake due again."));
        DrillFigures figures(QStringLiteral("jacks"), drill.lifetime);
        QVERIFY2(figures.text().endsWith("; 1 mistake to learn."), qPrintable(figures.text()));
        CoachModeSetting::saveTier(StrategyTier::Beginner);
        figures.refresh();
        QVERIFY2(figures.text().endsWith("; 1 mistake to learn."), qPrintable(figures.text()));
    }

    // The scripted learner of the schedule (wrong twice, then always right) played through
    // the window, once at one tier and once with the tier changed at hand 10, whose card
    // has other rules and fewer: the confusion is dealt at the same turns from the same
    // boxes, the same hands, and learned the same.
    void scriptedLearnerAcrossATierChange()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const auto run = [&jacks](int tierChangesAt) {
            AnalysisCache coach;
            coach.setCardMaker([](const GameDescription& game, const PayScale& pays, int lines) {
                if (lines != StrategyTiers::lines(StrategyTier::Beginner))
                    return smallStrategyCard(game, pays, lines);
                return cardOf("Straight or better\nThree of a Kind\nTwo Pair\n"
                              "High Pair (Jacks or Better)\nFour to a Royal Flush\n"
                              "Four to a Flush\nLow Pair\n",
                              game, pays);
            });
            CoachModeSetting::saveTier(StrategyTier::Expert);
            DrillSetting::saveSource(DrillSource::Mistakes);
            QFile::remove(QStringLiteral("vpstats.json")); // each run a learner of its own
            DrillFixture drill(Game::JacksOrBetter, &coach);
            drill.limit = &noTolerance;
            DrillSchedule(drill.lifetime.drill("jacks"))
                .mistake("Four to a Flush, one high card", "Pair of Fives");
            StrategyTier tier = StrategyTier::Expert;
            std::vector<std::tuple<std::int64_t, int, Hand>> dealtFor;
            QStringList rules;
            int wrong = 2;
            for (int hand = 0; hand < 40; ++hand) {
                if (hand == 0 || hand == tierChangesAt) {
                    tier = hand == 0 ? tier : StrategyTier::Beginner;
                    CoachModeSetting::saveTier(tier);
                    drill.cache.waitFor(jacks, tier);
                    drill.open();
                    if (!QTest::qWaitForWindowActive(drill.window))
                        qFatal("the drill is not shown");
                }
                const DrillDeals& deals = *drill.cache.waitFor(jacks, tier);
                rules = deals.ruleTexts();
                const Hand cards = *drill.window->hand();
                const DrillRecord& record = drill.lifetime.drill("jacks");
                const bool due = drill.text("DrillNote") == QStringLiteral("A mistake due again.");
                if (due)
                    dealtFor.emplace_back(record.hands, record.confusions.front().box, cards);
                hold(drill, due && wrong-- > 0 ? holdOfShape(cards, "Pair of Fives")
                                               : DrillAnswer::judge(deals, cards, 0, 0).bestSlots);
                drill.key(Qt::Key_Return); // Check
                if (hand + 1 != tierChangesAt)
                    drill.key(Qt::Key_Return); // Next, unless the drill opens again at the tier
            }
            return std::tuple(dealtFor, drill.lifetime.drill("jacks").confusions, rules);
        };
        const auto [dealtFor, confusions, rules] = run(-1);
        std::vector<std::int64_t> turns;
        std::vector<int> boxes;
        for (const auto& [turn, box, hand] : dealtFor) {
            turns.push_back(turn);
            boxes.push_back(box);
        }
        QCOMPARE(turns, (std::vector<std::int64_t>{0, 1, 2, 4, 8, 16, 32}));
        QCOMPARE(boxes, (std::vector<int>{1, 1, 1, 2, 3, 4, 5}));
        QCOMPARE(confusions.size(), std::size_t(1));
        QVERIFY(confusions.front().learned);
        const auto [acrossDealtFor, acrossConfusions, acrossRules] = run(10);
        QVERIFY(acrossRules != rules);
        QCOMPARE(acrossDealtFor, dealtFor);
        QCOMPARE(acrossConfusions, confusions);
    }

    // A mistake at the table enters the schedule in box 1 by the shapes of its holds, once
    // the game's rule language and the values of the holds are there if it came before
    // them: it waits in the record as what happened until then; placed, the record is saved.
    void tableMistakeEntersTheSchedule()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const Hand hand = flushAndPair();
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
        QCOMPARE(confusion.best, QStringLiteral("Four to a Flush, one high card"));
        QCOMPARE(confusion.played, QStringLiteral("Pair of Fives"));
        QCOMPARE(confusion.box, 1);
        QCOMPARE(confusion.due, record.hands);
    }

    // A deuces mistake whose best holds are two pairs of equal value, the card having no
    // rule for the best of them: it reaches the schedule under the more specific shape of
    // the two, against the shape of a hold of nothing.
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
        QTRY_COMPARE_WITH_TIMEOUT(record.confusions.size(), std::size_t(1), kBuilt);
        QCOMPARE(record.confusions.front().best, QStringLiteral("Pair of Aces with no Deuce"));
        QCOMPARE(record.confusions.front().played, QStringLiteral("Discard everything"));
    }

    // A lone Queen kept against a suited Q-T, on a card with no rule for a lone high card:
    // the mistake is kept as the Queen's own shape and comes back as hands where a hold of
    // each shape is on offer, the Queen's worth less; kept again (with no tolerance, a
    // mistake each time), it is the same confusion.
    void noRuleMistakeComesBackAsItself()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        AnalysisCache coach;
        coach.setCardMaker([](const GameDescription& game, const PayScale& pays, int) {
            return cardOf("Full House or better\nFour to a Royal Flush\nThree of a Kind\n"
                          "Straight or better\nTwo Pair\nHigh Pair (Jacks or Better)\n"
                          "Four to a Flush\nLow Pair\nThree to a Royal Flush\n"
                          "Two Suited High Cards\nDiscard everything\n",
                          game, pays);
        });
        const std::vector<CoachSchedule> schedules = CoachSchedule::library(jacks);
        const auto nineSix = std::find_if(schedules.begin(), schedules.end(),
                                          [](const CoachSchedule& s) { return s.name == "9/6"; });
        QVERIFY(nineSix != schedules.end());
        DrillSetting::saveSource(DrillSource::Mistakes);
        DrillFixture drill(Game::JacksOrBetter, &coach, *nineSix);
        const DrillDeals& deals = *drill.cache.waitFor(jacks, *nineSix, kTier);
        // Q♦ 10♦ 4♦ 3♠ 2♥ with the Queen kept, at 9/6 (at the game's own paytable, whose
        // royal pays less, the Queen alone is worth more).
        const Hand dealt = {Card::codeOf(Card::kQueen, 3), Card::codeOf(Card::kTen, 3),
                            Card::codeOf(3, 3), Card::codeOf(2, 0), Card::codeOf(1, 1)};
        QCOMPARE(deals.ruleOfHold(dealt, 0b00001), -1);
        QCOMPARE(deals.rank(dealt).front().heldSlots, 0b00011);
        drill.cache.tableMistake(drill.lifetime, jacks, *nineSix, kTier, dealt, 0b00001);
        const DrillRecord& record = drill.lifetime.drill("jacks");
        QTRY_COMPARE_WITH_TIMEOUT(record.confusions.size(), std::size_t(1), kBuilt);
        const Confusion confusion = record.confusions.front();
        QCOMPARE(confusion.best, shapeText(dealt, 0b00011));
        // The Ten thrown away makes a straight with the Queen.
        QCOMPARE(confusion.played, QStringLiteral("Queen alone, with a Straight penalty"));

        drill.limit = &noTolerance;
        drill.open(Game::JacksOrBetter, *nineSix);
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        for (int turn = 0; turn < 3; ++turn) {
            QCOMPARE(drill.text("DrillNote"), QStringLiteral("A mistake due again."));
            const Hand hand = *drill.window->hand();
            const int best = holdOfShape(hand, confusion.best);
            const int queen = holdOfShape(hand, confusion.played);
            QVERIFY2(best > 0 && queen > 0, qPrintable(CoachText::hand(hand)));
            const DrillAnswer answer = DrillAnswer::judge(deals, hand, queen, 0);
            QVERIFY(!answer.right);
            QVERIFY(answer.bestHolds & (1u << best));
            hold(drill, queen);
            drill.key(Qt::Key_Return);
            QVERIFY(drill.verdict().startsWith("Wrong: cost "));
            QVERIFY2(drill.verdict().contains(QStringLiteral(
                         "\u201cQueen alone, with a Straight penalty\u201d kept where")),
                     qPrintable(drill.verdict()));
            QCOMPARE(record.confusions.size(), std::size_t(1));
            QCOMPARE(record.confusions.front().key(), confusion.key());
            drill.key(Qt::Key_Return);
        }
    }

    // A round's 20th hand checked, its summary stays in the score until Next, beside the
    // round's dot on the chart; Next starts the next round.
    void roundSummaryStaysUntilNext()
    {
        DrillSetting::saveSource(DrillSource::Random);
        DrillFixture drill;
        QVERIFY(QTest::qWaitForWindowActive(drill.window));
        const DrillDeals& deals = drill.deals();
        QTRY_VERIFY_WITH_TIMEOUT(drill.window->hand().has_value(), kBuilt);
        int right = 0;
        double cost = 0;
        for (int hand = 0; hand < DrillRecord::kRoundHands; ++hand) {
            if (hand > 0)
                drill.key(Qt::Key_Return); // Next
            const DrillAnswer answer =
                DrillAnswer::judge(deals, *drill.window->hand(), 0b11111, tolerance());
            right += answer.right;
            cost += answer.right ? 0 : answer.costBets();
            hold(drill, 0b11111);
            drill.key(Qt::Key_Return); // Check
        }
        const QString summary =
            QStringLiteral("Round over: %1 of 20 right (%2), cost per hand %3 bets.")
                .arg(right)
                .arg(CoachText::percent(right / 20.0), CoachText::bets(cost / 20));
        const auto score = [&] {
            return accessibleText(drill.part("DrillScore"), QAccessible::Description);
        };
        QVERIFY2(score().startsWith(summary), qPrintable(score()));
        QVERIFY(score().endsWith(
            " Mistakes to learn: " +
            QString::number(DrillSchedule::toLearn(drill.lifetime.drill("jacks"))) + "."));
        const auto* chart = drill.part<DrillChart>(QStringLiteral("DrillChart"));
        QCOMPARE(chart->accuracy().size(), 1);
        drill.key(Qt::Key_2); // a checked hand's holds do not change, nor the summary
        QTest::qWait(50);
        QVERIFY(score().startsWith(summary));
        drill.key(Qt::Key_Return); // Next
        QVERIFY2(score().startsWith("Round: no hands yet of 20."), qPrintable(score()));
        QCOMPARE(chart->accuracy().size(), 1);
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
