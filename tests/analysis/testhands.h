#pragma once

#include "cards/card.h"
#include "cards/cardnotation.h"

#include <QString>
#include <QStringList>

namespace TestHands {

// Five cards as players write them, "As Kd 9c 9h 2s"; -1 for a card not read.
inline Hand handOf(const QString& text)
{
    Hand hand{};
    const QStringList cards = text.split(QLatin1Char(' '));
    for (int slot = 0; slot < 5; ++slot)
        hand[slot] = CardNotation::parse(cards[slot].toStdString()).value_or(-1);
    return hand;
}

} // namespace TestHands
