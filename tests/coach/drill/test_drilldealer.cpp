// The drill's hands fit their sources, over many seeded deals of two games: a confusion's
// deal has the confusion's best shape as the most specific of its best holds' and a hold of
// the shape kept worth less; a close call's two best holds lie within the margin; one
// rule's deal is decided by the rule. Suits and slots are dealt at random, the same for the
// same seed, whatever the strategy card; typed hands are read as vpcalc reads them, and
// refused with a reason.
#include "analysis/rulelanguage.h"
#include "analysis/testtables.h"
#include "coach/drill/drillanswer.h"
#include "coach/drill/drilldealer.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsource.h"
#include "coach/judgedhand.h"
#include "support/seededrandom.h"
#include "table/gamedescription.h"

#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace {

// Hands dealt for one data row or test. oneRuleDecides takes a tenth, 30 for one rule, and
// randomSuitsAndSlots measures its count of unsorted hands against half, 150.
constexpr int kDeals = 300;

// A short card of each game; another tier's of Jacks or Better, with other rules and fewer.
enum class Card_
{
    // The default. Its order of lines matters to verdicts(), which expects Four to a Flush as rule
    // 6 and Low Pair as rule 7 of Jacks or Better.
    Short,
    Shorter,
};

// The order of the lines is the order of the rules. Shorter has a text of its own for Jacks or
// Better alone; asked for with another game, it falls through to that game's usual text.
QString shortStrategy(Game game, Card_ which = Card_::Short)
{
    if (game == Game::JacksOrBetter && which == Card_::Shorter)
        return QStringLiteral("Straight or better\nThree of a Kind\nTwo Pair\n"
                              "High Pair (Jacks or Better)\nFour to a Royal Flush\n"
                              "Four to a Flush\nLow Pair\n");
    if (game == Game::JacksOrBetter)
        return QStringLiteral("Straight or better\nFour to a Royal Flush\nThree of a Kind\n"
                              "Two Pair\nHigh Pair (Jacks or Better)\nFour to a Flush\n"
                              "Low Pair\nTwo Suited High Cards\nOne High Card\n");
    return QStringLiteral("Four Deuces\nStraight or better with three Deuces\nThree Deuces\n"
                          "Four of a Kind with two Deuces\nTwo Deuces\n"
                          "Straight or better with one Deuce\nThree of a Kind with one "
                          "Deuce\nDeuce alone\nStraight or better with no Deuce\n"
                          "Pair with no Deuce\nFour to a Flush with no Deuce\n");
}

// Builds the deals of a game and card on first use and hands the same object to the later tests.
// The map is static and its entries are never removed, so the reference stays good until the
// program ends, and a dealer may keep it.
const DrillDeals& dealsOf(Game game, Card_ which = Card_::Short)
{
    static std::map<std::pair<Game, Card_>, std::unique_ptr<DrillDeals>> built;
    // operator[] puts in a null pointer for a new key, and the reference lets the assignment below
    // fill that very slot.
    std::unique_ptr<DrillDeals>& deals = built[{game, which}];
    if (!deals) {
        const GameDescription& description = gameDescription(game);
        QString error;
        std::shared_ptr<const StrategyCard> card = StrategyCard::read(
            shortStrategy(game, which), description, PayScale::ofGame(description), 2, error);
        // A QVERIFY cannot stand here: it returns without a value when it fails, and this function
        // must return a reference. A card that cannot be read therefore ends the whole run with
        // its reason.
        if (!card)
            qFatal("%s", qPrintable(error));
        // The table is held by TestTables and comes as a plain reference. The shared pointer made
        // from it has a deleter that does nothing, since deleting the table here would free what
        // this code does not own.
        const DrawTable& table = TestTables::tableFor(description.deckSize, description.evaluate);
        deals = std::make_unique<DrillDeals>(
            description, std::move(card),
            std::shared_ptr<const DrawTable>(&table, [](const DrawTable*) {}), 2);
    }
    return *deals;
}

