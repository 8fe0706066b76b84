#include "analysis/classpays.h"

#include <algorithm>

ClassPays::ClassPays(const std::vector<ResultClass>& classes, const PayScale& pays)
    : used(static_cast<int>(classes.size()))
{
    for (int i = 0; i < used; ++i) {
        pay[i] = pays.payOf(classes[i].code, classes[i].treasure);
        square[i] = pays.squareOf(classes[i].code, classes[i].treasure);
        m_split = m_split && pay[i] >= 0 && pay[i] >> 32 == 0 && square[i] >> 64 == 0;
    }
    if (!m_split)
        return;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        const auto wholeSquare = static_cast<std::uint64_t>(square[i]);
        m_payLow[i] = static_cast<std::uint32_t>(pay[i]);
        m_squareLow[i] = static_cast<std::uint32_t>(wholeSquare);
        m_squareHigh[i] = static_cast<std::uint32_t>(wholeSquare >> 32);
    }
    splitIntoLimbs();
}

void ClassPays::splitIntoLimbs()
{
    // Pays below 2^32 and squares below 2^64 here. The unit: half a bet when every pay is
    // a multiple of it (a paytable in whole or half bets, the chest of 16.5 bets too).
    constexpr std::uint64_t kHalfBet = PayScale::kUnit / 2;
    std::array<std::uint64_t, ClassCounts::kLanes> pays{};
    std::array<std::uint64_t, ClassCounts::kLanes> squares{};
    bool halves = true;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        pays[i] = static_cast<std::uint64_t>(pay[i]);
        squares[i] = static_cast<std::uint64_t>(square[i]);
        halves = halves && pays[i] % kHalfBet == 0 && squares[i] % (kHalfBet * kHalfBet) == 0;
    }
    if (halves) {
        m_payUnit = kHalfBet;
        m_squareUnit = kHalfBet * kHalfBet;
        for (int i = 0; i < ClassCounts::kLanes; ++i) {
            pays[i] /= kHalfBet;
            squares[i] /= kHalfBet * kHalfBet;
        }
    }
    const std::uint64_t highestPay = *std::max_element(pays.begin(), pays.end());
    const std::uint64_t highestSquare = *std::max_element(squares.begin(), squares.end());
    m_limbs = highestPay >> (2 * kLimbBits) == 0 && highestSquare >> (4 * kLimbBits) == 0;
    m_fewLimbs = highestPay >> kLimbBits == 0 && highestSquare >> (2 * kLimbBits) == 0;
    constexpr std::uint64_t kLimbMask = (1u << kLimbBits) - 1;
    for (std::size_t limb = 0; limb < m_payLimb.size(); ++limb) {
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            m_payLimb[limb][i] =
                static_cast<std::int16_t>(pays[i] >> (kLimbBits * limb) & kLimbMask);
    }
    for (std::size_t limb = 0; limb < m_squareLimb.size(); ++limb) {
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            m_squareLimb[limb][i] =
                static_cast<std::int16_t>(squares[i] >> (kLimbBits * limb) & kLimbMask);
    }
}
