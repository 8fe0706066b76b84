// The drill's hands fit their sources, over many seeded deals of two games: a confusion's
// deal has its best hold by the best rule and the other rule's pattern worth less; a close
// call's two best holds lie within the margin; one rule's deal is decided by the rule.
// Suits and slots are dealt at random, the same for the same seed; typed hands are read as
// vpcalc reads them, and refused with a reason.
#include "analysis/testtables.h"
#include "coach/drill/drillanswer.h"
#include "coach/drill/drilldealer.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsource.h"
#include "coach/judgedhand.h"
#include "support/holdofrule.h"
#include "support/seededrandom.h"
#include "table/gamedescription.h"

#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace {

constexpr int kDeals = 300;

QString shortStrategy(Game game)
{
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

const DrillDeals& dealsOf(Game game)
{
    static std::map<Game, std::unique_ptr<DrillDeals>> built;
    std::unique_ptr<DrillDeals>& deals = built[game];
    if (!deals) {
        const GameDescription& description = gameDescription(game);
        QString error;
        std::shared_ptr<const StrategyCard> card = StrategyCard::read(
            shortStrategy(game), description, PayScale::ofGame(description), 2, error);
        if (!card)
            qFatal("%s", qPrintable(error));
        const DrawTable& table = TestTables::tableFor(description.deckSize, description.evaluate);
        deals = std::make_unique<DrillDeals>(
            description, std::move(card),
            std::shared_ptr<const DrawTable>(&table, [](const DrawTable*) {}), 2);
    }
    return *deals;
}

double valueOf(const std::array<HoldChoice, 32>& ranking, int held)
{
    for (const HoldChoice& choice : ranking)
        if (choice.heldSlots == held)
            return choice.expectedReturn();
    return -1;
}

void verifyHand(const Hand& hand, int deckSize)
{
    const std::set<CardCode> distinct(hand.begin(), hand.end());
    QCOMPARE(distinct.size(), std::size_t(5));
    QVERIFY(*distinct.begin() >= 0 && *distinct.rbegin() < deckSize);
}

} // namespace

