#include "analysis/roundpays.h"

#include "analysis/bestplay.h"
#include "analysis/payspread.h"
#include "analysis/workers.h"

#include <algorithm>

namespace {

// How a deal's best hold ends: the cards it draws, then its final hands by class.
using Ending = std::array<std::int32_t, 1 + ClassCounts::kLanes>;

struct Kind
{
    Ending ending{};
    std::int64_t deals = 0; // the deals that end so: their orbits' sizes added up
};

// Every kind of ending of the deals, in the order of their endings, so that what is summed
// over them comes out the same however the deals were shared out.
std::vector<Kind> kindsOfEnding(const BestPlay& play, int workers)
{
    std::vector<std::vector<Kind>> seen(static_cast<std::size_t>(workers));
    play.forEachCanonicalDeal(workers, [&](const BestPlay::Choice& best, int orbit, int worker) {
        Kind kind;
        kind.ending[0] = 5 - slotCount(best.heldSlots);
        std::copy(best.classes.n.begin(), best.classes.n.end(), kind.ending.begin() + 1);
        kind.deals = orbit;
        seen[static_cast<std::size_t>(worker)].push_back(kind);
    });
    std::vector<Kind> kinds;
    for (std::vector<Kind>& part : seen) {
        kinds.insert(kinds.end(), part.begin(), part.end());
        part = {};
    }
    std::sort(kinds.begin(), kinds.end(),
              [](const Kind& a, const Kind& b) { return a.ending < b.ending; });
    std::vector<Kind> merged;
    for (const Kind& kind : kinds) {
        if (!merged.empty() && merged.back().ending == kind.ending)
            merged.back().deals += kind.deals;
        else
            merged.push_back(kind);
    }
    return merged;
}

// The pay of one hand of an ending in whole bets, the chest after it where the paytable
// has the Treasure Hunt.
PaySpread payOfAHand(const Ending& ending, const std::vector<ResultClass>& classes,
                     const PayScale& pays, std::int64_t draws)
{
    PaySpread hand;
    for (std::size_t lane = 0; lane < classes.size(); ++lane) {
        if (const std::int32_t count = ending[1 + lane]) {
            hand.add(static_cast<int>(pays.perCode[classes[lane].code] / PayScale::kUnit),
                     classes[lane].treasure && pays.treasureHunt > 0,
                     double(count) / double(draws));
        }
    }
    return hand;
}

// Chances this small at the top of a sum of hands are dropped as the hands are added: at
// most some thousands of them in a round, far below the least that the bankroll walk keeps.
constexpr double kNegligible = 1e-80;

// target += weight * (the pay of `hands` hands), each paid as `one`.
void addRound(const PaySpread& one, int hands, double weight, std::vector<double>& target)
{
    std::vector<double> power{1.0};
    std::vector<double> next;
    std::vector<double> beforeChest;
    for (int hand = 0; hand < hands; ++hand) {
        next.assign(power.size() + static_cast<std::size_t>(one.reach()), 0.0);
        beforeChest.assign(power.size() + static_cast<std::size_t>(one.huntedReach()), 0.0);
        one.spread(power.data(), power.size(), next, beforeChest, 1);
        std::swap(power, next);
        while (power.size() > 1 && power.back() < kNegligible)
            power.pop_back();
    }
    for (std::size_t total = 0; total < power.size(); ++total)
        target[total] += weight * power[total];
}

// The sums over the kinds are split into this many parts at most, each summed in order and
// then added in order, whatever the number of workers; fewer for long rounds, so that the
// parts take at most some 64 MB.
constexpr int kMostParts = 64;
constexpr std::size_t kPartsBytes = 64 << 20;

} // namespace

RoundPays::RoundPays(const DrawTable& table, const PayScale& pays, int hands, int workers)
{
    workers = std::max(1, workers);
    const std::vector<ResultClass>& classes = table.classes();
    int top = 0;
    for (const ResultClass& result : classes) {
        const bool hunted = result.treasure && pays.treasureHunt > 0;
        top = std::max(top, static_cast<int>(pays.perCode[result.code] / PayScale::kUnit) +
                                (hunted ? PayScale::kChests.back() : 0));
    }
    const auto length = static_cast<std::size_t>(hands) * static_cast<std::size_t>(top) + 1;

    const BestPlay play(table, pays, workers);
    const std::vector<Kind> kinds = kindsOfEnding(play, workers);
    std::int64_t deals = 0;
    for (const Kind& kind : kinds)
        deals += kind.deals;

    const auto fitting = static_cast<int>(std::max<std::size_t>(
        1, std::min<std::size_t>(kMostParts, kPartsBytes / (length * sizeof(double)))));
    const int parts = std::min(fitting, static_cast<int>(kinds.size()));
    std::vector<std::vector<double>> sums(static_cast<std::size_t>(parts));
    JobQueue jobs(parts);
    Workers::run(std::min(workers, parts), [&](int) {
        int part = 0;
        while (jobs.take(part)) {
            std::vector<double>& sum = sums[static_cast<std::size_t>(part)];
            sum.assign(length, 0.0);
            const std::size_t first = kinds.size() * part / parts;
            const std::size_t last = kinds.size() * (part + 1) / parts;
            for (std::size_t i = first; i < last; ++i) {
                const Kind& kind = kinds[i];
                const std::int64_t draws = table.drawCount(5 - kind.ending[0]);
                addRound(payOfAHand(kind.ending, classes, pays, draws), hands,
                         double(kind.deals) / double(deals), sum);
            }
        }
    });
    m_chances.assign(length, 0.0);
    for (const std::vector<double>& sum : sums) {
        for (std::size_t total = 0; total < length; ++total)
            m_chances[total] += sum[total];
    }
}

std::vector<BankrollRisk::HandPay> RoundPays::walkPays() const
{
    std::vector<BankrollRisk::HandPay> pays;
    for (std::size_t total = 0; total < m_chances.size(); ++total) {
        if (m_chances[total] > 0)
            pays.push_back({static_cast<int>(total), false, m_chances[total]});
    }
    return pays;
}
