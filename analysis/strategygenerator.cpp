#include "analysis/strategygenerator.h"

#include "analysis/handpatterns.h"
#include "analysis/strategytier.h"
#include "analysis/workers.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>

namespace {

// The tiers' bounds: the stops of every run.
constexpr std::array<int, StrategyTiers::kAll.size()> kTiers = [] {
    std::array<int, StrategyTiers::kAll.size()> bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i)
        bounds[i] = StrategyTiers::kAll[i].lines;
    return bounds;
}();
// Below this many rules every removal is followed by a pass of moves.
constexpr int kPolishedSize = 90;
// At most this many rules, each candidate's buckets are kept by rule as the order changes.
constexpr int kTrackedSize = 96;
// Bounds on the rounds of each search; each round gains or ends the search, so they only
// cut off a long tail of small gains.
constexpr int kMostPasses = 40;
constexpr int kMostSwaps = 60;
constexpr int kMostMerges = 3;
// The climbs' rounds of additions, swaps and merges.
constexpr int kMostClimbs = 4;
// The rules tried for a swap, those whose loss is least: all of a beginner's strategy.
constexpr int kSwapOuts = 16;
// The candidates tried first in a pair of additions, those whose loss alone is least.
constexpr int kPairFirsts = 8;
// The orders kept side by side (on the way up and at each bound), the additions each tries
// on the way up, and the orders the ways kept that start each bound.
constexpr int kBeam = 3;
constexpr int kUpChoices = 4;
constexpr int kStarts = 3;
// The rounds of kicks at each bound, and the fewest and most rules a kick drops.
constexpr int kKickRounds = 2;
constexpr int kFewestKicked = 2;
constexpr int kMostKicked = 4;

// The index is not checked, so a -1 (no entry, no rule, inactive) has to be tested before it gets
// here.
template <typename T> auto& at(std::vector<T>& v, int i)
{
    return v[static_cast<std::size_t>(i)];
}
template <typename T> const auto& at(const std::vector<T>& v, int i)
{
    return v[static_cast<std::size_t>(i)];
}

// Of places that gain alike, an addition goes to the last, or to the earliest.
enum class Ties
{
    Last,
    Earliest
};

// Where a candidate goes into the order and what it gains there (a loss when negative).
struct Addition
{
    int place = 0;
    Wide gain = 0;
};

// Placed before the rule at a place, an addition decides the deals whose rule comes there
// or later: the best of those sums of buckets and its place (no gain: the last place).
template <typename Bucket> Addition bestSuffix(int places, Bucket bucketAt, Ties ties)
{
    Wide sum = 0;
    Addition best{places - 1, 0};
    for (int place = places - 1; place >= 0; --place) {
        sum += bucketAt(place);
        if (sum > best.gain || (ties == Ties::Earliest && sum == best.gain))
            best = {place, sum};
    }
    return best;
}

// Of the candidates, the `count` whose additions gain the most, best first (the lower of
// equal gains first).
void keepMostGaining(std::vector<int>& candidates, const std::vector<Addition>& additions,
                     int count)
{
    const auto more = [&](int a, int b) {
        return at(additions, a).gain != at(additions, b).gain
                   ? at(additions, a).gain > at(additions, b).gain
                   : a < b;
    };
    const std::size_t kept = std::min(candidates.size(), static_cast<std::size_t>(count));
    std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(kept),
                      candidates.end(), more);
    candidates.resize(kept);
}

// Of the additions, the candidate that gains the most (the first of equal gains), or -1
// where none gains more than `floor`.
int mostGaining(const std::vector<Addition>& additions, Wide floor = 0)
{
    int chosen = -1;
    for (int candidate = 0; candidate < static_cast<int>(additions.size()); ++candidate) {
        if (at(additions, candidate).gain > floor &&
            (chosen < 0 || at(additions, candidate).gain > at(additions, chosen).gain))
            chosen = candidate;
    }
    return chosen;
}

// The rules every order is made of and what each deal gives under each, made once: for each
// deal the candidates it fits with the value of the hold each picks (its entries), and for
// each candidate the deals it fits (its items).
struct Fits
{
    struct Entry
    {
        int candidate;
        std::int64_t weighted; // orbit * value
    };
    struct Item
    {
        int deal;
        int entry;
        std::int64_t weighted; // orbit * value
    };

    Fits(const StrategyDeals& deals, const StrategyGame& game, int workers, std::stop_token stop);

    int candidates() const { return static_cast<int>(rules.size()); }
    int deals() const { return static_cast<int>(orbit.size()); }
    bool fitsSomeDeal(int candidate) const
    {
        return at(candidateStart, candidate) < at(candidateStart, candidate + 1);
    }

    bool stopped() const { return stop.stop_requested(); }

    int workers = 1;
    std::stop_token stop;
    std::vector<StrategyRule> rules; // the candidates, "Discard everything" last
    int discard = 0;
    std::vector<int> orbit;
    std::vector<int> dealStart; // entries of each deal
    std::vector<Entry> entries;
    std::vector<int> candidateStart; // items of each candidate
    std::vector<Item> items;
};

