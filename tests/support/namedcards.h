#pragma once

// Card codes by the names a player gives the cards, for tests that stack hands: suits
// spades, hearts, clubs, diamonds (code = suit * 13 + rank, rank 0 the Ace).
namespace NamedCards {
inline constexpr int kAceS = 0, kTwoS = 1, kThreeS = 2, kSevenS = 6, kKingS = 12;
inline constexpr int kAceH = 13, kFiveH = 17, kSevenH = 19, kKingH = 25;
inline constexpr int kAceC = 26, kFourC = 29, kNineC = 34, kKingC = 38;
inline constexpr int kAceD = 39, kSevenD = 45, kNineD = 47, kQueenD = 50, kKingD = 51;
} // namespace NamedCards
