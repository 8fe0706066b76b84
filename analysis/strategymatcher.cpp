/*
 * Finds the rule with the lowest index among those a hand fits. The rules are looked up by key in
 * a hash, so the hand's fits are computed once and not tested rule by rule. decide brings a hand
 * into canonical form, lets decideCanonical choose there and translates the held cards back.
 */
#include "analysis/strategymatcher.h"

#include "analysis/suitsymmetry.h"

#include <algorithm>

StrategyMatcher::StrategyMatcher(const StrategyGame& game, const Strategy& strategy)
    : m_game(game), m_last(static_cast<int>(strategy.rules.size()) - 1)
{
    for (int i = 0; i < static_cast<int>(strategy.rules.size()); ++i)
        m_ruleOf.insert(strategy.rules[static_cast<std::size_t>(i)].key(), i);
}

StrategyMatcher::Decision StrategyMatcher::decideCanonical(const Hand& canonical) const
{
    // Kept per thread, so that the buffer is reused between calls and threads do not share it.
    thread_local std::vector<HandPatterns::Fit> fits;
    HandPatterns::fitsOf(m_game, canonical, fits);
    // One past the last rule means that nothing was found yet, and any real index is smaller.
    Decision decision{m_last + 1, 0};
    for (const HandPatterns::Fit& fit : fits) {
        const auto found = m_ruleOf.constFind(fit.key);
        if (found != m_ruleOf.constEnd() && *found < decision.rule)
            decision = {*found, fit.held};
    }
    if (decision.rule > m_last) // a strategy without "Discard everything"
        decision = {m_last, 0};
    return decision;
}

StrategyMatcher::Decision StrategyMatcher::decide(const Hand& dealt) const
{
    const CardSet canonical = SuitSymmetry::canonical(dealt.data(), 5);
    // The suit renaming that turns the dealt cards into the canonical set. If several do, the
    // first is taken.
    std::array<int, 4> renaming{};
    for (const std::array<int, 4>& permutation : SuitSymmetry::allPermutations()) {
        std::array<CardCode, 5> image{};
        for (int slot = 0; slot < 5; ++slot) {
            const CardCode card = dealt[slot];
            image[slot] = card == Card::kJoker
                              ? card
                              : Card::codeOf(Card::rankOf(card), permutation[Card::suitOf(card)]);
        }
        std::sort(image.begin(), image.end());
        if (std::equal(image.begin(), image.end(), canonical.cards.begin())) {
            renaming = permutation;
            break;
        }
    }
    Hand cards{};
    std::copy(canonical.cards.begin(), canonical.cards.end(), cards.begin());
    const Decision onCanonical = decideCanonical(cards);
    Decision decision{onCanonical.rule, 0};
    for (int slot = 0; slot < 5; ++slot) {
        const CardCode card = dealt[slot];
        const CardCode image = card == Card::kJoker
                                   ? card
                                   : Card::codeOf(Card::rankOf(card), renaming[Card::suitOf(card)]);
        const int position =
            static_cast<int>(std::find(cards.begin(), cards.end(), image) - cards.begin());
        // If positions 1 and 3 are held (mask 10) and their cards came from slots 0 and 4, the
        // result is 1 + 16 = 17.
        if (onCanonical.held & (1 << position))
            decision.held |= 1 << slot;
    }
    return decision;
}
