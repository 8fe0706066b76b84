#pragma once

#include <QString>

#include <string_view>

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

// The symbol of a suit in UTF-8, as short card names show it ("Q♥") and players write it.
constexpr std::string_view suitSymbol(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return "\xE2\x99\xA0"; // U+2660
    case Suit::Hearts:
        return "\xE2\x99\xA5"; // U+2665
    case Suit::Clubs:
        return "\xE2\x99\xA3"; // U+2663
    case Suit::Diamonds:
        return "\xE2\x99\xA6"; // U+2666
    }
    return {};
}
