#pragma once

#include "cards/card.h"

#include <algorithm>
#include <array>
#include <cstdint>

// What a game's result for five cards depends on: their ranks, the joker as a fourteenth (a
// multiset, ranked among the C(18, 5) multisets of five of 14 ranks), and whether the cards
// other than the joker, and those other than the joker and the Twos, share one suit. Hands
// of one key share their result in every game, so a table evaluates one hand per key.
namespace RankKey {

inline constexpr int kCount = 8568 * 4;

namespace detail {

// C(n, k) for n < 18, k < 6: the multisets' ranks.
inline constexpr std::array<std::array<std::int16_t, 6>, 18> kBinomial = [] {
    std::array<std::array<std::int16_t, 6>, 18> c{};
    for (int n = 0; n < 18; ++n) {
        c[n][0] = 1;
        for (int k = 1; k < 6; ++k)
            c[n][k] = static_cast<std::int16_t>(n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k]);
    }
    return c;
}();

inline constexpr int kJokerRank = 13;

// By card code: the rank (the joker's kJokerRank), the suit's bit (none for the joker), and
// that bit again unless the card is a Two: tables rather than divisions and a test.
struct CardFacts
{
    std::array<std::uint8_t, 53> rank{};
    std::array<std::uint8_t, 53> suit{};
    std::array<std::uint8_t, 53> suitUnlessTwo{};
};
inline constexpr CardFacts kCards = [] {
    CardFacts facts;
    for (CardCode card = 0; card < Card::kJoker; ++card) {
        facts.rank[card] = static_cast<std::uint8_t>(Card::rankOf(card));
        facts.suit[card] = static_cast<std::uint8_t>(1u << Card::suitOf(card));
        facts.suitUnlessTwo[card] = Card::rankOf(card) == Card::kTwo ? 0 : facts.suit[card];
    }
    facts.rank[Card::kJoker] = kJokerRank;
    return facts;
}();

// The two suiting bits from the suits present (at most one suit: tested without a
// popcount, which is a call on the baseline processor).
inline int suiting(unsigned suits, unsigned suitsWithoutTwos)
{
    return ((suits & (suits - 1)) == 0 ? 2 : 0) +
           ((suitsWithoutTwos & (suitsWithoutTwos - 1)) == 0 ? 1 : 0);
}

} // namespace detail

// The key of five cards.
inline int of(const Hand& cards)
{
    std::array<int, 5> ranks{};
    unsigned suits = 0;
    unsigned suitsWithoutTwos = 0;
    for (int i = 0; i < 5; ++i) {
        const auto card = static_cast<std::size_t>(cards[i]);
        ranks[i] = detail::kCards.rank[card];
        suits |= detail::kCards.suit[card];
        suitsWithoutTwos |= detail::kCards.suitUnlessTwo[card];
    }
    // A sorting network for five, without jumps.
    const auto order = [&](int low, int high) {
        const int a = ranks[low];
        const int b = ranks[high];
        ranks[low] = std::min(a, b);
        ranks[high] = std::max(a, b);
    };
    order(0, 1);
    order(3, 4);
    order(2, 4);
    order(2, 3);
    order(0, 3);
    order(0, 2);
    order(1, 4);
    order(1, 3);
    order(1, 2);
    int multiset = 0;
    for (int i = 0; i < 5; ++i)
        multiset += detail::kBinomial[ranks[i] + i][i + 1];
    return multiset * 4 + detail::suiting(suits, suitsWithoutTwos);
}

// The keys of four cards with one card more, worked out once for the four.
class Completions
{
public:
    // Four distinct cards, in any order.
    explicit Completions(const CardCode* four)
    {
        std::array<int, 4> ranks{};
        for (int i = 0; i < 4; ++i) {
            const auto card = static_cast<std::size_t>(four[i]);
            ranks[i] = detail::kCards.rank[card];
            m_suits |= detail::kCards.suit[card];
            m_suitsWithoutTwos |= detail::kCards.suitUnlessTwo[card];
        }
        const auto order = [&](int low, int high) {
            const int a = ranks[low];
            const int b = ranks[high];
            ranks[low] = std::min(a, b);
            ranks[high] = std::max(a, b);
        };
        order(0, 1);
        order(2, 3);
        order(0, 2);
        order(1, 3);
        order(1, 2);
        // A rank r goes in after the p ranks below it: those keep their terms, the others
        // move up one place.
        std::array<int, 5> below{}; // the terms of the ranks under place p
        std::array<int, 5> above{}; // those from place p on, one place up
        for (int p = 0; p < 4; ++p)
            below[p + 1] = below[p] + detail::kBinomial[ranks[p] + p][p + 1];
        for (int p = 3; p >= 0; --p)
            above[p] = above[p + 1] + detail::kBinomial[ranks[p] + p + 1][p + 2];
        int p = 0;
        for (int rank = 0; rank <= detail::kJokerRank; ++rank) {
            while (p < 4 && ranks[p] < rank)
                ++p;
            m_base[rank] = (below[p] + detail::kBinomial[rank + p][p + 1] + above[p]) * 4;
        }
    }

    // The key with a card of `rank` and `suit` added, given suitingWith(suit, rank is Two).
    int with(int rank, int suiting) const { return m_base[rank] + suiting; }
    int suitingWith(int suit, bool two) const
    {
        const unsigned bit = 1u << suit;
        return detail::suiting(m_suits | bit, two ? m_suitsWithoutTwos : m_suitsWithoutTwos | bit);
    }
    // The key with the joker added.
    int withJoker() const
    {
        return m_base[detail::kJokerRank] + detail::suiting(m_suits, m_suitsWithoutTwos);
    }

private:
    std::array<int, 14> m_base{};
    unsigned m_suits = 0;
    unsigned m_suitsWithoutTwos = 0;
};

} // namespace RankKey
