#include "cards/card.h"
#include "cards/deals.h"
#include "cards/handresult.h"
#include "table/gamedescription.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

// Every five-card deal of each game's deck, classified by the game's evaluation and by a
// reference written the plain way: the class of five natural cards from their rank counts,
// a flush and a straight, and for wild cards the best class over every rank they could
// stand for; in the bonus poker family the four's rank and kicker from the counts as well.
// The two must agree on each deal, and the counts on the textbook figures.
namespace {

using Ranks = std::array<int, 5>;

enum class Poker
{
    Nothing,
    Pair,
    TwoPair,
    Trips,
    Straight,
    Flush,
    FullHouse,
    Four,
    StraightFlush,
    RoyalFlush,
    FiveKind
};

struct PokerClass
{
    Poker kind = Poker::Nothing;
    int pairRank = -1; // the rank of a single pair
    int fourRank = -1; // the rank of four of a kind
    int kicker = -1;   // and of the fifth card
};

// Five ranks, repeats allowed (wild cards may copy a natural card).
PokerClass classify(const Ranks& ranks, bool flush)
{
    std::array<int, 13> counts{};
    for (int rank : ranks)
        ++counts[rank];
    std::array<int, 13> groups = counts;
    std::sort(groups.begin(), groups.end(), std::greater<>());

    Ranks sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    const bool distinct = groups[0] == 1;
    const bool aceHigh = sorted == Ranks{0, 9, 10, 11, 12};
    const bool straight = distinct && (sorted[4] - sorted[0] == 4 || aceHigh);

    PokerClass result;
    if (groups[0] == 5)
        result.kind = Poker::FiveKind;
    else if (flush && aceHigh)
        result.kind = Poker::RoyalFlush;
    else if (flush && straight)
        result.kind = Poker::StraightFlush;
    else if (groups[0] == 4) {
        result.kind = Poker::Four;
        result.fourRank =
            static_cast<int>(std::find(counts.begin(), counts.end(), 4) - counts.begin());
        result.kicker =
            static_cast<int>(std::find(counts.begin(), counts.end(), 1) - counts.begin());
    } else if (groups[0] == 3 && groups[1] == 2)
        result.kind = Poker::FullHouse;
    else if (flush)
        result.kind = Poker::Flush;
    else if (straight)
        result.kind = Poker::Straight;
    else if (groups[0] == 3)
        result.kind = Poker::Trips;
    else if (groups[0] == 2 && groups[1] == 2)
        result.kind = Poker::TwoPair;
    else if (groups[0] == 2) {
        result.kind = Poker::Pair;
        result.pairRank =
            static_cast<int>(std::find(counts.begin(), counts.end(), 2) - counts.begin());
    }
    return result;
}

// What a game pays for a class: the result code, for a Jacks or Better pair its rank, and
// in the bonus poker family a four's rank and kicker.
struct Expected
{
    int code = 0;
    int pairRank = -1;
    int fourRank = -1;
    int kicker = -1;
};

// Jacks or Better's code of a class of natural cards.
Expected naturalPayOf(const PokerClass& hand)
{
    constexpr std::array<int, 11> codes = {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    if (hand.kind == Poker::Pair) {
        const bool high = hand.pairRank == Card::kAce || hand.pairRank >= Card::kJack;
        return high ? Expected{1, hand.pairRank} : Expected{};
    }
    return {codes[static_cast<int>(hand.kind)]};
}

// The bonus poker family's code, as its paytables list the hands from the top: royal
// flush, straight flush, then the fours (the Aces with a kicker of Two to Four and the
// Twos to Fours with a kicker of Ace to Four where they pay apart, the Aces, the Twos to
// Fours, the Fives to Kings), then Jacks or Better's codes from the full house down.
Expected familyPayOf(const PokerClass& hand, bool kickers)
{
    const Expected natural = naturalPayOf(hand);
    const int highest = kickers ? 13 : 11;
    if (hand.kind == Poker::RoyalFlush)
        return {highest};
    if (hand.kind == Poker::StraightFlush)
        return {highest - 1};
    if (hand.kind != Poker::Four)
        return natural;
    const bool aces = hand.fourRank == 0;
    const bool twoToFour = hand.fourRank >= 1 && hand.fourRank <= 3;
    const bool lowKicker = hand.kicker <= 3;
    int code = aces ? 9 : twoToFour ? 8 : 7;
    if (kickers && aces && lowKicker)
        code = 11;
    else if (kickers && twoToFour && lowKicker)
        code = 10;
    return {code, -1, hand.fourRank, hand.kicker};
}

Expected payOf(Game game, const PokerClass& hand, int wilds)
{
    switch (game) {
    case Game::JacksOrBetter:
    case Game::BonusPokerDeluxe:
        return naturalPayOf(hand);
    case Game::BonusPoker:
    case Game::DoubleBonus:
        return familyPayOf(hand, false);
    case Game::DoubleDoubleBonus:
    case Game::TripleDoubleBonus:
        return familyPayOf(hand, true);
    case Game::JokerWild:
    case Game::TreasureTrips: {
        constexpr std::array<int, 11> codes = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (hand.kind == Poker::Pair)
            return {game == Game::JokerWild && hand.pairRank == Card::kAce ? 1 : 0};
        return {codes[static_cast<int>(hand.kind)]};
    }
    case Game::DeucesWild: {
        constexpr std::array<int, 11> codes = {0, 0, 0, 1, 2, 3, 4, 5, 6, 8, 7};
        if (hand.kind == Poker::RoyalFlush && wilds == 0)
            return {10};
        return {codes[static_cast<int>(hand.kind)]};
    }
    }
    return {};
}

bool isWild(Game game, CardCode code)
{
    if (game == Game::DeucesWild)
        return Card::rankOf(code) == Card::kTwo;
    return code == Card::kJoker;
}

// The reference pay of a deal in one game.
class Reference
{
public:
    explicit Reference(Game game) : m_game(game), m_memo(5 * 2 * kShapes, kUnknown) {}

    // The best pay of a hand depends only on its natural ranks, whether its natural cards
    // share a suit, and the number of wild cards, so it is worked out once per such shape.
    Expected expected(const Hand& hand)
    {
        // Wild cards sort above every rank, past the natural cards.
        constexpr int kWildEntry = 13;
        Ranks ranks{};
        int suit = -1;
        bool suited = true;
        int wilds = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            if (isWild(m_game, hand[i])) {
                ranks[i] = kWildEntry;
                ++wilds;
                continue;
            }
            ranks[i] = Card::rankOf(hand[i]);
            if (suit >= 0 && Card::suitOf(hand[i]) != suit)
                suited = false;
            suit = Card::suitOf(hand[i]);
        }
        std::sort(ranks.begin(), ranks.end());
        int shape = 0;
        for (int i = 4 - wilds; i >= 0; --i)
            shape = shape * 13 + ranks[i];

        Packed& memo = m_memo[((wilds * 2) + (suited ? 1 : 0)) * kShapes + shape];
        if (memo == kUnknown)
            memo = pack(bestPay(ranks, 5 - wilds, suited));
        const auto field = [&](int place) { return memo >> (5 * place) & 31; };
        return {field(0), field(1) - 1, field(2) - 1, field(3) - 1};
    }

private:
    // Five bits each: the code, and the pair rank, four rank and kicker plus one.
    using Packed = int;
    static constexpr int kShapes = 13 * 13 * 13 * 13 * 13;
    static constexpr Packed kUnknown = -1;

    static Packed pack(const Expected& pay)
    {
        return pay.code | (pay.pairRank + 1) << 5 | (pay.fourRank + 1) << 10 |
               (pay.kicker + 1) << 15;
    }

    // Every rank for every wild card; the wild cards join the natural suit when there is
    // one. Four deuces are their own class.
    Expected bestPay(Ranks ranks, int naturals, bool suited) const
    {
        const int wilds = 5 - naturals;
        if (m_game == Game::DeucesWild && wilds == 4)
            return {9};
        int combinations = 1;
        for (int i = 0; i < wilds; ++i)
            combinations *= 13;
        Expected best;
        for (int choice = 0; choice < combinations; ++choice) {
            int rest = choice;
            for (int i = naturals; i < 5; ++i) {
                ranks[i] = rest % 13;
                rest /= 13;
            }
            const Expected pay = payOf(m_game, classify(ranks, suited), wilds);
            if (pay.code > best.code)
                best = pay;
        }
        return best;
    }

    Game m_game;
    std::vector<Packed> m_memo;
};

#ifdef VP_SANITIZED
// Checked code runs some thirty times slower: there every 97th deal is compared, and the
// counts are left to the optimised build.
constexpr qint64 kStride = 97;
#else
constexpr qint64 kStride = 1;
#endif

QString describe(const Hand& hand)
{
    QStringList codes;
    for (CardCode code : hand)
        codes << QString::number(code);
    return codes.join(QLatin1Char(' '));
}

} // namespace

