#pragma once

#include "analysis/strategy.h"
#include "cards/card.h"
#include "coach/drilldeals.h"

#include <QObject>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

class LifetimeStats;
struct GameDescription;

// The drill's deals of each game at the coach's strategy tier, each built once off the
// window thread and kept for the last two games asked for. Mistakes at the table are
// put in the drill's schedule by their rules, which need the game's deals: those made
// before the deals are there wait for them.
class DrillCache : public QObject
{
    Q_OBJECT

public:
    // The tier the drill follows, and its rules at most.
    static const QString kTier;
    static constexpr int kTierLines = 25;
    static constexpr std::size_t kKept = 2;
    static constexpr std::size_t kMostWaiting = 300;

    // The strategy of a game, when one is given rather than generated (tests).
    using Strategies = std::function<std::optional<Strategy>(const GameDescription&)>;
    explicit DrillCache(Strategies strategies = {}, QObject* parent = nullptr);
    ~DrillCache() override;

    // The coach's, shared by every window of the module.
    static DrillCache& shared();
    // Strategies given from now on in place of the generated tier (tests).
    void setStrategies(Strategies strategies) { m_strategies = std::move(strategies); }

    // The game's deals, or nullptr while they are built: the first call starts the
    // building, ready() tells its end.
    std::shared_ptr<const DrillDeals> deals(const GameDescription& game);
    // A mistake at the table: its confusion goes into the game's schedule in `lifetime`
    // (saved by the caller's next save), at once or when the deals are ready.
    void tableMistake(LifetimeStats& lifetime, const GameDescription& game, const Hand& dealt,
                      int playedSlots);
    // The mistakes still waiting for `lifetime`, which is going, are dropped.
    void forget(const LifetimeStats& lifetime);
    // Blocks until the game's deals are built (tests and benchmarks).
    std::shared_ptr<const DrillDeals> waitFor(const GameDescription& game);

signals:
    void ready();

private:
    struct Waiting
    {
        LifetimeStats* lifetime;
        const GameDescription* game;
        Hand dealt;
        int playedSlots;
    };
    void built(const GameDescription* game, std::shared_ptr<const DrillDeals> deals);
    static void record(LifetimeStats& lifetime, const DrillDeals& deals, const Hand& dealt,
                       int playedSlots);

    Strategies m_strategies;
    std::map<const GameDescription*, std::shared_ptr<const DrillDeals>> m_deals; // null: building
    std::list<const GameDescription*> m_recent;
    std::list<Waiting> m_waiting;
};
