#include "analysis/bankrollrisk.h"

#include "analysis/optimalreturn.h"
#include "analysis/payscale.h"

#include <algorithm>
#include <map>

namespace {

constexpr double kNegligible = 1e-40;

// out[b + shift] += chance * in[b] for b in [low, high].
void addShifted(std::vector<double>& out, const std::vector<double>& in, int low, int high,
                int shift, double chance)
{
    double* target = out.data() + shift;
    const double* source = in.data();
    for (int b = low; b <= high; ++b)
        target[b] += chance * source[b];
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

BankrollRisk::BankrollRisk(const std::vector<HandPay>& pays, int bankroll, int hands)
    : m_bankroll(bankroll)
{
    // The steps of a hand, net of its bet: plain pays by amount, and the pays that the chest
    // then adds to, whose chances go through `hunt` first.
    std::map<int, double> plain;
    std::map<int, double> hunted;
    for (const HandPay& pay : pays) {
        if (pay.chance <= 0)
            continue;
        (pay.treasureHunt ? hunted : plain)[pay.bets - 1] += pay.chance;
    }
    int widest = 0;
    for (const auto& [shift, chance] : plain)
        widest = std::max(widest, shift);
    for (const auto& [shift, chance] : hunted)
        widest = std::max(widest, shift + PayScale::kChests.back());

    std::vector<double> now(static_cast<std::size_t>(bankroll) + 1, 0.0);
    std::vector<double> next;
    std::vector<double> hunt;
    now[bankroll] = 1;
    int low = bankroll;
    int high = bankroll;
    for (int hand = 0; hand < hands; ++hand) {
        const int nextLow = low - 1;
        const int nextHigh = high + widest;
        const std::size_t size = static_cast<std::size_t>(nextHigh) + 1;
        if (next.size() < size) {
            next.resize(size);
            now.resize(size);
        }
        std::fill(next.begin() + nextLow, next.begin() + nextHigh + 1, 0.0);
        for (const auto& [shift, chance] : plain)
            addShifted(next, now, low, high, shift, chance);
        if (!hunted.empty()) {
            // The bankrolls before the chest, then each chest with one chance in ten.
            const int huntHigh = high + std::prev(hunted.end())->first;
            if (hunt.size() < size)
                hunt.resize(size);
            std::fill(hunt.begin() + nextLow, hunt.begin() + huntHigh + 1, 0.0);
            for (const auto& [shift, chance] : hunted)
                addShifted(hunt, now, low, high, shift, chance);
            for (int chest : PayScale::kChests)
                addShifted(next, hunt, nextLow, huntHigh, chest, 1.0 / PayScale::kChests.size());
        }
        // A bankroll of 0 plays no more hands.
        m_ruin += next[0];
        next[0] = 0;
        low = std::max(nextLow, 1);
        high = nextHigh;
        while (low < high && next[low] < kNegligible)
            next[low++] = 0;
        while (high > low && next[high] < kNegligible)
            next[high--] = 0;
        std::swap(now, next);
    }
    m_low = low;
    m_final.assign(now.begin() + low, now.begin() + high + 1);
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
