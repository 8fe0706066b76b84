#include "analysis/bankrollrisk.h"

#include "analysis/optimalreturn.h"
#include "analysis/payscale.h"
#include "analysis/payspread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace {

constexpr double kNegligible = 1e-40;
// The bound of the live range takes a tenth of kNegligible, which no rounding of the walk's
// sums comes near.
const double kLogOfNegligible = std::log(kNegligible / 10);
// The ceiling's distance above the mean ending, in standard deviations of the ending: by
// Cantelli's inequality at most 1 / (1 + 5^2) of the walks end farther up.
constexpr double kCeilingDeviations = 5;
// The pays of a round by amount, in bets, with its stake: what the walk steps by, and
// what the bounds of its range follow from.
struct Steps
{
    PaySpread pays;
    int stake;
    int widest = 0;      // the largest step beyond the stake, the chest included
    double mean = 0;     // of a step: a round's pay less its stake, the chest averaged
    double variance = 0; // of a step

    Steps(const std::vector<BankrollRisk::HandPay>& handPays, int stake) : stake(stake)
    {
        for (const BankrollRisk::HandPay& pay : handPays) {
            if (pay.chance > 0)
                pays.add(pay.bets, pay.treasureHunt, pay.chance);
        }
        widest = std::max(0, pays.reach() - stake);
        double squares = 0;
        forEachStep([&](double step, double chance) {
            mean += chance * step;
            squares += chance * step * step;
        });
        variance = std::max(0.0, squares - mean * mean);
    }

    int arrays() const { return pays.hunted().empty() ? 2 : 3; }
    // The cells of the next array of the walk for `width` bankrolls now.
    std::int64_t nextLength(std::int64_t width) const { return width + widest + stake; }

    // visit(step, chance) for every step net of the stake, each chest apart.
    template <typename Visit> void forEachStep(Visit visit) const
    {
        for (const auto& [bets, chance] : pays.plain())
            visit(double(bets - stake), chance);
        for (const auto& [bets, chance] : pays.hunted()) {
            for (int chest : PayScale::kChests)
                visit(double(bets - stake + chest), chance / PayScale::kChests.size());
        }
    }

    // log E[exp(theta * step)], as the walk weighs the steps.
    double logMoment(double theta) const
    {
        std::vector<std::pair<double, double>> terms; // theta * step, chance
        forEachStep([&](double step, double chance) { terms.emplace_back(theta * step, chance); });
        if (terms.empty())
            return -std::numeric_limits<double>::infinity();
        double top = terms.front().first;
        for (const auto& [exponent, chance] : terms)
            top = std::max(top, exponent);
        double sum = 0;
        for (const auto& [exponent, chance] : terms)
            sum += chance * std::exp(exponent - top);
        return top + std::log(sum);
    }

    // How far above (`sign` 1) or below (-1) the start a bankroll can be after any of the
    // first `hands` rounds and still carry a chance of kNegligible: the chance of a sum of n
    // steps of at least x is at most exp(n log E[exp(theta step)] - theta x) for every
    // theta > 0, which for n up to `hands` is at most exp(hands max(0, log E[...]) - theta x).
    double reach(int hands, int sign) const
    {
        double nearest = std::numeric_limits<double>::infinity();
        for (int power = -320; power <= 160; ++power) {
            const double theta = std::pow(10.0, power / 32.0);
            const double moment = std::max(0.0, logMoment(sign * theta));
            nearest = std::min(nearest, (hands * moment - kLogOfNegligible) / theta);
        }
        return nearest;
    }

    // The ceiling of a walk of several hands a round (none with one hand): the mean ending
    // of a walk that is never lost plus kCeilingDeviations of its standard deviations, and
    // never below the bankroll, so that every bankroll left above it ends ahead.
    std::optional<std::int64_t> ceiling(int bankroll, int hands) const
    {
        if (stake == 1)
            return std::nullopt;
        const double top =
            bankroll + hands * mean + kCeilingDeviations * std::sqrt(hands * variance);
        return std::max<std::int64_t>(bankroll, static_cast<std::int64_t>(std::ceil(top)));
    }

    // How far below a bankroll the walk can take it within `hands` rounds with a chance of
    // kNegligible / 10: at most a stake a round, and by Freedman's inequality for the
    // losses beyond the mean (each at most the stake plus the mean), at any of the rounds,
    // no further than the mean loss plus t, where exp(-t^2 / (2 (hands variance + (stake +
    // mean) t / 3))) is that chance.
    std::int64_t fall(int hands) const
    {
        const double logOfChance = -kLogOfNegligible;
        const double third = (stake + std::max(mean, -double(stake))) * logOfChance / 3;
        const double t = third + std::sqrt(third * third + 2 * hands * variance * logOfChance);
        const double beyond = std::ceil(std::max(0.0, -hands * mean) + t) + 1;
        const std::int64_t everyRoundLost = std::int64_t{hands} * stake;
        return beyond < double(everyRoundLost) ? std::int64_t(beyond) : everyRoundLost;
    }

    // The most cells that an array of the walk holds: the live range before a round, at
    // most every bankroll from the stake to the highest reached (or kept, under a ceiling),
    // widened by the round's steps.
    std::int64_t cells(int bankroll, int hands) const
    {
        std::int64_t span = bankroll + std::int64_t{hands - 1} * widest - stake + 1;
        if (const std::optional<std::int64_t> top = ceiling(bankroll, hands))
            span = std::min(span, *top + fall(hands - 1) - stake + 1);
        const double above = std::ceil(reach(hands, 1));
        const double below =
            std::min({std::ceil(reach(hands, -1)), double(std::int64_t{hands} * stake),
                      double(bankroll - stake)});
        const std::int64_t live =
            above + below + 1 < double(span) ? std::int64_t(above + below + 1) : span;
        return nextLength(live);
    }
};

