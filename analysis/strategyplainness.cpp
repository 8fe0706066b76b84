#include "analysis/strategyplainness.h"

#include "analysis/handpatterns.h"
#include "analysis/workers.h"
#include "cards/evaluation.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace {

// How high a hand stands, the same scale in every game.
enum class Level
{
    Nothing,
    Pair,
    TwoPair,
    ThreeKind,
    Straight,
    Flush,
    FullHouse,
    FourKind,
    StraightFlush,
    FiveKind,
    WildRoyal,
    FourDeuces,
    RoyalFlush,
};

Level levelOfCode(const StrategyGame& game, int code)
{
    switch (game.wild) {
    case StrategyGame::Wild::None:
        switch (code) {
        case NaturalCode::RoyalFlush:
            return Level::RoyalFlush;
        case NaturalCode::StraightFlush:
            return Level::StraightFlush;
        case NaturalCode::FourKind:
            return Level::FourKind;
        case NaturalCode::FullHouse:
            return Level::FullHouse;
        case NaturalCode::Flush:
            return Level::Flush;
        case NaturalCode::Straight:
            return Level::Straight;
        case NaturalCode::ThreeKind:
            return Level::ThreeKind;
        case NaturalCode::TwoPair:
            return Level::TwoPair;
        case NaturalCode::HighPair:
            return Level::Pair;
        default:
            return Level::Nothing;
        }
    case StrategyGame::Wild::Deuces:
        switch (code) {
        case DeucesCode::NaturalRoyal:
            return Level::RoyalFlush;
        case DeucesCode::FourDeuces:
            return Level::FourDeuces;
        case DeucesCode::WildRoyal:
            return Level::WildRoyal;
        case DeucesCode::FiveKind:
            return Level::FiveKind;
        case DeucesCode::StraightFlush:
            return Level::StraightFlush;
        case DeucesCode::FourKind:
            return Level::FourKind;
        case DeucesCode::FullHouse:
            return Level::FullHouse;
        case DeucesCode::Flush:
            return Level::Flush;
        case DeucesCode::Straight:
            return Level::Straight;
        case DeucesCode::ThreeKind:
            return Level::ThreeKind;
        default:
            return Level::Nothing;
        }
    case StrategyGame::Wild::Joker:
        switch (code) {
        case JokerCode::FiveKind:
            return Level::FiveKind;
        case JokerCode::RoyalFlush:
            return Level::RoyalFlush;
        case JokerCode::StraightFlush:
            return Level::StraightFlush;
        case JokerCode::FourKind:
            return Level::FourKind;
        case JokerCode::FullHouse:
            return Level::FullHouse;
        case JokerCode::Flush:
            return Level::Flush;
        case JokerCode::Straight:
            return Level::Straight;
        case JokerCode::ThreeKind:
            return Level::ThreeKind;
        case JokerCode::TwoPair:
            return Level::TwoPair;
        default:
            return Level::Nothing;
        }
    }
    return Level::Nothing;
}

// Where a rule stands on a card a player reads: made hands (holds that pay whatever is
// drawn) above draws, and the higher hand, made or drawn to, above the lower.
struct Standing
{
    bool made = false;
    Level level = Level::Nothing;
};

Standing standingOf(const StrategyRule& rule, const StrategyGame& game)
{
    using Kind = StrategyRule::Kind;
    switch (rule.kind) {
    case Kind::Discard:
        return {};
    case Kind::Made:
        return {true, levelOfCode(game, rule.code)};
    case Kind::Group:
    case Kind::TwoPair:
        if (rule.orBetter)
            return {true, levelOfCode(game, rule.leastPaying(game))};
        if (rule.kind == Kind::TwoPair)
            return {game.wild != StrategyGame::Wild::Deuces, Level::TwoPair};
        if (rule.ofOneRank() == 4)
            return {true, Level::FourKind};
        if (rule.ofOneRank() == 3)
            return {true, Level::ThreeKind};
        // A pair pays where it is of a high rank.
        return {rule.top == StrategyRule::kAny &&
                    (rule.rank == StrategyRule::kHighPair ||
                     (rule.rank >= 0 && rule.rank < 13 && (game.highRanks & (1u << rule.rank)))),
                Level::Pair};
    case Kind::Royal:
        // "Four or Five to a Royal Flush", "Straight Flush or better, or Four to a Royal
        // Flush": the whole hand held when it is made.
        if (rule.orMore >= 1 && rule.size == 4)
            return {true, Level::RoyalFlush};
        return {false, game.wild == StrategyGame::Wild::Deuces && rule.wilds > 0
                           ? Level::WildRoyal
                           : Level::RoyalFlush};
    case Kind::StraightFlush:
        return {false, Level::StraightFlush};
    case Kind::Flush:
        return {false, Level::Flush};
    case Kind::Straight:
        return {false, Level::Straight};
    case Kind::Cards:
    case Kind::HighCards:
        return {false, Level::Pair};
    case Kind::Wilds:
        // Deuces alone: two make three of a kind, three four of a kind, whatever comes.
        if (game.wild == StrategyGame::Wild::Deuces && rule.size >= 2)
            return {true, rule.size == 4   ? Level::FourDeuces
                          : rule.size == 3 ? Level::FourKind
                                           : Level::ThreeKind};
        return {};
    }
    return {};
}

