#pragma once

#include <cstddef>
#include <map>
#include <vector>

// What one more pay does to the chances of a sum of pays in whole bets: the chance of each
// sum j becomes the sum over the pays of chance * (the chance of j - bets before). Pays
// that the Treasure Hunt's chest then adds to (PayScale::kChests, each one chance in ten)
// go through a second array first. The bankroll walk spreads its bankrolls so, round by
// round, and the pay of a round is spread so hand by hand.
class PaySpread
{
public:
    // Another pay of `bets` with `chance`, followed by the chest or not; a pay of the same
    // amount adds to the chance of the one before.
    void add(int bets, bool treasureHunt, double chance);

    const std::map<int, double>& plain() const { return m_plain; }
    const std::map<int, double>& hunted() const { return m_hunted; } // before the chest
    // The largest pay, the chest included, and the largest before the chest (0 for none).
    int reach() const;
    int huntedReach() const;

    // next[j] += chance * source[j - bets] for every pay and every cell j of next, from
    // the `width` cells of source; next holds at least width + reach() cells. With pays
    // before the chest, `beforeChest` (width + huntedReach() zeros) takes their sums
    // first. Each cell takes its terms in one order, the plain pays ascending and then the
    // chests ascending, so that its sum is the same whichever of `workers` threads work out
    // the long arrays in slices.
    void spread(const double* source, std::size_t width, std::vector<double>& next,
                std::vector<double>& beforeChest, int workers) const;

private:
    std::map<int, double> m_plain;
    std::map<int, double> m_hunted;
};
