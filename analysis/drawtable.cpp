#include "analysis/drawtable.h"

#include "analysis/rankkey.h"
#include "analysis/suitsymmetry.h"

#include <cstring>

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint8_t kTreasureBit = 0x80;

// One result as stored for a five-card hand: the code, and the Treasure Hunt in the top bit.
std::uint8_t packedResult(const HandResult& result)
{
    const int code = std::clamp(result.code, 0, CodeCounts::kCodes - 1);
    return static_cast<std::uint8_t>(code | (result.treasure ? kTreasureBit : 0));
}

template <typename Row> ClassCounts widened(const Row& row)
{
    ClassCounts counts;
    for (int i = 0; i < ClassCounts::kLanes; ++i)
        counts.n[i] = row[i];
    return counts;
}

template <typename Row> Row narrowed(const ClassCounts& counts)
{
    Row row{};
    for (int i = 0; i < ClassCounts::kLanes; ++i)
        row[i] = static_cast<typename Row::value_type>(counts.n[i]);
    return row;
}

constexpr std::uint8_t kUnknown = 0xff; // no packedResult

// By position, the masks of positions (eight to a word, a byte each) that hold it.
constexpr std::array<std::array<std::uint64_t, 4>, 5> kMasksHolding = [] {
    std::array<std::array<std::uint64_t, 4>, 5> words{};
    for (int position = 0; position < 5; ++position) {
        std::array<std::uint8_t, 32> bytes{};
        for (int mask = 0; mask < 32; ++mask)
            bytes[mask] = mask & (1 << position) ? 0xff : 0;
        words[position] = std::bit_cast<std::array<std::uint64_t, 4>>(bytes);
    }
    return words;
}();

} // namespace

SortedHand::SortedHand(const Hand& dealt)
{
    // Each card with its slot in the low bits, sorted by a network of nine exchanges, by
    // masks rather than jumps (random deals would send a jump the wrong way half the time).
    std::array<int, 5> keys{};
    for (int slot = 0; slot < 5; ++slot)
        keys[slot] = dealt[slot] * 8 + slot;
    const auto order = [&](int low, int high) {
        const int a = keys[low];
        const int b = keys[high];
        const int swap = (a ^ b) & -static_cast<int>(a > b);
        keys[low] = a ^ swap;
        keys[high] = b ^ swap;
    };
    order(0, 1);
    order(3, 4);
    order(2, 4);
    order(2, 3);
    order(0, 3);
    order(0, 2);
    order(1, 4);
    order(1, 3);
    order(1, 2);
    // The slots of every mask of positions at once: each position adds its slot's bit to
    // the bytes of the masks that hold it.
    std::array<std::uint64_t, 4> words{};
    for (int position = 0; position < 5; ++position) {
        ascending[position] = keys[position] >> 3;
        const std::uint64_t slot = (std::uint64_t(1) << (keys[position] & 7)) * 0x0101010101010101u;
        for (int word = 0; word < 4; ++word)
            words[word] |= kMasksHolding[position][word] & slot;
    }
    slotsOf = std::bit_cast<std::array<std::uint8_t, 32>>(words);
    // And back, the same way: each slot adds its position's bit to the masks that hold it.
    std::array<std::uint64_t, 4> back{};
    for (int position = 0; position < 5; ++position) {
        const std::uint64_t bit = (std::uint64_t(1) << position) * 0x0101010101010101u;
        const int slot = keys[position] & 7;
        for (int word = 0; word < 4; ++word)
            back[word] |= kMasksHolding[slot][word] & bit;
    }
    ascendingOf = std::bit_cast<std::array<std::uint8_t, 32>>(back);
}

SortedHand SortedHand::ofAscending(const Hand& ascending)
{
    static constexpr std::array<std::uint8_t, 32> kSame = [] {
        std::array<std::uint8_t, 32> masks{};
        for (int mask = 0; mask < 32; ++mask)
            masks[mask] = static_cast<std::uint8_t>(mask);
        return masks;
    }();
    SortedHand sorted;
    sorted.ascending = ascending;
    sorted.slotsOf = kSame;
    sorted.ascendingOf = kSame;
    return sorted;
}

