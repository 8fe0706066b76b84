// The ways a strategy card is shown: grouped by wild cards, each rule with an example, and
// the hand that a rule of made hands takes named.

#include "analysis/handpatterns.h"
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/strategytier.h"
#include "analysis/suitsymmetry.h"
#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <QTest>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(Game)

namespace {

constexpr int kWorkers = 4;

// The game's beginner card, generated once per test program.
const StrategyCard& beginnerCard(Game game)
{
    static std::map<Game, std::shared_ptr<const StrategyCard>> cards;
    std::shared_ptr<const StrategyCard>& card = cards[game];
    if (!card) {
        const GameDescription& description = gameDescription(game);
        card = StrategyCard::generate(description, PayScale::ofGame(description),
                                      StrategyTiers::lines(StrategyTier::Beginner), kWorkers);
    }
    return *card;
}

int wildsOf(const Hand& hand, const StrategyGame& game)
{
    int wilds = 0;
    for (CardCode card : hand)
        wilds += game.isWild(card) ? 1 : 0;
    return wilds;
}

Hand handOf(const char* text)
{
    Hand hand{};
    const QStringList cards = QString::fromLatin1(text).split(u' ');
    for (int slot = 0; slot < 5; ++slot)
        hand[std::size_t(slot)] = CardNotation::parse(cards[slot].toStdString()).value_or(-1);
    return hand;
}

} // namespace

class TestStrategyCardViews : public QObject
{
    Q_OBJECT

private slots:
    // Over every canonical deal of Deuces Wild: a hand with k Deuces is decided, with the
    // same hold, by the first rule of group k that fits it, as by the card's own order;
    // each group's example holds that many Deuces and is decided by its rule.
    void groupsByWildCardsPlayAsTheCard()
    {
        const StrategyCard& card = beginnerCard(Game::DeucesWild);
        const StrategyGame& game = card.game();
        std::map<int, const StrategyCard::WildGroup*> groups;
        for (const StrategyCard::WildGroup& group : card.byWild())
            groups[group.wilds] = &group;
        QCOMPARE(int(groups.size()), 5);
        QCOMPARE(card.byWild().front().wilds, 4);

        std::vector<HandPatterns::Fit> fits;
        SuitSymmetry::forEachCanonical(52, 5, [&](const CardSet& set, int) {
            Hand hand{};
            std::copy(set.cards.begin(), set.cards.end(), hand.begin());
            const StrategyMatcher::Decision decision = card.matcher().decideCanonical(hand);
            HandPatterns::fitsOf(game, hand, fits);
            const StrategyCard::WildGroup& group = *groups.at(wildsOf(hand, game));
            for (int rule : group.rules) {
                const std::uint64_t key = card.strategy().rules[std::size_t(rule)].key();
                const auto fit =
                    std::find_if(fits.begin(), fits.end(),
                                 [&](const HandPatterns::Fit& f) { return f.key == key; });
                if (fit == fits.end())
                    continue;
                if (rule != decision.rule || fit->held != decision.held)
                    QFAIL(qPrintable(QStringLiteral("rule %1 of the group, the card's %2")
                                         .arg(rule + 1)
                                         .arg(decision.rule + 1)));
                return;
            }
            QFAIL("no rule of the group fits");
        });
        for (const StrategyCard::WildGroup& group : card.byWild()) {
            for (std::size_t i = 0; i < group.rules.size(); ++i) {
                const StrategyCard::Example& example = group.examples[i];
                QCOMPARE(wildsOf(example.cards, game), group.wilds);
                const StrategyMatcher::Decision decision = card.decide(example.cards);
                QCOMPARE(decision.rule, group.rules[i]);
                QCOMPARE(decision.held, example.held);
            }
        }
    }

