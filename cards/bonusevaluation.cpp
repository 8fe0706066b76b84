#include "cards/evaluation.h"
#include "cards/evaluationsteps.h"

using namespace EvaluationSteps;

namespace {

// Twos, Threes and Fours; with the Ace, the low kickers.
constexpr bool isTwoToFour(int rank)
{
    return rank >= Card::kTwo && rank <= Card::kFour;
}
constexpr bool isLowKicker(int rank)
{
    return rank >= Card::kAce && rank <= Card::kFour;
}

// The rank of a four of a kind and of its kicker: sorted, the four take the middle place
// and the kicker one end.
void setFour(const Hand& hand, HandResult& result)
{
    Ranks ranks{};
    for (std::size_t i = 0; i < 5; ++i)
        ranks[i] = Card::rankOf(hand[i]);
    sortFive(ranks);
    result.fourRank = ranks[2];
    result.kickerRank = ranks[0] == ranks[2] ? ranks[4] : ranks[0];
}

} // namespace

HandResult evaluateBonus(const Hand& hand)
{
    HandResult result = evaluateWithoutWilds(hand);
    switch (result.code) {
    case NaturalCode::RoyalFlush:
        result.code = BonusCode::RoyalFlush;
        break;
    case NaturalCode::StraightFlush:
        result.code = BonusCode::StraightFlush;
        break;
    case NaturalCode::FourKind:
        setFour(hand, result);
        result.code = result.fourRank == Card::kAce  ? BonusCode::FourAces
                      : isTwoToFour(result.fourRank) ? BonusCode::FourTwosToFours
                                                     : BonusCode::FourFivesToKings;
        break;
    default: // the codes below four of a kind are Jacks or Better's
        break;
    }
    return result;
}

HandResult evaluateDoubleDouble(const Hand& hand)
{
    HandResult result = evaluateBonus(hand);
    switch (result.code) {
    case BonusCode::RoyalFlush:
        result.code = DoubleDoubleCode::RoyalFlush;
        break;
    case BonusCode::StraightFlush:
        result.code = DoubleDoubleCode::StraightFlush;
        break;
    case BonusCode::FourAces:
        if (isLowKicker(result.kickerRank))
            result.code = DoubleDoubleCode::FourAcesWithKicker;
        break;
    case BonusCode::FourTwosToFours:
        if (isLowKicker(result.kickerRank))
            result.code = DoubleDoubleCode::FourTwosToFoursWithKicker;
        break;
    default: // the other codes are Bonus Poker's
        break;
    }
    return result;
}
