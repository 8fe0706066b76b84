#pragma once

#include "analysis/largearray.h"
#include "analysis/subsetindex.h"
#include "analysis/vectorlanes.h"
#include "cards/card.h"
#include "cards/handresult.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

struct SuitMasks;

// How many final hands of each result code a set of final hands holds, and in slot
// kTreasure how many of them earn the Treasure Hunt; whole vectors of four (DrawTable's
// plainCodeCounts).
struct CodeCounts
{
    static constexpr int kCodes = kResultCodeCount;
    static constexpr int kTreasure = kCodes;
    alignas(16) std::array<std::uint32_t, (kTreasure + 4) / 4 * 4> n{};
};

// One result that an evaluation gives to some five-card hand: its code, and whether the
// hand earns the Treasure Hunt. The variance of a hold needs the two together.
struct ResultClass
{
    int code = 0;
    bool treasure = false;
};

// How many final hands of each result class (by its place in DrawTable::classes()) a set
// of final hands holds.
struct ClassCounts
{
    static constexpr int kLanes = 16; // the most classes one evaluation may have
    std::array<std::int32_t, kLanes> n{};

    ClassCounts& operator+=(const ClassCounts& other)
    {
        for (int i = 0; i < kLanes; ++i)
            n[i] += other.n[i];
        return *this;
    }
};

// The number of slots in a mask of five slots.
inline int slotCount(int mask)
{
    static constexpr std::array<int, 32> counts = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                                   1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
    return counts[mask];
}

// parts[mask] holds what the final hands containing the cards of `mask` (bit i: card i of a
// dealt hand) have; afterwards, what those of them without any other dealt card have.
// Discard by discard, the hands with the discarded card are taken out (inclusion-exclusion
// in 5 * 16 subtractions, written out so that the compiler unrolls them) by
// subtract(part, part with the discard), by default part -= part with the discard.
template <typename Part, typename Subtract>
void excludeDiscards(std::array<Part, 32>& parts, Subtract subtract)
{
    for (int base = 0; base < 32; base += 2)
        subtract(parts[base], parts[base + 1]);
    for (int base = 0; base < 32; base += 4) {
        for (int mask = base; mask < base + 2; ++mask)
            subtract(parts[mask], parts[mask + 2]);
    }
    for (int base = 0; base < 32; base += 8) {
        for (int mask = base; mask < base + 4; ++mask)
            subtract(parts[mask], parts[mask + 4]);
    }
    for (int base = 0; base < 32; base += 16) {
        for (int mask = base; mask < base + 8; ++mask)
            subtract(parts[mask], parts[mask + 8]);
    }
    for (int mask = 0; mask < 16; ++mask)
        subtract(parts[mask], parts[mask + 16]);
}

template <typename Part> void excludeDiscards(std::array<Part, 32>& parts)
{
    excludeDiscards(parts, [](Part& part, const Part& larger) { part -= larger; });
}

// A dealt hand in ascending order of its cards, and the way back to its slots: the
// subset indexes need the cards ascending, the tie rule and the output the slots.
struct SortedHand
{
    SortedHand() = default;
    explicit SortedHand(const Hand& dealt);
    // A hand already in ascending order (a canonical set of SuitSymmetry): nothing to sort.
    static SortedHand ofAscending(const Hand& ascending);

    Hand ascending{};
    std::array<std::uint8_t, 32> slotsOf{};     // mask of ascending positions -> slot mask
    std::array<std::uint8_t, 32> ascendingOf{}; // slot mask -> mask of ascending positions
};

using Evaluation = HandResult (*)(const Hand&);

// For every set Y of up to four cards of a deck, the result classes of all five-card hands
// that contain Y. From these, the final hands of any hold follow by inclusion-exclusion
// over the discarded cards, since the discards never come back. Built once per evaluation;
// it evaluates one hand per RankKey (some 8 000 to 11 000 hands instead of 2.6 million), so
// the evaluation may see of the suits only whether the cards other than the joker, or
// other than the joker and the Twos, share one suit, as the games' do. The counts of the
// four-card sets fit a byte each and those of the three-card sets 16 bits.
class DrawTable
{
public:
    // `workers` threads share the build; the table is the same for any number.
    DrawTable(int deckSize, Evaluation evaluate, int workers = 1);

