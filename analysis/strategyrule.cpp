/*
 * Turns one rule of a video poker strategy into a 64-bit key and back, words it in English, and
 * lists the rules that suit a given game. The listing builds candidates in nested loops and passes
 * each through one chain: redundant ones are dropped, straight-penalty and any-number-of-wilds
 * variants are added, and a rule is kept if it has a text and its key is new. The key is therefore
 * the identity of a rule, and the text doubles as a filter, since an empty one keeps a rule out.
 * What differs between games is read from the StrategyGame passed in, and no state is kept between
 * calls.
 */
#include "analysis/strategyrule.h"

#include "analysis/strategygame.h"
#include "cards/evaluation.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>

namespace {

// The Ten to the Ace, the ranks of a royal flush.
constexpr unsigned kRoyalRanks = (1u << Card::kAce) | (1u << Card::kTen) | (1u << Card::kJack) |
                                 (1u << Card::kQueen) | (1u << Card::kKing);

// Indexed by a count from 0 to 5, with no bounds check where it is used, so kAny must be ruled out
// before a lookup.
const std::array<const char*, 6> kCount = {"No", "One", "Two", "Three", "Four", "Five"};
const std::array<const char*, 6> kCountLower = {"no", "one", "two", "three", "four", "five"};
// Indexed by rank with the Ace at 0 and the King at 12, the same numbers as the bits in a rank
// mask. The plurals and letters below keep this order too.
const std::array<const char*, 13> kRankName = {"Ace",  "Two",   "Three", "Four", "Five",
                                               "Six",  "Seven", "Eight", "Nine", "Ten",
                                               "Jack", "Queen", "King"};
const std::array<const char*, 13> kRankPlural = {"Aces",  "Twos",   "Threes", "Fours", "Fives",
                                                 "Sixes", "Sevens", "Eights", "Nines", "Tens",
                                                 "Jacks", "Queens", "Kings"};
const std::array<char, 13> kRankLetter = {'A', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'T', 'J', 'Q', 'K'};

// Fields in a fixed number of bits each, stored as value + offset: + 1 so that kAny is 0,
// + 0 for orBetter, which is never kAny.
struct Field
{
    int shift;
    int bits;
    int offset = 1;
};
// With offset 1, a field of n bits holds -1 (kAny) to 2^n - 2: two bits reach 2, three bits 6,
// four bits 14. The ranges must not overlap, and with the refinements below they fill all 64 bits,
// so a new field needs bits shared with another, as the kicker does.
constexpr Field kKind{0, 4}, kSize{4, 3}, kWilds{7, 3}, kCode{10, 4}, kRank{14, 4}, kRanks{18, 13},
    kHigh{31, 3}, kGaps{34, 3}, kSuited{37, 2}, kOutside{39, 2}, kTen{41, 2}, kPenalty{43, 2},
    kOrBetter{45, 1, 0}, kLow{46, 4}, kAce{50, 2}, kTop{52, 4}, kStraightPenalty{56, 2};
// The natural-card refinements.
constexpr Field kLowest{58, 2}, kEven{60, 2}, kOrMore{62, 2};
// A four of a kind's kicker, in the bits of `outside`, which no group of one rank has.
constexpr Field kKicker = kOutside;

// ORs the value in, so the field's bits must still be zero and value + offset must fit its width:
// a larger value would spill into the next field unnoticed. Size 4, for example, is stored as 5
// from bit 4 up.
void put(std::uint64_t& key, Field field, int value)
{
    key |= std::uint64_t(value + field.offset) << field.shift;
}
// Undoes put: masks the field out and takes the offset off again, so that zero bits read as kAny
// in a field of offset 1.
int get(std::uint64_t key, Field field)
{
    return int((key >> field.shift) & ((std::uint64_t(1) << field.bits) - 1)) - field.offset;
}

// Gives "no gaps", "one gap", "two gaps". The count must be 0 to 5, so callers test for kAny
// first.
QString plural(int count, const char* one, const char* many)
{
    return QLatin1String(kCountLower[count]) + QLatin1Char(' ') +
           QLatin1String(count == 1 ? one : many);
}

// Ranks as "K-Q-J", highest (the Ace) first.
QString letters(unsigned ranks)
{
    // The Ace is bit 0 but ranks highest here, so it is visited first and the rest run down from
    // the King: bits 0, 11 and 12 give "A-K-Q".
    QString text;
    for (int rank : {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
        if (ranks & (1u << rank)) {
            if (!text.isEmpty())
                text += QLatin1Char('-');
            text += QLatin1Char(kRankLetter[rank]);
        }
    }
    return text;
}

} // namespace

// The lowest value that a "from ..." qualifier takes in the wild card games. With Deuces wild a
// Two is no natural card of a draw, so the count starts higher than with the Joker; without wild
// cards there is no such range and kAny comes back.
int StrategyRule::lowestLow(const StrategyGame& game)
{
    switch (game.wild) {
    case StrategyGame::Wild::Deuces:
        return kLowestLow;
    case StrategyGame::Wild::Joker:
        return Card::kTwo;
    case StrategyGame::Wild::None:
        break;
    }
    return kAny;
}

// Tells vocabulary which rules with a lowest card to leave out. A rule without one is never
// redundant here, and the rule dropped takes its penalty and wild card variants with it.
bool StrategyRule::redundant(const StrategyGame& game) const
{
    if (low == kAny)
        return false;
    // "from Two" and up leave the Ace out: where it is the only high card, no high card
    // is said already.
    if (high != kAny && (game.highRanks & ~(1u << Card::kAce)) == 0)
        return true;
    // With the Joker, of straight draws that are no flush draws only four to an outside
    // or inside straight gain by their lowest card: the others stay unsaid, for speed.
    return game.wild == StrategyGame::Wild::Joker && kind == Kind::Straight && outside == kAny;
}

// The kinds and sizes for which vocabulary also makes a version with and one without a straight
// penalty. Widening this list multiplies the vocabulary: each rule let in becomes three, before
// the wild card variants.
bool StrategyRule::takesStraightPenalty() const
{
    switch (kind) {
    case Kind::Royal:
        return size <= 3;
    case Kind::StraightFlush:
        return size == 3;
    case Kind::Cards:
        return size <= 3;
    case Kind::HighCards:
        return size == 2;
    default:
        return false;
    }
}

// Whether the rule also makes sense with its number of wild cards left open. A rule already open
// returns false, so addWilds does not widen it a second time.
bool StrategyRule::anyWilds(const StrategyGame& game) const
{
    if (game.wild == StrategyGame::Wild::None || wilds == kAny)
        return false;
    // A run of ranks with the Joker is a rule of the Joker's kickers only.
    if (kind == Kind::Group && top != kAny)
        return false;
    // Two to a straight flush holds no wild card: it fits hands without them only.
    if (kind == Kind::StraightFlush && size == 2)
        return false;
    // A made hand qualifies if it can hold a wild card itself, or if "or better" lets in higher
    // hands that may. A code the game does not have gives false rather than a null access.
    switch (kind) {
    case Kind::Made:
        return game.madeOf(code) && (game.madeOf(code)->mostWilds > 0 || orBetter);
    case Kind::Group:
    case Kind::Royal:
    case Kind::StraightFlush:
    case Kind::Flush:
    case Kind::Straight:
        return true;
    default:
        return false;
    }
}

// Packs every field that fromKey reads, so equal keys mean equal rules. A field added to the rule
// must be added to both, or two different rules would share a key and vocabulary would drop the
// second as a duplicate.
std::uint64_t StrategyRule::key() const
{
    std::uint64_t key = 0;
    put(key, kKind, int(kind));
    put(key, kSize, size);
    put(key, kWilds, wilds);
    put(key, kCode, code);
    put(key, kRank, rank);
    // The rank set goes in without an offset, since an empty set is already 0. It must stay within
    // 13 bits.
    key |= std::uint64_t(ranks) << kRanks.shift;
    put(key, kHigh, high);
    put(key, kGaps, gaps);
    put(key, kSuited, suited);
    put(key, kOutside, outside);
    put(key, kTen, ten);
    put(key, kPenalty, penalty);
    put(key, kOrBetter, orBetter);
    put(key, kLow, low);
    put(key, kAce, ace);
    put(key, kLowest, lowest);
    put(key, kEven, even);
    put(key, kOrMore, orMore);
    put(key, kTop, top);
    put(key, kStraightPenalty, straightPenalty);
    // Shares its bits with outside above. That works as long as at least one of the two is kAny,
    // which adds nothing to the key.
    put(key, kKicker, kicker);
    return key;
}

// The inverse of key. It expects a key made by key(): no value is checked for being a sensible
// kind or count.
StrategyRule StrategyRule::fromKey(std::uint64_t key)
{
    StrategyRule rule;
    rule.kind = Kind(get(key, kKind));
    rule.size = get(key, kSize);
    rule.wilds = get(key, kWilds);
    rule.code = get(key, kCode);
    rule.rank = get(key, kRank);
    rule.ranks = unsigned((key >> kRanks.shift) & ((1u << kRanks.bits) - 1));
    rule.high = get(key, kHigh);
    rule.gaps = get(key, kGaps);
    rule.suited = get(key, kSuited);
    // The shared bits mean a kicker for a group and outside for the other kinds, so the kind has
    // to be decoded first. The field not chosen keeps its default.
    if (rule.kind == Kind::Group)
        rule.kicker = get(key, kKicker);
    else
        rule.outside = get(key, kOutside);
    rule.ten = get(key, kTen);
    rule.penalty = get(key, kPenalty);
    rule.orBetter = get(key, kOrBetter);
    rule.low = get(key, kLow);
    rule.ace = get(key, kAce);
    rule.lowest = get(key, kLowest);
    rule.even = get(key, kEven);
    rule.orMore = get(key, kOrMore);
    rule.top = get(key, kTop);
    rule.straightPenalty = get(key, kStraightPenalty);
    return rule;
}

// Builds a base phrase, then the wild card suffix, then the qualifiers joined by commas. An empty
// result means that the rule cannot be shown, either because the game lacks its hand or because
// the text is too long, and vocabulary then leaves it out.
QString StrategyRule::text(const StrategyGame& game) const
{
    QString base;
    bool suffix = true;
    QStringList qualifiers;
    // With orMore at 1 the count is a minimum: high 2 reads "two or more high cards" instead of
    // "two high cards".
    const auto addHigh = [&] {
        if (high != kAny && orMore == 1)
            qualifiers << QLatin1String(kCountLower[high]) + QStringLiteral(" or more high cards");
        else if (high != kAny)
            qualifiers << plural(high, "high card", "high cards");
    };
    // Three distinct values: 0 is more gaps than high cards, 1 is no more gaps, 2 is exactly one
    // more gap. Testing 2 first matters, as it would otherwise read as true and get the wording of
    // 1.
    const auto addEven = [&] {
        if (even == 2)
            qualifiers << QStringLiteral("one more gap than high cards");
        else if (even != kAny)
            qualifiers << (even ? QStringLiteral("no more gaps than high cards")
                                : QStringLiteral("more gaps than high cards"));
    };
    const auto addGaps = [&] {
        if (gaps != kAny)
            qualifiers << plural(gaps, "gap", "gaps");
    };
    const auto addLow = [&] {
        if (low != kAny)
            qualifiers << QStringLiteral("from ") + QLatin1String(kRankName[low]);
    };
    const auto addPenalty = [&] {
        if (penalty != kAny)
            qualifiers << (penalty ? QStringLiteral("with a Flush penalty")
                                   : QStringLiteral("without a Flush penalty"));
        if (straightPenalty != kAny)
            qualifiers << (straightPenalty ? QStringLiteral("with a Straight penalty")
                                           : QStringLiteral("without a Straight penalty"));
    };
    // Looked up before the kind is known, so size must be 0 to 5 for every kind, even those whose
    // text does not use it.
    const QString count = QLatin1String(kCount[size]);
    switch (kind) {
    case Kind::Discard:
        return QStringLiteral("Discard everything");
    case Kind::Made: {
        const StrategyGame::Made* made = game.madeOf(code);
        if (!made)
            return {};
        base = made->name + (orBetter ? QStringLiteral(" or better") : QString());
        // A hand that cannot hold a wild card needs no word on how many it has.
        suffix = made->mostWilds > 0;
        break;
    }
    case Kind::Group: {
        // The rank named, or the run of ranks: "Twos to Fours".
        QString ofRanks;
        // The lowest and highest set bits name the ends of the run, so the set should have no
        // holes: bits 1 to 3 give "Twos to Fours".
        if (ranks != 0)
            ofRanks = QLatin1String(kRankPlural[std::countr_zero(ranks)]) + QStringLiteral(" to ") +
                      QLatin1String(kRankPlural[std::bit_width(ranks) - 1]);
        else if (rank >= 0 && rank < 13)
            ofRanks = QLatin1String(kRankPlural[rank]);
        // A run of ranks for the Joker's kicker: here low and top are the two ends of the run, not
        // the lowest card of a draw.
        if (top != kAny) {
            base = QStringLiteral("Pair of ") + QLatin1String(kRankPlural[low]) +
                   QStringLiteral(" to ") + QLatin1String(kRankPlural[top]);
        } else if (ofOneRank() == 2) {
            // The wording goes by the cards of one rank rather than by size, because size also
            // counts a kicker that is held: the rule of size 5 below is four of a kind and its
            // kicker.
            if (rank == kHighPair)
                base = QStringLiteral("High Pair (Jacks or Better)");
            else if (rank == kLowPair)
                base = QStringLiteral("Low Pair");
            else
                base = ofRanks.isEmpty() ? QStringLiteral("Pair")
                                         : QStringLiteral("Pair of ") + ofRanks;
        } else if (ofOneRank() == 3) {
            base = ofRanks.isEmpty() ? QStringLiteral("Three of a Kind")
                                     : QStringLiteral("Three ") + ofRanks;
        } else {
            base = QStringLiteral("Four of a Kind");
        }
        if (kicker == 1)
            base += QStringLiteral(" with a low kicker");
        else if (kicker == 2)
            qualifiers << QStringLiteral("with its low kicker if dealt");
        // A high pair gets its short name here, as "High Pair (Jacks or Better) or better" would
        // say the same thing twice.
        if (orBetter)
            base = (rank == kHighPair ? QStringLiteral("High Pair") : base) +
                   QStringLiteral(" or better");
        break;
    }
    case Kind::TwoPair:
        base = QStringLiteral("Two Pair") + (orBetter ? QStringLiteral(" or better") : QString());
        break;
    case Kind::Royal:
        // Returns a whole phrase of its own, past the suffix, the qualifiers and the length check.
        if (orMore == 2)
            return QStringLiteral("Straight Flush or better, or Four to a Royal Flush");
        // Size must be at most 4 when orMore is 1, as the next count is looked up too: size 4
        // gives "Four or Five to a Royal Flush".
        base = (orMore == 1 ? count + QStringLiteral(" or ") + QLatin1String(kCount[size + 1])
                            : count) +
               (game.wild == StrategyGame::Wild::Deuces && wilds > 0 && wilds != kAny
                    ? QStringLiteral(" to a Wild Royal")
                    : QStringLiteral(" to a Royal Flush"));
        if (ten != kAny)
            qualifiers << (ten ? QStringLiteral("with a Ten") : QStringLiteral("without a Ten"));
        if (ace != kAny)
            qualifiers << (ace ? QStringLiteral("with an Ace") : QStringLiteral("without an Ace"));
        addPenalty();
        break;
    case Kind::StraightFlush:
        base = count + QStringLiteral(" to a Straight Flush");
        addHigh();
        addGaps();
        addEven();
        addLow();
        addPenalty();
        break;
    case Kind::Flush:
        base = count + QStringLiteral(" to a Flush");
        addHigh();
        break;
    case Kind::Straight:
        // Outside is set for draws of four cards, so those two phrases can name the size outright.
        // With kAny the count is spelled out from size.
        base = outside == 1   ? QStringLiteral("Four to an Outside Straight")
               : outside == 0 ? QStringLiteral("Four to an Inside Straight")
                              : count + QStringLiteral(" to a Straight");
        addHigh();
        addGaps();
        addLow();
        break;
    case Kind::Cards:
        if (size == 1)
            base = QLatin1String(kRankName[std::countr_zero(ranks)]) + QStringLiteral(" alone");
        else if (suited == 1)
            base = QStringLiteral("Suited ") + letters(ranks);
        else
            base = letters(ranks) + (suited == 0 ? QStringLiteral(" unsuited") : QString());
        addPenalty();
        break;
    case Kind::HighCards:
        base = size == 1 ? (orMore == 1 ? QStringLiteral("One or Two High Cards")
                                        : QStringLiteral("One High Card"))
                         : count + (suited == 1   ? QStringLiteral(" Suited High Cards")
                                    : suited == 0 ? QStringLiteral(" Unsuited High Cards")
                                                  : QStringLiteral(" High Cards"));
        // For high cards the ten field says whether there is an Ace among them; vocabulary fills
        // it from its loop over ace. The ace field itself is not used for this kind.
        if (ten != kAny)
            qualifiers << (ten ? QStringLiteral("with an Ace") : QStringLiteral("without an Ace"));
        if (lowest == 1)
            qualifiers << QStringLiteral("the lowest");
        addPenalty();
        break;
    case Kind::Wilds:
        // The base already says how many wild cards are held, so the suffix would repeat it.
        suffix = false;
        if (game.wild == StrategyGame::Wild::Joker)
            base = QStringLiteral("Joker alone");
        else
            base = size == 1 ? QStringLiteral("Deuce alone") : count + QStringLiteral(" Deuces");
        break;
    }
    QString text = base + (suffix && wilds != kAny ? game.wildSuffix(wilds) : QString());
    if (!qualifiers.isEmpty())
        text += QStringLiteral(", ") + qualifiers.join(QStringLiteral(", "));
    // Too long a text comes back empty, not cut short, so two rules can never end up with the same
    // shortened wording.
    return text.size() <= kLongest ? text : QString();
}

// The "or better" rules on paying hands, the strongest first within each game. One rule object is
// changed step by step, so orBetter stays set throughout; with Deuces wild the list is empty.
std::vector<StrategyRule> StrategyRule::payingOrBetter(const StrategyGame& game)
{
    std::vector<StrategyRule> rules;
    StrategyRule rule;
    rule.orBetter = 1;
    rule.kind = Kind::Group;
    if (game.wild == StrategyGame::Wild::None) {
        rule.size = 3;
        rules.push_back(rule);
        rule.kind = Kind::TwoPair;
        rule.size = 4;
        rules.push_back(rule);
        if (game.highPairRow) {
            rule.kind = Kind::Group;
            rule.size = 2;
            rule.rank = kHighPair;
            rules.push_back(rule);
        }
    } else if (game.wild == StrategyGame::Wild::Joker) {
        // Four of a kind, then three of a kind, each without and with the Joker: four rules.
        for (int size : {4, 3}) {
            for (int wilds = 0; wilds <= 1; ++wilds) {
                rule.size = size;
                rule.wilds = wilds;
                rules.push_back(rule);
            }
        }
    }
    return rules;
}

// The lowest hand code that a rule from payingOrBetter accepts. It is meant for those rules alone:
// other sizes and kinds fall through to a default. Two pair is told by its kind before size is
// looked at, as its size is 4.
int StrategyRule::leastPaying(const StrategyGame& game) const
{
    if (game.wild == StrategyGame::Wild::Joker)
        return size == 4 ? JokerCode::FourKind : JokerCode::ThreeKind;
    return kind == Kind::TwoPair ? NaturalCode::TwoPair
           : size == 3           ? NaturalCode::ThreeKind
                                 : NaturalCode::HighPair;
}

// Collects the rules in a fixed order, the general form before its refinements: kAny is -1, so a
// loop from kAny to 1 runs through "not said", "no" and "yes". No rule of Kind::Discard is made
// here.
std::vector<StrategyRule> StrategyRule::vocabulary(const StrategyGame& game)
{
    std::vector<StrategyRule> rules;
    std::vector<std::uint64_t> seen;
    // The nested loops reach some rules more than once, and the key check keeps the first of them.
    // The search is linear, so the time grows with the square of the vocabulary.
    const auto addOne = [&](const StrategyRule& rule) {
        if (!rule.text(game).isEmpty() &&
            std::find(seen.begin(), seen.end(), rule.key()) == seen.end()) {
            rules.push_back(rule);
            seen.push_back(rule.key());
        }
    };
    // Adds the rule and its twin with any number of wild cards. Four of a kind with no wild card
    // and with one both lead to the same twin, which addOne keeps once.
    const auto addWilds = [&](const StrategyRule& rule) {
        addOne(rule);
        if (rule.anyWilds(game)) {
            StrategyRule any = rule;
            any.wilds = kAny;
            addOne(any);
        }
    };
    // One call can add up to six rules: no word on a straight penalty, without one and with one,
    // each for its number of wild cards and for any number.
    const auto add = [&](const StrategyRule& rule) {
        if (rule.redundant(game))
            return;
        addWilds(rule);
        for (int straight = 0; straight <= 1 && rule.takesStraightPenalty(); ++straight) {
            StrategyRule penalised = rule;
            penalised.straightPenalty = straight;
            addWilds(penalised);
        }
    };
    const int mostWilds = game.mostWilds();
    // -1 matches no rank, so the checks against it skip nothing unless Deuces are wild.
    const int wildRank = game.wild == StrategyGame::Wild::Deuces ? Card::kTwo : -1;
    const bool highCards = game.highRanks != 0;
    // Where wild cards fill straights, a straight draw's lowest card says how many straights
    // it can still make.
    std::vector<int> lows = {kAny};
    if (game.wild != StrategyGame::Wild::None) {
        for (int low = lowestLow(game); low <= kHighestLow; ++low)
            lows.push_back(low);
    }

    for (const StrategyGame::Made& made : game.made) {
        StrategyRule rule;
        rule.kind = Kind::Made;
        rule.size = 5;
        rule.code = made.code;
        for (int wilds = made.fewestWilds; wilds <= made.mostWilds; ++wilds) {
            rule.wilds = wilds;
            add(rule);
        }
        // "Flush or better": any higher hand too, with any number of wild cards.
        rule.orBetter = 1;
        // The first hand listed gets no "or better" rule. The test compares addresses, so the loop
        // variable has to stay a reference: a copy would never match.
        for (int wilds = 0; wilds <= mostWilds && &made != &game.made.front(); ++wilds) {
            rule.wilds = wilds;
            add(rule);
        }
    }
    for (int wilds = 0; wilds <= mostWilds; ++wilds) {
        if (wilds > 0) {
            StrategyRule rule;
            rule.kind = Kind::Wilds;
            rule.size = rule.wilds = wilds;
            add(rule);
        }
        for (int size = 2; size <= 4; ++size) {
            const int naturals = size - wilds;
            // A group needs two natural cards, except a pair made of one card and one wild card.
            // So four with two wild cards is kept, while three with two wild cards is skipped.
            if (naturals < 2 && !(size == 2 && naturals == 1))
                continue;
            StrategyRule rule;
            rule.kind = Kind::Group;
            rule.size = size;
            rule.wilds = wilds;
            add(rule);
            if (size == 4)
                continue;
            for (int rank = 0; rank < 13; ++rank) {
                if (rank != wildRank) {
                    rule.rank = rank;
                    add(rule);
                }
            }
            if (size == 2 && game.lowPair) {
                // The rank loop has left the King in rule.rank, so each rule after it sets the
                // rank again.
                rule.rank = kLowPair;
                add(rule);
                if (game.highPairRow) {
                    rule.rank = kHighPair;
                    add(rule);
                }
            }
            if (game.lowFours) {
                // The rank must be cleared, as a leftover one would stay in the key beside the run
                // of ranks. This point is reached for sizes 2 and 3, because size 4 has already
                // gone on.
                rule.rank = kAny;
                rule.ranks = kTwosToFours;
                add(rule);
            }
        }
        if (wilds == 0) {
            StrategyRule rule;
            rule.kind = Kind::TwoPair;
            rule.size = 4;
            add(rule);
        }
        // Four of a kind that pays more with its kicker: held with it, and three of a kind
        // that may make one.
        if (wilds == 0 && game.lowKickers) {
            // One object, changed between adds: size 5 with the kicker, size 4 with the kicker,
            // size 4 with "if dealt", then size 4 with the kicker again for Aces and for Twos to
            // Fours. The order of the assignments decides what each add sees.
            StrategyRule rule;
            rule.kind = Kind::Group;
            rule.wilds = 0;
            rule.kicker = 1;
            rule.size = 5;
            add(rule);
            rule.size = 4;
            add(rule);
            rule.kicker = 2;
            add(rule);
            rule.kicker = 1;
            rule.rank = Card::kAce;
            add(rule);
            rule.rank = kAny;
            rule.ranks = kTwosToFours;
            add(rule);
        }
        for (int size = 3; size <= 4; ++size) {
            const int naturals = size - wilds;
            if (naturals < 2)
                continue;
            StrategyRule rule;
            rule.size = size;
            rule.wilds = wilds;
            // Three values each for ten, Ace and flush penalty make 27 royal draws for every size
            // and number of wild cards.
            for (int ten = kAny; ten <= 1; ++ten) {
                for (int ace = kAny; ace <= 1; ++ace) {
                    for (int penalty = kAny; penalty <= 1; ++penalty) {
                        rule.kind = Kind::Royal;
                        rule.ten = ten;
                        rule.ace = ace;
                        rule.penalty = penalty;
                        add(rule);
                    }
                }
            }
            // The loops above leave both at 1. The kinds that follow do not word them, so
            // leftovers would give rules with the same text but a different key.
            rule.ten = kAny;
            rule.ace = kAny;
            // Wild cards do not count as high cards here, so the natural cards set the limit. In a
            // game without high cards the loop runs once, with nothing said of them.
            const int mostHigh = highCards ? naturals : kAny;
            for (int high = kAny; high <= mostHigh; ++high) {
                // The natural cards of a straight lie within five ranks, so n of them leave at
                // most 5 - n gaps: four allow one, three allow two.
                for (int gaps = kAny; gaps <= 5 - naturals; ++gaps) {
                    for (int low : lows) {
                        rule.low = low;
                        for (int penalty = kAny; penalty <= 1; ++penalty) {
                            rule.kind = Kind::StraightFlush;
                            rule.high = high;
                            rule.gaps = gaps;
                            rule.penalty = penalty;
                            add(rule);
                        }
                        // Straight draws have no flush penalty in their text, so the last value of
                        // the loop must not reach their key.
                        rule.penalty = kAny;
                        rule.kind = Kind::Straight;
                        add(rule);
                    }
                    // Cleared for the flush rule below, which has no lowest card in its wording;
                    // gaps is cleared for the same reason.
                    rule.low = kAny;
                }
                rule.gaps = kAny;
                rule.kind = Kind::Flush;
                add(rule);
                if (size == 4) {
                    rule.kind = Kind::Straight;
                    for (int outside = 0; outside <= 1; ++outside) {
                        rule.outside = outside;
                        for (int low : lows) {
                            rule.low = low;
                            add(rule);
                        }
                        rule.low = kAny;
                    }
                    // Has to be open again before the next number of high cards, where the same
                    // object serves for straight flush draws and plain straight draws.
                    rule.outside = kAny;
                }
            }
        }
    }
    // "Two Pair or better" and the like: any paying hand from that one up, its paying cards
    // held.
    for (const StrategyRule& paying : payingOrBetter(game))
        add(paying);
    // The Joker with one card of a run of ranks: "Pair of Fives to Tens with the Joker",
    // the kickers that keep the most straights open, in one rule.
    if (game.wild == StrategyGame::Wild::Joker) {
        StrategyRule rule;
        rule.kind = Kind::Group;
        rule.size = 2;
        rule.wilds = 1;
        // Runs start at the Two or higher and end at the King or lower, at least two ranks long,
        // which makes 66. The Ace is in none of them.
        for (int low = Card::kTwo; low < Card::kKing; ++low) {
            for (int top = low + 1; top <= Card::kKing; ++top) {
                rule.low = low;
                rule.top = top;
                add(rule);
            }
        }
    }
    // Two suited cards within five ranks: with wild cards in the deck, small straight
    // flush draws are worth more than a fresh hand.
    if (game.wild != StrategyGame::Wild::None) {
        StrategyRule rule;
        rule.kind = Kind::StraightFlush;
        rule.size = 2;
        rule.wilds = 0;
        for (int high = kAny; high <= (highCards ? 2 : kAny); ++high) {
            // Two cards within five ranks have at most three ranks between them. A Five and a Nine
            // have three gaps.
            for (int gaps = kAny; gaps <= 3; ++gaps) {
                for (int low : lows) {
                    for (int penalty = kAny; penalty <= 1; ++penalty) {
                        rule.high = high;
                        rule.gaps = gaps;
                        rule.low = low;
                        rule.penalty = penalty;
                        add(rule);
                    }
                }
            }
        }
    }
    // Named cards and high cards, without wild cards.
    for (int rank = 0; rank < 13; ++rank) {
        if (rank == wildRank)
            continue;
        StrategyRule rule;
        rule.kind = Kind::Cards;
        rule.size = 1;
        rule.ranks = 1u << rank;
        add(rule);
    }
    // Walks all 8191 sets of ranks and keeps those of two to four cards from Ten to Ace: 10 pairs,
    // 10 triples and 5 fours, 25 in all.
    for (unsigned ranks = 1; ranks < (1u << 13); ++ranks) {
        const int size = std::popcount(ranks);
        if ((ranks & ~kRoyalRanks) != 0 || size < 2 || size > 4)
            continue;
        StrategyRule rule;
        rule.kind = Kind::Cards;
        rule.size = size;
        rule.ranks = ranks;
        for (int suited = kAny; suited <= 1; ++suited) {
            rule.suited = suited;
            rule.penalty = kAny;
            add(rule);
            // A flush penalty is told apart for suited cards alone.
            if (suited == 1) {
                for (int penalty = 0; penalty <= 1; ++penalty) {
                    rule.penalty = penalty;
                    add(rule);
                }
            }
        }
    }
    if (std::popcount(game.highRanks) >= 2) {
        for (int size = 1; size <= 4; ++size) {
            StrategyRule rule;
            rule.kind = Kind::HighCards;
            rule.size = size;
            // A single high card is not split by Ace or by suit, so size 1 gives just the general
            // rule here.
            for (int ace = kAny; ace <= (size > 1 ? 1 : kAny); ++ace) {
                rule.ten = ace;
                for (int suited = kAny; suited <= 1; ++suited) {
                    rule.suited = suited;
                    // Without this, the penalty loop of the previous ace value would leave its
                    // last setting in the next rules.
                    rule.penalty = kAny;
                    if (size > 1 || suited == kAny)
                        add(rule);
                    if (suited == 1 && size > 1) {
                        for (int penalty = 0; penalty <= 1; ++penalty) {
                            rule.penalty = penalty;
                            add(rule);
                        }
                    }
                }
            }
        }
    }
    // Natural cards, where no card is wild: the lowest high cards, straight flush draws
    // weighed by their gaps against their high cards, least numbers of high cards, two to
    // a royal flush, and straight flush draws without an Ace or a Two.
    if (game.wild == StrategyGame::Wild::None) {
        if (std::popcount(game.highRanks) >= 2) {
            for (int size = 1; size <= 3; ++size) {
                StrategyRule rule;
                rule.kind = Kind::HighCards;
                rule.size = size;
                rule.lowest = 1;
                for (int ace = kAny; ace <= (size > 1 ? 1 : kAny); ++ace) {
                    for (int suited = kAny; suited <= (size > 1 ? 1 : kAny); ++suited) {
                        rule.ten = ace;
                        rule.suited = suited;
                        add(rule);
                    }
                }
            }
            // One high card where there is one, else the two lowest.
            StrategyRule rule;
            rule.kind = Kind::HighCards;
            rule.size = 1;
            rule.orMore = 1;
            rule.lowest = 1;
            // Stops at 0: there is a version that says nothing of the Ace and one without it, but
            // none with it.
            for (int ace = kAny; ace <= 0; ++ace) {
                rule.ten = ace;
                add(rule);
            }
        }
        // A royal flush or four to one: its cards.
        StrategyRule fourOrFive;
        fourOrFive.kind = Kind::Royal;
        fourOrFive.size = 4;
        fourOrFive.orMore = 1;
        add(fourOrFive);
        // A straight flush held whole, else four to a royal flush.
        fourOrFive.orMore = 2;
        add(fourOrFive);
        StrategyRule two;
        two.kind = Kind::Royal;
        two.size = 2;
        for (int ten = kAny; ten <= 1; ++ten) {
            for (int ace = kAny; ace <= 1; ++ace) {
                for (int penalty = kAny; penalty <= 1; ++penalty) {
                    two.ten = ten;
                    two.ace = ace;
                    two.penalty = penalty;
                    add(two);
                }
            }
        }
        for (int size = 3; size <= 4; ++size) {
            StrategyRule rule;
            rule.kind = Kind::StraightFlush;
            rule.size = size;
            // The size test in the loop condition means that only three-card draws get the
            // comparison of gaps with high cards; for size 4 the body does not run.
            for (int even = 0; even <= 2 && size == 3; ++even) {
                rule.even = even;
                add(rule);
            }
            rule.even = kAny;
            // "from Three": no Ace, so at most three high cards.
            rule.low = kLowestLow;
            for (int high = kAny; high <= 3; ++high) {
                for (int gaps = kAny; gaps <= 5 - size; ++gaps) {
                    for (int penalty = kAny; penalty <= 1; ++penalty) {
                        rule.high = high;
                        rule.gaps = gaps;
                        rule.penalty = penalty;
                        add(rule);
                    }
                }
            }
            // Everything the loops above changed is opened again, so that the "or more" rules
            // start from a bare draw.
            rule.high = rule.gaps = rule.penalty = kAny;
            rule.low = kAny;
            rule.orMore = 1;
            // Stops below size, since "three or more" of three cards would say no more than
            // exactly three.
            for (int high = 1; high < size; ++high) {
                rule.high = high;
                rule.kind = Kind::StraightFlush;
                for (int gaps = kAny; gaps <= 5 - size; ++gaps) {
                    rule.gaps = gaps;
                    add(rule);
                }
                rule.gaps = kAny;
                rule.kind = Kind::Flush;
                add(rule);
                rule.kind = Kind::Straight;
                // The split into outside and inside draws is for four cards; three-card draws get
                // the open form alone.
                for (int outside = kAny; outside <= (size == 4 ? 1 : kAny); ++outside) {
                    rule.outside = outside;
                    add(rule);
                }
                rule.outside = kAny;
            }
        }
    }
    return rules;
}