DrawTable::DrawTable(int deckSize, Evaluation evaluate, int workers) : m_index(deckSize)
{
    const int n = deckSize;
    workers = std::max(1, workers);
    std::int64_t common = 1;
    for (int held = 0; held <= 5; ++held)
        common = std::lcm(common, drawCount(held));
    for (int held = 0; held <= 5; ++held)
        m_returnScale[held] = common / drawCount(held);

    // The result of one hand per orbit, by colex rank among the five-card sets.
    m_packed = LargeArray<std::uint8_t>(m_index.binomial(n, 5));
    // Each result once per RankKey: the orbits that share one share their result.
    std::vector<std::array<bool, 256>> seen(static_cast<std::size_t>(workers));
    std::vector<std::vector<std::uint8_t>> known(
        static_cast<std::size_t>(workers), std::vector<std::uint8_t>(RankKey::kCount, kUnknown));
    SuitSymmetry::forEachCanonicalShared(n, 5, workers, [&](const CardSet& set, int, int worker) {
        std::uint8_t& packed = known[worker][RankKey::of(set.cards)];
        if (packed == kUnknown) {
            packed = packedResult(evaluate(set.cards));
            seen[worker][packed] = true;
        }
        m_packed[m_index.colex(set.cards.data(), 5)] = packed;
    });
    for (std::size_t worker = 1; worker < known.size(); ++worker) {
        for (int key = 0; key < RankKey::kCount; ++key) {
            if (known[0][key] == kUnknown)
                known[0][key] = known[worker][key];
        }
    }
    for (int packed = 0; packed < 256; ++packed) {
        if (std::none_of(seen.begin(), seen.end(), [&](const auto& s) { return s[packed]; }))
            continue;
        m_classOfPacked[packed] = static_cast<std::uint8_t>(m_classes.size());
        m_classes.push_back({packed & ~kTreasureBit, (packed & kTreasureBit) != 0});
    }
    if (m_classes.size() > static_cast<std::size_t>(ClassCounts::kLanes))
        throw std::length_error("the evaluation gives more results than a draw table holds");
    for (std::size_t i = 0; i < m_classes.size(); ++i) {
        m_codeOf[i] = static_cast<std::uint8_t>(m_classes[i].code);
        m_treasureLane[i] = m_classes[i].treasure ? ~0u : 0u;
    }
    m_usedClasses = static_cast<int>(m_classes.size());
    while (m_plainClasses < m_usedClasses && m_plainClasses < CodeCounts::kCodes &&
           m_classes[m_plainClasses].code == m_plainClasses && !m_classes[m_plainClasses].treasure)
        ++m_plainClasses;
    for (int i = 0; i < m_plainClasses; ++i)
        m_plainLanes[i / 4][i % 4] = ~0u;

    std::vector<std::uint8_t> classOfKey(RankKey::kCount);
    for (int key = 0; key < RankKey::kCount; ++key)
        classOfKey[static_cast<std::size_t>(key)] = m_classOfPacked[known[0][key]];

    m_fours = LargeArray<FourRow>(m_index.binomial(n, 4));
    m_threes = LargeArray<ThreeRow>(m_index.binomial(n, 3));
    m_small.assign(m_index.offset(3), ClassCounts{});

    // Four-card sets: their hands are the set plus each card not in it.
    SuitSymmetry::forEachCanonicalShared(n, 4, workers, [&](const CardSet& set, int, int) {
        const SuitMasks masks = SuitMasks::of(set.cards.data(), 4);
        FourRow row{};
        countCompletions(set.cards.data(), masks, classOfKey, row);
        storeOrbit(masks, row);
    });

    // Smaller sets: each hand containing a k-set contains 5 - k of its (k+1)-supersets.
    for (int size = 3; size >= 0; --size)
        buildFromFours(size, size == 3 ? workers : 1);
}

void DrawTable::countCompletions(const CardCode* cards, const SuitMasks& canonical,
                                 const std::vector<std::uint8_t>& classOfKey, FourRow& row) const
{
    // Each completion's class from its RankKey: the look-ups stay in the small table of
    // keys rather than spread over the five-card sets. A suit whose mask equals the one
    // before (the masks descend) adds the same classes as that suit. Counted in whole words
    // through a local pointer: stores of bytes could be the table's own pointer.
    const RankKey::Completions completions(cards);
    const std::uint8_t* classOf = classOfKey.data();
    std::array<int, ClassCounts::kLanes> counts{};
    std::array<int, ClassCounts::kLanes> bySuit{};
    for (int suit = 0; suit < 4; ++suit) {
        const unsigned mask = canonical.ranks[suit];
        if (suit == 0 || mask != canonical.ranks[suit - 1]) {
            bySuit = {};
            const int other = completions.suitingWith(suit, false);
            const int two = completions.suitingWith(suit, true);
            for (unsigned rest = ~mask & 0x1fffu; rest != 0; rest &= rest - 1) {
                const int rank = std::countr_zero(rest);
                ++bySuit[classOf[completions.with(rank, rank == Card::kTwo ? two : other)]];
            }
        }
        for (int i = 0; i < ClassCounts::kLanes; ++i)
            counts[i] += bySuit[i];
    }
    if (deckSize() == 53 && !canonical.joker)
        ++counts[classOf[completions.withJoker()]];
    for (int i = 0; i < ClassCounts::kLanes; ++i)
        row[i] = static_cast<std::uint8_t>(counts[i]);
}