    int deckSize() const { return m_index.deckSize(); }
    const SubsetIndex& subsetIndex() const { return m_index; }
    // The distinct results of the evaluation, ordered by code and then the Treasure Hunt;
    // at most ClassCounts::kLanes (a longer list is refused with std::length_error).
    const std::vector<ResultClass>& classes() const { return m_classes; }

    // The final hands of each hold of a dealt hand (five distinct codes of the deck), by
    // the mask of the held slots (bit i = slot i held).
    std::array<ClassCounts, 32> holdClassCounts(const Hand& dealt) const;
    // The same for a hand in ascending order, by the mask of the held positions (bit i =
    // the i-th lowest card held).
    std::array<ClassCounts, 32> ascendingHoldClassCounts(const Hand& ascending) const
    {
        return holdClassCounts(parts(ascending));
    }
    // The same in two steps, so that other work can go on while memory brings the rows of
    // the parts: where the counts of the parts of an ascending hand lie, asking for the
    // farther ones; then the final hands of each hold (by masks of ascending positions).
    struct Parts
    {
        std::array<std::int64_t, 32> index; // partIndexes
        std::int64_t canonicalRank;         // of the whole hand
    };
    Parts parts(const Hand& ascending) const;
    // The masks of the four-card parts: the rows likeliest to be out of the caches.
    static constexpr std::array<int, 5> kFourCardParts = {15, 23, 27, 29, 30};
    std::array<ClassCounts, 32> holdClassCounts(const Parts& parts) const;
    // The number of final hands of a hold of `held` cards: C(deck - 5, 5 - held).
    std::int64_t drawCount(int held) const { return m_index.binomial(deckSize() - 5, 5 - held); }
    // A common multiple of all draw counts divided by that of a hold of `held` cards, so
    // that value * returnScale compares the expected returns of any two holds exactly: at
    // most a million bets times 8 561 520 (a 48-card stub), inside 64 bits.
    std::int64_t returnScale(int held) const { return m_returnScale[held]; }

    // The subset indexes of the parts of an ascending hand, by mask of positions (bit i =
    // the i-th lowest card); entry 31, the whole hand, has no counts in the table.
    std::array<std::int64_t, 32> partIndexes(const Hand& ascending) const;
    // The hands containing the set of a subset index (of up to four cards).
    ClassCounts classCounts(std::int64_t subsetIndex) const;
    // The same for a set of three or four cards, whose counts (at most C(49, 2)) fit 16 bits.
    std::array<std::int16_t, ClassCounts::kLanes> narrowCounts(std::int64_t subsetIndex) const
    {
        std::array<std::int16_t, ClassCounts::kLanes> counts;
        if (subsetIndex >= m_index.offset(4)) {
            const FourRow& row = m_fours[subsetIndex - m_index.offset(4)];
            for (int i = 0; i < ClassCounts::kLanes; ++i)
                counts[i] = row[i];
        } else {
            const ThreeRow& row = m_threes[subsetIndex - m_index.offset(3)];
            for (int i = 0; i < ClassCounts::kLanes; ++i)
                counts[i] = static_cast<std::int16_t>(row[i]);
        }
        return counts;
    }
    // The same for a set of four cards.
    std::array<std::int16_t, ClassCounts::kLanes> fourCounts(std::int64_t subsetIndex) const
    {
        const FourRow& row = m_fours[subsetIndex - m_index.offset(4)];
        std::array<std::int16_t, ClassCounts::kLanes> counts;
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            counts[i] = row[i];
        return counts;
    }
    // The final hands of one hold of an ascending hand, by the mask of its held positions,
    // from the hand's partIndexes and its own class.
    ClassCounts holdCounts(const std::array<std::int64_t, 32>& partIndexes, int dealtClass,
                           int mask) const;
    // The class of a five-card hand of the deck, in any order.
    int classOf(const Hand& hand) const { return classAt(canonicalRank(hand)); }
    // The same in two steps, so that a batch of hands can fetch the classes from memory
    // together: the colex rank of the hand's canonical set, then its class.
    std::int64_t canonicalRank(const Hand& hand) const;
    int classAt(std::int64_t canonicalRank) const
    {
        return m_classOfPacked[m_packed[canonicalRank]];
    }
    void prefetchClass(std::int64_t canonicalRank) const
    {
        __builtin_prefetch(&m_packed[canonicalRank]);
    }
    // The class of a canonical five-card set (SuitSymmetry) by its subset index.
    int classOfCanonical(std::int64_t subsetIndex) const
    {
        return classAt(subsetIndex - m_index.offset(5));
    }
    // Class counts by code, and the Treasure Hunts.
    CodeCounts codeCounts(const ClassCounts& classes) const
    {
        CodeCounts counts = plainCodeCounts(classes);
        addOtherClasses(counts, classes);
        return counts;
    }
    // The same in two steps, for a caller that works out many: the classes that are the
    // codes 0, 1, 2 ... themselves, without the hunt (copied four lanes at a time), and
    // then those of the other classes added one by one, best well after the first step
    // (a vector read of lanes just written one by one waits until they are in memory).
    CodeCounts plainCodeCounts(const ClassCounts& classes) const
    {
        std::array<Uint32x4, kCodeVectors> codes;
        std::memcpy(codes.data(), classes.n.data(), sizeof(codes));
        for (int v = 0; v < kCodeVectors; ++v)
            codes[v] &= m_plainLanes[v];
        CodeCounts counts;
        std::memcpy(counts.n.data(), codes.data(), sizeof(codes));
        return counts;
    }
    bool hasOtherClasses() const { return m_plainClasses < m_usedClasses; }
    void addOtherClasses(CodeCounts& counts, const ClassCounts& classes) const
    {
        for (int lane = m_plainClasses; lane < m_usedClasses; ++lane) {
            const auto count = static_cast<std::uint32_t>(classes.n[lane]);
            counts.n[m_codeOf[lane]] += count;
            counts.n[CodeCounts::kTreasure] += count & m_treasureLane[lane];
        }
    }

