#pragma once

#include "cards/card.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// Hands written the way a test reads best: a rank letter (A 2 3 4 5 6 7 8 9 T J Q K) and a
// suit letter for the suit index (a 0, b 1, c 2, d 3), or X for the joker: "Ta Ja Qa Ka Aa".
inline Hand handOf(const QString& text)
{
    static const QString kRanks = QStringLiteral("A23456789TJQK");
    static const QString kSuits = QStringLiteral("abcd");
    const QStringList cards = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (cards.size() != 5)
        throw std::invalid_argument("a hand has five cards");
    Hand hand{};
    for (qsizetype i = 0; i < 5; ++i) {
        const QString& card = cards[i];
        if (card == QLatin1String("X")) {
            hand[i] = Card::kJoker;
            continue;
        }
        const qsizetype rank = card.size() == 2 ? kRanks.indexOf(card[0]) : -1;
        const qsizetype suit = card.size() == 2 ? kSuits.indexOf(card[1]) : -1;
        if (rank < 0 || suit < 0)
            throw std::invalid_argument("unknown card");
        hand[i] = Card::codeOf(static_cast<int>(rank), static_cast<int>(suit));
    }
    return hand;
}