bool readsBetterFirst(const StrategyRule& first, const StrategyRule& second,
                      const StrategyGame& game)
{
    const Standing a = standingOf(first, game);
    const Standing b = standingOf(second, game);
    if (a.made != b.made)
        return a.made;
    return a.level > b.level;
}

// The rule without one of its qualifiers, each way it has one, where those words exist.
std::vector<StrategyRule> withOneQualifierLess(const StrategyRule& rule, const StrategyGame& game)
{
    using Kind = StrategyRule::Kind;
    constexpr int kAny = StrategyRule::kAny;
    std::vector<StrategyRule> lesser;
    const auto offer = [&](int StrategyRule::*field) {
        if (rule.*field == kAny)
            return;
        StrategyRule less = rule;
        less.*field = kAny;
        // "two or more high cards" is one qualifier.
        if (field == &StrategyRule::high &&
            (rule.kind == Kind::StraightFlush || rule.kind == Kind::Flush ||
             rule.kind == Kind::Straight))
            less.orMore = kAny;
        if (game.hasWords(less.key()))
            lesser.push_back(less);
    };
    if (rule.kind != Kind::HighCards && rule.kind != Kind::Cards)
        offer(&StrategyRule::high);
    for (int StrategyRule::*field :
         {&StrategyRule::gaps, &StrategyRule::even, &StrategyRule::low, &StrategyRule::penalty,
          &StrategyRule::lowest, &StrategyRule::outside}) {
        if (rule.kind != Kind::Group) // a run of ranks with the Joker: `low` is no qualifier
            offer(field);
    }
    if (rule.kind == Kind::Royal || rule.kind == Kind::HighCards)
        offer(&StrategyRule::ten); // "with a Ten"; of high cards, "with an Ace"
    if (rule.kind == Kind::Royal)
        offer(&StrategyRule::ace);
    return lesser;
}

} // namespace

StrategyPlainness::StrategyPlainness(const StrategyDeals& deals, const StrategyGame& game,
                                     int workers)
    : m_deals(deals), m_game(game), m_workers(std::max(1, workers))
{
}

void StrategyPlainness::gatherCandidates(const Strategy& searched)
{
    QHash<std::uint64_t, int> known;
    const auto add = [&](const StrategyRule& rule) {
        if (known.contains(rule.key()))
            return;
        known.insert(rule.key(), int(m_candidates.size()));
        m_candidates.push_back(rule);
    };
    for (const StrategyRule& rule : searched.rules)
        add(rule);
    // Every rule that leaving out qualifiers of a searched one makes, one at a time.
    for (std::size_t next = 0; next < m_candidates.size(); ++next) {
        for (const StrategyRule& less : withOneQualifierLess(m_candidates[next], m_game))
            add(less);
    }
}

void StrategyPlainness::gatherFits()
{
    QHash<std::uint64_t, int> candidateOf;
    for (int i = 0; i < int(m_candidates.size()); ++i)
        candidateOf.insert(m_candidates[std::size_t(i)].key(), i);
    const std::vector<StrategyDeals::Deal>& deals = m_deals.deals();
    constexpr int kChunk = 1024;
    const int chunks = int((deals.size() + kChunk - 1) / kChunk);
    std::vector<std::vector<Fit>> fitsByChunk(static_cast<std::size_t>(chunks));
    std::vector<std::vector<int>> countsByChunk(static_cast<std::size_t>(chunks));
    JobQueue jobs(chunks);
    Workers::run(m_workers, [&](int) {
        std::vector<HandPatterns::Fit> fits;
        int chunk = 0;
        while (jobs.take(chunk)) {
            std::vector<Fit>& kept = fitsByChunk[std::size_t(chunk)];
            std::vector<int>& counts = countsByChunk[std::size_t(chunk)];
            const std::size_t end = std::min(deals.size(), std::size_t(chunk + 1) * kChunk);
            for (std::size_t i = std::size_t(chunk) * kChunk; i < end; ++i) {
                HandPatterns::fitsOf(m_game, deals[i].cards, fits);
                int count = 0;
                for (const HandPatterns::Fit& fit : fits) {
                    const auto found = candidateOf.constFind(fit.key);
                    if (found != candidateOf.constEnd()) {
                        kept.push_back({*found, fit.held});
                        ++count;
                    }
                }
                counts.push_back(count);
            }
        }
    });
    m_dealStart.assign(1, 0);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        for (int count : countsByChunk[std::size_t(chunk)])
            m_dealStart.push_back(m_dealStart.back() + count);
        m_fits.insert(m_fits.end(), fitsByChunk[std::size_t(chunk)].begin(),
                      fitsByChunk[std::size_t(chunk)].end());
    }
    // The deals each candidate fits.
    m_candidateStart.assign(m_candidates.size() + 1, 0);
    for (const Fit& fit : m_fits)
        ++m_candidateStart[std::size_t(fit.candidate) + 1];
    for (std::size_t c = 0; c < m_candidates.size(); ++c)
        m_candidateStart[c + 1] += m_candidateStart[c];
    m_dealsOf.resize(m_fits.size());
    std::vector<int> next(m_candidateStart.begin(), m_candidateStart.end() - 1);
    for (int deal = 0; deal + 1 < int(m_dealStart.size()); ++deal) {
        for (int f = m_dealStart[std::size_t(deal)]; f < m_dealStart[std::size_t(deal) + 1]; ++f)
            m_dealsOf[std::size_t(next[std::size_t(m_fits[std::size_t(f)].candidate)]++)] = deal;
    }
}

