#include "analysis/payspread.h"

#include "analysis/payscale.h"
#include "analysis/vectorlanes.h"
#include "analysis/workers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// Arrays whose terms come to fewer than this are summed on one thread: sharing them out
// would cost more than it saves.
constexpr std::size_t kSharedWork = std::size_t{1} << 18;
constexpr std::size_t kShortestSlice = 1024; // cells

// Terms of the sums from one array: cells[i] * chance added at i + offset, for each shift,
// the offsets ascending.
struct Source
{
    const double* cells = nullptr;
    std::size_t count = 0;
    std::vector<std::pair<std::size_t, double>> shifts; // offset, chance
};

// Cells summed together, kept in registers while every shift adds to them.
constexpr std::size_t kTile = 16;
constexpr std::size_t kTilePairs = kTile / 2;

// sum[k] += chance * cells[first + k - offset], for k below n, where cells has a cell there.
void addWhereCovered(double* sum, std::size_t first, std::size_t n, const Source& source,
                     std::size_t offset, double chance)
{
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t at = first + k;
        if (at >= offset && at - offset < source.count)
            sum[k] += chance * source.cells[at - offset];
    }
}

// target[j] += every shift of every source in turn, for j from begin to end: the same sums,
// term by term, as one pass over the target per shift, but each tile of the target read and
// written once, and only the shifts that reach it added.
void addShifted(double* target, std::size_t begin, std::size_t end,
                const std::vector<Source>& sources)
{
    // For each source, the shifts that reach the tile: from the first that ends after its
    // start to the first that begins after its end.
    std::vector<std::pair<std::size_t, std::size_t>> reaching(sources.size());
    std::size_t first = begin;
    for (; first + kTile <= end; first += kTile) {
        std::array<Doublex2, kTilePairs> sum;
        std::memcpy(sum.data(), target + first, sizeof sum);
        for (std::size_t s = 0; s < sources.size(); ++s) {
            const Source& source = sources[s];
            auto& [from, to] = reaching[s];
            while (from < source.shifts.size() && source.shifts[from].first + source.count <= first)
                ++from;
            to = std::max(to, from);
            while (to < source.shifts.size() && source.shifts[to].first < first + kTile)
                ++to;
            for (std::size_t i = from; i < to; ++i) {
                const auto [offset, chance] = source.shifts[i];
                // A shift that covers the tile in part adds zeros beyond the cells, which
                // leave every sum as it is.
                std::array<double, kTile> covered;
                const double* cells = source.cells + (first - std::min(first, offset));
                if (offset > first || first + kTile > offset + source.count) {
                    covered.fill(0.0);
                    addWhereCovered(covered.data(), first, kTile, source, offset, 1.0);
                    cells = covered.data();
                }
                const Doublex2 pairOfChance = {chance, chance};
#pragma GCC unroll 8
                for (std::size_t k = 0; k < kTilePairs; ++k) {
                    Doublex2 pair;
                    std::memcpy(&pair, cells + 2 * k, sizeof pair);
                    sum[k] += pairOfChance * pair;
                }
            }
        }
        std::memcpy(target + first, sum.data(), sizeof sum);
    }
    for (const Source& source : sources) {
        for (const auto& [offset, chance] : source.shifts)
            addWhereCovered(target + first, first, end - first, source, offset, chance);
    }
}

// addShifted over the cells of target, in slices shared among `workers` threads where the
// work is large enough; each cell's sum is the same however the slices fall.
void addShiftedShared(std::vector<double>& target, const std::vector<Source>& sources, int workers)
{
    const std::size_t cells = target.size();
    std::size_t work = 0;
    for (const Source& source : sources)
        work += source.count * source.shifts.size();
    const std::size_t slices =
        work < kSharedWork ? 1 : std::min(std::size_t(workers) * 4, cells / kShortestSlice);
    if (workers <= 1 || slices <= 1) {
        addShifted(target.data(), 0, cells, sources);
        return;
    }
    JobQueue jobs(static_cast<int>(slices));
    Workers::run(std::min<int>(workers, static_cast<int>(slices)), [&](int) {
        int slice = 0;
        while (jobs.take(slice)) {
            const auto index = static_cast<std::size_t>(slice);
            addShifted(target.data(), cells * index / slices, cells * (index + 1) / slices,
                       sources);
        }
    });
}

// The shifts of a map of pays.
std::vector<std::pair<std::size_t, double>> shiftsOf(const std::map<int, double>& pays)
{
    std::vector<std::pair<std::size_t, double>> shifts;
    for (const auto& [bets, chance] : pays)
        shifts.emplace_back(static_cast<std::size_t>(bets), chance);
    return shifts;
}

} // namespace

void PaySpread::add(int bets, bool treasureHunt, double chance)
{
    (treasureHunt ? m_hunted : m_plain)[bets] += chance;
}

int PaySpread::reach() const
{
    const int plain = m_plain.empty() ? 0 : std::prev(m_plain.end())->first;
    return m_hunted.empty() ? plain : std::max(plain, huntedReach() + PayScale::kChests.back());
}

int PaySpread::huntedReach() const
{
    return m_hunted.empty() ? 0 : std::prev(m_hunted.end())->first;
}

void PaySpread::spread(const double* source, std::size_t width, std::vector<double>& next,
                       std::vector<double>& beforeChest, int workers) const
{
    std::vector<Source> sources(1);
    if (!m_hunted.empty()) {
        sources[0] = {source, width, shiftsOf(m_hunted)};
        addShiftedShared(beforeChest, sources, workers);
        std::vector<std::pair<std::size_t, double>> chests;
        for (int chest : PayScale::kChests)
            chests.emplace_back(static_cast<std::size_t>(chest), 1.0 / PayScale::kChests.size());
        sources.push_back({beforeChest.data(), beforeChest.size(), std::move(chests)});
    }
    sources[0] = {source, width, shiftsOf(m_plain)};
    addShiftedShared(next, sources, workers);
}
