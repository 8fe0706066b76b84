#pragma once

#include "cards/card.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Cards as players write them: a rank (A K Q J T 9 ... 2, or 10 for the ten) and a suit
// (s h c d, or ♠ ♥ ♣ ♦ in UTF-8), either in upper or lower case, "Jk" for the joker, or
// the card code itself (0 to 52). The suits are the ones the pictures show (cards/suit.h):
// "Qh" is the Queen of Hearts, code 24.
namespace CardNotation {

// The card a token names, or nullopt. A code is any whole number of up to nine digits,
// possibly signed, so that the caller can say which deck it is outside of.
std::optional<CardCode> parse(std::string_view token);
// Whether the token is written as a code rather than as a rank and a suit.
bool isCode(std::string_view token);

// "Qh", "Ts", "Jk": two characters, ASCII.
std::string shortName(CardCode code);
inline QString shortText(CardCode code)
{
    return QString::fromLatin1(shortName(code));
}

} // namespace CardNotation
