#include "cards/evaluation.h"
#include "cards/evaluationsteps.h"

using namespace EvaluationSteps;

namespace {

// A deuce's rank below every other, so the deuces sort first.
constexpr int kDeuceEntry = -1;

// Flags of the natural cards for each number of deuces; the deuces make up what they lack.
struct DeucesFlags
{
    bool flush = false;
    bool royalRanks = false;
    bool straight = false;
    bool four = false;
    bool fullHouse = false;
    bool trips = false;
    bool twoPair = false;
    bool pair = false;
};

DeucesFlags flagsFor(int deuces, const Ranks& r, const Ranks& s)
{
    DeucesFlags f;
    switch (deuces) {
    case 3:
        f.flush = s[3] == s[4];
        f.royalRanks = r[3] != r[4] && isHonour(r[3]) && r[4] >= Card::kTen;
        f.straight = r[4] <= r[3] + 4;
        f.pair = r[3] == r[4];
        break;
    case 2:
        f.flush = s[2] == s[3] && s[3] == s[4];
        f.royalRanks = r[2] != r[3] && r[3] != r[4] && isHonour(r[2]) && r[3] >= Card::kTen &&
                       r[4] >= Card::kTen;
        f.straight = r[2] != r[3] && r[3] != r[4] && r[4] <= r[2] + 4;
        f.trips = r[2] == r[3] && r[3] == r[4];
        f.pair = r[2] == r[3] || r[3] == r[4];
        break;
    case 1:
        f.flush = allEqual(s, 1, 4);
        // Sorted ranks: all different means rising, and R3, R4 lie above R2.
        f.royalRanks =
            r[1] < r[2] && r[2] < r[3] && r[3] < r[4] && isHonour(r[1]) && r[2] >= Card::kTen;
        f.straight = r[1] != r[2] && r[2] != r[3] && r[3] != r[4] && r[4] <= r[1] + 4;
        f.four = allEqual(r, 1, 4);
        f.trips = allEqual(r, 1, 3) || allEqual(r, 2, 4);
        f.twoPair = r[1] == r[2] && r[3] == r[4];
        f.pair = r[1] == r[2] || r[2] == r[3] || r[3] == r[4];
        break;
    default: {
        const RankFlags natural = rankFlags(r);
        f.flush = allEqual(s, 0, 4);
        f.royalRanks = natural.royalRanks;
        f.straight = natural.straight;
        f.four = natural.fourKind;
        f.fullHouse = natural.fullHouse;
        // The exclusive flag serves as well: a full house or four are tried before trips.
        f.trips = natural.threeKind;
        f.twoPair = natural.twoPair;
        f.pair = natural.pair;
        break;
    }
    }
    return f;
}

} // namespace

HandResult evaluateWithDeuces(const Hand& hand)
{
    HandResult result;
    const Hand codes = sortedCodes(hand);

    // Rank and suit travel together here, as one key: the natural cards' suits are read by
    // position. Among equal ranks the key keeps the suits ascending, which is the order of
    // their codes, so this is the order a stable sort of the ranks leaves.
    std::array<int, 5> keys{};
    int d = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        int rank = Card::rankOf(codes[i]);
        if (rank == Card::kTwo) {
            ++d;
            rank = kDeuceEntry;
        }
        keys[i] = (rank - kDeuceEntry) * 4 + Card::suitOf(codes[i]);
    }
    sortFive(keys);

    if (d == 4) {
        result.code = DeucesCode::FourDeuces;
        return result;
    }

    Ranks r{};
    Ranks s{};
    for (std::size_t i = 0; i < 5; ++i) {
        r[i] = keys[i] / 4 + kDeuceEntry;
        s[i] = keys[i] % 4;
    }
    const DeucesFlags f = flagsFor(d, r, s);

    if (d == 0 && f.royalRanks && f.flush)
        result.code = DeucesCode::NaturalRoyal;
    else if (d > 0 && f.royalRanks && f.flush)
        result.code = DeucesCode::WildRoyal;
    else if ((d == 3 && f.pair) || (d == 2 && f.trips) || (d == 1 && f.four))
        result.code = DeucesCode::FiveKind;
    else if (f.straight && f.flush)
        result.code = DeucesCode::StraightFlush;
    else if (d == 3 || (d == 2 && f.pair) || (d == 1 && f.trips) || f.four)
        result.code = DeucesCode::FourKind;
    else if (f.fullHouse || (d == 1 && f.twoPair))
        result.code = DeucesCode::FullHouse;
    else if (f.flush)
        result.code = DeucesCode::Flush;
    else if (f.straight || f.royalRanks)
        result.code = DeucesCode::Straight;
    else if (f.trips || d == 2 || (d == 1 && f.pair))
        result.code = DeucesCode::ThreeKind;
    return result;
}
