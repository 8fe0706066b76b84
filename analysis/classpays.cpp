/*
 * Works out what each result class pays, and the square of that pay, then cuts both into narrow
 * pieces that the summing code of the header multiplies by counts. The constructor first tries
 * 64-bit arithmetic in half bets and, when a pay or the chest does not fit, starts again through
 * workOutInGeneral in thousandths. Both ways end in splitIntoHalves and splitIntoLimbs, except
 * that figures too large for halves stay whole in pay and square.
 */
#include "analysis/classpays.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kHalfBet = PayScale::kUnit / 2;

} // namespace

ClassPays::ClassPays(const std::vector<ResultClass>& classes, const PayScale& pays)
    : used(static_cast<int>(classes.size()))
{
    // The usual paytable, in whole or half bets up to two million, the chest of 16.5 bets
    // too: its figures in 64 bits, in units of half a bet (and their squares).
    const std::int64_t hunt = pays.treasureHunt / kHalfBet;
    const std::int64_t huntSquare = pays.treasureHuntSquare / (kHalfBet * kHalfBet);
    bool usual = pays.treasureHunt >= 0 && pays.treasureHunt % kHalfBet == 0 && hunt < 1 << 20 &&
                 pays.treasureHuntSquare >= 0 &&
                 pays.treasureHuntSquare % (kHalfBet * kHalfBet) == 0 &&
                 huntSquare < std::int64_t(1) << 40;
    std::array<std::uint64_t, ClassCounts::kLanes> payUnits;
    std::array<std::uint64_t, ClassCounts::kLanes> squareUnits;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        const bool inUse = i < used;
        const std::int64_t code = inUse ? pays.perCode[classes[i].code] : 0;
        const auto low = static_cast<std::uint32_t>(code); // the pay itself where usual
        // Joined with & so that the loop runs without a branch. A code that fails leaves cut-off
        // figures in its lane, harmless because workOutInGeneral then overwrites them.
        usual &= (code >= 0) & (code < std::int64_t(1) << 31) & (low % kHalfBet == 0);
        const std::uint64_t units = low / kHalfBet;
        const std::uint64_t treasure = inUse && classes[i].treasure ? 1 : 0;
        payUnits[i] = units + treasure * hunt;
        // The mean of (units + chest) squared, which needs the chest's mean square and not the
        // square of its mean. With units 50 and hunt 33 the pay is 83 and the square 2500 + 3300 +
        // huntSquare.
        squareUnits[i] = units * units + treasure * (2 * units * hunt + huntSquare);
    }
    if (!usual) {
        workOutInGeneral(classes, pays);
        return;
    }
    // Below 2^23 and 2^45 units: the pays below 2^32, the squares below 2^64.
    std::array<std::uint64_t, ClassCounts::kLanes> pays64;
    std::array<std::uint64_t, ClassCounts::kLanes> squares;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        pays64[i] = payUnits[i] * kHalfBet;
        squares[i] = squareUnits[i] * (kHalfBet * kHalfBet);
        pay[i] = static_cast<std::int64_t>(pays64[i]);
        square[i] = squares[i];
    }
    // m_split keeps its initial true on this path, as the bounds above guarantee that the halves
    // lose nothing.
    splitIntoHalves(pays64, squares);
    m_payUnit = kHalfBet;
    m_squareUnit = kHalfBet * kHalfBet;
    // These figures are still in half bets, so they must go with the two units just set, by which
    // the sums are multiplied back.
    splitIntoLimbs(payUnits, squareUnits);
}

void ClassPays::workOutInGeneral(const std::vector<ResultClass>& classes, const PayScale& pays)
{
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        const bool inUse = i < used;
        pay[i] = inUse ? pays.payOf(classes[i].code, classes[i].treasure) : 0;
        square[i] = inUse ? pays.squareOf(classes[i].code, classes[i].treasure) : 0;
        // The halves are unsigned, so a single negative or too wide figure turns them off for the
        // whole table.
        m_split &= pay[i] >= 0 && pay[i] >> 32 == 0 && square[i] >> 64 == 0;
    }
    // The halves and limbs stay unwritten here; m_split and m_limbs, both false, keep the sums
    // away from them.
    if (!m_split)
        return;
    std::array<std::uint64_t, ClassCounts::kLanes> wholePays{};
    std::array<std::uint64_t, ClassCounts::kLanes> wholeSquares{};
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        wholePays[i] = static_cast<std::uint64_t>(pay[i]);
        wholeSquares[i] = static_cast<std::uint64_t>(square[i]);
    }
    splitIntoHalves(wholePays, wholeSquares);
    splitIntoLimbs(wholePays, wholeSquares);
}

void ClassPays::splitIntoHalves(const std::array<std::uint64_t, ClassCounts::kLanes>& pays,
                                const std::array<std::uint64_t, ClassCounts::kLanes>& squares)
{
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        m_payLow[i] = static_cast<std::uint32_t>(pays[i]);
        m_squareLow[i] = static_cast<std::uint32_t>(squares[i]);
        m_squareHigh[i] = static_cast<std::uint32_t>(squares[i] >> 32);
    }
}

void ClassPays::splitIntoLimbs(const std::array<std::uint64_t, ClassCounts::kLanes>& pays,
                               const std::array<std::uint64_t, ClassCounts::kLanes>& squares)
{
    // The pays and squares in units of m_payUnit and m_squareUnit.
    std::uint64_t highestPay = 0;
    std::uint64_t highestSquare = 0;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        highestPay = std::max(highestPay, pays[i]);
        highestSquare = std::max(highestSquare, squares[i]);
    }
    // The squares are tested on their own, since a chest's mean square can exceed the square of
    // the mean pay.
    m_limbs = highestPay >> (2 * kLimbBits) == 0 && highestSquare >> (4 * kLimbBits) == 0;
    m_fewLimbs = highestPay >> kLimbBits == 0 && highestSquare >> (2 * kLimbBits) == 0;
    if (!m_limbs)
        return;
    // Fifteen bits keep each limb non-negative in a signed 16-bit lane. A pay of 40000 units
    // becomes 7232 and 1, as 7232 + 1 * 32768.
    constexpr std::uint64_t kLimbMask = (1u << kLimbBits) - 1;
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
