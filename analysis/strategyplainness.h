#pragma once

#include "analysis/strategy.h"
#include "analysis/strategydeals.h"
#include "analysis/strategygame.h"

#include <initializer_list>
#include <optional>
#include <stop_token>
#include <vector>

// A searched strategy made easier to learn without changing how any deal is played: every
// canonical deal keeps exactly the hold it had, so the return stays the same to the last
// digit. Two kinds of step are taken while either finds one:
// - two neighbouring rules trade places where no deal's hold changes and the lower one
//   reads better first: a made hand above a draw, then the draw to the higher hand (four to
//   a royal flush above four to a straight flush);
// - a qualifier that decides no deal differently ("without a Flush penalty" where the deals
//   with one fall to an earlier rule anyway) is left out.
class StrategyPlainness
{
public:
    StrategyPlainness(const StrategyDeals& deals, const StrategyGame& game, int workers = 1);

    // The plain strategy of `searched`, or nothing once `stop` is requested.
    std::optional<Strategy> plain(const Strategy& searched, std::stop_token stop = {});

private:
    struct Fit // a candidate rule that a deal fits, and the hold it picks there
    {
        int candidate;
        int held;
    };
    // The candidates: the searched rules and every rule that leaving out qualifiers makes.
    void gatherCandidates(const Strategy& searched);
    void gatherFits();
    // The hold that the order of m_place gives a deal.
    int holdOf(int deal) const;
    // Whether every deal that `candidates` fit keeps its hold under `order`.
    bool keepsEveryHold(const std::vector<int>& order, std::initializer_list<int> candidates);
    bool swapNeighbours(std::vector<int>& order);
    bool dropQualifiers(std::vector<int>& order);

    const StrategyDeals& m_deals;
    StrategyGame m_game;
    int m_workers;
    std::vector<StrategyRule> m_candidates;
    std::vector<int> m_dealStart; // fits of each deal
    std::vector<Fit> m_fits;
    std::vector<int> m_candidateStart; // deals each candidate fits
    std::vector<int> m_dealsOf;
    std::vector<int> m_held;  // by deal: the searched strategy's hold
    std::vector<int> m_place; // by candidate: its place in the order tried, or past the end
};