Fits::Fits(const StrategyDeals& deals, const StrategyGame& game, int workerCount,
           std::stop_token stopToken)
    : workers(std::max(1, workerCount)), stop(std::move(stopToken))
{
    rules = StrategyRule::vocabulary(game);
    rules.push_back(StrategyRule::discard());
    discard = candidates() - 1;
    QHash<std::uint64_t, int> idOf;
    for (int id = 0; id < candidates(); ++id)
        idOf.insert(at(rules, id).key(), id);

    // The rules each deal fits, found by the workers chunk by chunk and joined in order.
    const std::vector<StrategyDeals::Deal>& all = deals.deals();
    constexpr int kChunk = 2048;
    const int chunks = static_cast<int>((all.size() + kChunk - 1) / kChunk);
    struct Chunk
    {
        std::vector<int> counts;
        std::vector<Entry> entries;
    };
    std::vector<Chunk> parts(static_cast<std::size_t>(chunks));
    JobQueue jobs(chunks);
    Workers::run(workers, [&](int) {
        std::vector<HandPatterns::Fit> fits;
        int chunk = 0;
        while (!stopped() && jobs.take(chunk)) {
            Chunk& part = at(parts, chunk);
            const std::size_t end = std::min(all.size(), std::size_t(chunk + 1) * kChunk);
            for (std::size_t i = std::size_t(chunk) * kChunk; i < end; ++i) {
                HandPatterns::fitsOf(game, all[i].cards, fits);
                int count = 0;
                for (const HandPatterns::Fit& fit : fits) {
                    const auto found = idOf.constFind(fit.key);
                    if (found == idOf.constEnd())
                        continue;
                    part.entries.push_back({*found, all[i].value[fit.held] * all[i].orbit});
                    ++count;
                }
                part.counts.push_back(count);
            }
        }
    });
    // Stopped, some deals' rules are missing: nothing is generated from them.
    if (stopped())
        return;
    dealStart.reserve(all.size() + 1);
    dealStart.push_back(0);
    std::size_t entryCount = 0;
    for (const Chunk& part : parts)
        entryCount += part.entries.size();
    entries.reserve(entryCount);
    for (const Chunk& part : parts) {
        if (stopped())
            return;
        for (int count : part.counts)
            dealStart.push_back(dealStart.back() + count);
        entries.insert(entries.end(), part.entries.begin(), part.entries.end());
    }
    for (const StrategyDeals::Deal& deal : all)
        orbit.push_back(deal.orbit);
    if (stopped())
        return;
    candidateStart.assign(rules.size() + 1, 0);
    for (const Entry& entry : entries)
        ++at(candidateStart, entry.candidate + 1);
    for (std::size_t c = 1; c < candidateStart.size(); ++c)
        candidateStart[c] += candidateStart[c - 1];
    items.resize(entries.size());
    std::vector<int> next(candidateStart.begin(), candidateStart.end() - 1);
    for (int deal = 0; deal < static_cast<int>(all.size()); ++deal) {
        if (deal % kChunk == 0 && stopped())
            return;
        for (int e = at(dealStart, deal); e < at(dealStart, deal + 1); ++e)
            at(items, at(next, at(entries, e).candidate)++) = {deal, e, at(entries, e).weighted};
    }
}

// One order of active rules and what it gives, followed exactly through every move: for
// each deal the first two active rules it fits, and for each rule the deals it decides and
// what they would lose without it. Copied freely: the fits are shared.
class RuleOrder
{
public:
    // Empty until restored.
    explicit RuleOrder(const Fits& fits) : m_fits(&fits) {}

    const std::vector<int>& rules() const { return m_order; }
    int size() const { return static_cast<int>(m_order.size()); }
    Wide total() const { return m_total; }
    // Whether the candidate decides some deal.
    bool decides(int candidate) const { return at(m_decided, candidate) > 0; }
    bool stopped() const { return m_fits->stopped(); }

    void restore(const std::vector<int>& order);
    void place(int candidate, int position);
    void remove(int candidate);

    // The best addition of every candidate, an active one's as no gain; with `rows`, also
    // each inactive candidate's buckets, a row of places per candidate.
    void additions(std::vector<Addition>& additions, Ties ties = Ties::Last,
                   std::vector<Wide>* rows = nullptr);
    // The rule that costs least to remove (the latest of equal costs).
    int cheapest() const;
    // Each rule in turn to the place where it adds the most: whether any moved.
    bool improvePass();
    void improve(int passes)
    {
        for (int pass = 0; pass < passes && improvePass(); ++pass) {
        }
    }
    // The best swap of one rule for one candidate (at the candidate's best place), until
    // none gains.
    void swapSearch();
    // Candidates that stand for several rules at no loss take their place; the rules
    // freed are then filled up to `size` by the additions that gain most. Whether any did.
    bool mergeSearch(int size);
    // The additions that gain most, one at a time, up to `size` rules, but for `barred`.
    void fillUp(int size, const std::vector<int>& barred = {});
    // The pair of additions that gains most, placed; whether one gains.
    bool addPair();
    // Rules that add nothing go, the least first (those that decide no deal, and those whose
    // deals the rules below them play as well), but for `kept`: the rules gone, each with
    // its place.
    std::vector<std::pair<int, int>> dropIdle(int kept = -1);

private:
    struct Deal // the two active rules placed first
    {
        int first = -1; // entries
        int second = -1;
        int firstCandidate = -1;
        int secondCandidate = -1;
        std::int64_t firstWeighted = 0; // orbit * value
        std::int64_t secondWeighted = 0;
    };
    struct First // of a deal: the place of the rule that decides it, and its value
    {
        int place;
        std::int64_t weighted;
    };
    // m_first for the order now, which addition() reads.
    void snapshot();
    // From here on (while there are at most so many rules) m_rows follows the order.
    void track();
    // The deal goes from one rule to another: every candidate's buckets follow.
    void moveRows(int deal, int from, std::int64_t fromWeighted, int to, std::int64_t toWeighted);
    void refresh(int deal);
    // The deal's first two active rules are now these entries (second -1: none).
    void settle(int deal, int first, int second);
    // The best place of an active candidate (its own included), and the gain of going there.
    Addition bestMove(int candidate, std::vector<Wide>& buckets) const;
    // The best place of an inactive candidate, and what adding it there gains. After a
    // snapshot().
    Addition addition(int candidate, std::vector<Wide>& buckets, Ties ties) const;
    Wide contribution(int deal) const;

