#include "cards/evaluation.h"
#include "cards/evaluationsteps.h"

#include <algorithm>

using namespace EvaluationSteps;

namespace {

// Above every rank and suit of the 52 cards, so the joker sorts last and matches nothing.
constexpr int kJokerEntry = 52;

} // namespace

HandResult evaluateWithJoker(const Hand& hand, JokerGame game)
{
    const bool treasureTrips = game == JokerGame::TreasureTrips;
    HandResult result;

    // The joker has the highest code, so it ends up last.
    const Hand codes = sortedCodes(hand);
    Ranks suits{};
    Ranks ranks{};
    int threes = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        suits[i] = Card::suitOf(codes[i]);
        ranks[i] = Card::rankOf(codes[i]);
        if (ranks[i] == Card::kThree)
            ++threes;
    }
    const bool joker = codes[4] == Card::kJoker;
    if (joker) {
        suits[4] = kJokerEntry;
        ranks[4] = kJokerEntry;
        ++threes; // the joker counts as a 3 for the Treasure Hunt
    } else {
        suits[4] = Card::suitOf(codes[4]);
        ranks[4] = Card::rankOf(codes[4]);
        if (ranks[4] == Card::kThree)
            ++threes;
    }
    // Whatever the class: three 3s only come in classes that pay.
    if (treasureTrips && threes > 2)
        result.treasure = true;

    sortFive(ranks);

    // With the joker the group flags describe the four natural cards, since its rank
    // equals no other; the joker then fills a straight or royal or joins the largest group.
    RankFlags flags = rankFlags(ranks);
    bool flush = false;
    if (joker) {
        flush = allEqual(suits, 0, 3);
        const bool distinct = ranks[0] < ranks[1] && ranks[1] < ranks[2] && ranks[2] < ranks[3];
        flags.royalRanks = distinct && std::all_of(ranks.begin(), ranks.begin() + 4, isHonour);
        flags.straight = distinct && ranks[3] - ranks[0] <= 4;
    } else {
        flush = allEqual(suits, 0, 4);
    }

    if (game == JokerGame::JokerWild)
        result.pairOfAces = ranks[0] == Card::kAce && (ranks[1] == Card::kAce || joker);

    if (joker && flags.fourKind)
        result.code = JokerCode::FiveKind;
    else if (flags.royalRanks && flush)
        result.code = JokerCode::RoyalFlush;
    else if (flags.straight && flush)
        result.code = JokerCode::StraightFlush;
    else if (flags.fourKind || (joker && flags.threeKind))
        result.code = JokerCode::FourKind;
    else if (flags.fullHouse || (joker && flags.twoPair))
        result.code = JokerCode::FullHouse;
    else if (flush)
        result.code = JokerCode::Flush;
    else if (flags.straight || flags.royalRanks)
        result.code = JokerCode::Straight;
    else if (flags.threeKind || (joker && flags.pair))
        result.code = JokerCode::ThreeKind;
    else if (flags.twoPair)
        result.code = JokerCode::TwoPair;
    else if (game == JokerGame::JokerWild && result.pairOfAces)
        result.code = JokerCode::TwoPair; // the same class, paid by "Two Pair/Aces"
    return result;
}
