#pragma once

#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <vector>

struct StrategyGame;

// One line of a strategy: a pattern of cards to hold. A dealt hand fits the rule when
// some of its cards, the hold, have the pattern; a rule that names a number of wild cards
// keeps all the hand's wild cards and fits only hands with that many. Qualifiers left
// open (kAny) fit any value.
struct StrategyRule
{
    enum class Kind : std::uint8_t
    {
        Discard,       // "Discard everything": the empty hold
        Made,          // a paying hand of all five cards, by result code
        Group,         // cards of one rank: a pair, three or four of a kind
        TwoPair,       // two natural pairs
        Royal,         // three or four to a royal flush
        StraightFlush, // three or four to a straight flush
        Flush,         // three or four to a flush
        Straight,      // three or four to a straight
        Cards,         // named natural cards: "Ace alone", "Suited J-T", "K-Q-J unsuited"
        HighCards,     // a number of high cards: "Two Suited High Cards"
        Wilds,         // the wild cards alone: "Two Deuces", "Joker alone"
    };
    static constexpr int kAny = -1;
    // Group ranks beside 0 to 12.
    static constexpr int kHighPair = 13;
    static constexpr int kLowPair = 14;
    static constexpr int kLongest = 60; // characters of a rule's text
    // The bounds of `low`: from the Three (the Two where it is a natural card) to the Six.
    static constexpr int kLowestLow = 2;
    static constexpr int kHighestLow = 5;
    // The lowest `low` of the game, kAny in a game without wild cards.
    static int lowestLow(const StrategyGame& game);

    Kind kind = Kind::Discard;
    int size = 0;  // cards held, wild cards included
    int wilds = 0; // wild cards held; kAny: any number (a rule without them in its text)
    int code = 0;  // Made: the result code
    int rank = kAny;
    unsigned ranks = 0; // Cards: the rank mask of the held cards; Group: the ranks it may be
                        // of (kTwosToFours), `rank` left open
    int high = kAny;    // high cards held
    int gaps = kAny;    // ranks missing inside the held ranks
    int suited = kAny;  // Cards, HighCards: 1 suited, 0 not all of one suit
    int outside = kAny; // four to a straight, with the joker or none: 1 open at both ends
    int ten = kAny;     // Royal: whether a Ten is held
    int penalty = kAny; // a discarded card of the held suit (a Flush penalty)
    int orBetter = 0;   // Made: or any higher result code, all five cards held; Group and
                        // TwoPair: see payingOrBetter()
    int low = kAny;     // straight draws in wild games: the lowest natural rank at least
                        // this, an Ace counting lowest, so that draws open to fewer
                        // straights than their gaps say (an end at the Ace, or at the wild
                        // Two) stand apart
    int ace = kAny;     // Royal: whether an Ace is held
    int top = kAny;     // Group, the Joker with one card: that card from rank `low` to this
    // Natural-card refinements of draws and high cards:
    int lowest = kAny; // HighCards: 1 when no discarded high card ranks below a held one
    // StraightFlush of three: 1 with no more gaps than high cards, 0 with more, 2 with one
    // more; the straights that the Ace's end cuts off count as gaps (A-2-3 two, 2-3-4 one).
    int even = kAny;
    // Draws: 1 when `high` is a least number of high cards, not an exact one. HighCards of
    // one, Royal of four: 1 for one card more where the hand has it ("One or Two High
    // Cards", "Four or Five to a Royal Flush").
    int orMore = kAny;
    // Royal and StraightFlush of three, Cards of one to three, HighCards of two: a
    // discarded natural card of a rank not held that lies with the held ranks within five
    // in a row, which would have made a straight with them (a Straight penalty).
    int straightPenalty = kAny;
    // Group: 1 with one card more held, a low kicker, with which four of a kind pays more:
    // a Two, Three or Four beside Aces, an Ace to Four beside Twos to Fours ("Three Aces
    // with a low kicker", "Four of a Kind with a low kicker"); 2, of four of a kind, with
    // that kicker where the hand has it, else without ("Four of a Kind, with its low
    // kicker if dealt").
    int kicker = kAny;
    // The low ranks whose four of a kind the bonus poker family pays apart.
    static constexpr unsigned kTwosToFours =
        (1u << Card::kTwo) | (1u << Card::kThree) | (1u << Card::kFour);
    // Group: the cards of its one rank, the kicker left out.
    int ofOneRank() const { return kicker == 1 ? size - 1 : size; }

    // Whether a qualifier says nothing that the others do not: such rules are left out.
    bool redundant(const StrategyGame& game) const;
    // Whether the rule also comes with a Straight penalty and without: the draws of two and
    // three cards where a discarded card may have made a straight with them.
    bool takesStraightPenalty() const;
    // Whether the rule also comes without its number of wild cards.
    bool anyWilds(const StrategyGame& game) const;

    // A whole number that tells rules apart, for look-ups.
    std::uint64_t key() const;
    static StrategyRule fromKey(std::uint64_t key);
    bool operator==(const StrategyRule& other) const { return key() == other.key(); }

    // The rule in a player's words; empty when the rule has none of at most kLongest
    // characters in this game.
    QString text(const StrategyGame& game) const;

    // Where no card is wild: "Three of a Kind or better", "Two Pair or better", "High Pair
    // or better", lowest last. Each fits every hand that pays at least that much, holding
    // the cards that pay: all five from a straight up (a full house too), the four of four
    // of a kind, the three of three, the two pairs, the high pair.
    // Where the joker is wild, "Three of a Kind or better" and "Four of a Kind or better",
    // each with the Joker and without.
    static std::vector<StrategyRule> payingOrBetter(const StrategyGame& game);
    // Of such a rule, the result code it starts from.
    int leastPaying(const StrategyGame& game) const;

    // Every rule the game has words for: the language of its strategies.
    static std::vector<StrategyRule> vocabulary(const StrategyGame& game);
    static StrategyRule discard() { return {}; }
};
