#include "cards/evaluation.h"
#include "cards/evaluationsteps.h"

using namespace EvaluationSteps;

HandResult evaluateWithoutWilds(const Hand& hand)
{
    const Hand codes = sortedCodes(hand);
    Ranks suits{};
    Ranks ranks{};
    for (std::size_t i = 0; i < 5; ++i) {
        suits[i] = Card::suitOf(codes[i]);
        ranks[i] = Card::rankOf(codes[i]);
    }
    // The suits keep the order of the codes: only their equality counts.
    sortFive(ranks);

    const bool flush = allEqual(suits, 0, 4);
    const RankFlags flags = rankFlags(ranks);

    HandResult result;
    if (flags.royalRanks && flush)
        result.code = NaturalCode::RoyalFlush;
    else if (flags.straight && flush)
        result.code = NaturalCode::StraightFlush;
    else if (flags.fourKind)
        result.code = NaturalCode::FourKind;
    else if (flags.fullHouse)
        result.code = NaturalCode::FullHouse;
    else if (flush)
        result.code = NaturalCode::Flush;
    else if (flags.straight || flags.royalRanks) // Ten to Ace of mixed suits
        result.code = NaturalCode::Straight;
    else if (flags.threeKind)
        result.code = NaturalCode::ThreeKind;
    else if (flags.twoPair)
        result.code = NaturalCode::TwoPair;
    else if (flags.pair) {
        // Exactly one pair is left; it pays from the Jacks up, and the Aces.
        std::size_t p = 5;
        for (std::size_t i = 0; i < 4; ++i) {
            if (ranks[i] == ranks[i + 1])
                p = i;
        }
        if (p < 5 && (ranks[p] == Card::kAce || ranks[p] >= Card::kJack)) {
            result.code = NaturalCode::HighPair;
            result.pairRank = ranks[p];
        }
    }
    return result;
}
