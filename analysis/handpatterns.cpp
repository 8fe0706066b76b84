#include "analysis/handpatterns.h"

#include "analysis/strategygame.h"
#include "analysis/strategyrule.h"
#include "cards/evaluation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace HandPatterns {

namespace {

constexpr unsigned kRoyalRanks = (1u << Card::kAce) | (1u << Card::kTen) | (1u << Card::kJack) |
                                 (1u << Card::kQueen) | (1u << Card::kKing);
constexpr int kAny = StrategyRule::kAny;
using Kind = StrategyRule::Kind;

// One rule met by one hold. The same key may come from several holds, or twice from one hold,
// until the last pass of fitsOf keeps a single entry.
struct Candidate
{
    std::uint64_t key;
    std::uint64_t score; // higher: picked first among holds of one rule
    int held;
};

// What the held natural cards of one hold are.
struct Held
{
    int naturals = 0;
    int wilds = 0;
    std::array<int, 13> count{};
    unsigned rankMask = 0;
    bool distinct = true;
    // Stays true when no natural card is held, so readers that need a real suit must test suit >=
    // 0 as well.
    bool suited = true;
    int suit = -1;
    int high = 0;
    // Set only for distinct natural ranks: a pair, or wild cards alone, leave it false and the
    // window fields at 0.
    bool fits = false; // the ranks lie within five in a row
    int gaps = 0;
    int low = 0; // lowest and highest rank, the Ace counted as the window has it
    int top = 0;
};

// Wild cards are only counted: they leave ranks, suit, high and gaps untouched, so the window
// describes the natural cards alone.
Held describe(const StrategyGame& game, const Hand& hand, int held)
{
    Held h;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(held & (1 << slot)))
            continue;
        const CardCode card = hand[slot];
        if (game.isWild(card)) {
            ++h.wilds;
            continue;
        }
        const int rank = Card::rankOf(card);
        const int suit = Card::suitOf(card);
        ++h.naturals;
        if (++h.count[rank] > 1)
            h.distinct = false;
        h.rankMask |= 1u << rank;
        if (h.suit == -1)
            h.suit = suit;
        else if (h.suit != suit)
            h.suited = false;
        if (game.highRanks & (1u << rank))
            ++h.high;
    }
    // Empty masks must stay out, as the bit scans would give 32 and -1. Ace is rank 0: A-K moves
    // to 12..13 and fits high; A-2-3 would span 1..13 when high, so it becomes 0..2. A-9 fits
    // neither way and keeps the low reading, 0..8.
    if (h.naturals > 0 && h.distinct) {
        // The Ace high when the rest allows a window with it there, else low.
        const unsigned withAceHigh =
            (h.rankMask & ~1u) | ((h.rankMask & 1u) ? 1u << 13 : 0u); // rank 13: the Ace high
        const int highLow = std::countr_zero(withAceHigh);
        const int highTop = 31 - std::countl_zero(withAceHigh);
        const int lowLow = std::countr_zero(h.rankMask);
        const int lowTop = 31 - std::countl_zero(h.rankMask);
        if (highTop - highLow <= 4) {
            h.low = highLow;
            h.top = highTop;
        } else {
            h.low = lowLow;
            h.top = lowTop;
        }
        h.fits = h.top - h.low <= 4;
        // Wild cards don't fill gaps: 5-6-8 has ranks 4, 5 and 7, so 7 - 4 + 1 - 3 = 1 gap, with
        // or without a wild card beside it.
        h.gaps = h.fits ? h.top - h.low + 1 - h.naturals : 0;
    }
    return h;
}

