// The strategies of the bonus poker family: the tiers generated on each game's schedule,
// their returns recomputed deal by deal, and the hands where the family's fours pay apart
// (a low kicker, a pair of Aces) decided by the words made for them.

#include "testhands.h"
#include "testtables.h"

#include "analysis/holdanalysis.h"
#include "analysis/strategycard.h"
#include "analysis/strategytier.h"
#include "analysis/suitsymmetry.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <QTest>

#include <map>

Q_DECLARE_METATYPE(Game)

using TestHands::handOf;

namespace {

int slotsOf(const QString& held)
{
    int mask = 0;
    for (const QString& slot : held.split(u' '))
        mask |= 1 << slot.toInt();
    return mask;
}

// The game's three tiers on its own schedule, generated once for the run.
const std::vector<std::shared_ptr<const StrategyCard>>& tiersOf(Game game)
{
    static std::map<Game, std::vector<std::shared_ptr<const StrategyCard>>> made;
    std::vector<std::shared_ptr<const StrategyCard>>& cards = made[game];
    if (cards.empty()) {
        const GameDescription& description = gameDescription(game);
        for (const StrategyTiers::Facts& tier : StrategyTiers::kAll)
            cards.push_back(StrategyCard::generate(description, PayScale::ofGame(description),
                                                   tier.lines, Workers::available()));
    }
    return cards;
}

} // namespace

class TestBonusStrategy : public QObject
{
    Q_OBJECT

private slots:
    // Each game's three tiers are searched once for the run: minutes under the sanitizers.
    void initTestCase()
    {
#ifdef VP_SANITIZED
        QSKIP("the search of every tier takes minutes under the sanitizers");
#endif
    }