    const Fits* m_fits;
    // The order of the active rules, the place of each candidate (-1 inactive).
    std::vector<int> m_order;
    std::vector<int> m_position;
    std::vector<Deal> m_state;
    std::vector<First> m_first; // by deal, as snapshot() last saw the order
    std::vector<Wide> m_removalCost;
    std::vector<std::int64_t> m_decided; // by candidate: the deals it decides
    Wide m_total = 0;
    // Each candidate's buckets of addition() by the rule that decides the deals now, a
    // slot per active rule: what an addition gains before each rule, without a pass over
    // its deals.
    bool m_tracking = false;
    int m_slots = 0;
    std::vector<int> m_slotOf; // by candidate, -1 inactive
    std::vector<int> m_freeSlots;
    std::vector<Wide> m_rows; // m_slots x candidates
};

Wide RuleOrder::contribution(int deal) const
{
    const Deal& state = at(m_state, deal);
    return state.second < 0 ? 0 : Wide(state.firstWeighted - state.secondWeighted);
}

void RuleOrder::refresh(int deal)
{
    const Fits& fits = *m_fits;
    int first = -1;
    int second = -1;
    int firstPlace = 1 << 30;
    int secondPlace = 1 << 30;
    for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
        const int place = at(m_position, at(fits.entries, e).candidate);
        if (place < 0)
            continue;
        if (place < firstPlace) {
            second = first;
            secondPlace = firstPlace;
            first = e;
            firstPlace = place;
        } else if (place < secondPlace) {
            second = e;
            secondPlace = place;
        }
    }
    settle(deal, first, second);
}

void RuleOrder::settle(int deal, int first, int second)
{
    const Fits& fits = *m_fits;
    Deal& state = at(m_state, deal);
    const int orbit = at(fits.orbit, deal);
    if (m_tracking && state.first >= 0 && state.first != first)
        moveRows(deal, state.firstCandidate, state.firstWeighted, at(fits.entries, first).candidate,
                 at(fits.entries, first).weighted);
    if (state.first >= 0) {
        at(m_removalCost, state.firstCandidate) -= contribution(deal);
        at(m_decided, state.firstCandidate) -= orbit;
        m_total -= state.firstWeighted;
    }
    state.first = first;
    state.second = second;
    state.firstCandidate = at(fits.entries, first).candidate;
    state.firstWeighted = at(fits.entries, first).weighted;
    state.secondCandidate = second < 0 ? -1 : at(fits.entries, second).candidate;
    state.secondWeighted = second < 0 ? 0 : at(fits.entries, second).weighted;
    at(m_removalCost, state.firstCandidate) += contribution(deal);
    at(m_decided, state.firstCandidate) += orbit;
    m_total += state.firstWeighted;
}

void RuleOrder::moveRows(int deal, int from, std::int64_t fromWeighted, int to,
                         std::int64_t toWeighted)
{
    const Fits& fits = *m_fits;
    const std::size_t width = fits.rules.size();
    Wide* const fromRow = m_rows.data() + std::size_t(at(m_slotOf, from)) * width;
    Wide* const toRow = m_rows.data() + std::size_t(at(m_slotOf, to)) * width;
    for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
        const Fits::Entry& entry = at(fits.entries, e);
        fromRow[entry.candidate] -= entry.weighted - fromWeighted;
        toRow[entry.candidate] += entry.weighted - toWeighted;
    }
}

void RuleOrder::track()
{
    const Fits& fits = *m_fits;
    m_tracking = m_order.size() <= std::size_t(kTrackedSize);
    if (!m_tracking)
        return;
    m_slots = 2 * kTrackedSize;
    m_slotOf.assign(fits.rules.size(), -1);
    m_freeSlots.clear();
    for (int slot = m_slots - 1; slot >= 0; --slot)
        m_freeSlots.push_back(slot);
    for (int rule : m_order) {
        at(m_slotOf, rule) = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    m_rows.assign(fits.rules.size() * std::size_t(m_slots), 0);
    for (int deal = 0; deal < fits.deals(); ++deal) {
        const Deal& state = at(m_state, deal);
        Wide* const row =
            m_rows.data() + std::size_t(at(m_slotOf, state.firstCandidate)) * fits.rules.size();
        for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
            const Fits::Entry& entry = at(fits.entries, e);
            row[entry.candidate] += entry.weighted - state.firstWeighted;
        }
    }
}

void RuleOrder::restore(const std::vector<int>& order)
{
    const Fits& fits = *m_fits;
    m_tracking = false;
    m_order = order;
    m_position.assign(fits.rules.size(), -1);
    for (std::size_t i = 0; i < m_order.size(); ++i)
        at(m_position, m_order[i]) = static_cast<int>(i);
    m_state.assign(fits.orbit.size(), Deal{});
    m_removalCost.assign(fits.rules.size(), 0);
    m_decided.assign(fits.rules.size(), 0);
    m_total = 0;
    for (int deal = 0; deal < fits.deals(); ++deal)
        refresh(deal);
    track();
}

void RuleOrder::place(int candidate, int position)
{
    const Fits& fits = *m_fits;
    if (m_tracking && m_freeSlots.empty())
        m_tracking = false;
    if (m_tracking) {
        at(m_slotOf, candidate) = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    m_order.insert(m_order.begin() + position, candidate);
    for (int i = position; i < size(); ++i)
        at(m_position, at(m_order, i)) = i;
    // The new rule becomes the first or the second of a deal, or changes nothing there.
    for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
         ++i) {
        const Fits::Item& item = at(fits.items, i);
        const Deal& state = at(m_state, item.deal);
        if (at(m_position, state.firstCandidate) > position)
            settle(item.deal, item.entry, state.first);
        else if (state.second < 0 || at(m_position, state.secondCandidate) > position)
            settle(item.deal, state.first, item.entry);
    }
}

void RuleOrder::remove(int candidate)
{
    const Fits& fits = *m_fits;
    const int position = at(m_position, candidate);
    m_order.erase(m_order.begin() + position);
    at(m_position, candidate) = -1;
    for (int i = position; i < size(); ++i)
        at(m_position, at(m_order, i)) = i;
    for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
         ++i) {
        const int deal = at(fits.items, i).deal;
        const Deal& state = at(m_state, deal);
        // Only the deals where it was among the first two change.
        const int own = at(fits.items, i).entry;
        if (state.first == own || state.second == own)
            refresh(deal);
    }
    // Its column is empty again: no deal goes to it.
    if (m_tracking) {
        m_freeSlots.push_back(at(m_slotOf, candidate));
        at(m_slotOf, candidate) = -1;
    }
    if (!m_tracking && m_order.size() <= std::size_t(kTrackedSize))
        track();
}

