// The plain card: the generated tiers put in plainer words and order play every deal
// exactly as the searched ones, and a four to a royal flush is a royal rule's.

#include "testtables.h"

#include "analysis/paytablelibrary.h"
#include "analysis/strategydeals.h"
#include "analysis/strategyevaluation.h"
#include "analysis/strategygame.h"
#include "analysis/strategygenerator.h"
#include "analysis/strategymatcher.h"
#include "analysis/strategyplainness.h"
#include "analysis/strategytier.h"
#include "cards/evaluation.h"
#include "table/gamedescription.h"

#include <QTest>

#include <bit>
#include <map>

using TestTables::tableFor;

namespace {

constexpr int kWorkers = 4;

const PaytableEntry& entryOf(const QString& game, const QString& name)
{
    const PaytableEntry* entry = PaytableLibrary::find(game, name);
    if (!entry)
        qFatal("no paytable %s %s", qPrintable(game), qPrintable(name));
    return *entry;
}

// A schedule's deals and its tiers, searched and plain, made once per test program.
struct Tiers
{
    std::unique_ptr<StrategyDeals> deals;
    std::vector<Strategy> searched; // beginner, intermediate, expert
    std::vector<Strategy> plain;
};

const Tiers& tiersOf(const PaytableEntry& entry)
{
    static std::map<QString, Tiers> made;
    Tiers& tiers = made[entry.game + u' ' + entry.name];
    if (!tiers.deals) {
        const GameDescription& game = *gameByCommandName(entry.game);
        const StrategyGame words = StrategyGame::of(game);
        tiers.deals = std::make_unique<StrategyDeals>(tableFor(game.deckSize, game.evaluate),
                                                      entry.scale(), kWorkers);
        StrategyGenerator generator(*tiers.deals, words, kWorkers);
        StrategyPlainness plainness(*tiers.deals, words, kWorkers);
        for (const StrategyTiers::Facts& tier : StrategyTiers::kAll) {
            tiers.searched.push_back(*generator.generate(tier.lines));
            tiers.plain.push_back(*plainness.plain(tiers.searched.back()));
        }
    }
    return tiers;
}

bool isFourToARoyal(const Hand& cards, int held)
{
    if (std::popcount(unsigned(held)) != 4)
        return false;
    int suit = -1;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(held & (1 << slot)))
            continue;
        const int rank = Card::rankOf(cards[std::size_t(slot)]);
        if (rank != Card::kAce && rank < Card::kTen)
            return false;
        if (suit >= 0 && Card::suitOf(cards[std::size_t(slot)]) != suit)
            return false;
        suit = Card::suitOf(cards[std::size_t(slot)]);
    }
    return true;
}

} // namespace

class TestStrategyPlainness : public QObject
{
    Q_OBJECT

private slots:
    // Every tier of the four games' own tables, 9/6 Jacks or Better and full-pay Deuces
    // Wild: the plain card holds what the searched one holds in every deal, so its return
    // is the same to the last digit; it keeps the tier's bound and reads back.
    void everyDealIsPlayedAlike_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("schedule");
        QTest::newRow("jacks, own") << "jacks"
                                    << "own";
        QTest::newRow("jacks, 9/6") << "jacks"
                                    << "9/6";
        QTest::newRow("deuces, own") << "deuces"
                                     << "own";
        QTest::newRow("deuces, full pay") << "deuces"
                                          << "full-pay";
#ifndef VP_SANITIZED
        QTest::newRow("joker, own") << "joker"
                                    << "own";
        QTest::newRow("treasure, own") << "treasure"
                                       << "own";
#endif
    }
    void everyDealIsPlayedAlike()
    {
        QFETCH(QString, game);
        QFETCH(QString, schedule);
        const Tiers& tiers = tiersOf(entryOf(game, schedule));
        const StrategyGame words = StrategyGame::of(*gameByCommandName(game));
        int changed = 0;
        for (std::size_t tier = 0; tier < tiers.plain.size(); ++tier) {
            const Strategy& searched = tiers.searched[tier];
            const Strategy& plain = tiers.plain[tier];
            QCOMPARE(plain.rules.size(), searched.rules.size());
            QCOMPARE(plain.rules.back().kind, StrategyRule::Kind::Discard);
            changed += plain.texts(words) != searched.texts(words) ? 1 : 0;

            const StrategyEvaluation before(*tiers.deals, words, searched, kWorkers);
            const StrategyEvaluation after(*tiers.deals, words, plain, kWorkers);
            QCOMPARE(after.returnToPlayer(), before.returnToPlayer());
            const StrategyMatcher searchedPlay(words, searched);
            const StrategyMatcher plainPlay(words, plain);
            for (const StrategyDeals::Deal& deal : tiers.deals->deals()) {
                const int held = plainPlay.decideCanonical(deal.cards).held;
                if (held != searchedPlay.decideCanonical(deal.cards).held)
                    QFAIL(qPrintable(QStringLiteral("tier %1 plays a deal otherwise").arg(tier)));
            }

            QString error;
            const std::optional<Strategy> read =
                Strategy::read(plain.texts(words).join(u'\n'), words, error);
            QVERIFY2(read, qPrintable(error));
            QCOMPARE(read->texts(words), plain.texts(words));
        }
        // The pass has words to make plainer in every schedule here.
        QVERIFY(changed > 0);
    }

    // On every tier of every library schedule of Jacks or Better, a deal held as four to a
    // royal flush is decided by a royal rule, never by a straight flush (or flush) rule;
    // a dealt royal flush too.
    void fourToARoyalIsARoyalRule_data()
    {
        QTest::addColumn<QString>("schedule");
        for (const PaytableEntry* entry : PaytableLibrary::ofGame(u"jacks")) {
#ifdef VP_SANITIZED
            if (!entry->isOwn() && entry->name != QLatin1String("9/6"))
                continue;
#endif
            QTest::newRow(qPrintable(entry->name)) << entry->name;
        }
    }
    void fourToARoyalIsARoyalRule()
    {
        QFETCH(QString, schedule);
        const Tiers& tiers = tiersOf(entryOf(QStringLiteral("jacks"), schedule));
        const StrategyGame words = StrategyGame::of(gameDescription(Game::JacksOrBetter));
        for (const Strategy& plain : tiers.plain) {
            const StrategyMatcher matcher(words, plain);
            int royals = 0;
            for (const StrategyDeals::Deal& deal : tiers.deals->deals()) {
                const StrategyMatcher::Decision decision = matcher.decideCanonical(deal.cards);
                const bool dealtRoyal = words.evaluate(deal.cards).code == NaturalCode::RoyalFlush;
                if (!dealtRoyal && !isFourToARoyal(deal.cards, decision.held))
                    continue;
                ++royals;
                const StrategyRule& rule = plain.rules[std::size_t(decision.rule)];
                QVERIFY2(rule.kind == StrategyRule::Kind::Royal ||
                             (dealtRoyal && rule.kind == StrategyRule::Kind::Made),
                         qPrintable(rule.text(words)));
            }
            QVERIFY(royals > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestStrategyPlainness)
#include "test_strategyplainness.moc"