int StrategyPlainness::holdOf(int deal) const
{
    int first = INT_MAX;
    int held = 0; // "Discard everything" where no rule fits
    for (int f = m_dealStart[std::size_t(deal)]; f < m_dealStart[std::size_t(deal) + 1]; ++f) {
        const Fit& fit = m_fits[std::size_t(f)];
        const int place = m_place[std::size_t(fit.candidate)];
        if (place < first) {
            first = place;
            held = fit.held;
        }
    }
    return held;
}

bool StrategyPlainness::keepsEveryHold(const std::vector<int>& order,
                                       std::initializer_list<int> candidates)
{
    std::fill(m_place.begin(), m_place.end(), INT_MAX);
    for (int place = 0; place < int(order.size()); ++place)
        m_place[std::size_t(order[std::size_t(place)])] = place;
    // Only the deals that the rules moved or changed fit can be played otherwise.
    for (int candidate : candidates) {
        for (int i = m_candidateStart[std::size_t(candidate)];
             i < m_candidateStart[std::size_t(candidate) + 1]; ++i) {
            const int deal = m_dealsOf[std::size_t(i)];
            if (holdOf(deal) != m_held[std::size_t(deal)])
                return false;
        }
    }
    return true;
}

bool StrategyPlainness::swapNeighbours(std::vector<int>& order)
{
    bool changed = false;
    // "Discard everything" stays last.
    for (std::size_t i = 0; i + 2 < order.size(); ++i) {
        const int upper = order[i];
        const int lower = order[i + 1];
        if (!readsBetterFirst(m_candidates[std::size_t(lower)], m_candidates[std::size_t(upper)],
                              m_game))
            continue;
        std::swap(order[i], order[i + 1]);
        if (keepsEveryHold(order, {upper, lower}))
            changed = true;
        else
            std::swap(order[i], order[i + 1]);
    }
    return changed;
}

bool StrategyPlainness::dropQualifiers(std::vector<int>& order)
{
    QHash<std::uint64_t, int> candidateOf;
    for (int i = 0; i < int(m_candidates.size()); ++i)
        candidateOf.insert(m_candidates[std::size_t(i)].key(), i);
    bool changed = false;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        for (bool dropped = true; dropped;) {
            dropped = false;
            const int rule = order[i];
            for (const StrategyRule& less :
                 withOneQualifierLess(m_candidates[std::size_t(rule)], m_game)) {
                const int candidate = candidateOf.value(less.key(), -1);
                if (candidate < 0 ||
                    std::find(order.begin(), order.end(), candidate) != order.end())
                    continue;
                order[i] = candidate;
                if (keepsEveryHold(order, {rule, candidate})) {
                    dropped = changed = true;
                    break;
                }
                order[i] = rule;
            }
        }
    }
    return changed;
}

std::optional<Strategy> StrategyPlainness::plain(const Strategy& searched, std::stop_token stop)
{
    m_candidates.clear();
    m_fits.clear();
    gatherCandidates(searched);
    gatherFits();
    if (stop.stop_requested())
        return std::nullopt;
    std::vector<int> order(searched.rules.size());
    for (int i = 0; i < int(order.size()); ++i)
        order[std::size_t(i)] = i; // the searched rules are the first candidates
    m_place.assign(m_candidates.size(), INT_MAX);
    for (int place = 0; place < int(order.size()); ++place)
        m_place[std::size_t(place)] = place;
    const int dealCount = int(m_dealStart.size()) - 1;
    m_held.resize(std::size_t(dealCount));
    for (int deal = 0; deal < dealCount; ++deal)
        m_held[std::size_t(deal)] = holdOf(deal);
    // Each step changes no deal's hold; every swap puts a pair in the order that reads
    // better and every drop leaves a qualifier out, so the steps come to an end.
    for (bool changed = true; changed && !stop.stop_requested();) {
        changed = swapNeighbours(order);
        changed = dropQualifiers(order) || changed;
    }
    if (stop.stop_requested())
        return std::nullopt;
    Strategy plain = searched;
    for (std::size_t i = 0; i < order.size(); ++i)
        plain.rules[i] = m_candidates[std::size_t(order[i])];
    return plain;
}