// "Two Pair or better" and its like: each fits a hand that pays at least its own hand, and
// holds the cards that pay, the wild card among them.
void offerPayingOrBetter(const StrategyGame& game, const Hand& hand, int code, int handWilds,
                         std::vector<Candidate>& candidates)
{
    const std::vector<StrategyRule> rules = StrategyRule::payingOrBetter(game);
    if (rules.empty() || code == kNoWin)
        return;
    std::array<int, 13> count{};
    for (CardCode card : hand) {
        if (!game.isWild(card))
            ++count[Card::rankOf(card)];
    }
    // Below a straight the paying cards are those of a rank held twice or more, and the
    // wild card; five cards pay from a straight up but for four of a kind.
    const bool fourKind = game.wild == StrategyGame::Wild::Joker ? code == JokerCode::FourKind
                                                                 : code == NaturalCode::FourKind;
    const int straight = game.wild == StrategyGame::Wild::Joker ? int(JokerCode::Straight)
                                                                : int(NaturalCode::Straight);
    int held = 31;
    if (code < straight || fourKind) {
        held = 0;
        for (int slot = 0; slot < 5; ++slot) {
            if (game.isWild(hand[slot]) || count[Card::rankOf(hand[slot])] >= 2)
                held |= 1 << slot;
        }
    }
    for (const StrategyRule& rule : rules) {
        if (rule.wilds != handWilds || code < rule.leastPaying(game))
            continue;
        candidates.push_back({rule.key(), 0, held});
        if (rule.anyWilds(game)) {
            StrategyRule any = rule;
            any.wilds = kAny;
            candidates.push_back({any.key(), 0, held});
        }
    }
}

// The windows of five ranks in a row that hold the ranks of a fitting hold, the lowest
// starting at `lowestStart` (the Ace low): fewer than its span allows where an end is cut
// off.
int windowsOf(const Held& h, int lowestStart = 0)
{
    return std::min(h.low, 9) - std::max(lowestStart, h.top - 4) + 1;
}

// Whether the ranks lie within five in a row, the Ace high or low.
bool withinFive(unsigned ranks)
{
    const unsigned aceHigh = (ranks & ~1u) | ((ranks & 1u) ? 1u << 13 : 0u);
    return std::bit_width(ranks) - std::countr_zero(ranks) <= 5 ||
           std::bit_width(aceHigh) - std::countr_zero(aceHigh) <= 5;
}

// A Straight penalty: a discarded natural card of a rank not held that lies with the held
// ranks within five in a row, so that it would have made a straight with them.
bool straightPenaltyOf(const StrategyGame& game, const Hand& hand, int held, const Held& h)
{
    if (!h.distinct || h.naturals == 0)
        return false;
    for (int slot = 0; slot < 5; ++slot) {
        if ((held & (1 << slot)) || game.isWild(hand[slot]))
            continue;
        const unsigned rank = 1u << Card::rankOf(hand[slot]);
        if (!(h.rankMask & rank) && withinFive(h.rankMask | rank))
            return true;
    }
    return false;
}

// Open at both ends: a draw of four in a row in as many windows as its span allows.
bool outsideDraw(const Held& h, int lowestStart = 0)
{
    return h.gaps == 0 && windowsOf(h, lowestStart) == 5 - (h.top - h.low);
}

// Whether four of `rank` pays more beside a `kicker`: a Two, Three or Four beside Aces, an
// Ace to Four beside Twos to Fours.
bool paysWithKicker(int rank, int kicker)
{
    constexpr unsigned aceToFour = StrategyRule::kTwosToFours | (1u << Card::kAce);
    return rank == Card::kAce ? (StrategyRule::kTwosToFours & (1u << kicker)) != 0
                              : (StrategyRule::kTwosToFours & (1u << rank)) != 0 &&
                                    (aceToFour & (1u << kicker)) != 0;
}

// Three or four of a kind held with the one card beside it with which its four pays more.
template <typename Offer>
void offerLowKicker(const Held& h, const StrategyRule& rule, const Offer& offer)
{
    const int size = h.naturals;
    const auto ofCount = [&](int count) {
        return int(std::find(h.count.begin(), h.count.end(), count) - h.count.begin());
    };
    const int rank = ofCount(size - 1);
    const int kicker = ofCount(1);
    if (rank == 13 || kicker == 13 || !paysWithKicker(rank, kicker))
        return;
    StrategyRule group = rule;
    group.kind = Kind::Group;
    group.kicker = 1;
    offer(group);
    if (size == 5) {
        // "Four of a Kind, with its low kicker if dealt".
        group.size = 4;
        group.kicker = 2;
        offer(group);
    } else if (rank == Card::kAce) {
        group.rank = rank;
        offer(group);
    } else {
        group.ranks = StrategyRule::kTwosToFours;
        offer(group);
    }
}