// A check that fails returns from this helper, not from the test that called it: the test is
// marked failed but its loop goes on.
void verifyHand(const Hand& hand, int deckSize)
{
    // The set drops duplicates and sorts, so five elements mean five different cards, and its
    // first and last are the lowest and highest codes. With a deck of 52 the code 52 is refused;
    // with 53 it passes.
    const std::set<CardCode> distinct(hand.begin(), hand.end());
    QCOMPARE(distinct.size(), std::size_t(5));
    QVERIFY(*distinct.begin() >= 0 && *distinct.rbegin() < deckSize);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the one of
// the same name, which then runs once for a row, with QFETCH reading the columns by name.
class TestDrillDealer : public QObject
{
    Q_OBJECT

private slots:
    void confusionDealsFit_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("played");
        QTest::newRow("flush over low pair")
            << Game::JacksOrBetter << "Four to a Flush, one high card"
            << "Pair of Fives";
        QTest::newRow("high pair over flush") << Game::JacksOrBetter << "Pair of Kings"
                                              << "Four to a Flush, one high card";
        // The shape played is not among the lines of the short card, so the dealer must find hands
        // by shape and not by the rules of the card.
        QTest::newRow("a shape no card has a rule for") << Game::JacksOrBetter << "Pair of Fives"
                                                        << "Five alone, without a Straight penalty";
        // An empty shape stands for a hold that keeps nothing, which the test plays as hold 0.
        QTest::newRow("low pair, no shape kept") << Game::JacksOrBetter << "Pair of Fives"
                                                 << "";
        QTest::newRow("deuces: a pair over a flush draw")
            << Game::DeucesWild << "Pair of Aces with no Deuce"
            << "Four to a Flush with no Deuce";
        QTest::newRow("deuces: a flush draw, no shape kept")
            << Game::DeucesWild << "Four to a Flush with no Deuce"
            << "";
    }
    // Goes the full circle: a confusion is dealt, the mistake it describes is made on the hand,
    // and Confusion::ofMistake must name the same confusion again. Otherwise a mistake repeated in
    // the drill would be filed under other words.
    void confusionDealsFit()
    {
        QFETCH(Game, game);
        QFETCH(QString, best);
        QFETCH(QString, played);
        const DrillDeals& deals = dealsOf(game);
        const StrategyGame words = StrategyGame::of(deals.game());
        const RuleLanguage& language = RuleLanguage::of(words);
        SeededRandom random(7);
        DrillDealer dealer(deals, random);
        Confusion confusion;
        confusion.best = best;
        confusion.played = played;
        for (int i = 0; i < kDeals; ++i) {
            const std::optional<Hand> hand = dealer.forConfusion(confusion);
            QVERIFY(hand);
            verifyHand(*hand, deals.game().deckSize);
            // The 32 holds are the subsets of five slots, ranked with the best return first.
            const std::array<HoldChoice, 32> ranking = deals.rank(*hand);
            const double top = ranking.front().expectedReturn();
            // The mistake of keeping a hold of the shape kept would be this confusion.
            bool offered = played.isEmpty();
            for (const HoldChoice& choice : ranking) {
                const std::optional<StrategyRule> shape = language.shapeOf(*hand, choice.heldSlots);
                // Passes over holds without a shape, holds of another shape, and holds within kTie
                // of the top: those are as good as the best, so keeping one is no mistake.
                if (!shape || shape->text(words) != played ||
                    choice.expectedReturn() >= top - JudgedHand::kTie)
                    continue;
                // One worse hold of the shape is enough for the hand to offer the confusion; the
                // others that match are checked as well.
                offered = true;
                const std::optional<Confusion::Key> made = Confusion::ofMistake(
                    deals.game(), "own", HoldAnalysis::bestHolds(ranking), *hand, choice.heldSlots);
                QVERIFY(made);
                QCOMPARE(made->best, best);
                QCOMPARE(made->played, played);
            }
            QVERIFY(offered);
            // Hold 0 throws all five cards away. The best shape must still be named when nothing
            // was kept.
            if (played.isEmpty())
                QCOMPARE(Confusion::ofMistake(deals.game(), "own", HoldAnalysis::bestHolds(ranking),
                                              *hand, 0)
                             ->best,
                         best);
        }
        // A shape of no deal's best holds, and words of no shape: no hand.
        confusion.best = QStringLiteral("Discard everything");
        // The shape played is a real one here, so the refusal must come from the best shape.
        confusion.played = best;
        QVERIFY(!dealer.forConfusion(confusion));
        confusion.best = QStringLiteral("Four to a Moon");
        QVERIFY(!dealer.forConfusion(confusion));
    }

    void closeCallsKeepTheMargin_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<double>("margin");
        for (const Game game : {Game::JacksOrBetter, Game::DeucesWild})
            for (const double margin : DrillSources::kMargins)
                QTest::addRow("%s %g", qPrintable(gameDescription(game).commandName), margin)
                    << game << margin;
    }
    // Ranks the dealt hand afresh and measures the distance between its first two holds, without
    // relying on how the dealer chose it.
    void closeCallsKeepTheMargin()
    {
        QFETCH(Game, game);
        QFETCH(double, margin);
        const DrillDeals& deals = dealsOf(game);
        SeededRandom random(11);
        DrillDealer dealer(deals, random);
        for (int i = 0; i < kDeals; ++i) {
            const std::optional<Hand> hand = dealer.closeCall(margin);
            QVERIFY(hand);
            const std::array<HoldChoice, 32> ranking = deals.rank(*hand);
            const double gap = ranking[0].expectedReturn() - ranking[1].expectedReturn();
            // The gap must be above zero, so two holds of equal return are not a close call. The
            // 1e-12 takes up rounding in the subtraction: at a margin of 0.05 a gap of 0.03
            // passes, and 0 or 0.06 fails.
            QVERIFY2(gap > 0 && gap < margin + 1e-12, qPrintable(QString::number(gap)));
        }
    }

    void oneRuleDecides_data()
    {
        QTest::addColumn<Game>("game");
        QTest::newRow("jacks") << Game::JacksOrBetter;
        QTest::newRow("deuces") << Game::DeucesWild;
    }
    // Asks the dealer for hands of one rule after another and lets the card itself decide them,
    // which must give back the same rule number, counted from 0.
    void oneRuleDecides()
    {
        QFETCH(Game, game);
        const DrillDeals& deals = dealsOf(game);
        SeededRandom random(13);
        DrillDealer dealer(deals, random);
        // A rule that an earlier one always overrides (three deuces make four of a kind)
        // decides nothing and deals nothing.
        int deciding = 0;
        for (int rule = 0; rule < deals.ruleTexts().size(); ++rule) {
            for (int i = 0; i < kDeals / 10; ++i) {
                const std::optional<Hand> hand = dealer.decidedBy(rule);
                if (!hand)
                    break;
                // Counts a rule once, on its first hand, however many of its 30 hands follow.
                deciding += i == 0;
                QCOMPARE(deals.card().decide(*hand).rule, rule);
            }
        }
        // At most two rules may deal nothing: nine of eleven must decide a hand. Without this the
        // loop would pass even if the dealer returned no hand at all.
        QVERIFY(deciding >= deals.ruleTexts().size() - 2);
        // One past the last rule: an index out of range gives no hand.
        QVERIFY(!dealer.decidedBy(int(deals.ruleTexts().size())));
    }

    // Every form of a deal comes: suits renamed and slots in any order; the same seed, the
    // same hands.
    void randomSuitsAndSlots()
    {
        const DrillDeals& deals = dealsOf(Game::JacksOrBetter);
        SeededRandom random(17);
        // Two generators with one seed, a separate one for each dealer. If the dealers shared one,
        // they would take turns drawing from it and their hands would differ.
        SeededRandom again(17);
        DrillDealer dealer(deals, random);
        DrillDealer second(deals, again);
        std::set<int> firstSuits;
        int unsorted = 0;
        for (int i = 0; i < kDeals; ++i) {
            const Hand hand = dealer.random();
            verifyHand(hand, 52);
            // The second dealer deals once in every pass, which keeps the two streams in step.
            QCOMPARE(second.random(), hand);
            firstSuits.insert(Card::suitOf(hand[0]));
            // Slots left in the order of the codes would give a count of 0. Five cards in random
            // order come sorted once in 120 deals, so about 297 of 300 are expected here and the
            // bound of 150 leaves wide room.
            unsorted += !std::is_sorted(hand.begin(), hand.end());
        }
        QCOMPARE(firstSuits.size(), std::size_t(4));
        QVERIFY(unsorted > kDeals / 2);
    }

    // The scripted learner (wrong twice, then always right) through the dealer: the same
    // seed deals the same hands at the same turns, each a deal of the confusion. Replayed
    // across a tier change (from hand 10 the deals of another card, with other rules and
    // fewer, as a drill opened at the other tier deals), the schedule, the hands and the
    // figures are the same.
    void scriptedLearnerIsDeterministic()
    {
        // Plays 40 hands and returns the confusion's hands with their turns, its box at each of
        // them, and the final record. A change at -1 never comes, as the hands count from 0.
        const auto run = [](std::uint64_t seed, int tierChangesAt) {
            SeededRandom random(seed);
            auto dealer = std::make_unique<DrillDealer>(dealsOf(Game::JacksOrBetter), random);
            DrillRecord record;
            DrillSchedule schedule(record);
            schedule.mistake("Four to a Flush, one high card", "Pair of Fives");
            std::vector<std::pair<std::int64_t, Hand>> dealt;
            std::vector<int> boxes;
            int wrong = 2;
            for (int hand = 0; hand < 40; ++hand) {
                // The new dealer takes over the same generator where the old one left it. The
                // hands after the change can agree with the first run only if both cards use up
                // the random numbers alike.
                if (hand == tierChangesAt)
                    dealer = std::make_unique<DrillDealer>(
                        dealsOf(Game::JacksOrBetter, Card_::Shorter), random);
                // A copy, so its front can still be used below after the schedule has changed the
                // record.
                const std::vector<Confusion> due = schedule.due();
                // With nothing due, a close call fills the turn and moves the count of hands on.
                const std::optional<Hand> cards =
                    due.empty() ? dealer->closeCall(0.05) : dealer->forConfusion(due.front());
                if (!cards)
                    qFatal("no hand");
                // The counter goes down only when a confusion is due, because the left side is
                // tested first. It reads 2, then 1, both wrong, then 0 and below, right; the hands
                // between are answered right.
                const bool right = due.empty() || wrong-- <= 0;
                if (!due.empty()) {
                    // Taken before the answer is counted, so the first hand has turn 0.
                    dealt.emplace_back(record.hands, *cards);
                    boxes.push_back(due.front().box);
                }
                schedule.answered(due.empty() ? std::nullopt : std::optional(due.front()), right,
                                  right ? 0.0 : 0.1);
                // After a wrong answer the mistake is also reported, as in play. It must go to the
                // confusion already there, which the size of 1 below confirms.
                if (!right)
                    schedule.mistake(due.front().best, due.front().played);
            }
            return std::tuple(dealt, boxes, record);
        };
        const auto [dealt, boxes, record] = run(23, -1);
        const auto [again, boxesAgain, recordAgain] = run(23, -1);
        QCOMPARE(again, dealt);
        QCOMPARE(recordAgain, record);
        std::vector<std::int64_t> turns;
        for (const auto& [turn, hand] : dealt)
            turns.push_back(turn);
        // Wrong at 0 and 1 brings the confusion back on the next hand. Right at 2, it returns
        // after 2, 4, 8 and 16 hands: at 4, 8, 16 and 32.
        QCOMPARE(turns, (std::vector<std::int64_t>{0, 1, 2, 4, 8, 16, 32}));
        // The box at the time of the deal: 1 until the first right answer at turn 2, then one
        // higher each time. The right answer in box 5 at turn 32 makes it learned.
        QCOMPARE(boxes, (std::vector<int>{1, 1, 1, 2, 3, 4, 5}));
        QVERIFY(record.confusions.front().learned);
        QCOMPARE(record.confusions.size(), std::size_t(1));
        // Another seed must change the hands, or the equal runs above would say nothing about the
        // seed.
        QVERIFY(std::get<0>(run(24, -1)) != dealt);

        // Makes sure that the two cards do differ; with equal rules the replay below would prove
        // nothing.
        QVERIFY(dealsOf(Game::JacksOrBetter, Card_::Shorter).ruleTexts() !=
                dealsOf(Game::JacksOrBetter).ruleTexts());
        // From hand 10 on, the turns 16 and 32 are dealt by the other card, and they too must give
        // the hands of the first run.
        const auto [acrossDealt, acrossBoxes, acrossRecord] = run(23, 10);
        QCOMPARE(acrossDealt, dealt);
        QCOMPARE(acrossBoxes, boxes);
        QCOMPARE(acrossRecord, record);
    }

    void typedHands_data()
    {
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: read
        QTest::newRow("a royal") << 52 << "Ah Kh Qh Jh 10h"
                                 << "";
        QTest::newRow("suit symbols, spaces") << 52 << "  A♥ K♥  Q♥ J♥ 9♠ "
                                              << "";
        QTest::newRow("the joker") << 53 << "Jk 2c 3d 4s 5h"
                                   << "";
        QTest::newRow("four cards") << 52 << "Ah Kh Qh Jh"
                                    << "Type five cards, such as Ah Kh Qh Jh 9s: 4 given.";
        QTest::newRow("six cards") << 52 << "Ah Kh Qh Jh 9s 8s"
                                   << "Type five cards, such as Ah Kh Qh Jh 9s: 6 given.";
        QTest::newRow("nothing") << 52 << ""
                                 << "Type five cards, such as Ah Kh Qh Jh 9s: 0 given.";
        QTest::newRow("not a card") << 52 << "Ah Kh Qx Jh 9s"
                                    << "\"Qx\" is not a card: write a rank and a suit, such as Qh "
                                       "or 10s.";
        // A bare number must not be taken for a card code, though 12 would be within the deck. The
        // hint names the joker here because this deck has 53 cards.
        QTest::newRow("a code") << 53 << "Ah Kh 12 Jh 9s"
                                << "\"12\" is not a card: write a rank and a suit, such as Qh "
                                   "or 10s, or Jk for the joker.";
        QTest::newRow("twice") << 52 << "Ah Kh Ah Jh 9s"
                               << "Ah is there twice: the deck has one of each card.";
        QTest::newRow("a joker without one") << 52 << "Jk Kh Qh Jh 9s"
                                             << "There is no joker in this game.";
    }
    void typedHands()
    {
        QFETCH(int, deckSize);
        QFETCH(QString, text);
        QFETCH(QString, error);
        // Text put in beforehand shows that a successful read empties the message: for those rows
        // the expected error is empty, so one left untouched would fail.
        QString told = QStringLiteral("unchanged");
        const std::optional<Hand> hand = DrillDealer::parseTyped(text, deckSize, told);
        QCOMPARE(hand.has_value(), error.isEmpty());
        QCOMPARE(told, error);
        if (hand)
            verifyHand(*hand, deckSize);
    }

    // The answer in words: right names the best rule, wrong the cost, both holds and rules.
    void verdicts()
    {
        const DrillDeals& deals = dealsOf(Game::JacksOrBetter);
        // In slot order 5♥ 5♣ 8♥ J♥ 2♥. Ranks and suits count from 0, so rank 4 is the Five and
        // suit 1 hearts.
        const Hand hand = {Card::codeOf(4, 1), Card::codeOf(4, 2), Card::codeOf(7, 1),
                           Card::codeOf(Card::kJack, 1), Card::codeOf(Card::kTwo, 1)};
        // The lowest bit is the first slot: 0b11101 keeps slots 0, 2, 3 and 4, the four hearts,
        // and throws the 5♣ away.
        const DrillAnswer best = DrillAnswer::judge(deals, hand, 0b11101, 0.01);
        QVERIFY(best.right);
        QCOMPARE(best.verdict(deals.card()), QStringLiteral("Right: rule 6, Four to a Flush"));
        QCOMPARE(best.best.size(), std::size_t(DrillAnswer::kShownHolds));
        QCOMPARE(best.best.front().heldSlots, 0b11101);

        // Slots 0 and 1, the pair of Fives. It costs more than the tolerance of 0.01 bets and is
        // therefore wrong.
        const DrillAnswer pair = DrillAnswer::judge(deals, hand, 0b00011, 0.01);
        QVERIFY(!pair.right);
        QVERIFY(pair.costBets() > 0.01);
        // The cost is taken from the answer itself, so this checks the wording and the four
        // decimals and not a fixed return.
        QCOMPARE(pair.verdict(deals.card()),
                 QStringLiteral("Wrong: cost %1 bets. Best: 5♥ 8♥ J♥ 2♥ (rule 6, Four to a "
                                "Flush); you held 5♥ 5♣ (rule 7, Low Pair)")
                     .arg(QString::number(pair.costBets(), 'f', 4)));
        // Within a tolerance as wide as its cost, the same hold is right.
        QVERIFY(DrillAnswer::judge(deals, hand, 0b00011, pair.costBets()).right);
        // The 5♥ alone, under a tolerance of 10 bets: right, but the verdict still goes on to tell
        // what the hold costs.
        QVERIFY(DrillAnswer::judge(deals, hand, 0b00001, 10.0)
                    .verdict(deals.card())
                    .startsWith("Right: rule 6, Four to a Flush. Your hold costs "));
        // A rule number of -1 stands for a hand or hold that no rule covers, and must give words,
        // not an index out of range.
        QCOMPARE(deals.card().ruleText(-1), QStringLiteral("no rule"));
    }
};

// Runs the tests under a QCoreApplication, which needs no display. The include after it brings in
// the meta-object code for the Q_OBJECT class defined in this source.
QTEST_GUILESS_MAIN(TestDrillDealer)
#include "test_drilldealer.moc"
