#pragma once

#include "cards/card.h"
#include "cards/handresult.h"

#include <algorithm>
#include <array>

// Classifiers of the tests' own, so that the analysis meets realistic numbers whatever
// evaluation the game links. All of them treat the four suits alike, as the analysis
// assumes.
namespace TestEvaluations {

// Jacks or Better by the usual rules: 9 Royal Flush ... 1 a pair of Jacks or better.
inline HandResult jacks(const Hand& hand)
{
    std::array<int, 13> count{};
    bool flush = true;
    for (CardCode card : hand) {
        ++count[Card::rankOf(card)];
        flush = flush && Card::suitOf(card) == Card::suitOf(hand[0]);
    }
    const int most = *std::max_element(count.begin(), count.end());
    const int pairs = static_cast<int>(std::count(count.begin(), count.end(), 2));
    bool straight = false;
    bool royal = false;
    if (most == 1) {
        royal = count[0] && count[9] && count[10] && count[11] && count[12];
        for (int low = 0; low + 4 < 13; ++low)
            straight = straight || std::all_of(count.begin() + low, count.begin() + low + 5,
                                               [](int n) { return n == 1; });
        straight = straight || royal;
    }
    HandResult result;
    if (royal && flush)
        result.code = 9;
    else if (straight && flush)
        result.code = 8;
    else if (most == 4)
        result.code = 7;
    else if (most == 3 && pairs == 1)
        result.code = 6;
    else if (flush)
        result.code = 5;
    else if (straight)
        result.code = 4;
    else if (most == 3)
        result.code = 3;
    else if (pairs == 2)
        result.code = 2;
    else if (count[0] == 2 || count[10] == 2 || count[11] == 2 || count[12] == 2)
        result.code = 1;
    return result;
}

// The bonus poker family by its paytables from the top: 11 (13 with `kickers`) the royal
// flush, then the straight flush; with `kickers` four Aces with a Two to Four (11), four
// Twos to Fours with an Ace to Four (10); four Aces (9), four Twos to Fours (8), four Fives
// to Kings (7); below, the codes of jacks().
template <bool kickers> HandResult bonus(const Hand& hand)
{
    HandResult result = jacks(hand);
    const int royal = kickers ? 13 : 11;
    if (result.code == 9 || result.code == 8) {
        result.code += royal - 9;
        return result;
    }
    if (result.code != 7)
        return result;
    std::array<int, 13> count{};
    for (CardCode card : hand)
        ++count[Card::rankOf(card)];
    const int four = static_cast<int>(std::find(count.begin(), count.end(), 4) - count.begin());
    const int kicker = static_cast<int>(std::find(count.begin(), count.end(), 1) - count.begin());
    const bool lowKicker = kicker <= 3; // Ace to Four
    if (four == 0)
        result.code = kickers && lowKicker ? 11 : 9;
    else if (four <= 3)
        result.code = kickers && lowKicker ? 10 : 8;
    return result;
}

// A rough wild-card game: the wild cards (the joker, and with `deucesWild` the Twos)
// join the most common natural rank. 4 five or four alike, 3 a flush of the natural
// cards, 2 three alike, 1 two alike. Three or more Threes, the joker counting as one,
// earn the Treasure Hunt.
template <bool deucesWild> HandResult wild(const Hand& hand)
{
    std::array<int, 13> count{};
    int wilds = 0;
    int threes = 0;
    int flushSuit = -1;
    bool flush = true;
    for (CardCode card : hand) {
        if (card == Card::kJoker || (deucesWild && Card::rankOf(card) == Card::kTwo)) {
            ++wilds;
            threes += card == Card::kJoker;
            continue;
        }
        ++count[Card::rankOf(card)];
        threes += Card::rankOf(card) == Card::kThree;
        flush = flush && (flushSuit < 0 || flushSuit == Card::suitOf(card));
        flushSuit = Card::suitOf(card);
    }
    const int alike = *std::max_element(count.begin(), count.end()) + wilds;
    HandResult result;
    result.code = alike >= 4 ? 4 : flush ? 3 : alike == 3 ? 2 : alike == 2 ? 1 : 0;
    result.treasure = threes >= 3;
    return result;
}

// Pays 1 when the hand holds the joker: the best play keeps a dealt joker and otherwise
// draws five, so the return is 5/53 + 48/53 * 5/48 = 10/53.
inline HandResult jokerHeld(const Hand& hand)
{
    HandResult result;
    result.code = std::find(hand.begin(), hand.end(), Card::kJoker) != hand.end() ? 1 : 0;
    result.treasure = result.code == 1;
    return result;
}

// Pays 1 when the hand holds an Ace.
inline HandResult aceHeld(const Hand& hand)
{
    HandResult result;
    result.code = std::any_of(hand.begin(), hand.end(),
                              [](CardCode card) { return Card::rankOf(card) == Card::kAce; });
    return result;
}

// Never pays: every hold ties.
inline HandResult nothing(const Hand&)
{
    return {};
}

} // namespace TestEvaluations