Addition RuleOrder::bestMove(int candidate, std::vector<Wide>& buckets) const
{
    const Fits& fits = *m_fits;
    const int places = size() - 1; // before each other active rule
    const int own = at(m_position, candidate);
    buckets.assign(static_cast<std::size_t>(places), 0);
    for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
         ++i) {
        const Fits::Item& item = at(fits.items, i);
        const Deal& state = at(m_state, item.deal);
        const bool isFirst = state.firstCandidate == candidate;
        int place = at(m_position, isFirst ? state.secondCandidate : state.firstCandidate);
        if (place > own)
            --place;
        at(buckets, place) +=
            item.weighted - (isFirst ? state.secondWeighted : state.firstWeighted);
    }
    // Placed before the rule at `place`, the candidate decides the deals whose other rule
    // comes there or later.
    Wide sum = 0;
    Wide current = 0;
    Wide best = 0;
    int bestPlace = own;
    bool any = false;
    for (int place = places - 1; place >= 0; --place) {
        sum += at(buckets, place);
        if (place == own)
            current = sum;
        if (!any || sum > best || (sum == best && place == own)) {
            best = sum;
            bestPlace = place;
            any = true;
        }
    }
    return {bestPlace, best - current};
}

Addition RuleOrder::addition(int candidate, std::vector<Wide>& buckets, Ties ties) const
{
    const Fits& fits = *m_fits;
    const int places = size();
    buckets.assign(static_cast<std::size_t>(places), 0);
    for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
         ++i) {
        const Fits::Item& item = at(fits.items, i);
        const First& first = at(m_first, item.deal);
        at(buckets, first.place) += item.weighted - first.weighted;
    }
    return bestSuffix(
        places, [&](int place) { return at(buckets, place); }, ties);
}

void RuleOrder::snapshot()
{
    m_first.resize(m_state.size());
    for (std::size_t deal = 0; deal < m_state.size(); ++deal)
        m_first[deal] = {at(m_position, m_state[deal].firstCandidate), m_state[deal].firstWeighted};
}

void RuleOrder::additions(std::vector<Addition>& additions, Ties ties, std::vector<Wide>* rows)
{
    const int count = m_fits->candidates();
    const std::size_t places = m_order.size();
    additions.assign(static_cast<std::size_t>(count), {});
    if (rows)
        rows->assign(std::size_t(count) * places, 0);
    if (m_tracking) {
        // The buckets are kept by rule: in the order now, their sums give every place, as
        // bestSuffix sums them, for every candidate at once.
        std::vector<Wide> sums(std::size_t(count), 0);
        for (int candidate = 0; candidate < count; ++candidate) {
            if (at(m_position, candidate) < 0)
                at(additions, candidate) = {static_cast<int>(places) - 1, 0};
        }
        for (int place = static_cast<int>(places) - 1; place >= 0; --place) {
            const Wide* row =
                m_rows.data() + std::size_t(at(m_slotOf, at(m_order, place))) * std::size_t(count);
            for (int candidate = 0; candidate < count; ++candidate) {
                if (at(m_position, candidate) >= 0)
                    continue;
                const Wide sum = at(sums, candidate) += row[candidate];
                Addition& best = at(additions, candidate);
                if (sum > best.gain || (ties == Ties::Earliest && sum == best.gain))
                    best = {place, sum};
                if (rows)
                    (*rows)[std::size_t(candidate) * places + std::size_t(place)] = row[candidate];
            }
        }
        return;
    }
    snapshot();
    // Shared out among the workers: the state is only read here.
    JobQueue jobs(count);
    Workers::run(m_fits->workers, [&](int) {
        std::vector<Wide> buckets;
        int candidate = 0;
        while (jobs.take(candidate)) {
            if (at(m_position, candidate) >= 0)
                continue;
            at(additions, candidate) = addition(candidate, buckets, ties);
            if (rows)
                std::copy(buckets.begin(), buckets.end(),
                          rows->begin() + std::ptrdiff_t(std::size_t(candidate) * places));
        }
    });
}

bool RuleOrder::improvePass()
{
    bool moved = false;
    std::vector<Wide> buckets;
    const std::vector<int> order = m_order;
    for (int candidate : order) {
        if (m_fits->stopped())
            return false;
        if (candidate == m_fits->discard)
            continue;
        const Addition move = bestMove(candidate, buckets);
        if (move.gain <= 0)
            continue;
        remove(candidate);
        place(candidate, move.place);
        moved = true;
    }
    return moved;
}

int RuleOrder::cheapest() const
{
    int cheapest = -1;
    for (int i = size() - 1; i >= 0; --i) {
        const int candidate = at(m_order, i);
        if (candidate == m_fits->discard)
            continue;
        if (cheapest < 0 || at(m_removalCost, candidate) < at(m_removalCost, cheapest))
            cheapest = candidate;
    }
    return cheapest;
}

std::vector<std::pair<int, int>> RuleOrder::dropIdle(int kept)
{
    std::vector<std::pair<int, int>> removed;
    for (;;) {
        int idle = -1;
        for (int rule : m_order) {
            if (rule != kept && rule != m_fits->discard && at(m_removalCost, rule) <= 0 &&
                (idle < 0 || at(m_removalCost, rule) < at(m_removalCost, idle)))
                idle = rule;
        }
        if (idle < 0)
            return removed;
        removed.emplace_back(idle, at(m_position, idle));
        remove(idle);
    }
}