    // The bytes the table keeps.
    std::size_t memoryBytes() const;

private:
    using FourRow = std::array<std::uint8_t, ClassCounts::kLanes>;
    using ThreeRow = std::array<std::uint16_t, ClassCounts::kLanes>;

    template <typename Row> void storeOrbit(const SuitMasks& canonical, const Row& row);
    template <int kMask> ClassCounts partCounts(const Parts& parts) const;
    template <int kMask>
    ClassCounts holdCountsOf(const std::array<std::int64_t, 32>& partIndexes, int dealtClass) const;
    template <std::size_t... kMask>
    std::array<ClassCounts, 32> allPartCounts(const Parts& parts,
                                              std::index_sequence<kMask...>) const;
    void countCompletions(const CardCode* cards, const SuitMasks& canonical,
                          const std::vector<std::uint8_t>& classOfKey, FourRow& row) const;
    void buildFromFours(int size, int workers);

    SubsetIndex m_index;
    std::array<std::int64_t, 6> m_returnScale{};
    std::vector<ResultClass> m_classes;
    std::array<std::uint8_t, 256> m_classOfPacked{};
    int m_usedClasses = 0;
    int m_plainClasses = 0; // classes 0 .. m_plainClasses - 1 are the codes of their place
    // CodeCounts in vectors: all ones in the lanes of the plain classes; by class, all ones
    // at the code and the hunt that a hand of the class counts for.
    static constexpr int kCodeVectors = int(sizeof(CodeCounts::n)) / 16;
    static_assert(kCodeVectors * 4 <= ClassCounts::kLanes);
    std::array<Uint32x4, kCodeVectors> m_plainLanes{};
    std::array<std::uint8_t, ClassCounts::kLanes> m_codeOf{};
    std::array<std::uint32_t, ClassCounts::kLanes> m_treasureLane{}; // all ones for the hunts
    LargeArray<std::uint8_t> m_packed; // by colex rank of five-card sets, one per orbit
    LargeArray<FourRow> m_fours;       // by colex rank of four-card sets
    LargeArray<ThreeRow> m_threes;     // by colex rank of three-card sets
    std::vector<ClassCounts> m_small;  // sets of up to two cards, by subset index
};
