#include "analysis/optimalreturn.h"

#include "analysis/bestplay.h"

#include <cmath>

namespace {

struct Totals
{
    std::array<std::array<std::int64_t, ClassCounts::kLanes>, 6> byDrawn{};
    std::array<Wide, 6> valueSquares{};
    std::int64_t deals = 0;
    std::int64_t distinctDeals = 0;
};

} // namespace

OptimalReturn::OptimalReturn(const DrawTable& table, const PayScale& pays, int workers)
    : m_classes(table.classes()), m_pays(pays), m_classPays(m_classes, pays)
{
    for (int drawn = 0; drawn <= 5; ++drawn)
        m_drawCount[drawn] = table.drawCount(5 - drawn);
    workers = std::max(1, workers);
    const BestPlay play(table, pays, workers);
    std::vector<Totals> totals(static_cast<std::size_t>(workers));
    play.forEachCanonicalDeal(workers, [&](const BestPlay::Choice& best, int orbit, int worker) {
        Totals& mine = totals[static_cast<std::size_t>(worker)];
        const int drawn = 5 - slotCount(best.heldSlots);
        auto& sums = mine.byDrawn[drawn];
        for (int lane = 0; lane < ClassCounts::kLanes; ++lane)
            sums[lane] += static_cast<std::int64_t>(best.classes.n[lane]) * orbit;
        mine.valueSquares[drawn] += Wide(best.value) * best.value * orbit;
        mine.deals += orbit;
        ++mine.distinctDeals;
    });
    // Whole numbers: their sum is the same in any order.
    for (const Totals& part : totals) {
        for (int drawn = 0; drawn <= 5; ++drawn) {
            for (int lane = 0; lane < ClassCounts::kLanes; ++lane)
                m_totals[drawn][lane] += part.byDrawn[drawn][lane];
            m_valueSquares[drawn] += part.valueSquares[drawn];
        }
        m_deals += part.deals;
        m_distinctDeals += part.distinctDeals;
    }
}

long double OptimalReturn::perDeal(const std::array<Wide, ClassCounts::kLanes>& weight) const
{
    // Exact per number of cards drawn; the one division per draw size comes last.
    long double sum = 0;
    for (int drawn = 0; drawn <= 5; ++drawn) {
        Wide numerator = 0;
        for (int lane = 0; lane < ClassCounts::kLanes; ++lane)
            numerator += m_totals[drawn][lane] * weight[lane];
        sum += static_cast<long double>(numerator) / m_drawCount[drawn];
    }
    return sum / m_deals;
}

template <typename Weight> long double OptimalReturn::perDealOf(Weight weight) const
{
    std::array<Wide, ClassCounts::kLanes> weights{};
    for (std::size_t lane = 0; lane < m_classes.size(); ++lane)
        weights[lane] = weight(m_classes[lane], lane);
    return perDeal(weights);
}

double OptimalReturn::probability(int code) const
{
    return static_cast<double>(perDealOf(
        [&](const ResultClass& result, std::size_t) { return Wide(result.code == code); }));
}

double OptimalReturn::contribution(int code) const
{
    const long double sum = perDealOf([&](const ResultClass& result, std::size_t) {
        return Wide(result.code == code ? m_pays.perCode[code] : 0);
    });
    return static_cast<double>(sum / PayScale::kUnit);
}

double OptimalReturn::treasureProbability() const
{
    return static_cast<double>(
        perDealOf([](const ResultClass& result, std::size_t) { return Wide(result.treasure); }));
}

double OptimalReturn::treasureContribution() const
{
    const long double sum = perDealOf([&](const ResultClass& result, std::size_t) {
        return Wide(result.treasure ? m_pays.treasureHunt : 0);
    });
    return static_cast<double>(sum / PayScale::kUnit);
}

long double OptimalReturn::meanPay() const
{
    return perDealOf(
               [&](const ResultClass&, std::size_t lane) { return Wide(m_classPays.pay[lane]); }) /
           PayScale::kUnit;
}

double OptimalReturn::returnToPlayer() const
{
    return static_cast<double>(meanPay());
}

double OptimalReturn::variance() const
{
    const long double mean = meanPay();
    const long double square =
        perDealOf([&](const ResultClass&, std::size_t lane) { return m_classPays.square[lane]; }) /
        (PayScale::kUnit * PayScale::kUnit);
    return static_cast<double>(square - mean * mean);
}

double OptimalReturn::standardDeviation() const
{
    return std::sqrt(variance());
}

double OptimalReturn::covariance() const
{
    // The mean of the squared values, exact per number of cards drawn up to one division.
    long double squares = 0;
    for (int drawn = 0; drawn <= 5; ++drawn) {
        const auto draws = static_cast<long double>(m_drawCount[drawn]);
        squares += static_cast<long double>(m_valueSquares[drawn]) / (draws * draws);
    }
    squares /= static_cast<long double>(m_deals) * (PayScale::kUnit * PayScale::kUnit);
    const long double mean = meanPay();
    return static_cast<double>(squares - mean * mean);
}

double OptimalReturn::roundVariance(int hands) const
{
    return hands * variance() + double(hands) * (hands - 1) * covariance();
}

double OptimalReturn::hitFrequency() const
{
    return static_cast<double>(perDealOf(
        [&](const ResultClass&, std::size_t lane) { return Wide(m_classPays.pay[lane] > 0); }));
}

std::vector<OptimalReturn::FinalHand> OptimalReturn::finalHands() const
{
    std::vector<FinalHand> hands;
    for (std::size_t lane = 0; lane < m_classes.size(); ++lane) {
        FinalHand hand;
        hand.result = m_classes[lane];
        hand.pay = m_pays.perCode[hand.result.code];
        hand.probability =
            perDealOf([&](const ResultClass&, std::size_t other) { return Wide(other == lane); });
        hands.push_back(hand);
    }
    return hands;
}