void RuleOrder::swapSearch()
{
    const Fits& fits = *m_fits;
    std::vector<Addition> additions;
    std::vector<Addition> base;
    std::vector<Wide> rows; // each candidate's buckets of addition(), for the order now
    std::vector<int> rowOf(fits.rules.size(), -1);
    std::vector<Wide> changedRows;
    for (int round = 0; round < kMostSwaps && !fits.stopped(); ++round) {
        const Wide before = m_total;
        Wide bestGain = 0;
        int bestOut = -1;
        int bestIn = -1;
        // The rules whose loss is least are tried.
        std::vector<int> order;
        for (int candidate : m_order) {
            if (candidate != fits.discard)
                order.push_back(candidate);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return at(m_removalCost, a) < at(m_removalCost, b); });
        if (order.size() > std::size_t(kSwapOuts))
            order.resize(std::size_t(kSwapOuts));
        const int places = size();
        this->additions(base, Ties::Last, &rows);
        for (int out : order) {
            if (fits.stopped())
                return;
            // Without the rule, only its deals change hands: each goes to the rule that came
            // second there, and only the candidates that fit such a deal gain otherwise.
            const int position = at(m_position, out);
            std::vector<int> changed;
            std::vector<int> deals;
            for (int i = at(fits.candidateStart, out); i < at(fits.candidateStart, out + 1); ++i) {
                const int deal = at(fits.items, i).deal;
                if (at(m_state, deal).firstCandidate != out)
                    continue;
                deals.push_back(deal);
                for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
                    const int candidate = at(fits.entries, e).candidate;
                    if (at(rowOf, candidate) < 0 && at(m_position, candidate) < 0) {
                        at(rowOf, candidate) = static_cast<int>(changed.size());
                        changed.push_back(candidate);
                    }
                }
            }
            changedRows.resize(changed.size() * std::size_t(places));
            for (std::size_t r = 0; r < changed.size(); ++r)
                std::copy_n(rows.begin() + std::ptrdiff_t(std::size_t(changed[r]) * places), places,
                            changedRows.begin() + std::ptrdiff_t(r * places));
            for (int deal : deals) {
                const Deal& state = at(m_state, deal);
                const int second = at(m_position, state.secondCandidate);
                for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
                    const int row = at(rowOf, at(fits.entries, e).candidate);
                    if (row < 0)
                        continue;
                    const std::int64_t weighted = at(fits.entries, e).weighted;
                    Wide* buckets = changedRows.data() + std::size_t(row) * places;
                    buckets[position] -= weighted - state.firstWeighted;
                    buckets[second] += weighted - state.secondWeighted;
                }
            }
            additions = base;
            for (std::size_t r = 0; r < changed.size(); ++r) {
                // The bucket of the rule gone is empty now: placing before it is placing
                // before the next.
                const Wide* buckets = changedRows.data() + r * places;
                at(additions, changed[r]).gain =
                    bestSuffix(
                        places, [&](int place) { return buckets[place]; }, Ties::Last)
                        .gain;
                at(rowOf, changed[r]) = -1;
            }
            const Wide without = m_total - at(m_removalCost, out);
            for (int in = 0; in < fits.candidates(); ++in) {
                const Wide gain = without + at(additions, in).gain - before;
                if (in != out && at(additions, in).gain > 0 && gain > bestGain) {
                    bestGain = gain;
                    bestOut = out;
                    bestIn = in;
                }
            }
        }
        if (bestOut < 0)
            break;
        remove(bestOut);
        this->additions(additions);
        place(bestIn, at(additions, bestIn).place);
        improve(kMostPasses);
    }
}

bool RuleOrder::mergeSearch(int size)
{
    const Fits& fits = *m_fits;
    bool merged = false;
    std::vector<std::int64_t> taken;
    std::vector<Addition> additions;
    this->additions(additions, Ties::Earliest);
    for (int candidate = 0; candidate < fits.candidates() && !fits.stopped(); ++candidate) {
        if (at(m_position, candidate) >= 0 || !fits.fitsSomeDeal(candidate))
            continue;
        const Addition where = at(additions, candidate);
        if (where.gain < 0 || where.place == this->size() - 1)
            continue;
        // Only a candidate that takes every deal of some rule is tried.
        taken.assign(m_order.size(), 0); // by place
        bool frees = false;
        for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
             ++i) {
            const Deal& state = at(m_state, at(fits.items, i).deal);
            const int place = at(m_position, state.firstCandidate);
            if (place >= where.place &&
                (at(taken, place) += at(fits.orbit, at(fits.items, i).deal)) ==
                    at(m_decided, state.firstCandidate) &&
                state.firstCandidate != fits.discard)
                frees = true;
        }
        if (!frees)
            continue;
        const Wide before = m_total;
        const std::size_t sizeBefore = m_order.size();
        place(candidate, where.place);
        // The rules it leaves with nothing to add go, one at a time.
        const std::vector<std::pair<int, int>> removed = dropIdle(candidate);
        if (m_order.size() <= sizeBefore && m_total >= before) {
            merged = true;
            this->additions(additions, Ties::Earliest); // for the order now
            continue;
        }
        // Back to the order before, which the state follows exactly.
        for (auto it = removed.rbegin(); it != removed.rend(); ++it)
            place(it->first, it->second);
        remove(candidate);
    }
    if (merged)
        fillUp(size);
    return merged;
}

void RuleOrder::fillUp(int size, const std::vector<int>& barred)
{
    std::vector<Addition> additions;
    while (this->size() < size && !m_fits->stopped()) {
        this->additions(additions);
        for (int candidate : barred)
            at(additions, candidate).gain = 0;
        const int chosen = mostGaining(additions);
        if (chosen < 0)
            break;
        place(chosen, at(additions, chosen).place);
        improve(3);
    }
}

