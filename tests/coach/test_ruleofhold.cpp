// The rule a hold follows has one answer: the coach's card, the drill's deals and vpcalc's
// `strategy check … --hold -` name the same rule for every hold of every deal of the four
// games (their intermediate tiers), whatever the suits are called and the slots' order;
// and where several holds share the best value, the stop, the verdict and the drill's
// schedule all name the first rule that picks one of them.
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/suitsymmetry.h"
#include "analysis/testtables.h"
#include "analysis/workers.h"
#include "coach/coachsession.h"
#include "coach/coachtext.h"
#include "coach/drill/drillanswer.h"
#include "coach/drill/drilldeals.h"
#include "table/gamedescription.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <bit>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(Game)

namespace {

#ifdef VP_SANITIZED
constexpr int kEvery = 17; // every 17th deal: the checked build is many times slower
#else
constexpr int kEvery = 1;
#endif

QString strategyPath(const GameDescription& game)
{
    return QStringLiteral(VP_TEST_STRATEGIES "/intermediate/%1.txt").arg(game.commandName);
}

// The draw tables of the game's deck, shared by the test's sessions and deals.
std::shared_ptr<const DrawTable> tableOf(const GameDescription& game)
{
    const DrawTable& table = TestTables::tableFor(game.deckSize, game.evaluate);
    return std::shared_ptr<const DrawTable>(&table, [](const DrawTable*) {});
}

std::shared_ptr<const StrategyCard> intermediateCard(const GameDescription& game)
{
    QFile file(strategyPath(game));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no strategy %s", qPrintable(file.fileName()));
    QString error;
    std::shared_ptr<const StrategyCard> card =
        StrategyCard::read(QString::fromUtf8(file.readAll()), game, PayScale::ofGame(game),
                           Workers::available(), error);
    if (!card)
        qFatal("%s", qPrintable(error));
    return card;
}

// The canonical set with its suits renamed and its slots in another order: slot s holds
// the card of place order[s].
struct Disguised
{
    Hand dealt{};
    std::array<int, 5> order{};

