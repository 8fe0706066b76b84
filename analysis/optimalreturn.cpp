#include "analysis/optimalreturn.h"

#include "analysis/bestplay.h"
#include "analysis/suitsymmetry.h"

namespace {

__extension__ typedef __int128 Wide;

} // namespace

OptimalReturn::OptimalReturn(const DrawTable& table, const PayScale& pays) : m_pays(pays)
{
    for (int drawn = 0; drawn <= 5; ++drawn)
        m_drawCount[drawn] = table.drawCount(5 - drawn);
    const BestPlay play(table, pays);
    SuitSymmetry::forEachCanonical(table.deckSize(), 5, [&](const CardSet& deal, int orbitSize) {
        const HoldChoice best = play.bestHold(deal.cards);
        auto& totals = m_totals[5 - best.heldCount()];
        for (std::size_t slot = 0; slot < totals.size(); ++slot)
            totals[slot] += static_cast<std::int64_t>(best.counts.n[slot]) * orbitSize;
        m_deals += orbitSize;
        ++m_distinctDeals;
    });
}

long double OptimalReturn::perDeal(int slot, std::int64_t weight) const
{
    // Exact per number of cards drawn; the one division per draw size comes last.
    long double sum = 0;
    for (int drawn = 0; drawn <= 5; ++drawn) {
        const Wide numerator = static_cast<Wide>(m_totals[drawn][slot]) * weight;
        sum += static_cast<long double>(numerator) / m_drawCount[drawn];
    }
    return sum / m_deals;
}

double OptimalReturn::probability(int code) const
{
    return static_cast<double>(perDeal(code, 1));
}

double OptimalReturn::contribution(int code) const
{
    return static_cast<double>(perDeal(code, m_pays.perCode[code]) / PayScale::kUnit);
}

double OptimalReturn::treasureProbability() const
{
    return static_cast<double>(perDeal(CodeCounts::kTreasure, 1));
}

double OptimalReturn::treasureContribution() const
{
    return static_cast<double>(perDeal(CodeCounts::kTreasure, m_pays.treasureHunt) /
                               PayScale::kUnit);
}

double OptimalReturn::returnToPlayer() const
{
    // One exact numerator per draw size over all codes, then the divisions.
    long double sum = 0;
    for (int drawn = 0; drawn <= 5; ++drawn) {
        Wide numerator =
            static_cast<Wide>(m_totals[drawn][CodeCounts::kTreasure]) * m_pays.treasureHunt;
        for (int code = 1; code < CodeCounts::kCodes; ++code)
            numerator += static_cast<Wide>(m_totals[drawn][code]) * m_pays.perCode[code];
        sum += static_cast<long double>(numerator) / m_drawCount[drawn];
    }
    return static_cast<double>(sum / m_deals / PayScale::kUnit);
}