bool RuleOrder::addPair()
{
    const Fits& fits = *m_fits;
    // Each inactive candidate at the place where it loses least of those where it changes
    // what the deals give (a sum of nought there is taken for no change).
    std::vector<Addition> singles;
    std::vector<Wide> rows;
    additions(singles, Ties::Last, &rows);
    const int places = size();
    std::vector<int> firsts;
    for (int candidate = 0; candidate < fits.candidates(); ++candidate) {
        if (at(m_position, candidate) >= 0 || !fits.fitsSomeDeal(candidate))
            continue;
        const Wide* buckets = rows.data() + std::size_t(candidate) * std::size_t(places);
        Wide sum = 0;
        std::optional<Addition> best;
        for (int place = places - 1; place >= 0; --place) {
            sum += buckets[place];
            if (sum != 0 && (!best || sum > best->gain))
                best = Addition{place, sum};
        }
        if (!best)
            continue;
        at(singles, candidate) = *best;
        firsts.push_back(candidate);
    }
    keepMostGaining(firsts, singles, kPairFirsts);
    Wide bestGain = 0;
    int bestFirst = -1;
    std::vector<Addition> seconds;
    for (int first : firsts) {
        if (fits.stopped())
            return false;
        place(first, at(singles, first).place);
        additions(seconds);
        const int second = mostGaining(seconds, bestGain - at(singles, first).gain);
        if (second >= 0) {
            bestGain = at(singles, first).gain + at(seconds, second).gain;
            bestFirst = first;
        }
        remove(first);
    }
    if (bestFirst < 0)
        return false;
    place(bestFirst, at(singles, bestFirst).place);
    fillUp(size() + 1);
    return true;
}

} // namespace

// The search. Three ways are taken at once in every run, the same for every bound up to
// the largest tier: down from all the candidates (ordered by exact moves, each rule to the
// place where it adds the most), the rule whose loss is least going first; up from the
// game's best hand and "Discard everything" to the largest tier with a few orders side by
// side, the additions that gain most; and up one rule at a time, a pair where no single
// rule gains. The ways up then go down again, as a rule may only pay beside others. Each
// keeps its orders at the bounds, swapped and merged there. Then each bound in turn, the
// tiers' below `lines` first, starts from the best few of those orders and from the best
// of the bound below, and keeps the best few side by side: each is kicked (a few rules
// dropped) and climbs again, the better kept. A larger tier thus never returns less than
// a smaller one. Every step begins with a look at the stop request.
class StrategyGenerator::Search
{
public:
    Search(const StrategyDeals& deals, const StrategyGame& game, int workers, std::stop_token stop)
        : m_game(game), m_fits(deals, game, workers, std::move(stop))
    {
    }

    std::optional<Strategy> generate(int lines);

private:
    // Swaps and merges at a bound, while either gains.
    static void polish(RuleOrder& order);
    // Up to `bound` rules while additions gain, then swaps and merges, until none gains.
    static void climb(RuleOrder& order, int bound);
    // A few rules dropped, chosen by `seed`, and the climb again.
    static void kick(RuleOrder& order, int bound, std::uint64_t seed);
    // work(order, index) for each order, shared out among the workers.
    template <typename Work> void runAll(std::vector<RuleOrder>& orders, const Work& work) const
    {
        runJobs(static_cast<int>(orders.size()), [&](int job) { work(at(orders, job), job); });
    }
    // work(job) for jobs 0 .. count - 1, shared out among the workers.
    template <typename Work> void runJobs(int count, const Work& work) const
    {
        JobQueue jobs(count);
        Workers::run(std::max(1, std::min(m_fits.workers, count)), [&](int) {
            int job = 0;
            while (jobs.take(job))
                work(job);
        });
    }

    // A way has reached the size of its order: at a tier's bound the order is polished and
    // kept, at another bound a polished copy.
    struct Start
    {
        std::vector<int> rules;
        Wide total;
    };
    using Kept = std::map<int, std::vector<Start>>; // orders by bound
    void reached(RuleOrder& way, Kept& kept) const;
    static void join(Kept& into, const Kept& kept);
    // The ways, each keeping its orders in its own `kept`.
    void down(Kept& kept) const;
    std::vector<int> upSeed() const;
    void up(const std::vector<int>& seed, Kept& kept) const;
    // Down from the way's end to the smallest bound, the rule whose loss is least first.
    void downAgain(RuleOrder& way, Kept& kept) const;
    // Up from the seed with several orders side by side: at each size the best of the
    // best few additions to each, of distinct returns.
    void upSideBySide(const std::vector<int>& seed, Kept& kept) const;
    // The best order found of at most `bound` rules, without the rules that add nothing.
    RuleOrder best(int bound, const RuleOrder* smaller);
    Strategy strategyOf(const RuleOrder& order) const;

    const StrategyGame m_game;
    Fits m_fits;
    // The bounds of the ways (the tiers' and the last run's `lines`), the orders the ways
    // kept at each and the best order found within each so far. The orders a way keeps at
    // a bound do not depend on the larger bounds, so one set serves every tier.
    std::vector<int> m_bounds;
    Kept m_ways;
    std::map<int, RuleOrder> m_best;
};

void StrategyGenerator::Search::polish(RuleOrder& order)
{
    const int size = order.size();
    for (int round = 0; round < kMostMerges; ++round) {
        order.swapSearch();
        if (!order.mergeSearch(size))
            break;
    }
}

void StrategyGenerator::Search::climb(RuleOrder& order, int bound)
{
    for (int round = 0; round < kMostClimbs && !order.stopped(); ++round) {
        const Wide before = order.total();
        const int size = order.size();
        order.fillUp(bound);
        order.swapSearch();
        // Merges once nothing else gains.
        if (order.total() == before && order.size() == size)
            order.mergeSearch(bound);
        if (order.total() == before && order.size() == size)
            return;
    }
}

void StrategyGenerator::Search::kick(RuleOrder& order, int bound, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    const int dropped =
        kFewestKicked + int(random() % std::uint64_t(kMostKicked - kFewestKicked + 1));
    std::vector<int> gone;
    for (int i = 0; i < dropped && order.size() > 2; ++i) {
        // Any rule but "Discard everything", the last.
        const int place = int(random() % std::uint64_t(order.size() - 1));
        gone.push_back(at(order.rules(), place));
        order.remove(gone.back());
    }
    // Filled up by others first, so that the climb starts elsewhere.
    order.fillUp(bound, gone);
    climb(order, bound);
}

