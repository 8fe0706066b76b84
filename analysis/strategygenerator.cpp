#include "analysis/strategygenerator.h"

#include "analysis/handpatterns.h"
#include "analysis/strategytier.h"
#include "analysis/workers.h"

#include <QHash>

#include <algorithm>
#include <array>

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
// The rules tried for a swap, those whose loss is least: all of a beginner's strategy.
constexpr int kSwapOuts = 16;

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

// Of the additions, the candidate that gains the most (the first of equal gains), or -1
// where none gains.
int mostGaining(const std::vector<Addition>& additions)
{
    int chosen = -1;
    for (int candidate = 0; candidate < static_cast<int>(additions.size()); ++candidate) {
        if (at(additions, candidate).gain > 0 &&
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
        std::int64_t value;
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

    // Whether a stop was asked for: every phase looks between its steps.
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
                    part.entries.push_back({*found, all[i].value[fit.held]});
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
    if (stopped())
        return;
    items.resize(entries.size());
    std::vector<int> next(candidateStart.begin(), candidateStart.end() - 1);
    for (int deal = 0; deal < static_cast<int>(all.size()); ++deal) {
        if (deal % kChunk == 0 && stopped())
            return;
        for (int e = at(dealStart, deal); e < at(dealStart, deal + 1); ++e)
            at(items, at(next, at(entries, e).candidate)++) = {
                deal, e, at(entries, e).value * at(orbit, deal)};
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
    // The additions that gain most, one at a time, up to `size` rules.
    void fillUp(int size);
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
    std::vector<Wide> m_rows; // candidates x m_slots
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
                 at(fits.entries, first).value * orbit);
    if (state.first >= 0) {
        at(m_removalCost, state.firstCandidate) -= contribution(deal);
        at(m_decided, state.firstCandidate) -= orbit;
        m_total -= state.firstWeighted;
    }
    state.first = first;
    state.second = second;
    state.firstCandidate = at(fits.entries, first).candidate;
    state.firstWeighted = at(fits.entries, first).value * orbit;
    state.secondCandidate = second < 0 ? -1 : at(fits.entries, second).candidate;
    state.secondWeighted = second < 0 ? 0 : at(fits.entries, second).value * orbit;
    at(m_removalCost, state.firstCandidate) += contribution(deal);
    at(m_decided, state.firstCandidate) += orbit;
    m_total += state.firstWeighted;
}

void RuleOrder::moveRows(int deal, int from, std::int64_t fromWeighted, int to,
                         std::int64_t toWeighted)
{
    const Fits& fits = *m_fits;
    Wide* const rows = m_rows.data();
    const std::size_t width = std::size_t(m_slots);
    const int fromSlot = at(m_slotOf, from);
    const int toSlot = at(m_slotOf, to);
    const int orbit = at(fits.orbit, deal);
    for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
        const Fits::Entry& entry = at(fits.entries, e);
        const std::int64_t weighted = entry.value * orbit;
        Wide* row = rows + std::size_t(entry.candidate) * width;
        row[fromSlot] -= weighted - fromWeighted;
        row[toSlot] += weighted - toWeighted;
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
    Wide* const rows = m_rows.data();
    for (int deal = 0; deal < fits.deals(); ++deal) {
        const Deal& state = at(m_state, deal);
        const int slot = at(m_slotOf, state.firstCandidate);
        const int orbit = at(fits.orbit, deal);
        for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
            const Fits::Entry& entry = at(fits.entries, e);
            rows[std::size_t(entry.candidate) * std::size_t(m_slots) + std::size_t(slot)] +=
                entry.value * orbit - state.firstWeighted;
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
        // The buckets are kept by rule: in the order now, their sums give every place.
        std::vector<int> columns;
        for (int rule : m_order)
            columns.push_back(at(m_slotOf, rule));
        for (int candidate = 0; candidate < count; ++candidate) {
            if (at(m_position, candidate) >= 0)
                continue;
            const Wide* row = m_rows.data() + std::size_t(candidate) * std::size_t(m_slots);
            const auto bucketAt = [&](int place) { return row[at(columns, place)]; };
            if (rows) {
                for (std::size_t place = 0; place < places; ++place)
                    (*rows)[std::size_t(candidate) * places + place] = bucketAt(int(place));
            }
            at(additions, candidate) = bestSuffix(static_cast<int>(places), bucketAt, ties);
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
                const int orbit = at(fits.orbit, deal);
                const int second = at(m_position, state.secondCandidate);
                for (int e = at(fits.dealStart, deal); e < at(fits.dealStart, deal + 1); ++e) {
                    const int row = at(rowOf, at(fits.entries, e).candidate);
                    if (row < 0)
                        continue;
                    const std::int64_t weighted = at(fits.entries, e).value * orbit;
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
        taken.assign(fits.rules.size(), 0);
        bool frees = false;
        for (int i = at(fits.candidateStart, candidate); i < at(fits.candidateStart, candidate + 1);
             ++i) {
            const Deal& state = at(m_state, at(fits.items, i).deal);
            if (at(m_position, state.firstCandidate) >= where.place &&
                (at(taken, state.firstCandidate) += at(fits.orbit, at(fits.items, i).deal)) ==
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

void RuleOrder::fillUp(int size)
{
    std::vector<Addition> additions;
    while (this->size() < size && !m_fits->stopped()) {
        this->additions(additions);
        const int chosen = mostGaining(additions);
        if (chosen < 0)
            break;
        place(chosen, at(additions, chosen).place);
        improve(3);
    }
}

} // namespace

// The search: three ways are taken and the best kept: down from all the candidates
// (ordered by exact moves, each rule to the place where it adds the most), the rule whose
// loss is least going first; up from "Discard everything" to the largest tier, the rule
// that gains the most coming first; and down again from there, as a rule may only pay
// beside others. At the tiers' bounds, and where the way up finds no rule that gains
// alone, the rules are swapped for candidates while some swap gains. Of the tiers (15, 25
// and 40 rules) a larger one has so far never returned less: each run passes the smaller
// bounds on its ways and keeps the best order seen within its own, though the ways down
// differ with the bound (the tests check the tiers' order).
class StrategyGenerator::Search
{
public:
    Search(const StrategyDeals& deals, const StrategyGame& game, int workers, std::stop_token stop)
        : m_game(game), m_fits(deals, game, workers, std::move(stop)), m_order(m_fits)
    {
    }

    std::optional<Strategy> generate(int lines);

private:
    // Which sizes a stop polishes, and whether above the bound too.
    enum class Sizes
    {
        Stops, // the tiers' bounds and `lines`
        Any
    };
    enum class Bound
    {
        Within,
        Beyond // on the way up that every run shares
    };
    // Swaps and merges at a stop, the order kept where it is the best within the bound.
    void stop(Sizes sizes = Sizes::Stops, Bound bound = Bound::Within);
    void down();
    void up();
    void downAgain();
    Strategy pruned();

    StrategyGame m_game; // a copy: callers may hand in a temporary
    Fits m_fits;
    RuleOrder m_order;
    int m_lines = 0;
    std::vector<int> m_stops;
    std::vector<int> m_bestOrder;
    Wide m_bestTotal = 0;
};

void StrategyGenerator::Search::stop(Sizes sizes, Bound bound)
{
    const int size = m_order.size();
    if (m_fits.stopped() || (size > m_lines && bound == Bound::Within) ||
        (sizes == Sizes::Stops && std::find(m_stops.begin(), m_stops.end(), size) == m_stops.end()))
        return;
    for (int round = 0; round < kMostMerges; ++round) {
        m_order.swapSearch();
        if (!m_order.mergeSearch(size))
            break;
    }
    if (m_order.size() > m_lines)
        return;
    if (m_bestOrder.empty() || m_order.total() > m_bestTotal ||
        (m_order.total() == m_bestTotal && m_order.rules().size() < m_bestOrder.size())) {
        m_bestOrder = m_order.rules();
        m_bestTotal = m_order.total();
    }
}

// Down from every candidate that fits some deal, first ordered by the mean value of its
// holds, the rule that costs least going first.
void StrategyGenerator::Search::down()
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
    m_order.restore(start);
    m_order.improve(kMostPasses);

    int floor = m_lines;
    for (int tier : kTiers) {
        if (tier <= m_lines)
            floor = std::min(floor, tier);
    }
    stop();
    while (m_order.size() > floor && !m_fits.stopped()) {
        m_order.remove(m_order.cheapest());
        if (m_order.size() <= kPolishedSize)
            m_order.improvePass();
        stop();
    }
}

// Up from the game's best hand held whole and "Discard everything" to the largest tier in
// every run, so that a smaller tier may come down from rules that only pay beside others;
// the rule that gains most comes first. The best hand opens the way to rules that would
// break it up, such as four to its royal flush.
void StrategyGenerator::Search::up()
{
    std::vector<int> seed;
    for (int candidate = 0; candidate < m_fits.candidates(); ++candidate) {
        const StrategyRule& rule = at(m_fits.rules, candidate);
        if (rule.kind == StrategyRule::Kind::Made && rule.code == m_game.made.front().code &&
            rule.wilds == 0 && rule.orBetter == 0)
            seed.push_back(candidate);
    }
    seed.push_back(m_fits.discard);
    m_order.restore(seed);
    std::vector<Addition> additions;
    int polished = -1; // the size at which the way up last polished the order
    const int top = std::max(m_lines, StrategyTiers::kMostLines);
    while (m_order.size() < top && !m_fits.stopped()) {
        m_order.additions(additions);
        const int chosen = mostGaining(additions);
        if (chosen < 0) {
            // Where no rule gains on its own, swaps may still, and then additions again.
            const Wide before = m_order.total();
            if (m_order.size() == polished)
                break;
            polished = m_order.size();
            stop(Sizes::Any, Bound::Beyond);
            if (m_order.total() == before)
                break;
            continue;
        }
        m_order.place(chosen, at(additions, chosen).place);
        m_order.improve(3);
        stop(Sizes::Stops, Bound::Beyond);
    }
}

// And down again to `lines`, the rule that costs least going first.
void StrategyGenerator::Search::downAgain()
{
    while (m_order.size() > m_lines && !m_fits.stopped()) {
        m_order.remove(m_order.cheapest());
        m_order.improvePass();
        stop();
    }
}

// The best order seen, without the rules that add nothing; the others keep their order.
Strategy StrategyGenerator::Search::pruned()
{
    if (m_bestOrder.empty())
        m_bestOrder = m_order.rules();
    m_order.restore(m_bestOrder);
    m_order.dropIdle();
    Strategy strategy;
    for (int candidate : m_order.rules()) {
        if (m_order.decides(candidate) || candidate == m_fits.discard)
            strategy.rules.push_back(at(m_fits.rules, candidate));
    }
    return strategy;
}

std::optional<Strategy> StrategyGenerator::Search::generate(int lines)
{
    if (m_fits.stopped())
        return std::nullopt;
    m_lines = std::max(1, lines);
    // The stops where the order is polished and kept: the tiers' bounds and `lines`, the
    // same for every run so that the tiers share their way.
    m_stops = {m_lines};
    m_stops.insert(m_stops.end(), kTiers.begin(), kTiers.end());
    m_bestOrder.clear();
    m_bestTotal = 0;
    down();
    up();
    downAgain();
    if (m_fits.stopped())
        return std::nullopt;
    return pruned();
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
