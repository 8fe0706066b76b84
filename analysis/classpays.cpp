#include "analysis/classpays.h"

#include <algorithm>

ClassPays::ClassPays(const std::vector<ResultClass>& classes, const PayScale& pays)
    : used(static_cast<int>(classes.size()))
{
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        const bool inUse = i < used;
        pay[i] = inUse ? pays.payOf(classes[i].code, classes[i].treasure) : 0;
        square[i] = inUse ? pays.squareOf(classes[i].code, classes[i].treasure) : 0;
        m_split &= pay[i] >= 0 && pay[i] >> 32 == 0 && square[i] >> 64 == 0;
    }
    if (!m_split)
        return;
    std::array<std::uint64_t, ClassCounts::kLanes> squares;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        squares[i] = static_cast<std::uint64_t>(square[i]);
        m_payLow[i] = static_cast<std::uint32_t>(pay[i]);
        m_squareLow[i] = static_cast<std::uint32_t>(squares[i]);
        m_squareHigh[i] = static_cast<std::uint32_t>(squares[i] >> 32);
    }
    splitIntoLimbs(squares);
}

void ClassPays::splitIntoLimbs(std::array<std::uint64_t, ClassCounts::kLanes>& squares)
{
    // The unit: half a bet when every pay is a multiple of it (a paytable in whole or half
    // bets, the chest of 16.5 bets too), and its square for the squares.
    constexpr std::uint32_t kHalfBet = PayScale::kUnit / 2;
    constexpr std::uint64_t kSquareUnit = std::uint64_t(kHalfBet) * kHalfBet;
    std::array<std::uint32_t, ClassCounts::kLanes> pays = m_payLow;
    bool halves = true;
    for (int i = 0; i < ClassCounts::kLanes; ++i)
        halves &= pays[i] % kHalfBet == 0 && squares[i] % kSquareUnit == 0;
    if (halves) {
        m_payUnit = kHalfBet;
        m_squareUnit = kSquareUnit;
        for (int i = 0; i < ClassCounts::kLanes; ++i) {
            pays[i] /= kHalfBet;
            squares[i] /= kSquareUnit;
        }
    }
    const std::uint32_t highestPay = *std::max_element(pays.begin(), pays.end());
    const std::uint64_t highestSquare = *std::max_element(squares.begin(), squares.end());
    m_limbs = highestPay >> (2 * kLimbBits) == 0 && highestSquare >> (4 * kLimbBits) == 0;
    m_fewLimbs = highestPay >> kLimbBits == 0 && highestSquare >> (2 * kLimbBits) == 0;
    if (!m_limbs)
        return;
    constexpr std::uint32_t kLimbMask = (1u << kLimbBits) - 1;
    const int payLimbs = m_fewLimbs ? 1 : 2;
    const int squareLimbs = m_fewLimbs ? 2 : 4;
    for (int limb = 0; limb < payLimbs; ++limb) {
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            m_payLimb[limb][i] =
                static_cast<std::int16_t>(pays[i] >> (kLimbBits * limb) & kLimbMask);
    }
    for (int limb = 0; limb < squareLimbs; ++limb) {
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            m_squareLimb[limb][i] =
                static_cast<std::int16_t>(squares[i] >> (kLimbBits * limb) & kLimbMask);
    }
}
