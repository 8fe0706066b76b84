#pragma once

#include "cards/card.h"
#include "cards/handresult.h"

// The hand evaluations. Each takes five distinct codes of its game's deck and classifies
// them; none touches the hand. The numbers of the codes are fixed: the
// paytables, vpcalc's output and stored expectations all use them.

// Jacks or Better.
namespace NaturalCode {
enum : int
{
    NoWin = kNoWin,
    HighPair = 1, // a pair of Jacks, Queens, Kings or Aces
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4, // Ten to Ace of mixed suits too
    Flush = 5,
    FullHouse = 6,
    FourKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};
} // namespace NaturalCode
HandResult evaluateWithoutWilds(const Hand& hand);

// Joker Wild and Treasure Trips: the joker is wild. Treasure Trips counts the 3s for the
// Treasure Hunt.
namespace JokerCode {
enum : int
{
    NoWin = kNoWin,
    TwoPair = 1, // Joker Wild: or a pair of Aces, the joker counting as an Ace
    ThreeKind = 2,
    Straight = 3,
    Flush = 4,
    FullHouse = 5,
    FourKind = 6,
    StraightFlush = 7,
    RoyalFlush = 8,
    FiveKind = 9,
};
} // namespace JokerCode
enum class JokerGame
{
    JokerWild,
    TreasureTrips
};
HandResult evaluateWithJoker(const Hand& hand, JokerGame game);

// Deuces Wild: the four Twos are wild.
namespace DeucesCode {
enum : int
{
    NoWin = kNoWin,
    ThreeKind = 1,
    Straight = 2,
    Flush = 3,
    FullHouse = 4,
    FourKind = 5,
    StraightFlush = 6,
    FiveKind = 7,
    WildRoyal = 8, // a Royal Flush with one or more deuces
    FourDeuces = 9,
    NaturalRoyal = 10,
};
} // namespace DeucesCode
HandResult evaluateWithDeuces(const Hand& hand);

// The bonus poker family: Jacks or Better with four of a kind paid by its rank. Bonus
// Poker and Double Bonus pay four Aces, four Twos, Threes or Fours and four Fives to Kings
// apart; the codes follow their paytables from the top, the royal flush first, so that
// they stand above the straight flush though four Aces may pay more. Bonus Poker Deluxe
// pays every four alike and is evaluated as Jacks or Better.
namespace BonusCode {
enum : int
{
    NoWin = kNoWin,
    HighPair = 1, // the codes 1 to 6 are those of Jacks or Better
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourFivesToKings = 7,
    FourTwosToFours = 8,
    FourAces = 9,
    StraightFlush = 10,
    RoyalFlush = 11,
};
} // namespace BonusCode
HandResult evaluateBonus(const Hand& hand);

// Double Double Bonus and Triple Double Bonus pay a low kicker beside a low four too:
// four Aces with a Two, Three or Four, and four Twos, Threes or Fours with an Ace, Two,
// Three or Four.
namespace DoubleDoubleCode {
enum : int
{
    NoWin = kNoWin,
    HighPair = 1, // the codes 1 to 9 are those of Bonus Poker
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourFivesToKings = 7,
    FourTwosToFours = 8,
    FourAces = 9,
    FourTwosToFoursWithKicker = 10, // the kicker an Ace, Two, Three or Four
    FourAcesWithKicker = 11,        // the kicker a Two, Three or Four
    StraightFlush = 12,
    RoyalFlush = 13,
};
} // namespace DoubleDoubleCode
HandResult evaluateDoubleDouble(const Hand& hand);