void DrawTable::buildFromFours(int size, int workers)
{
    const int n = deckSize();
    SuitSymmetry::forEachCanonicalShared(n, size, workers, [&](const CardSet& set, int, int) {
        // The index of the set with one card more, from the binomials: with `below` of the
        // set's (ascending) cards under the new one, those keep their places and the others
        // move up one.
        const CardCode* cards = set.cards.data();
        std::array<std::int64_t, 5> under{}; // of the cards below place p, at their places
        std::array<std::int64_t, 5> over{};  // of the cards from place p on, one place up
        for (int p = 0; p < size; ++p)
            under[p + 1] = under[p] + m_index.binomial(cards[p], p + 1);
        for (int p = size - 1; p >= 0; --p)
            over[p] = over[p + 1] + m_index.binomial(cards[p], p + 2);
        const std::int64_t offset = m_index.offset(size + 1);
        ClassCounts sum;
        int below = 0;
        for (CardCode card = 0; card < n; ++card) {
            if (below < size && cards[below] == card) {
                ++below;
                continue;
            }
            sum += classCounts(offset + under[below] + m_index.binomial(card, below + 1) +
                               over[below]);
        }
        for (auto& count : sum.n)
            count /= 5 - size;
        if (size == 3)
            storeOrbit(SuitMasks::of(cards, size), narrowed<ThreeRow>(sum));
        else
            storeOrbit(SuitMasks::of(cards, size), sum);
    });
}

// Every set of the orbit of a canonical set shares its counts: one image per distinct
// arrangement of its masks over the suits.
template <typename Row> void DrawTable::storeOrbit(const SuitMasks& canonical, const Row& row)
{
    std::array<unsigned, 4> image = canonical.ranks;
    std::sort(image.begin(), image.end());
    int size = canonical.joker ? 1 : 0;
    for (unsigned mask : image)
        size += m_index.rankCount(mask);
    do {
        const std::int64_t colex = m_index.colex(image, canonical.joker);
        if constexpr (std::is_same_v<Row, FourRow>)
            m_fours[colex] = row;
        else if constexpr (std::is_same_v<Row, ThreeRow>)
            m_threes[colex] = row;
        else
            m_small[m_index.offset(size) + colex] = row;
    } while (std::next_permutation(image.begin(), image.end()));
}

ClassCounts DrawTable::classCounts(std::int64_t subsetIndex) const
{
    if (subsetIndex >= m_index.offset(4))
        return widened(m_fours[subsetIndex - m_index.offset(4)]);
    if (subsetIndex >= m_index.offset(3))
        return widened(m_threes[subsetIndex - m_index.offset(3)]);
    return m_small[subsetIndex];
}

