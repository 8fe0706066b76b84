#pragma once

#include "analysis/drawtable.h"
#include "analysis/payscale.h"
#include "analysis/wide.h"

#include <array>
#include <cstdint>
#include <vector>

// What the final hands of each result class of a table pay under a paytable: the pay in
// thousandths of the bet and its square in millionths, the chest averaged in both.
struct ClassPays
{
    ClassPays(const std::vector<ResultClass>& classes, const PayScale& pays);

    int used = 0; // the lanes in use
    std::array<std::int64_t, ClassCounts::kLanes> pay{};
    std::array<Wide, ClassCounts::kLanes> square{};
    // With every square below 2^42 the squares of a hold's at most 2^21 final hands add up
    // inside 64 bits, the quicker way (any paytable up to some two thousand bets).
    bool narrow = true;
    std::array<std::int64_t, ClassCounts::kLanes> narrowSquare{};

    std::int64_t valueOf(const ClassCounts& counts) const
    {
        std::int64_t value = 0;
        for (int i = 0; i < used; ++i)
            value += counts.n[i] * pay[i];
        return value;
    }
    Wide squaresOf(const ClassCounts& counts) const
    {
        if (narrow) {
            std::int64_t squares = 0;
            for (int i = 0; i < used; ++i)
                squares += counts.n[i] * narrowSquare[i];
            return squares;
        }
        Wide squares = 0;
        for (int i = 0; i < used; ++i)
            squares += counts.n[i] * square[i];
        return squares;
    }
};
