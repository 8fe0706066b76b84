#include "coach/drill/olderconfusions.h"

#include "analysis/handpatterns.h"
#include "analysis/rulelanguage.h"
#include "analysis/strategy.h"
#include "analysis/suitsymmetry.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// A pair of older words read as rules: their keys, the played one none for no rule.
struct Rules
{
    std::uint64_t best = 0;
    std::optional<std::uint64_t> played;
};

std::optional<std::uint64_t> keyOf(const QString& words, const StrategyGame& game)
{
    QString error;
    const std::optional<Strategy> read = Strategy::read(words, game, error);
    // One rule, "Discard everything" added after it unless it is that rule.
    if (!read || read->rules.size() > (read->discardAdded ? 2u : 1u))
        return std::nullopt;
    return read->rules.front().key();
}

// The hold a rule picks in a deal's fits (ascending by key), or -1.
int pickOf(const std::vector<HandPatterns::Fit>& fits, std::uint64_t key)
{
    const auto found = std::lower_bound(
        fits.begin(), fits.end(), key,
        [](const HandPatterns::Fit& fit, std::uint64_t wanted) { return fit.key < wanted; });
    return found != fits.end() && found->key == key ? found->held : -1;
}

// How many deals give each pair of shapes (the played one -1 for none), per pair of rules.
using Counts = std::vector<std::map<std::pair<int, int>, std::int64_t>>;

Counts countShapes(const StrategyGame& game, const std::vector<Rules>& pairs)
{
    const RuleLanguage& language = RuleLanguage::of(game);
    const int workers = Workers::available();
    std::vector<Counts> counts(std::size_t(workers), Counts(pairs.size()));
    SuitSymmetry::forEachCanonicalShared(
        game.deckSize(), 5, workers, [&](const CardSet& set, int orbit, int worker) {
            thread_local std::vector<HandPatterns::Fit> fits;
            Hand hand{};
            std::copy(set.cards.begin(), set.cards.end(), hand.begin());
            HandPatterns::fitsOf(game, hand, fits);
            std::optional<StrategyMatcher::HoldRules> shapes;
            for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
                const int best = pickOf(fits, pairs[pair].best);
                const int played = pairs[pair].played ? pickOf(fits, *pairs[pair].played) : -1;
                if (best < 0 || (pairs[pair].played && (played < 0 || played == best)))
                    continue;
                if (!shapes)
                    shapes = language.shapes().rulesOfHoldsCanonical(hand);
                const int playedShape = played < 0 ? -1 : (*shapes)[std::size_t(played)];
                counts[std::size_t(worker)][pair][{(*shapes)[std::size_t(best)], playedShape}] +=
                    orbit;
            }
        });
    Counts all(pairs.size());
    for (const Counts& mine : counts)
        for (std::size_t pair = 0; pair < pairs.size(); ++pair)
            for (const auto& [shapes, deals] : mine[pair])
                all[pair][shapes] += deals;
    return all;
}

} // namespace

std::vector<std::optional<OlderConfusions::Shapes>>
OlderConfusions::inShapes(const GameDescription& description, const std::vector<Words>& older)
{
    // Every answer is kept for the process: a file is read again after each write error,
    // and each test reads many.
    using Asked = std::tuple<QString, QString, QString>; // the game, the words
    static std::mutex guard;
    static std::map<Asked, std::optional<Shapes>> answers;
    const std::lock_guard lock(guard);

    const StrategyGame game = StrategyGame::of(description);
    std::vector<Asked> toWalk;
    std::vector<Rules> rules;
    for (const Words& words : older) {
        const Asked asked{description.commandName, words.best, words.played};
        if (answers.count(asked) != 0 ||
            std::find(toWalk.begin(), toWalk.end(), asked) != toWalk.end())
            continue;
        const std::optional<std::uint64_t> best = keyOf(words.best, game);
        const std::optional<std::uint64_t> played =
            words.played.isEmpty() ? std::nullopt : keyOf(words.played, game);
        if (!best || (!words.played.isEmpty() && !played)) {
            answers[asked] = std::nullopt;
            continue;
        }
        toWalk.push_back(asked);
        rules.push_back({*best, played});
    }
    if (!rules.empty()) {
        const Counts counts = countShapes(game, rules);
        const std::vector<StrategyRule>& shapes = RuleLanguage::of(game).shapeRules();
        for (std::size_t pair = 0; pair < rules.size(); ++pair) {
            // The most deals; of those, the lowest ids, the most specific shapes.
            const auto most = std::max_element(
                counts[pair].begin(), counts[pair].end(), [](const auto& a, const auto& b) {
                    return a.second < b.second || (a.second == b.second && b.first < a.first);
                });
            if (most == counts[pair].end()) {
                answers[toWalk[pair]] = std::nullopt;
                continue;
            }
            const auto [best, played] = most->first;
            answers[toWalk[pair]] =
                Shapes{shapes[std::size_t(best)].text(game),
                       played < 0 ? QString() : shapes[std::size_t(played)].text(game)};
        }
    }
    std::vector<std::optional<Shapes>> inShapes;
    for (const Words& words : older)
        inShapes.push_back(answers.at({description.commandName, words.best, words.played}));
    return inShapes;
}