    void tiersRiseAndComeNearTheBestPlay_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<double>("intermediate"); // points below the best play, at most
        for (Game game : bonusFamily()) {
            // Triple Double Bonus spends four of its 25 rules on fours and threes with their
            // kickers.
            QTest::newRow(qPrintable(gameDescription(game).commandName))
                << game << (game == Game::TripleDoubleBonus ? 0.04 : 0.03);
        }
    }
    // Each tier keeps its bound and returns what its holds are worth, summed over every
    // deal; a larger tier returns more, the intermediate near the best play and the expert
    // within 0.01 points.
    void tiersRiseAndComeNearTheBestPlay()
    {
        QFETCH(Game, game);
        QFETCH(double, intermediate);
        const GameDescription& description = gameDescription(game);
        const std::vector<std::shared_ptr<const StrategyCard>>& cards = tiersOf(game);
        for (std::size_t tier = 0; tier < cards.size(); ++tier) {
            QVERIFY(cards[tier]);
            QVERIFY(int(cards[tier]->strategy().rules.size()) <= StrategyTiers::kAll[tier].lines);
        }

        const DrawTable& table = TestTables::tableFor(description.deckSize, description.evaluate);
        const PayScale pays = PayScale::ofGame(description);
        std::vector<long double> sums(cards.size(), 0);
        std::int64_t count = 0;
        SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int orbit) {
            Hand dealt{};
            std::copy(set.cards.begin(), set.cards.end(), dealt.begin());
            const std::array<HoldChoice, 32> ranking = HoldAnalysis::rankHolds(table, pays, dealt);
            for (std::size_t tier = 0; tier < cards.size(); ++tier) {
                const int held = cards[tier]->matcher().decideCanonical(dealt).held;
                for (const HoldChoice& hold : ranking) {
                    if (hold.heldSlots == held)
                        sums[tier] += static_cast<long double>(hold.expectedReturn()) * orbit;
                }
            }
            count += orbit;
        });
        QCOMPARE(count, std::int64_t(2'598'960));
        double previous = 0;
        for (std::size_t tier = 0; tier < cards.size(); ++tier) {
            const StrategyCard& card = *cards[tier];
            QVERIFY(std::abs(static_cast<double>(sums[tier] / count) - card.returnToPlayer()) <
                    1e-12);
            QVERIFY(card.returnToPlayer() >= previous);
            previous = card.returnToPlayer();
        }
        const double optimal = cards.front()->optimalReturn();
        QVERIFY2(cards[1]->returnToPlayer() > optimal - intermediate / 100,
                 qPrintable(QString::number((optimal - cards[1]->returnToPlayer()) * 100)));
        QVERIFY2(cards[2]->returnToPlayer() > optimal - 0.0001,
                 qPrintable(QString::number((optimal - cards[2]->returnToPlayer()) * 100)));
    }

    void boundariesAreDecidedAsTheWordsSay_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("rule"); // words of the expert card's rule; empty: any
        const Game bonus = Game::BonusPoker;
        const Game doubleBonus = Game::DoubleBonus;
        const Game doubleDouble = Game::DoubleDoubleBonus;
        const Game tripleDouble = Game::TripleDoubleBonus;
        QTest::newRow("double double: four Aces with a Two, held whole")
            << doubleDouble << "As Ac Ad Ah 2c"
            << "0 1 2 3 4"
            << "low kicker";
        QTest::newRow("double double: four Aces with a Five, drawing to a kicker")
            << doubleDouble << "As Ac Ad Ah 5c"
            << "0 1 2 3"
            << "Four of a Kind";
        QTest::newRow("double double: four Fours with a Two, held whole")
            << doubleDouble << "4s 4h 4c 4d 2c"
            << "0 1 2 3 4"
            << "low kicker";
        QTest::newRow("double double: three Aces, the Two thrown (12.49 against 11.83)")
            << doubleDouble << "As Ac Ad 2h 9c"
            << "0 1 2"
            << "";
        QTest::newRow("triple double: three Aces kept with the Two")
            << tripleDouble << "As Ac Ad 2h 9c"
            << "0 1 2 3"
            << "with a low kicker";
        QTest::newRow("triple double: a full house of Aces broken for the kicker")
            << tripleDouble << "As Ac Ad 2s 2h"
            << "0 1 2 3"
            << "with a low kicker";
        QTest::newRow("double double: a full house of Aces broken for the Aces")
            << doubleDouble << "As Ac Ad 2s 2h"
            << "0 1 2"
            << "";
        QTest::newRow("triple double: three Threes kept with the Ace")
            << tripleDouble << "3s 3h 3c Ad 9c"
            << "0 1 2 3"
            << "with a low kicker";
        QTest::newRow("double double: Aces up, the Aces alone") << doubleDouble << "As Ac Kd Kh 9c"
                                                                << "0 1"
                                                                << "";
        QTest::newRow("double bonus: Aces up, both pairs") << doubleBonus << "As Ac Kd Kh 9c"
                                                           << "0 1 2 3"
                                                           << "";
        QTest::newRow("bonus: Aces up, both pairs") << bonus << "As Ac Kd Kh 9c"
                                                    << "0 1 2 3"
                                                    << "";
    }
    // A hand at a boundary of the family's pays: the expert card holds what best play
    // holds (of equal holds, the one the tie rule of the words picks), by the rule made for
    // it.
    void boundariesAreDecidedAsTheWordsSay()
    {
        QFETCH(Game, game);
        QFETCH(QString, hand);
        QFETCH(QString, held);
        QFETCH(QString, rule);
        const GameDescription& description = gameDescription(game);
        const Hand dealt = handOf(hand);
        const std::array<HoldChoice, 32> ranking = HoldAnalysis::rankHolds(
            TestTables::tableFor(description.deckSize, description.evaluate),
            PayScale::ofGame(description), dealt);
        QVERIFY(HoldAnalysis::bestHolds(ranking) & (1u << slotsOf(held)));
        const StrategyCard& expert = *tiersOf(game).back();
        const StrategyMatcher::Decision decision = expert.decide(dealt);
        QCOMPARE(decision.held, slotsOf(held));
        const QString& words = expert.lines()[std::size_t(decision.rule)].words;
        QVERIFY2(words.contains(rule), qPrintable(words));
    }
};

QTEST_GUILESS_MAIN(TestBonusStrategy)
#include "test_bonusstrategy.moc"
