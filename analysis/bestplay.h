#pragma once

#include "analysis/classpays.h"
#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/largearray.h"
#include "analysis/payscale.h"
#include "analysis/suitsymmetry.h"
#include "analysis/workers.h"

#include <array>
#include <cstdint>
#include <vector>

// The best hold of dealt hands, as HoldAnalysis::rankHolds puts first, by a shorter way: it
// works on the total pay of the hands containing each part of a deal (one number per
// part, for this paytable) and counts the final hands of the best hold only, or of the
// holds tied with it for the variance.
class BestPlay
{
public:
    // `workers` threads share the totals of the parts.
    BestPlay(const DrawTable& table, const PayScale& pays, int workers = 1);

    // The best hold of a dealt hand (in any slot order) with its final hands by result
    // class.
    struct Choice
    {
        int heldSlots = 0;
        std::int64_t draws = 1;
        std::int64_t value = 0;
        ClassCounts classes;
    };
    Choice choose(const Hand& dealt) const;
    // The same for a canonical set of SuitSymmetry, whose result the table holds.
    Choice chooseCanonical(const Hand& canonical) const;
    // The same for up to kBatch canonical sets at once (see values below).
    void chooseCanonical(const Hand* canonical, int count, Choice* choices) const;

    // Every canonical deal of the table's deck with its best hold and the size of its suit
    // orbit, played in batches by `workers` threads: visit(const Choice&, int orbit, int
    // worker) on the worker's thread, in no particular order.
    template <typename Visit> void forEachCanonicalDeal(int workers, Visit visit) const;

    // The total pay of the final hands of every hold, by slot mask, and the best hold.
    struct Values
    {
        std::array<std::int64_t, 32> value{};
        int best = 0; // slot mask
    };
    Values values(const Hand& dealt) const;
    // The same for up to kBatch hands at once, whose parts are fetched from memory
    // together: the quicker way for many hands.
    static constexpr int kBatch = 32;
    void values(const Hand* dealt, int count, Values* values) const;

    std::int64_t drawCount(int held) const { return m_draws[held]; }
    // The bytes the totals of the parts take.
    std::size_t memoryBytes() const
    {
        return m_values.size() * sizeof(std::int64_t) +
               m_narrowFours.size() * sizeof(std::int32_t) + m_fours.size() * sizeof(std::int64_t);
    }

private:
    // One dealt hand on its way: its parts, their values and the best hold, by masks of
    // ascending positions.
    struct DealParts
    {
        DealParts() = default;
        DealParts(const DrawTable& table, const Hand& dealt, bool canonical);

        // Written whole before they are read: a batch of deals is not cleared first.
        SortedHand sorted;
        std::array<std::int64_t, 32> index;
        int dealtClass = 0;
        std::array<std::int64_t, 32> value;
        int best = 31;
    };
    // Asks for the far parts of a deal (its four-card sets and its class) from memory.
    void prefetch(const DealParts& deal, std::int64_t canonicalRank) const;
    void rank(DealParts& deal) const;
    void valuesOf(const DealParts& deal, Values& values) const;
    Choice chosen(const DealParts& deal) const;
    ClassCounts countsOf(const DealParts& deal, int mask) const;

    const DrawTable& m_table;
    ClassPays m_classPays;
    std::array<std::int64_t, 6> m_draws{}; // by cards held
    std::array<std::int64_t, 6> m_scale{}; // DrawTable::returnScale
    // The total pay of the hands containing each part: sets of up to three cards by subset
    // index; four-card sets by colex rank, in 32 bits when every one fits (any paytable up
    // to some forty thousand bets), the smaller table that keeps more of them in cache.
    std::vector<std::int64_t> m_values;
    // Written whole by the workers: not cleared first.
    LargeArray<std::int32_t> m_narrowFours;
    LargeArray<std::int64_t> m_fours;
};

template <typename Visit> void BestPlay::forEachCanonicalDeal(int workers, Visit visit) const
{
    const std::vector<SuitSymmetry::Root> roots = SuitSymmetry::roots(m_table.deckSize(), 5);
    JobQueue jobs(static_cast<int>(roots.size()));
    Workers::run(workers, [&](int worker) {
        std::array<Hand, kBatch> hands;
        std::array<int, kBatch> orbits;
        std::array<Choice, kBatch> best;
        int waiting = 0;
        const auto playWaiting = [&] {
            chooseCanonical(hands.data(), waiting, best.data());
            for (int i = 0; i < waiting; ++i)
                visit(best[i], orbits[i], worker);
            waiting = 0;
        };
        int job = 0;
        while (jobs.take(job)) {
            SuitSymmetry::forEachCanonicalOfRoot(5, roots[job],
                                                 [&](const CardSet& deal, int orbit) {
                                                     hands[waiting] = deal.cards;
                                                     orbits[waiting] = orbit;
                                                     if (++waiting == kBatch)
                                                         playWaiting();
                                                 });
        }
        playWaiting();
    });
}
