#pragma once

#include <QString>

#include <array>

// A card is a code 0 to 52: rank index = code % 13 (0 Ace, 1 Two ... 12 King), suit index
// = code / 13 (0 to 3), and 52 is the joker of the 53-card decks. Suit indexes are only
// compared for equality by the rules; which suit an index shows is the pictures' business.
using CardCode = int;
using Hand = std::array<CardCode, 5>;    // the card code of slots 0 to 4
using HoldFlags = std::array<bool, 5>;   // slot is held for the draw
using DealtFlags = std::array<bool, 53>; // code already dealt in this hand

// The held slots as a slot mask, bit i set when slot i is held: how the analysis names a
// hold.
constexpr int slotMaskOf(const HoldFlags& held)
{
    int mask = 0;
    for (std::size_t slot = 0; slot < held.size(); ++slot)
        mask |= held[slot] ? 1 << slot : 0;
    return mask;
}

namespace Card {
inline constexpr CardCode kJoker = 52;
inline constexpr int kAce = 0;
inline constexpr int kTwo = 1;
inline constexpr int kThree = 2;
inline constexpr int kFour = 3;
inline constexpr int kFive = 4;
inline constexpr int kEight = 7;
inline constexpr int kTen = 9;
inline constexpr int kJack = 10;
inline constexpr int kQueen = 11;
inline constexpr int kKing = 12;

constexpr int rankOf(CardCode code)
{
    return code % 13;
}
constexpr int suitOf(CardCode code)
{
    return code / 13;
}
constexpr CardCode codeOf(int rank, int suit)
{
    return suit * 13 + rank;
}

// The picture file of a card on a table: the code in decimal, then `specialSuffix` when
// the card's rank is the game's special rank (-1 for none), else ".gif".
QString pictureFileName(CardCode code, int specialRank = -1,
                        const QString& specialSuffix = QString());
inline const QString kCardBackFile = QStringLiteral("bb.gif");
} // namespace Card