// `cells` zeros in `array`, whose capacity grows as the live range does, never beyond
// `most`.
void clear(std::vector<double>& array, std::size_t cells, std::size_t most)
{
    if (cells > array.capacity()) {
        array.clear();
        array.reserve(std::min(most, std::max(cells, 2 * array.capacity())));
    }
    array.assign(cells, 0.0);
}

} // namespace

bool BankrollRisk::followsPay(std::int64_t pay)
{
    return pay % PayScale::kUnit == 0 && pay / PayScale::kUnit <= kLargestPay;
}

std::optional<std::vector<BankrollRisk::HandPay>>
BankrollRisk::payTable(const OptimalReturn& figures)
{
    std::vector<HandPay> pays;
    for (const OptimalReturn::FinalHand& hand : figures.finalHands()) {
        if (!followsPay(hand.pay))
            return std::nullopt;
        pays.push_back({static_cast<int>(hand.pay / PayScale::kUnit), hand.result.treasure,
                        static_cast<double>(hand.probability)});
    }
    return pays;
}

std::int64_t BankrollRisk::memoryNeeded(const std::vector<HandPay>& pays, int bankroll, int hands,
                                        int stake)
{
    if (bankroll < stake)
        return 0;
    const Steps steps(pays, stake);
    return steps.cells(bankroll, hands) * steps.arrays() * std::int64_t{sizeof(double)};
}

int BankrollRisk::mostHands(const std::vector<HandPay>& pays, int bankroll, int stake)
{
    // The memory needed grows with the hands.
    int fits = 0;
    int fitsNot = kLargest + 1;
    while (fitsNot - fits > 1) {
        const int hands = fits + (fitsNot - fits) / 2;
        (memoryNeeded(pays, bankroll, hands, stake) <= kMemoryBound ? fits : fitsNot) = hands;
    }
    return fits;
}

BankrollRisk::BankrollRisk(const std::vector<HandPay>& pays, int bankroll, int hands, int stake,
                           int workers)
    : m_bankroll(bankroll)
{
    if (bankroll < stake) {
        // Too little for the first round: lost before it.
        m_ruin = 1;
        m_final = {0.0};
        return;
    }
    const Steps steps(pays, stake);
    const auto most = static_cast<std::size_t>(steps.cells(bankroll, hands));
    const std::optional<std::int64_t> ceiling = steps.ceiling(bankroll, hands);

    // The chances of the bankrolls low ... high, from now[start] on. Each round writes the
    // next ones from low - stake on, at next[0].
    std::vector<double> now{1.0};
    std::vector<double> next;
    std::vector<double> hunt;
    std::size_t start = 0;
    std::int64_t low = bankroll;
    std::int64_t high = bankroll;
    for (int hand = 0; hand < hands; ++hand) {
        const auto width = static_cast<std::size_t>(high - low + 1);
        const double* source = now.data() + start;
        clear(next, static_cast<std::size_t>(steps.nextLength(std::int64_t(width))), most);
        if (!steps.pays.hunted().empty())
            clear(hunt, width + static_cast<std::size_t>(steps.pays.huntedReach()), most);
        steps.pays.spread(source, width, next, hunt, workers);
        // next[j] is the bankroll low - stake + j. One below the stake plays no more.
        const std::int64_t base = low - stake;
        std::size_t first = 0;
        for (; std::int64_t(first) + base < stake; ++first) {
            m_ruin += next[first];
            next[first] = 0;
        }
        std::size_t last = next.size() - 1;
        if (ceiling) {
            // Above the ceiling by more than the rounds left can take: ends ahead and above
            // the ceiling, its mean ending that of a walk never lost.
            const int left = hands - hand - 1;
            const std::int64_t cap = *ceiling + steps.fall(left);
            for (; last > first && base + std::int64_t(last) > cap; --last) {
                m_above += next[last];
                m_aboveEnding +=
                    next[last] * (double(base + std::int64_t(last)) + left * steps.mean);
            }
        }
        while (first < last && next[first] < kNegligible)
            ++first;
        while (last > first && next[last] < kNegligible)
            --last;
        high = base + static_cast<std::int64_t>(last);
        low = base + static_cast<std::int64_t>(first);
        start = first;
        std::swap(now, next);
    }
    // The capacities only grow.
    m_memoryUsed = std::int64_t(now.capacity() + next.capacity() + hunt.capacity()) *
                   std::int64_t{sizeof(double)};
    m_low = low;
    m_final.assign(now.begin() + static_cast<std::ptrdiff_t>(start),
                   now.begin() + static_cast<std::ptrdiff_t>(start) + (high - low + 1));
}

double BankrollRisk::ruin() const
{
    return std::clamp(m_ruin, 0.0, 1.0);
}

double BankrollRisk::ahead() const
{
    double sum = m_above;
    for (std::size_t i = 0; i < m_final.size(); ++i) {
        if (m_low + static_cast<std::int64_t>(i) > m_bankroll)
            sum += m_final[i];
    }
    return std::clamp(sum, 0.0, 1.0);
}

std::int64_t BankrollRisk::percentile(double fraction) const
{
    double sum = m_ruin;
    if (sum >= fraction)
        return 0;
    for (std::size_t i = 0; i < m_final.size(); ++i) {
        sum += m_final[i];
        if (sum >= fraction)
            return m_low + static_cast<std::int64_t>(i);
    }
    return m_low + static_cast<std::int64_t>(m_final.size()) - 1;
}

double BankrollRisk::meanEnding() const
{
    double sum = m_aboveEnding;
    for (std::size_t i = 0; i < m_final.size(); ++i)
        sum += (static_cast<double>(m_low) + static_cast<double>(i)) * m_final[i];
    return sum;
}