void StrategyGenerator::Search::reached(RuleOrder& way, Kept& kept) const
{
    const int size = way.size();
    if (std::find(m_bounds.begin(), m_bounds.end(), size) == m_bounds.end() &&
        std::find(kTiers.begin(), kTiers.end(), size) == kTiers.end())
        return;
    if (std::find(kTiers.begin(), kTiers.end(), size) != kTiers.end()) {
        polish(way);
        kept[size].push_back({way.rules(), way.total()});
        return;
    }
    RuleOrder copy = way;
    polish(copy);
    kept[size].push_back({copy.rules(), copy.total()});
}

// From every candidate that fits some deal, first ordered by the mean value of its holds.
void StrategyGenerator::Search::down(Kept& kept) const
{
    const int count = m_fits.candidates();
    std::vector<long double> mean(static_cast<std::size_t>(count), 0);
    std::vector<int> start;
    for (int candidate = 0; candidate < count; ++candidate) {
        Wide sum = 0;
        std::int64_t weight = 0;
        for (int i = at(m_fits.candidateStart, candidate);
             i < at(m_fits.candidateStart, candidate + 1); ++i) {
            const Fits::Item& item = at(m_fits.items, i);
            sum += item.weighted;
            weight += at(m_fits.orbit, item.deal);
        }
        if (weight > 0 && candidate != m_fits.discard) {
            at(mean, candidate) = static_cast<long double>(sum) / static_cast<long double>(weight);
            start.push_back(candidate);
        }
    }
    std::stable_sort(start.begin(), start.end(),
                     [&](int a, int b) { return at(mean, a) > at(mean, b); });
    start.push_back(m_fits.discard);
    RuleOrder way(m_fits);
    way.restore(start);
    way.improve(kMostPasses);
    reached(way, kept);
    while (way.size() > m_bounds.front() && !m_fits.stopped()) {
        way.remove(way.cheapest());
        if (way.size() <= kPolishedSize)
            way.improvePass();
        reached(way, kept);
    }
}

// The game's best hand held whole and "Discard everything": the best hand opens the way
// to rules that would break it up, such as four to its royal flush.
std::vector<int> StrategyGenerator::Search::upSeed() const
{
    std::vector<int> seed;
    for (int candidate = 0; candidate < m_fits.candidates(); ++candidate) {
        const StrategyRule& rule = at(m_fits.rules, candidate);
        if (rule.kind == StrategyRule::Kind::Made && rule.code == m_game.made.front().code &&
            rule.wilds == 0 && rule.orBetter == 0)
            seed.push_back(candidate);
    }
    seed.push_back(m_fits.discard);
    return seed;
}

// The rule that gains most first; where none gains alone, the pair that gains most, and
// where none does either, swaps and merges.
void StrategyGenerator::Search::up(const std::vector<int>& seed, Kept& kept) const
{
    RuleOrder way(m_fits);
    way.restore(seed);
    std::vector<Addition> additions;
    int polished = -1; // the size at which the way last polished the order
    while (way.size() < kTiers.back() && !m_fits.stopped()) {
        way.additions(additions);
        const int chosen = mostGaining(additions);
        const auto isBound = [&](int size) {
            return std::find(kTiers.begin(), kTiers.end(), size) != kTiers.end() ||
                   std::find(m_bounds.begin(), m_bounds.end(), size) != m_bounds.end();
        };
        // Where no rule gains on its own, a pair may, unless it would pass a bound.
        if (chosen < 0 && way.size() + 2 <= kTiers.back() && !isBound(way.size() + 1) &&
            way.addPair()) {
            reached(way, kept);
            continue;
        }
        if (chosen < 0) {
            // Where no pair gains either, swaps may still, and then additions again.
            const Wide before = way.total();
            if (way.size() == polished)
                break;
            polished = way.size();
            polish(way);
            if (way.total() == before)
                break;
            continue;
        }
        way.place(chosen, at(additions, chosen).place);
        way.improve(3);
        reached(way, kept);
    }
    // Where the way ends below a bound, its end is a start there.
    for (int bound : m_bounds) {
        if (bound > way.size())
            kept[bound].push_back({way.rules(), way.total()});
    }
    downAgain(way, kept);
}

void StrategyGenerator::Search::upSideBySide(const std::vector<int>& seed, Kept& kept) const
{
    struct Growth
    {
        int member;
        int candidate;
        Addition addition;
        Wide total;
    };
    std::vector<RuleOrder> beam;
    beam.emplace_back(m_fits);
    beam.front().restore(seed);
    std::vector<Addition> additions;
    while (beam.front().size() < kTiers.back() && !m_fits.stopped()) {
        std::vector<Growth> growths;
        for (int member = 0; member < static_cast<int>(beam.size()); ++member) {
            RuleOrder& order = at(beam, member);
            order.additions(additions);
            std::vector<int> gaining;
            for (int candidate = 0; candidate < m_fits.candidates(); ++candidate) {
                if (at(additions, candidate).gain > 0)
                    gaining.push_back(candidate);
            }
            keepMostGaining(gaining, additions, kUpChoices);
            for (int candidate : gaining)
                growths.push_back({member, candidate, at(additions, candidate),
                                   order.total() + at(additions, candidate).gain});
        }
        if (growths.empty())
            break;
        std::stable_sort(growths.begin(), growths.end(),
                         [](const Growth& a, const Growth& b) { return a.total > b.total; });
        // The best growths of distinct returns: those of one return mostly differ by a rule
        // that says the same in other words.
        std::vector<Growth> chosen;
        for (const Growth& growth : growths) {
            if (static_cast<int>(chosen.size()) == kBeam)
                break;
            if (std::none_of(chosen.begin(), chosen.end(),
                             [&](const Growth& other) { return other.total == growth.total; }))
                chosen.push_back(growth);
        }
        std::vector<RuleOrder> next;
        for (const Growth& growth : chosen)
            next.push_back(at(beam, growth.member));
        runAll(next, [&](RuleOrder& order, int i) {
            order.place(at(chosen, i).candidate, at(chosen, i).addition.place);
            order.improve(3);
        });
        beam = std::move(next);
        const int size = beam.front().size();
        if (std::find(m_bounds.begin(), m_bounds.end(), size) != m_bounds.end()) {
            for (const RuleOrder& order : beam)
                kept[size].push_back({order.rules(), order.total()});
        }
    }
    for (int bound : m_bounds) {
        if (bound > beam.front().size()) {
            for (const RuleOrder& order : beam)
                kept[bound].push_back({order.rules(), order.total()});
        }
    }
    std::vector<Kept> members(beam.size());
    runAll(beam, [&](RuleOrder& order, int member) { downAgain(order, at(members, member)); });
    for (const Kept& member : members)
        join(kept, member);
}

