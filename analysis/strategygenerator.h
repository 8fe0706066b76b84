#pragma once

#include "analysis/strategy.h"
#include "analysis/strategydeals.h"
#include "analysis/strategygame.h"

#include <memory>
#include <optional>
#include <stop_token>

// A strategy of at most a given number of rules with as high a return as the generator
// finds, from the exact values of every deal. Every rule of the game's language that some
// deal fits is a candidate. Every step works on whole numbers in a fixed order: the same
// strategy comes out for any number of workers. A larger tier never returns less than a
// smaller one: each bound starts from the best of the bound below.
// A stop requested through the token given is looked at between the steps of the work,
// which then ends within milliseconds; a token that is never stopped changes nothing.
class StrategyGenerator
{
public:
    StrategyGenerator(const StrategyDeals& deals, const StrategyGame& game, int workers = 1,
                      std::stop_token stop = {});
    ~StrategyGenerator();

    // The strategy, or nothing once a stop has been requested.
    std::optional<Strategy> generate(int lines);

private:
    class Search;
    std::unique_ptr<Search> m_search;
};