// The natural-card refinements of a hold of distinct natural cards (see vocabulary()).
template <typename Offer>
void offerNatural(const StrategyGame& game, const Hand& hand, int code, int held, const Held& h,
                  int penalty, const Offer& offer)
{
    const int size = h.naturals;
    StrategyRule rule;
    rule.size = size;
    rule.wilds = 0;
    if (std::popcount(game.highRanks) >= 2 && (h.rankMask & ~game.highRanks) == 0) {
        // The lowest: every discarded high card ranks above the held ones, the Ace high.
        const auto value = [](int rank) { return rank == Card::kAce ? 13 : rank; };
        int top = 0;
        for (int slot = 0; slot < 5; ++slot) {
            if (held & (1 << slot))
                top = std::max(top, value(Card::rankOf(hand[slot])));
        }
        bool lowest = size <= 3;
        for (int slot = 0; slot < 5 && lowest; ++slot) {
            const int rank = Card::rankOf(hand[slot]);
            lowest = (held & (1 << slot)) || !(game.highRanks & (1u << rank)) || value(rank) >= top;
        }
        if (lowest) {
            StrategyRule high = rule;
            high.kind = Kind::HighCards;
            high.lowest = 1;
            const int ace = (h.rankMask & (1u << Card::kAce)) ? 1 : 0;
            for (int a : {kAny, size == 1 ? kAny : ace}) {
                for (int s : {kAny, size == 1 ? kAny : h.suited ? 1 : 0}) {
                    high.ten = a;
                    high.suited = s;
                    offer(high);
                }
            }
            if (size <= 2) {
                StrategyRule upToTwo = high;
                upToTwo.size = 1;
                upToTwo.orMore = 1;
                upToTwo.suited = kAny;
                upToTwo.ten = kAny;
                offer(upToTwo);
                if (ace == 0) {
                    upToTwo.ten = 0;
                    offer(upToTwo);
                }
            }
        }
    }
    if (size == 2 && h.suited && (h.rankMask & ~kRoyalRanks) == 0) {
        StrategyRule royal = rule;
        royal.kind = Kind::Royal;
        for (int ten : {kAny, (h.rankMask & (1u << Card::kTen)) ? 1 : 0}) {
            for (int ace : {kAny, (h.rankMask & (1u << Card::kAce)) ? 1 : 0}) {
                for (int p : {kAny, penalty}) {
                    royal.ten = ten;
                    royal.ace = ace;
                    royal.penalty = p;
                    offer(royal);
                }
            }
        }
    }
    if (size >= 4 && h.suited && (h.rankMask & ~kRoyalRanks) == 0) {
        StrategyRule royal = rule;
        royal.kind = Kind::Royal;
        royal.size = 4;
        royal.orMore = 1;
        offer(royal);
    }
    // "Straight Flush or better, or Four to a Royal Flush": all five of a straight flush,
    // else the four to the royal.
    if (h.suited && h.fits &&
        (size == 5 ||
         (size == 4 && (h.rankMask & ~kRoyalRanks) == 0 && code < NaturalCode::StraightFlush))) {
        StrategyRule royal = rule;
        royal.kind = Kind::Royal;
        royal.size = 4;
        royal.orMore = 2;
        offer(royal);
    }
    if (size < 3 || size > 4)
        return;
    const int high = game.highRanks != 0 ? h.high : kAny;
    // Without an Ace or a Two: a straight draw open to as many straights as its gaps say.
    const bool fromThree = h.fits && !(h.rankMask & ((1u << Card::kAce) | (1u << Card::kTwo)));
    const int outside = size == 4 && h.fits ? (outsideDraw(h) ? 1 : 0) : kAny;
    // The straights an end of the ranks cuts off, as from A-2-3 or 2-3-4: gaps in effect.
    const int cutOff = h.fits ? 5 - (h.top - h.low) - windowsOf(h) : 0;
    if (h.suited && h.fits) {
        StrategyRule flush = rule;
        flush.kind = Kind::StraightFlush;
        if (size == 3) {
            flush.even = h.high >= h.gaps + cutOff ? 1 : 0;
            offer(flush);
            if (h.gaps + cutOff == h.high + 1) {
                flush.even = 2;
                offer(flush);
            }
            flush.even = kAny;
        }
        if (fromThree) {
            flush.low = StrategyRule::kLowestLow;
            for (int hi : {kAny, high}) {
                for (int g : {kAny, h.gaps}) {
                    for (int p : {kAny, penalty}) {
                        flush.high = hi;
                        flush.gaps = g;
                        flush.penalty = p;
                        offer(flush);
                    }
                }
            }
        }
    }
    // At least so many high cards.
    StrategyRule least = rule;
    least.orMore = 1;
    for (int hi = 1; hi <= std::min(h.high, size - 1) && high != kAny; ++hi) {
        least.high = hi;
        if (h.suited && h.fits) {
            least.kind = Kind::StraightFlush;
            for (int g : {kAny, h.gaps}) {
                least.gaps = g;
                offer(least);
            }
            least.gaps = kAny;
        }
        if (h.suited) {
            least.kind = Kind::Flush;
            offer(least);
        }
        if (h.fits) {
            least.kind = Kind::Straight;
            for (int o : {kAny, outside}) {
                least.outside = o;
                offer(least);
            }
            least.outside = kAny;
        }
    }
}

} // namespace