    Disguised(const Hand& canonical, int seed)
    {
        const std::array<int, 4>& renaming =
            SuitSymmetry::allPermutations()[std::size_t(seed % 24)];
        order = {0, 1, 2, 3, 4};
        for (int turn = 0; turn < seed % 120; ++turn)
            std::next_permutation(order.begin(), order.end());
        for (int slot = 0; slot < 5; ++slot) {
            const CardCode card = canonical[std::size_t(order[std::size_t(slot)])];
            dealt[std::size_t(slot)] =
                card == Card::kJoker
                    ? card
                    : Card::codeOf(Card::rankOf(card), renaming[std::size_t(Card::suitOf(card))]);
        }
    }
    int slotsOf(int places) const
    {
        int held = 0;
        for (int slot = 0; slot < 5; ++slot)
            held |= ((places >> order[std::size_t(slot)]) & 1) << slot;
        return held;
    }
};

QString slotsText(int mask)
{
    QStringList held;
    for (int slot = 0; slot < 5; ++slot) {
        if (mask & (1 << slot))
            held << QString::number(slot);
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(u' ');
}

Hand handOf(std::initializer_list<CardCode> cards)
{
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

// K♠ K♦ A♠ 4♦ A♥: the two pairs are worth the same, and "Pair with no Deuce" picks the Aces.
const Hand kTwoEqualPairs =
    handOf({Card::codeOf(Card::kKing, 0), Card::codeOf(Card::kKing, 3), Card::codeOf(Card::kAce, 0),
            Card::codeOf(3, 3), Card::codeOf(Card::kAce, 1)});

} // namespace

class TestRuleOfHold : public QObject
{
    Q_OBJECT

private slots:
    void oneAnswerForEveryHold_data()
    {
        QTest::addColumn<Game>("game");
        for (Game game : allGames())
            QTest::newRow(qPrintable(gameDescription(game).commandName)) << game;
    }
    void oneAnswerForEveryHold()
    {
        QFETCH(Game, game);
        const GameDescription& description = gameDescription(game);
        const std::shared_ptr<const StrategyCard> card = intermediateCard(description);
        const DrillDeals deals(description, card, tableOf(description), Workers::available());

        QByteArray input;
        std::vector<int> expected;
        for (std::size_t i = 0; i < deals.deals().size(); i += kEvery) {
            const DrillDeals::Deal& deal = deals.deals()[i];
            const Disguised hand(deal.cards, int(i));
            const StrategyMatcher::HoldRules coach = card->matcher().rulesOfHolds(hand.dealt);
            const StrategyMatcher::HoldRules drill =
                deals.matcher().rulesOfHoldsCanonical(deal.cards);
            std::uint64_t ruled = 0;
            for (int held = 0; held < 32; ++held) {
                const int rule = drill[std::size_t(held)];
                QCOMPARE(coach[std::size_t(hand.slotsOf(held))], rule);
                if (rule >= 0)
                    ruled |= std::uint64_t{1} << rule;
            }
            // The deals the drill draws from know the same rules.
            QCOMPARE(deal.fits, ruled);
            QCOMPARE(std::countr_zero(deal.fits), card->decide(hand.dealt).rule);
            // One hold a deal for vpcalc, every hold in turn.
            const int held = hand.slotsOf(int(i / kEvery) % 32);
            expected.push_back(coach[std::size_t(held)]);
            for (int slot = 0; slot < 5; ++slot)
                input += QByteArray::number(hand.dealt[std::size_t(slot)]) + (slot < 4 ? " " : "");
            input += '\t' + slotsText(held).toLatin1() + '\n';
        }

        QProcess vpcalc;
        vpcalc.start(QStringLiteral(VP_VPCALC),
                     {QStringLiteral("strategy"), QStringLiteral("check"), description.commandName,
                      strategyPath(description), QStringLiteral("--hold"), QStringLiteral("-")});
        QVERIFY(vpcalc.waitForStarted());
        vpcalc.write(input);
        vpcalc.closeWriteChannel();
        QVERIFY(vpcalc.waitForFinished(600000));
        QCOMPARE(vpcalc.exitCode(), 0);
        const QList<QByteArray> lines = vpcalc.readAllStandardOutput().split('\n');
        QCOMPARE(lines.size(), qsizetype(expected.size() + 1));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QList<QByteArray> cells = lines[qsizetype(i)].split('\t');
            QCOMPARE(cells.size(), 7);
            QCOMPARE(cells[5],
                     expected[i] < 0 ? QByteArray("-") : QByteArray::number(expected[i] + 1));
        }
    }

    // K♠ K♦ A♠ 4♦ A♥ in Deuces Wild: the Kings and the Aces are worth the same, and the card's
    // "Pair with no Deuce" picks the Aces. The stop, the verdict and the drill name that
    // rule for best play; the Kings, held, follow no rule of the card but are worth as much.
    void equalBestHoldsNameOneRule()
    {
        const GameDescription& deuces = gameDescription(Game::DeucesWild);
        const std::shared_ptr<const StrategyCard> card = intermediateCard(deuces);
        const QString pair = card->ruleText(int(
            card->strategy().texts(card->game()).indexOf(QStringLiteral("Pair with no Deuce"))));
        QVERIFY(pair.startsWith(QStringLiteral("rule ")));

        CoachSession session(deuces);
        session.setDrawTable(tableOf(deuces));
        session.setStrategyCard(card, QStringLiteral("intermediate"));
        std::vector<JudgedHand> judged;
        session.setJudgedHandler(
            [&](const JudgedHand& hand, const JudgedHand&) { judged.push_back(hand); });

        session.dealt(kTwoEqualPairs, Money::dollars(1));
        QCOMPARE(session.ranking().front().heldSlots, 0b00011); // the Kings
        QCOMPARE(session.bestRule(), pair);                     // the stop's words
        QCOMPARE(session.ruleOf(0b00011), QStringLiteral("no rule"));
        QCOMPARE(session.ruleOf(0b10100), pair);
        session.played({}, kTwoEqualPairs, {}); // everything discarded: a mistake
        session.dealt(kTwoEqualPairs, Money::dollars(1));
        session.played({true, true, false, false, false}, kTwoEqualPairs, {});
        QCOMPARE(judged.size(), std::size_t(2));
        QCOMPARE(judged[0].bestRuleText, pair);
        QVERIFY2(CoachText::verdict(judged[0]).contains("; " + pair + ", ranks above it here. "),
                 qPrintable(CoachText::verdict(judged[0])));
        QCOMPARE(CoachText::verdict(judged[1]),
                 QStringLiteral("Best play: no rule, worth as much as %1.").arg(pair));

        const DrillDeals deals(deuces, card, tableOf(deuces), Workers::available());
        const DrillAnswer answer = DrillAnswer::judge(deals, kTwoEqualPairs, 0, 0.0);
        QCOMPARE(card->ruleText(answer.bestRule), pair);
        const DrillAnswer kings = DrillAnswer::judge(deals, kTwoEqualPairs, 0b00011, 0.0);
        QVERIFY(kings.right);
        QCOMPARE(kings.verdict(*card),
                 QStringLiteral("Right: no rule, worth as much as %1").arg(pair));
    }
};

QTEST_GUILESS_MAIN(TestRuleOfHold)
#include "test_ruleofhold.moc"