void StrategyGenerator::Search::downAgain(RuleOrder& way, Kept& kept) const
{
    while (way.size() > m_bounds.front() && !m_fits.stopped()) {
        way.remove(way.cheapest());
        way.improvePass();
        reached(way, kept);
    }
}

void StrategyGenerator::Search::join(Kept& into, const Kept& kept)
{
    for (const auto& [bound, orders] : kept)
        into[bound].insert(into[bound].end(), orders.begin(), orders.end());
}

RuleOrder StrategyGenerator::Search::best(int bound, const RuleOrder* smaller)
{
    // The starts, each climbed, the same order kept once.
    std::vector<RuleOrder> beam;
    const auto keep = [&](RuleOrder&& order) {
        for (const RuleOrder& kept : beam) {
            if (kept.rules() == order.rules())
                return;
        }
        beam.push_back(std::move(order));
    };
    // The best few distinct orders the ways kept, and the best of the bound below.
    std::vector<Start> kept = m_ways[bound];
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Start& a, const Start& b) { return a.total > b.total; });
    std::vector<RuleOrder> starts;
    std::vector<std::vector<int>> seen;
    for (const Start& start : kept) {
        if (static_cast<int>(starts.size()) == kStarts)
            break;
        if (std::find(seen.begin(), seen.end(), start.rules) != seen.end())
            continue;
        seen.push_back(start.rules);
        starts.emplace_back(m_fits);
        starts.back().restore(start.rules);
    }
    if (smaller)
        starts.push_back(*smaller);
    runAll(starts, [&](RuleOrder& order, int) { climb(order, bound); });
    for (RuleOrder& start : starts)
        keep(std::move(start));
    const auto better = [](const RuleOrder& a, const RuleOrder& b) {
        return a.total() != b.total() ? a.total() > b.total() : a.size() < b.size();
    };
    std::stable_sort(beam.begin(), beam.end(), better);
    if (beam.size() > std::size_t(kBeam))
        beam.erase(beam.begin() + kBeam, beam.end());
    for (int round = 0; round < kKickRounds && !m_fits.stopped(); ++round) {
        std::vector<RuleOrder> kicked = beam;
        runAll(kicked, [&](RuleOrder& order, int member) {
            kick(order, bound,
                 std::uint64_t(bound) * 1000 + std::uint64_t(round) * 16 + std::uint64_t(member));
        });
        for (RuleOrder& order : kicked)
            keep(std::move(order));
        std::stable_sort(beam.begin(), beam.end(), better);
        if (beam.size() > std::size_t(kBeam))
            beam.erase(beam.begin() + kBeam, beam.end());
    }
    RuleOrder best = std::move(beam.front());
    best.dropIdle();
    return best;
}

Strategy StrategyGenerator::Search::strategyOf(const RuleOrder& order) const
{
    Strategy strategy;
    for (int candidate : order.rules()) {
        if (order.decides(candidate) || candidate == m_fits.discard)
            strategy.rules.push_back(at(m_fits.rules, candidate));
    }
    return strategy;
}

std::optional<Strategy> StrategyGenerator::Search::generate(int lines)
{
    if (m_fits.stopped())
        return std::nullopt;
    lines = std::max(2, lines);
    std::vector<int> bounds(kTiers.begin(), kTiers.end());
    if (std::find(bounds.begin(), bounds.end(), lines) == bounds.end()) {
        bounds.push_back(lines);
        std::sort(bounds.begin(), bounds.end());
    }
    if (bounds != m_bounds) {
        m_bounds = bounds;
        m_best.clear();
        // The ways side by side, their orders joined in a fixed order.
        const std::vector<int> seed = upSeed();
        std::array<Kept, 3> ways;
        runJobs(static_cast<int>(ways.size()), [&](int way) {
            if (way == 0)
                down(ways[0]);
            else if (way == 1)
                upSideBySide(seed, ways[1]);
            else
                up(seed, ways[2]);
        });
        m_ways.clear();
        for (const Kept& way : ways)
            join(m_ways, way);
    }
    // Each bound up to `lines` in turn, from the best of the bound below.
    const RuleOrder* smaller = nullptr;
    for (int bound : m_bounds) {
        if (bound > lines || m_fits.stopped())
            break;
        auto found = m_best.find(bound);
        if (found == m_best.end())
            found = m_best.emplace(bound, best(bound, smaller)).first;
        smaller = &found->second;
    }
    if (m_fits.stopped())
        return std::nullopt;
    return strategyOf(*smaller);
}

StrategyGenerator::StrategyGenerator(const StrategyDeals& deals, const StrategyGame& game,
                                     int workers, std::stop_token stop)
    : m_search(std::make_unique<Search>(deals, game, workers, std::move(stop)))
{
}

StrategyGenerator::~StrategyGenerator() = default;

std::optional<Strategy> StrategyGenerator::generate(int lines)
{
    return m_search->generate(lines);
}
