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

    // Every lane is set, nothing in those not in use (written once rather than cleared
    // first: a paytable's figures are worked out for each hand that hold ranks).
    int used = 0; // the lanes in use
    std::array<std::int64_t, ClassCounts::kLanes> pay;
    std::array<Wide, ClassCounts::kLanes> square;

    // The total pay and squared pay of hands counted by class (counts are never negative).
    std::int64_t valueOf(const ClassCounts& counts) const
    {
        if (m_split)
            return static_cast<std::int64_t>(sumOf(counts, m_payLow));
        std::int64_t value = 0;
        for (int i = 0; i < used; ++i)
            value += counts.n[i] * pay[i];
        return value;
    }
    Wide squaresOf(const ClassCounts& counts) const
    {
        if (m_split)
            return (Wide(sumOf(counts, m_squareHigh)) << 32) + sumOf(counts, m_squareLow);
        Wide squares = 0;
        for (int i = 0; i < used; ++i)
            squares += counts.n[i] * square[i];
        return squares;
    }

    // The same for the hands of a hold of two cards or more, whose at most C(48, 3) final
    // hands fit 16-bit counts: products of 16-bit lanes added in pairs, which the compiler
    // turns into multiply-add vector code, by 15-bit limbs of the pays and squares: in
    // units of half a bet where every pay is a whole number of them (the usual paytables,
    // the chest's 16.5 bets included), else of thousandths. One limb for the pays and two
    // for the squares of pays up to 32 767 units.
    // Only when limbs(): every pay below 2^30 and every square below 2^60 in those units.
    using SmallCounts = std::array<std::int16_t, ClassCounts::kLanes>;
    bool limbs() const { return m_limbs; }
    bool fewLimbs() const { return m_fewLimbs; }
    template <bool kFew> std::int64_t valueOf(const SmallCounts& counts) const
    {
        std::int64_t units = dot(counts, m_payLimb[0]);
        if constexpr (!kFew)
            units += std::int64_t(dot(counts, m_payLimb[1])) << kLimbBits;
        return units * m_payUnit;
    }
    template <bool kFew> Wide squaresOf(const SmallCounts& counts) const
    {
        // Below 2^31 each: the first three limbs add up inside 64 bits.
        std::int64_t low = dot(counts, m_squareLimb[0]) +
                           (std::int64_t(dot(counts, m_squareLimb[1])) << kLimbBits);
        if constexpr (kFew) {
            return Wide(low) * m_squareUnit;
        } else {
            low += std::int64_t(dot(counts, m_squareLimb[2])) << (2 * kLimbBits);
            const Wide units = low + (Wide(dot(counts, m_squareLimb[3])) << (3 * kLimbBits));
            return units * m_squareUnit;
        }
    }

private:
    static constexpr int kLimbBits = 15;
    using Halves = std::array<std::uint32_t, ClassCounts::kLanes>;

    // Products of 32-bit numbers in 64 bits, which the compiler turns into vector code
    // (unless it unrolls the loop first). At most 2^22 hands of a set of cards times 2^32,
    // in 16 lanes: inside 64 bits.
    static std::uint64_t sumOf(const ClassCounts& counts, const Halves& factors)
    {
        std::uint64_t sum = 0;
#pragma GCC unroll 1
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            sum += std::uint64_t(static_cast<std::uint32_t>(counts.n[i])) * factors[i];
        return sum;
    }
    // At most 2^15 hands times 2^15: inside 31 bits.
    static std::int32_t dot(const SmallCounts& counts, const SmallCounts& limb)
    {
        std::int32_t sum = 0;
#pragma GCC unroll 1
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            sum += counts[i] * limb[i];
        return sum;
    }
    void workOutInGeneral(const std::vector<ResultClass>& classes, const PayScale& pays);
    // Pays below 2^32 and squares below 2^64, in 32-bit halves.
    void splitIntoHalves(const std::array<std::uint64_t, ClassCounts::kLanes>& pays,
                         const std::array<std::uint64_t, ClassCounts::kLanes>& squares);
    void splitIntoLimbs(const std::array<std::uint64_t, ClassCounts::kLanes>& pays,
                        const std::array<std::uint64_t, ClassCounts::kLanes>& squares);

    // With every pay below 2^32 and every square below 2^64 (any paytable up to the
    // largest pay of PayScale) the sums go in 32-bit halves. Set only then, and the limbs
    // only with limbs(), the higher ones only without fewLimbs().
    bool m_split = true;
    Halves m_payLow;
    Halves m_squareLow;
    Halves m_squareHigh;

    bool m_limbs = false;
    bool m_fewLimbs = false;
    std::int64_t m_payUnit = 1;
    std::int64_t m_squareUnit = 1;
    std::array<SmallCounts, 2> m_payLimb;
    std::array<SmallCounts, 4> m_squareLimb;
};
