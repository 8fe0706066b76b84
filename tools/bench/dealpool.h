#pragma once

#include "cards/card.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

// `count` random deals in slot order, the same on every run, so that games, runs and builds
// compare.
inline std::vector<Hand> dealPool(int deckSize, std::size_t count)
{
    std::mt19937 engine(20261218);
    std::vector<CardCode> deck(static_cast<std::size_t>(deckSize));
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<Hand> deals(count);
    for (Hand& hand : deals) {
        std::shuffle(deck.begin(), deck.end(), engine);
        std::copy_n(deck.begin(), 5, hand.begin());
    }
    return deals;
}
