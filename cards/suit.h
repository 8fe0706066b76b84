#pragma once

#include <QString>

// Which suit a card's suit index shows. The rules only compare suit indexes; this is the
// one place that gives them a face: two black and two red suits, alternating.
enum class Suit
{
    Spades,
    Hearts,
    Clubs,
    Diamonds,
};

constexpr Suit suitOfIndex(int index)
{
    return static_cast<Suit>(index & 3);
}

constexpr bool isRed(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

// The English name, as a screen reader says it: "Queen of Hearts".
inline QString suitName(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return QStringLiteral("Spades");
    case Suit::Hearts:
        return QStringLiteral("Hearts");
    case Suit::Clubs:
        return QStringLiteral("Clubs");
    case Suit::Diamonds:
        return QStringLiteral("Diamonds");
    }
    return {};
}

// The symbol printed beside a rank in short card names: "Q♥".
inline QString suitSymbol(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return QStringLiteral("\u2660");
    case Suit::Hearts:
        return QStringLiteral("\u2665");
    case Suit::Clubs:
        return QStringLiteral("\u2663");
    case Suit::Diamonds:
        return QStringLiteral("\u2666");
    }
    return {};
}