class TestEnumeration : public QObject
{
    Q_OBJECT

private slots:
    void everyDealAgreesWithTheReference_data()
    {
        QTest::addColumn<Game>("game");
        // Textbook counts by result code.
        QTest::addColumn<QList<qint64>>("textbook");
        QTest::addColumn<qint64>("treasureDeals");

        QTest::newRow("Deuces Wild")
            << Game::DeucesWild
            << QList<qint64>{2119728, 355080, 62232, 14472, 12672, 31552, 2068, 624, 480, 48, 4}
            << qint64(0);
        QTest::newRow("Jacks or Better")
            << Game::JacksOrBetter
            << QList<qint64>{2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}
            << qint64(0);
        QTest::newRow("Bonus Poker Deluxe")
            << Game::BonusPokerDeluxe
            << QList<qint64>{2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}
            << qint64(0);
        // The 624 fours: 9 * 48 of Fives to Kings, 3 * 48 of Twos to Fours, 48 of Aces.
        const QList<qint64> bonus = {2062860, 337920, 123552, 54912, 10200, 5108,
                                     3744,    432,    144,    48,    36,    4};
        QTest::newRow("Bonus Poker") << Game::BonusPoker << bonus << qint64(0);
        QTest::newRow("Double Bonus") << Game::DoubleBonus << bonus << qint64(0);
        // With a low kicker: four Aces with one of the 12 Twos to Fours, and each of the
        // three low fours with one of the 12 Aces to Fours of another rank.
        const QList<qint64> kickers = {2062860, 337920, 123552, 54912, 10200, 5108, 3744,
                                       432,     108,    36,     36,    12,    36,   4};
        QTest::newRow("Double Double Bonus") << Game::DoubleDoubleBonus << kickers << qint64(0);
        QTest::newRow("Triple Double Bonus") << Game::TripleDoubleBonus << kickers << qint64(0);
        // Code 1 of Joker Wild: 123552 two pairs and 137904 hands whose best is a pair of
        // Aces, natural or with the joker.
        QTest::newRow("Joker Wild")
            << Game::JokerWild
            << QList<qint64>{2432724, 261456, 137280, 20532, 7804, 6552, 3120, 180, 24, 13}
            << qint64(0);
        // Three or more of the four 3s and the joker: 10 * C(48, 2) + 5 * 48 + 1.
        QTest::newRow("Treasure Trips")
            << Game::TreasureTrips
            << QList<qint64>{2570628, 123552, 137280, 20532, 7804, 6552, 3120, 180, 24, 13}
            << qint64(11521);
    }
    void everyDealAgreesWithTheReference()
    {
        QFETCH(Game, game);
        QFETCH(QList<qint64>, textbook);
        QFETCH(qint64, treasureDeals);

        const GameDescription& description = gameDescription(game);
        const int n = description.deckSize;
        Reference reference(game);
        // Without wild cards the details are the reference's too.
        const bool natural = description.deckSize == 52 && game != Game::DeucesWild;
        QList<qint64> counts(description.highestCode + 1, 0);
        QList<qint64> referenceCounts(description.highestCode + 1, 0);
        std::array<qint64, 13> pairRanks{};
        qint64 treasures = 0;
        QStringList disagreements;

        qint64 dealIndex = 0;
        forEachDeal(n, [&](const Hand& hand) {
            if (dealIndex++ % kStride != 0)
                return;
            const HandResult result = description.evaluate(hand);
            const Expected expected = reference.expected(hand);
            ++counts[result.code];
            ++referenceCounts[expected.code];
            if (result.code == 1 && result.pairRank >= 0)
                ++pairRanks[result.pairRank];
            if (result.treasure)
                ++treasures;
            const bool agrees = result.code == expected.code &&
                                (!natural || (result.pairRank == expected.pairRank &&
                                              result.fourRank == expected.fourRank &&
                                              result.kickerRank == expected.kicker));
            if (!agrees && disagreements.size() < 10)
                disagreements << QStringLiteral("%1: %2 (reference %3)")
                                     .arg(describe(hand))
                                     .arg(result.code)
                                     .arg(expected.code);
        });

        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1String("; "))));
        if (kStride > 1)
            QSKIP("Counts are compared in the optimised build");
        QCOMPARE(counts, referenceCounts);
        QCOMPARE(counts, textbook);
        if (natural) {
            // 84480 pairs of each paying rank.
            for (int rank : {Card::kAce, Card::kJack, Card::kQueen, Card::kKing})
                QCOMPARE(pairRanks[rank], qint64(84480));
        }
        QCOMPARE(treasures, treasureDeals);
    }
};

QTEST_GUILESS_MAIN(TestEnumeration)
#include "test_enumeration.moc"
