#pragma once

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"

#include <cstdint>
#include <vector>

// The best hold of deals in ascending order (slot i holds the i-th lowest card), as
// HoldAnalysis::bestHold finds it, by a shorter way: it works on the total pay of the
// hands containing each part of a deal (one number per part, for this paytable) and
// counts the codes of the best hold only.
class BestPlay
{
public:
    BestPlay(const DrawTable& table, const PayScale& pays);

    HoldChoice bestHold(const Hand& ascending) const;
    const PayScale& pays() const { return m_pays; }

private:
    const DrawTable& m_table;
    PayScale m_pays;
    std::vector<std::int64_t> m_values; // by subset index
};
