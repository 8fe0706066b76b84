#pragma once

#include "cards/card.h"

#include <QString>

// Cards in words, as a screen reader says them. The suit is the one the card's picture
// shows (cards/suit.h).

// What a face-down card is called.
inline const QString kCardBackName = QStringLiteral("Card back");

// "Ace", "Two" ... "King" for rank index 0 to 12; empty for anything else.
QString rankName(int rank);

// "Queen of Hearts", "Two of Clubs", "Joker"; empty for a code that is no card.
QString cardName(CardCode code);

// The short form beside a picture or in a list: "Q♥", "10♥", "A♠", "Joker"; empty for a
// code that is no card.
QString shortCardName(CardCode code);