    // Each rule's example is decided by that rule with the hold it shows, held cards
    // first, and is of a suit class with as many deals as any that the rule decides.
    void examplesAreDecidedByTheirRules_data()
    {
        QTest::addColumn<Game>("game");
        QTest::newRow("deuces") << Game::DeucesWild;
        QTest::newRow("jacks") << Game::JacksOrBetter;
        QTest::newRow("joker") << Game::JokerWild;
        QTest::newRow("treasure") << Game::TreasureTrips;
    }
    void examplesAreDecidedByTheirRules()
    {
        QFETCH(Game, game);
        const StrategyCard& card = beginnerCard(game);
        std::vector<int> largest(card.lines().size(), 0);
        SuitSymmetry::forEachCanonical(
            card.game().deckSize(), 5, [&](const CardSet& set, int orbit) {
                Hand hand{};
                std::copy(set.cards.begin(), set.cards.end(), hand.begin());
                int& most = largest[std::size_t(card.matcher().decideCanonical(hand).rule)];
                most = std::max(most, orbit);
            });
        for (int rule = 0; rule < int(card.lines().size()); ++rule) {
            const std::optional<StrategyCard::Example>& example =
                card.lines()[std::size_t(rule)].example;
            QCOMPARE(bool(example), largest[std::size_t(rule)] > 0);
            if (!example)
                continue;
            const StrategyMatcher::Decision decision = card.decide(example->cards);
            QCOMPARE(decision.rule, rule);
            QCOMPARE(decision.held, example->held);
            QCOMPARE(example->held & (example->held + 1), 0); // the held cards come first
            int orbit = 0;
            const CardSet canonical = SuitSymmetry::canonical(example->cards.data(), 5);
            SuitSymmetry::forEachCanonical(card.game().deckSize(), 5,
                                           [&](const CardSet& set, int size) {
                                               if (set.cards == canonical.cards)
                                                   orbit = size;
                                           });
            QCOMPARE(orbit, largest[std::size_t(rule)]);
        }
    }

    // A rule that takes a made hand or any better one names the hand made; a straight
    // flush is named, four to a royal flush of the same rule is not; other rules are
    // their words alone.
    void madeHandsAreNamed_data()
    {
        QTest::addColumn<QString>("dealt");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("named");
        QTest::newRow("three sixes")
            << "6s 6h 6c Kd 2s" << 0b00111 << "rule 2, Two Pair or better: Three of a Kind";
        QTest::newRow("a full house")
            << "6s 6h 6c Kd Ks" << 0b11111 << "rule 2, Two Pair or better: Full House";
        QTest::newRow("kings") << "Ks Kh 9c 7d 2s" << 0b00011
                               << "rule 3, High Pair or better: Pair of Kings";
        QTest::newRow("a straight flush")
            << "9h 8h 7h 6h 5h" << 0b11111
            << "rule 1, Straight Flush or better, or Four to a Royal Flush: Straight Flush";
        QTest::newRow("four to a royal")
            << "Ah Kh Qh Jh 2s" << 0b01111
            << "rule 1, Straight Flush or better, or Four to a Royal Flush";
        QTest::newRow("a low pair") << "5s 5h 9c 7d 2s" << 0b00011 << "rule 4, Low Pair";
    }
    void madeHandsAreNamed()
    {
        QFETCH(QString, dealt);
        QFETCH(int, held);
        QFETCH(QString, named);
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        QString error;
        const std::shared_ptr<const StrategyCard> card = StrategyCard::read(
            u"Straight Flush or better, or Four to a Royal Flush\nTwo Pair or better\n"
            u"High Pair or better\nLow Pair\n",
            jacks, PayScale::ofGame(jacks), kWorkers, error);
        QVERIFY2(card, qPrintable(error));
        const Hand hand = handOf(qPrintable(dealt));
        const StrategyMatcher::Decision decision = card->decide(hand);
        QCOMPARE(decision.held, held);
        QCOMPARE(card->ruleText(decision.rule, hand, decision.held), named);
    }
};

QTEST_GUILESS_MAIN(TestStrategyCardViews)
#include "test_strategycardviews.moc"