// One hold's final hands, its parts written out.
template <int kMask>
ClassCounts DrawTable::holdCountsOf(const std::array<std::int64_t, 32>& partIndexes,
                                    int dealtClass) const
{
    // Inclusion-exclusion over the discards. The parts of one size all take the same sign,
    // so each size's rows are summed first in their own width: the at most five four-card
    // rows of a hold stay under 256 a lane (49 hands each at most), its at most ten
    // three-card rows under 65536 (1225 each). A part adding an odd number of discards
    // counts against the hold.
    constexpr int kHeld = std::popcount(static_cast<unsigned>(kMask));
    Uint8x16 fours{};
    Uint16x16 threes{};
    std::array<std::array<std::int32_t, ClassCounts::kLanes>, 2> bySign{}; // added, taken away
    const auto add = [&]<int kPart>(std::integral_constant<int, kPart>) {
        constexpr int kSize = std::popcount(static_cast<unsigned>(kPart));
        if constexpr ((kPart & kMask) != kMask || kSize == 5) {
            return;
        } else if constexpr (kSize == 4) {
            Uint8x16 row;
            std::memcpy(&row, &m_fours[partIndexes[kPart] - m_index.offset(4)], sizeof row);
            fours += row;
        } else if constexpr (kSize == 3) {
            Uint16x16 row;
            std::memcpy(&row, &m_threes[partIndexes[kPart] - m_index.offset(3)], sizeof row);
            threes += row;
        } else {
            const ClassCounts& row = m_small[partIndexes[kPart]];
            for (int i = 0; i < ClassCounts::kLanes; ++i)
                bySign[(kSize - kHeld) & 1][i] += row.n[i];
        }
    };
    [&]<std::size_t... kPart>(std::index_sequence<kPart...>)
    {
        (add(std::integral_constant<int, kPart>()), ...);
    }
    (std::make_index_sequence<32>());
    std::array<std::uint8_t, ClassCounts::kLanes> fourLanes;
    std::memcpy(fourLanes.data(), &fours, sizeof fours);
    std::array<std::uint16_t, ClassCounts::kLanes> threeLanes;
    std::memcpy(threeLanes.data(), &threes, sizeof threes);
    ClassCounts counts;
    for (int i = 0; i < ClassCounts::kLanes; ++i) {
        bySign[(4 - kHeld) & 1][i] += fourLanes[i];
        bySign[(3 - kHeld) & 1][i] += threeLanes[i];
        counts.n[i] = bySign[0][i] - bySign[1][i];
    }
    counts.n[dealtClass] += (5 - kHeld) % 2 ? -1 : 1;
    return counts;
}

ClassCounts DrawTable::holdCounts(const std::array<std::int64_t, 32>& partIndexes, int dealtClass,
                                  int mask) const
{
    using Counter = ClassCounts (DrawTable::*)(const std::array<std::int64_t, 32>&, int) const;
    static constexpr std::array<Counter, 32> kCounters =
        []<std::size_t... kMask>(std::index_sequence<kMask...>)
    {
        return std::array<Counter, 32>{&DrawTable::holdCountsOf<kMask>...};
    }
    (std::make_index_sequence<32>());
    return (this->*kCounters[mask])(partIndexes, dealtClass);
}

std::int64_t DrawTable::canonicalRank(const Hand& hand) const
{
    // From the binomials rather than the suits' table (SubsetIndex::colex of the masks),
    // whose rows a single hand would have to fetch from memory first.
    SuitMasks masks = SuitMasks::of(hand.data(), 5);
    masks.sortSuits();
    std::int64_t rank = 0;
    int position = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (unsigned rest = masks.ranks[suit]; rest != 0; rest &= rest - 1)
            rank += m_index.binomial(Card::codeOf(std::countr_zero(rest), suit), ++position);
    }
    if (masks.joker)
        rank += m_index.binomial(Card::kJoker, ++position);
    return rank;
}

std::size_t DrawTable::memoryBytes() const
{
    const int n = deckSize();
    return static_cast<std::size_t>(m_index.binomial(n, 5)) +
           static_cast<std::size_t>(m_index.binomial(n, 4)) * sizeof(FourRow) +
           static_cast<std::size_t>(m_index.binomial(n, 3)) * sizeof(ThreeRow) +
           m_small.size() * sizeof(ClassCounts);
}

std::array<std::int64_t, 32> DrawTable::partIndexes(const Hand& ascending) const
{
    // A part whose top card is card b has the index of the part below b plus b's step at
    // the part's size: block by block, each add written out, without a chain through the
    // whole array.
    std::array<std::int64_t, 32> index;
    index[0] = 0;
    const auto addTop = [&]<int kTop, std::size_t... kLow>(std::integral_constant<int, kTop>,
                                                           std::index_sequence<kLow...>)
    {
        const std::array<std::int64_t, 6>& step = m_index.topSteps(ascending[kTop]);
        ((index[(1u << kTop) | kLow] = index[kLow] + step[std::popcount(kLow) + 1]), ...);
    };
    addTop(std::integral_constant<int, 0>(), std::make_index_sequence<1>());
    addTop(std::integral_constant<int, 1>(), std::make_index_sequence<2>());
    addTop(std::integral_constant<int, 2>(), std::make_index_sequence<4>());
    addTop(std::integral_constant<int, 3>(), std::make_index_sequence<8>());
    addTop(std::integral_constant<int, 4>(), std::make_index_sequence<16>());
    return index;
}

namespace {

// The three-card parts of a hand, whose rows are the next likeliest to be out of the
// caches.
constexpr std::array<int, 10> kThreeParts = {7, 11, 13, 14, 19, 21, 22, 25, 26, 28};

} // namespace

