#include "analysis/bankrollrisk.h"

#include "analysis/optimalreturn.h"
#include "analysis/payscale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr double kNegligible = 1e-40;
// The bound of the live range takes a tenth of kNegligible, which no rounding of the walk's
// sums comes near.
const double kLogOfNegligible = std::log(kNegligible / 10);

// The steps of a hand, net of its bet: plain pays by amount, and the pays that the chest
// then adds to, whose chances go through a second array first.
struct Steps
{
    std::map<int, double> plain;
    std::map<int, double> hunted;
    int widest = 0; // the largest step, the chest included

    explicit Steps(const std::vector<BankrollRisk::HandPay>& pays)
    {
        for (const BankrollRisk::HandPay& pay : pays) {
            if (pay.chance <= 0)
                continue;
            (pay.treasureHunt ? hunted : plain)[pay.bets - 1] += pay.chance;
        }
        for (const auto& [shift, chance] : plain)
            widest = std::max(widest, shift);
        for (const auto& [shift, chance] : hunted)
            widest = std::max(widest, shift + PayScale::kChests.back());
    }

    int arrays() const { return hunted.empty() ? 2 : 3; }

    // log E[exp(theta * step)], as the walk weighs the steps.
    double logMoment(double theta) const
    {
        std::vector<std::pair<double, double>> terms; // theta * step, chance
        for (const auto& [shift, chance] : plain)
            terms.emplace_back(theta * shift, chance);
        for (const auto& [shift, chance] : hunted) {
            for (int chest : PayScale::kChests)
                terms.emplace_back(theta * (shift + chest), chance / PayScale::kChests.size());
        }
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
    // first `hands` hands and still carry a chance of kNegligible: the chance of a sum of n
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

    // The most cells that an array of the walk holds: the live range before a hand, at
    // most every bankroll from 1 to the highest reached, widened by the hand's steps.
    std::int64_t cells(int bankroll, int hands) const
    {
        const std::int64_t span = bankroll + std::int64_t{hands - 1} * widest;
        const double above = std::ceil(reach(hands, 1));
        const double below = std::min({std::ceil(reach(hands, -1)), double(hands), bankroll - 1.0});
        const std::int64_t live =
            above + below + 1 < double(span) ? std::int64_t(above + below + 1) : span;
        return live + widest + 1;
    }
};

// target[i] += chance * source[i] for i below count.
void addShifted(double* target, const double* source, std::size_t count, double chance)
{
    for (std::size_t i = 0; i < count; ++i)
        target[i] += chance * source[i];
}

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

std::int64_t BankrollRisk::memoryNeeded(const std::vector<HandPay>& pays, int bankroll, int hands)
{
    const Steps steps(pays);
    return steps.cells(bankroll, hands) * steps.arrays() * std::int64_t{sizeof(double)};
}

int BankrollRisk::mostHands(const std::vector<HandPay>& pays, int bankroll)
{
    // The memory needed grows with the hands.
    int fits = 0;
    int fitsNot = kLargest + 1;
    while (fitsNot - fits > 1) {
        const int hands = fits + (fitsNot - fits) / 2;
        (memoryNeeded(pays, bankroll, hands) <= kMemoryBound ? fits : fitsNot) = hands;
    }
    return fits;
}

BankrollRisk::BankrollRisk(const std::vector<HandPay>& pays, int bankroll, int hands)
    : m_bankroll(bankroll)
{
    const Steps steps(pays);
    const auto most = static_cast<std::size_t>(steps.cells(bankroll, hands));
    const int huntedWidest = steps.hunted.empty() ? 0 : std::prev(steps.hunted.end())->first;

    // The chances of the bankrolls low ... high, from now[start] on. Each hand writes the
    // next ones from low - 1 on, at next[0].
    std::vector<double> now{1.0};
    std::vector<double> next;
    std::vector<double> hunt;
    std::size_t start = 0;
    int low = bankroll;
    int high = bankroll;
    for (int hand = 0; hand < hands; ++hand) {
        const auto width = static_cast<std::size_t>(high - low + 1);
        const double* source = now.data() + start;
        clear(next, width + steps.widest + 1, most);
        for (const auto& [shift, chance] : steps.plain)
            addShifted(next.data() + shift + 1, source, width, chance);
        if (!steps.hunted.empty()) {
            // The bankrolls before the chest, then each chest with one chance in ten.
            clear(hunt, width + huntedWidest + 1, most);
            for (const auto& [shift, chance] : steps.hunted)
                addShifted(hunt.data() + shift + 1, source, width, chance);
            for (int chest : PayScale::kChests)
                addShifted(next.data() + chest, hunt.data(), hunt.size(),
                           1.0 / PayScale::kChests.size());
        }
        // A bankroll of 0 plays no more hands.
        std::size_t first = 0;
        if (low == 1) {
            m_ruin += next[0];
            next[0] = 0;
            first = 1;
        }
        std::size_t last = next.size() - 1;
        while (first < last && next[first] < kNegligible)
            ++first;
        while (last > first && next[last] < kNegligible)
            --last;
        high = low - 1 + static_cast<int>(last);
        low = low - 1 + static_cast<int>(first);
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
    double sum = 0;
    for (std::size_t i = 0; i < m_final.size(); ++i) {
        if (m_low + static_cast<int>(i) > m_bankroll)
            sum += m_final[i];
    }
    return std::clamp(sum, 0.0, 1.0);
}

int BankrollRisk::percentile(double fraction) const
{
    double sum = m_ruin;
    if (sum >= fraction)
        return 0;
    for (std::size_t i = 0; i < m_final.size(); ++i) {
        sum += m_final[i];
        if (sum >= fraction)
            return m_low + static_cast<int>(i);
    }
    return m_low + static_cast<int>(m_final.size()) - 1;
}

double BankrollRisk::meanEnding() const
{
    double sum = 0;
    for (std::size_t i = 0; i < m_final.size(); ++i)
        sum += (m_low + static_cast<double>(i)) * m_final[i];
    return sum;
}