void fitsOf(const StrategyGame& game, const Hand& hand, std::vector<Fit>& fits)
{
    thread_local std::vector<Candidate> candidates;
    candidates.clear();
    fits.clear();
    int handWilds = 0;
    for (CardCode card : hand)
        handWilds += game.isWild(card) ? 1 : 0;
    const int wildRank = game.wild == StrategyGame::Wild::Deuces ? Card::kTwo : -1;
    const bool highCards = game.highRanks != 0;
    const bool manyHighRanks = std::popcount(game.highRanks) >= 2;

    candidates.push_back({StrategyRule::discard().key(), 0, 0});
    // What the whole hand makes.
    const int code = game.evaluate(hand).code;
    offerPayingOrBetter(game, hand, code, handWilds, candidates);
    for (int held = 1; held < 32; ++held) {
        const Held h = describe(game, hand, held);
        if (h.wilds != handWilds)
            continue;
        const int size = h.naturals + h.wilds;
        // A discard of the held suit.
        int suitDiscards = 0;
        for (int slot = 0; slot < 5; ++slot) {
            if (!(held & (1 << slot)) && h.suited && h.suit >= 0 &&
                Card::suitOf(hand[slot]) == h.suit && !game.isWild(hand[slot]))
                ++suitDiscards;
        }
        const int penalty = suitDiscards > 0 ? 1 : 0;
        const int straightPenalty = straightPenaltyOf(game, hand, held, h) ? 1 : 0;
        // The tie rule: ranks from the highest down, fewer gaps, fewer discards of the suit,
        // then the lower slots. The Ace counts high, but low in a draw to the Five.
        const bool aceLow = h.fits && (h.rankMask & 1u) && h.top < 13;
        std::uint64_t score = 0;
        {
            std::array<int, 5> values{};
            int n = 0;
            for (int slot = 0; slot < 5; ++slot) {
                if ((held & (1 << slot)) && !game.isWild(hand[slot])) {
                    const int rank = Card::rankOf(hand[slot]);
                    values[n++] = rank == Card::kAce && !aceLow ? 13 : rank;
                }
            }
            std::sort(values.begin(), values.begin() + n, std::greater<>());
            for (int i = 0; i < 5; ++i)
                score = score * 16 + std::uint64_t(i < n ? values[i] + 1 : 0);
            score =
                (score << 4 | std::uint64_t(15 - h.gaps)) << 4 | std::uint64_t(15 - suitDiscards);
            score = score << 5 | std::uint64_t(31 - held);
        }
        const auto offerWilds = [&](const StrategyRule& rule) {
            candidates.push_back({rule.key(), score, held});
            // Without its number of wild cards, a rule fits any.
            if (rule.anyWilds(game)) {
                StrategyRule any = rule;
                any.wilds = kAny;
                candidates.push_back({any.key(), score, held});
            }
        };
        const auto offer = [&](const StrategyRule& rule) {
            if (rule.redundant(game))
                return;
            offerWilds(rule);
            if (rule.takesStraightPenalty()) {
                StrategyRule penalised = rule;
                penalised.straightPenalty = straightPenalty;
                offerWilds(penalised);
            }
        };
        StrategyRule rule;
        rule.size = size;
        rule.wilds = h.wilds;

        if (held == 31) {
            if (const StrategyGame::Made* made = game.madeOf(code)) {
                if (h.wilds >= made->fewestWilds && h.wilds <= made->mostWilds) {
                    StrategyRule madeRule = rule;
                    madeRule.kind = Kind::Made;
                    madeRule.code = code;
                    offer(madeRule);
                }
            }
            // "Straight or better": the result codes rise with the hands' worth.
            for (const StrategyGame::Made& made : game.made) {
                if (made.code <= code && &made != &game.made.front()) {
                    StrategyRule better = rule;
                    better.kind = Kind::Made;
                    better.code = made.code;
                    better.orBetter = 1;
                    offer(better);
                }
            }
        }
        if (h.naturals == 0) {
            StrategyRule wilds = rule;
            wilds.kind = Kind::Wilds;
            offer(wilds);
            continue;
        }
        const int ranksHeld = std::popcount(h.rankMask);
        if (ranksHeld == 1 && size >= 2 && size <= 4 &&
            (h.naturals >= 2 || (size == 2 && h.naturals == 1))) {
            StrategyRule group = rule;
            group.kind = Kind::Group;
            offer(group);
            const int rank = std::countr_zero(h.rankMask);
            if (size <= 3 && rank != wildRank) {
                group.rank = rank;
                offer(group);
            }
            // The Joker's kicker, within every run of ranks that holds it.
            if (size == 2 && h.wilds == 1 && game.wild == StrategyGame::Wild::Joker &&
                rank != Card::kAce) {
                StrategyRule kicker = rule;
                kicker.kind = Kind::Group;
                for (int low = Card::kTwo; low <= rank; ++low) {
                    for (int top = std::max(rank, low + 1); top <= Card::kKing; ++top) {
                        kicker.low = low;
                        kicker.top = top;
                        offer(kicker);
                    }
                }
            }
            if (size == 2 && game.lowPair) {
                const bool isHigh = (game.highRanks & h.rankMask) != 0;
                if (!isHigh || game.highPairRow) {
                    group.rank = isHigh ? StrategyRule::kHighPair : StrategyRule::kLowPair;
                    offer(group);
                }
            }
            if (game.lowFours && size <= 3 && (h.rankMask & StrategyRule::kTwosToFours)) {
                group.rank = kAny;
                group.ranks = StrategyRule::kTwosToFours;
                offer(group);
            }
            // Four of a kind beside a card with which it pays no more: the four alone.
            const int fifth = std::countr_zero(~unsigned(held) & 31u);
            if (game.lowKickers && size == 4 &&
                !paysWithKicker(rank, Card::rankOf(hand[std::size_t(fifth)]))) {
                StrategyRule four = rule;
                four.kind = Kind::Group;
                four.kicker = 2;
                offer(four);
            }
        }
        if (game.lowKickers && h.wilds == 0 && ranksHeld == 2 && size >= 4)
            offerLowKicker(h, rule, offer);
        if (h.wilds == 0 && h.naturals == 4 && ranksHeld == 2 && !h.distinct) {
            bool pairs = true;
            for (int count : h.count)
                pairs = pairs && (count == 0 || count == 2);
            if (pairs) {
                StrategyRule twoPair = rule;
                twoPair.kind = Kind::TwoPair;
                offer(twoPair);
            }
        }
        if (!h.distinct)
            continue;
        const int high = highCards ? h.high : kAny;
        // Every bound on the lowest card that the hold meets.
        std::array<int, 8> lowsStore{};
        int lowCount = 0;
        lowsStore[lowCount++] = kAny;
        if (game.wild != StrategyGame::Wild::None && h.fits) {
            const int lowest = (h.rankMask & 1u) ? 0 : h.low; // an Ace counts lowest
            for (int l = StrategyRule::lowestLow(game);
                 l <= std::min(lowest, StrategyRule::kHighestLow); ++l)
                lowsStore[lowCount++] = l;
        }
        const std::span<const int> lows(lowsStore.data(), std::size_t(lowCount));
        // Straight flush draws of three or four, and in games with wild cards of two.
        const bool drawOfTwo =
            game.wild != StrategyGame::Wild::None && handWilds == 0 && h.naturals == 2;
        const bool drawOfMore = h.naturals >= 2 && size >= 3 && size <= 4;
        if ((drawOfTwo || drawOfMore) && h.suited && h.fits) {
            StrategyRule flush = rule;
            flush.kind = Kind::StraightFlush;
            for (int hi : {kAny, high}) {
                for (int g : {kAny, h.gaps}) {
                    for (int l : lows) {
                        for (int p : {kAny, penalty}) {
                            flush.high = hi;
                            flush.gaps = g;
                            flush.low = l;
                            flush.penalty = p;
                            offer(flush);
                        }
                    }
                }
            }
        }
        if (drawOfMore) {
            if (h.suited && (h.rankMask & ~kRoyalRanks) == 0) {
                StrategyRule royal = rule;
                royal.kind = Kind::Royal;
                for (int ten : {kAny, (h.rankMask & (1u << Card::kTen)) ? 1 : 0}) {
                    for (int ace : {kAny, (h.rankMask & (1u << Card::kAce)) ? 1 : 0}) {
                        for (int p : {kAny, penalty}) {
                            royal.ten = ten;
                            royal.ace = ace;
                            royal.penalty = p;
                            offer(royal);
                        }
                    }
                }
            }
            if (h.suited) {
                StrategyRule flush = rule;
                flush.kind = Kind::Flush;
                for (int hi : {kAny, high}) {
                    flush.high = hi;
                    offer(flush);
                }
            }
            if (h.fits) {
                StrategyRule straight = rule;
                straight.kind = Kind::Straight;
                for (int hi : {kAny, high}) {
                    straight.high = hi;
                    for (int l : lows) {
                        straight.low = l;
                        for (int g : {kAny, h.gaps}) {
                            straight.gaps = g;
                            offer(straight);
                        }
                        if (size == 4) {
                            // Open at both ends: in as many windows of five ranks as its
                            // span allows, neither end cut off by the Ace, nor in deuces by
                            // the Two, which no natural card fills.
                            const int lowestStart =
                                game.wild == StrategyGame::Wild::Deuces ? Card::kThree : 0;
                            straight.gaps = kAny;
                            straight.outside = outsideDraw(h, lowestStart) ? 1 : 0;
                            offer(straight);
                            straight.outside = kAny;
                        }
                    }
                    straight.low = kAny;
                }
            }
        }
        if (game.wild == StrategyGame::Wild::None)
            offerNatural(game, hand, code, held, h, penalty, offer);
        if (h.wilds == 0) {
            StrategyRule cards = rule;
            cards.kind = Kind::Cards;
            cards.ranks = h.rankMask;
            if (h.naturals == 1) {
                if (std::countr_zero(h.rankMask) != wildRank)
                    offer(cards);
            } else if ((h.rankMask & ~kRoyalRanks) == 0) {
                for (int s : {kAny, h.suited ? 1 : 0}) {
                    cards.suited = s;
                    cards.penalty = kAny;
                    offer(cards);
                    if (s == 1) {
                        cards.penalty = penalty;
                        offer(cards);
                    }
                }
            }
            if (manyHighRanks && (h.rankMask & ~game.highRanks) == 0) {
                StrategyRule high = rule;
                high.kind = Kind::HighCards;
                const int ace = (h.rankMask & (1u << Card::kAce)) ? 1 : 0;
                for (int a : {kAny, h.naturals == 1 ? kAny : ace}) {
                    high.ten = a;
                    for (int s : {kAny, h.naturals == 1 ? kAny : h.suited ? 1 : 0}) {
                        high.suited = s;
                        high.penalty = kAny;
                        offer(high);
                        if (s == 1) {
                            high.penalty = penalty;
                            offer(high);
                        }
                    }
                }
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.score > b.score;
    });
    // Only rules with words: the others (a text too long, five named cards) are no rule of
    // any strategy.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if ((i == 0 || candidates[i - 1].key != candidate.key) && game.hasWords(candidate.key))
            fits.push_back({candidate.key, candidate.held});
    }
}

} // namespace HandPatterns