class TestDrillDealer : public QObject
{
    Q_OBJECT

private slots:
    void confusionDealsFit_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("played");
        QTest::newRow("flush over low pair") << Game::JacksOrBetter << "Four to a Flush"
                                             << "Low Pair";
        QTest::newRow("high pair over flush")
            << Game::JacksOrBetter << "High Pair (Jacks or Better)"
            << "Four to a Flush";
        QTest::newRow("low pair, no rule played") << Game::JacksOrBetter << "Low Pair"
                                                  << "";
        QTest::newRow("deuces: a pair over a flush draw")
            << Game::DeucesWild << "Pair with no Deuce"
            << "Four to a Flush with no Deuce";
        QTest::newRow("deuces: a flush draw, no rule played")
            << Game::DeucesWild << "Four to a Flush with no Deuce"
            << "";
    }
    void confusionDealsFit()
    {
        QFETCH(Game, game);
        QFETCH(QString, best);
        QFETCH(QString, played);
        const DrillDeals& deals = dealsOf(game);
        const int bestRule = int(deals.ruleTexts().indexOf(best));
        const int playedRule = played.isEmpty() ? -1 : int(deals.ruleTexts().indexOf(played));
        QVERIFY(bestRule >= 0);
        SeededRandom random(7);
        DrillDealer dealer(deals, random);
        Confusion confusion;
        confusion.tier = QStringLiteral("test");
        confusion.best = best;
        confusion.played = played;
        for (int i = 0; i < kDeals; ++i) {
            const std::optional<Hand> hand = dealer.forConfusion(confusion);
            QVERIFY(hand);
            verifyHand(*hand, deals.game().deckSize);
            const std::array<HoldChoice, 32> ranking = deals.rank(*hand);
            const double top = ranking.front().expectedReturn();
            // The best rule's hold is a best hold, and no earlier rule's is.
            QVERIFY(valueOf(ranking, holdOfRule(deals.matcher(), *hand, bestRule)) >=
                    top - JudgedHand::kTie);
            for (int rule = 0; rule < bestRule; ++rule) {
                const int held = holdOfRule(deals.matcher(), *hand, rule);
                QVERIFY(held < 0 || valueOf(ranking, held) < top - JudgedHand::kTie);
            }
            if (playedRule >= 0) {
                const int held = holdOfRule(deals.matcher(), *hand, playedRule);
                QVERIFY(held >= 0);
                QVERIFY(valueOf(ranking, held) < top - JudgedHand::kTie);
            }
        }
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
            QVERIFY2(gap > 0 && gap < margin + 1e-12, qPrintable(QString::number(gap)));
        }
    }

    void oneRuleDecides_data()
    {
        QTest::addColumn<Game>("game");
        QTest::newRow("jacks") << Game::JacksOrBetter;
        QTest::newRow("deuces") << Game::DeucesWild;
    }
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
                deciding += i == 0;
                QCOMPARE(deals.card().decide(*hand).rule, rule);
            }
        }
        QVERIFY(deciding >= deals.ruleTexts().size() - 2);
        QVERIFY(!dealer.decidedBy(int(deals.ruleTexts().size())));
    }

    // Every form of a deal comes: suits renamed and slots in any order; the same seed, the
    // same hands.
    void randomSuitsAndSlots()
    {
        const DrillDeals& deals = dealsOf(Game::JacksOrBetter);
        SeededRandom random(17);
        SeededRandom again(17);
        DrillDealer dealer(deals, random);
        DrillDealer second(deals, again);
        std::set<int> firstSuits;
        int unsorted = 0;
        for (int i = 0; i < kDeals; ++i) {
            const Hand hand = dealer.random();
            verifyHand(hand, 52);
            QCOMPARE(second.random(), hand);
            firstSuits.insert(Card::suitOf(hand[0]));
            unsorted += !std::is_sorted(hand.begin(), hand.end());
        }
        QCOMPARE(firstSuits.size(), std::size_t(4));
        QVERIFY(unsorted > kDeals / 2);
    }

    // The scripted learner (wrong twice, then always right) through the dealer: the same
    // seed deals the same hands at the same turns, each a deal of the confusion.
    void scriptedLearnerIsDeterministic()
    {
        const DrillDeals& deals = dealsOf(Game::JacksOrBetter);
        const auto run = [&deals](std::uint64_t seed) {
            SeededRandom random(seed);
            DrillDealer dealer(deals, random);
            DrillRecord record;
            DrillSchedule schedule(record);
            schedule.mistake("test", "Four to a Flush", "Low Pair");
            std::vector<std::pair<std::int64_t, Hand>> dealt;
            int wrong = 2;
            for (int hand = 0; hand < 40; ++hand) {
                const std::vector<Confusion> due = schedule.due("test", deals.ruleTexts());
                const std::optional<Hand> cards =
                    due.empty() ? dealer.closeCall(0.05) : dealer.forConfusion(due.front());
                if (!cards)
                    qFatal("no hand");
                const bool right = due.empty() || wrong-- <= 0;
                if (!due.empty())
                    dealt.emplace_back(record.hands, *cards);
                schedule.answered(due.empty() ? std::nullopt : std::optional(due.front()), right,
                                  right ? 0.0 : 0.1);
            }
            return std::pair(dealt, record);
        };
        const auto [dealt, record] = run(23);
        const auto [again, recordAgain] = run(23);
        QCOMPARE(again, dealt);
        QCOMPARE(recordAgain, record);
        std::vector<std::int64_t> turns;
        for (const auto& [turn, hand] : dealt)
            turns.push_back(turn);
        QCOMPARE(turns, (std::vector<std::int64_t>{0, 1, 2, 4, 8, 16, 32}));
        QVERIFY(record.confusions.front().learned);
        QVERIFY(run(24).first != dealt);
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
        const Hand hand = {Card::codeOf(4, 1), Card::codeOf(4, 2), Card::codeOf(7, 1),
                           Card::codeOf(Card::kJack, 1), Card::codeOf(Card::kTwo, 1)};
        const DrillAnswer best = DrillAnswer::judge(deals, hand, 0b11101, 0.01);
        QVERIFY(best.right);
        QCOMPARE(best.verdict(deals.card()), QStringLiteral("Right: rule 6, Four to a Flush"));
        QCOMPARE(best.best.size(), std::size_t(DrillAnswer::kShownHolds));
        QCOMPARE(best.best.front().heldSlots, 0b11101);

        const DrillAnswer pair = DrillAnswer::judge(deals, hand, 0b00011, 0.01);
        QVERIFY(!pair.right);
        QVERIFY(pair.costBets() > 0.01);
        QCOMPARE(pair.verdict(deals.card()),
                 QStringLiteral("Wrong: cost %1 bets. Best: 5♥ 8♥ J♥ 2♥ (rule 6, Four to a "
                                "Flush); you held 5♥ 5♣ (rule 7, Low Pair)")
                     .arg(QString::number(pair.costBets(), 'f', 4)));
        // Within a tolerance as wide as its cost, the same hold is right.
        QVERIFY(DrillAnswer::judge(deals, hand, 0b00011, pair.costBets()).right);
        QVERIFY(DrillAnswer::judge(deals, hand, 0b00001, 10.0)
                    .verdict(deals.card())
                    .startsWith("Right: rule 6, Four to a Flush. Your hold costs "));
        QCOMPARE(deals.card().ruleText(-1), QStringLiteral("no rule"));
    }
};

QTEST_GUILESS_MAIN(TestDrillDealer)
#include "test_drilldealer.moc"
