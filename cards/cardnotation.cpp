/*
 * Reads and writes cards in players' notation. parse() tries a plain number first, then the joker,
 * then a rank followed by a suit; takeRank() cuts the rank off the token so that suitIndexOf()
 * sees only what is left. shortName() goes the other way from the same rank string and suit
 * letters, so its names for real cards can be parsed again.
 */
#include "cards/cardnotation.h"

#include "cards/suit.h"

#include <algorithm>
#include <charconv>

namespace {

// The position is the rank index: A at 0, T at 9, K at 12.
constexpr std::string_view kRanks = "A23456789TJQK"; // by rank index

char upper(char c)
{
    // Touches ASCII letters only, so the bytes of a UTF-8 suit symbol pass unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char suitLetter(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return 's';
    case Suit::Hearts:
        return 'h';
    case Suit::Clubs:
        return 'c';
    case Suit::Diamonds:
        return 'd';
    }
    return '?';
}

// The rank at the front of the token, which it then drops; -1 for none.
int takeRank(std::string_view& token)
{
    // Ten is the one rank of two characters; a lone '1' is not in kRanks and would be refused.
    if (token.substr(0, 2) == "10") {
        token.remove_prefix(2);
        return Card::kTen;
    }
    const std::size_t rank = token.empty() ? kRanks.npos : kRanks.find(upper(token.front()));
    if (rank == kRanks.npos)
        return -1;
    token.remove_prefix(1);
    return static_cast<int>(rank);
}

// The suit index that the rest of the token names; -1 for none.
int suitIndexOf(std::string_view rest)
{
    for (int index = 0; index < 4; ++index) {
        const Suit suit = suitOfIndex(index);
        // The whole rest must match, so "Q" without a suit and "Qhh" both fail.
        if ((rest.size() == 1 && upper(rest.front()) == upper(suitLetter(suit))) ||
            rest == suitSymbol(suit))
            return index;
    }
    return -1;
}

} // namespace

namespace CardNotation {

bool isCode(std::string_view token)
{
    if (!token.empty() && (token.front() == '-' || token.front() == '+'))
        token.remove_prefix(1);
    // Nine digits reach at most 999999999, which fits an int, so parse() cannot overflow.
    if (token.empty() || token.size() > 9)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<CardCode> parse(std::string_view token)
{
    // Has to come first: "10" alone is code 10, a Jack, while "10h" is not all digits and goes on
    // to be read as a ten.
    if (isCode(token)) {
        const bool negative = token.front() == '-';
        // from_chars() accepts no plus sign, so either sign is removed here and the minus applied
        // afterwards.
        if (token.front() == '-' || token.front() == '+')
            token.remove_prefix(1);
        int value = 0;
        std::from_chars(token.data(), token.data() + token.size(), value);
        return negative ? -value : value;
    }
    // Tested before the ranks, or the J would be taken as a Jack with K as an unknown suit.
    if (token.size() == 2 && upper(token[0]) == 'J' && upper(token[1]) == 'K')
        return Card::kJoker;
    const int rank = takeRank(token);
    const int suit = rank < 0 ? -1 : suitIndexOf(token);
    if (suit < 0)
        return std::nullopt;
    return Card::codeOf(rank, suit);
}

std::string shortName(CardCode code)
{
    if (code == Card::kJoker)
        return "Jk";
    if (code < 0 || code > Card::kJoker)
        return "?";
    // The braces make a string of these two characters.
    return {kRanks[static_cast<std::size_t>(Card::rankOf(code))],
            suitLetter(suitOfIndex(Card::suitOf(code)))};
}

} // namespace CardNotation