DrawTable::Parts DrawTable::parts(const Hand& ascending) const
{
    Parts parts;
    parts.canonicalRank = canonicalRank(ascending);
    prefetchClass(parts.canonicalRank);
    parts.index = partIndexes(ascending);
    for (int mask : kFourCardParts)
        __builtin_prefetch(&m_fours[parts.index[mask] - m_index.offset(4)]);
    for (int mask : kThreeParts)
        __builtin_prefetch(&m_threes[parts.index[mask] - m_index.offset(3)]);
    return parts;
}

namespace {

// excludeDiscards on four lanes of the 32 parts at a time, with half the parts in vector
// registers: the first four discards within each half, then the fifth across them.
template <int kVectors> void excludeDiscardsByVectors(std::array<ClassCounts, 32>& parts)
{
    const auto withinHalf = [](std::array<Int32x4, 16>& half) {
#pragma GCC unroll 16
        for (int base = 0; base < 16; base += 2)
            half[base] -= half[base + 1];
#pragma GCC unroll 16
        for (int base = 0; base < 16; base += 4) {
            half[base] -= half[base + 2];
            half[base + 1] -= half[base + 3];
        }
#pragma GCC unroll 16
        for (int base = 0; base < 16; base += 8) {
#pragma GCC unroll 4
            for (int mask = base; mask < base + 4; ++mask)
                half[mask] -= half[mask + 4];
        }
#pragma GCC unroll 8
        for (int mask = 0; mask < 8; ++mask)
            half[mask] -= half[mask + 8];
    };
#pragma GCC unroll 4
    for (int v = 0; v < kVectors; ++v) {
        std::array<Int32x4, 16> half;
        for (int mask = 0; mask < 16; ++mask)
            std::memcpy(&half[mask], &parts[16 + mask].n[4 * v], sizeof(Int32x4));
        withinHalf(half);
        for (int mask = 0; mask < 16; ++mask)
            std::memcpy(&parts[16 + mask].n[4 * v], &half[mask], sizeof(Int32x4));
        for (int mask = 0; mask < 16; ++mask)
            std::memcpy(&half[mask], &parts[mask].n[4 * v], sizeof(Int32x4));
        withinHalf(half);
        for (int mask = 0; mask < 16; ++mask) {
            Int32x4 larger;
            std::memcpy(&larger, &parts[16 + mask].n[4 * v], sizeof(Int32x4));
            half[mask] -= larger;
            std::memcpy(&parts[mask].n[4 * v], &half[mask], sizeof(Int32x4));
        }
    }
}

} // namespace

// The hands containing the cards of one part, whatever else they contain.
template <int kMask> ClassCounts DrawTable::partCounts(const Parts& parts) const
{
    constexpr int kSize = std::popcount(static_cast<unsigned>(kMask));
    if constexpr (kSize == 5) {
        ClassCounts counts;
        counts.n[classAt(parts.canonicalRank)] = 1;
        return counts;
    } else if constexpr (kSize == 4) {
        return widened(m_fours[parts.index[kMask] - m_index.offset(4)]);
    } else if constexpr (kSize == 3) {
        return widened(m_threes[parts.index[kMask] - m_index.offset(3)]);
    } else {
        return m_small[parts.index[kMask]];
    }
}

// Each part's counts built in its place, without clearing the array first.
template <std::size_t... kMask>
std::array<ClassCounts, 32> DrawTable::allPartCounts(const Parts& parts,
                                                     std::index_sequence<kMask...>) const
{
    return {partCounts<kMask>(parts)...};
}

std::array<ClassCounts, 32> DrawTable::holdClassCounts(const Parts& parts) const
{
    std::array<ClassCounts, 32> counts = allPartCounts(parts, std::make_index_sequence<32>());
    // The classes not in use stay at zero: with few of them, only the lanes of the first
    // twelve are worked on.
    if (m_usedClasses <= 12)
        excludeDiscardsByVectors<3>(counts);
    else
        excludeDiscardsByVectors<4>(counts);
    return counts;
}

std::array<ClassCounts, 32> DrawTable::holdClassCounts(const Hand& dealt) const
{
    const SortedHand sorted(dealt);
    const std::array<ClassCounts, 32> parts = ascendingHoldClassCounts(sorted.ascending);
    std::array<ClassCounts, 32> bySlot;
    for (int mask = 0; mask < 32; ++mask)
        bySlot[sorted.slotsOf[mask]] = parts[mask];
    return bySlot;
}
