#pragma once

#include "analysis/drawtable.h"
#include "analysis/payscale.h"
#include "table/gamedescription.h"

#include <QList>

#include <map>
#include <memory>

namespace TestTables {

// One table per deck and evaluation, built on first use.
inline const DrawTable& tableFor(int deckSize, Evaluation evaluate)
{
    static std::map<std::pair<int, Evaluation>, std::unique_ptr<DrawTable>> tables;
    auto& table = tables[{deckSize, evaluate}];
    if (!table)
        table = std::make_unique<DrawTable>(deckSize, evaluate);
    return *table;
}

// The game's paytable with other whole multipliers, from its highest code down to 1; the
// Treasure Hunt stays the game's.
inline PayScale paying(const GameDescription& game, const QList<int>& fromTheTop)
{
    PayScale scale = PayScale::ofGame(game);
    for (int i = 0; i < fromTheTop.size(); ++i)
        scale.perCode[game.highestCode - i] = fromTheTop[i] * PayScale::kUnit;
    return scale;
}

inline std::int64_t binomial(int n, int k)
{
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace TestTables
