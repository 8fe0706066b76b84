#pragma once

#include "app/coachmodesetting.h"
#include "cards/card.h"
#include "coach/analysiscache.h"
#include "coach/drilldeals.h"

#include <QMetaObject>
#include <QObject>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>

class LifetimeStats;
struct GameDescription;

// The drill's deals of each game and strategy tier, built once off the window thread from
// the coach's own strategy card of the tier (waited for while it is generated), and kept
// for the last two asked for. Mistakes at the table are put in the drill's schedule by
// their rules, which need the game's deals: those made before the deals are there wait
// for them.
class DrillCache : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kKept = 2;
    static constexpr std::size_t kMostWaiting = 300;

    explicit DrillCache(QObject* parent = nullptr);
    ~DrillCache() override;

    // The coach's, shared by every window of the module.
    static DrillCache& shared();
    // Where the strategy cards come from: the coach's cache, or with none one of its own.
    void setAnalysis(AnalysisCache* analysis);
    AnalysisCache& analysis() { return *m_analysis; }

    // The deals of the game at the tier, or nullptr while they are prepared: the first
    // call starts the preparing, ready() tells its end.
    std::shared_ptr<const DrillDeals> deals(const GameDescription& game, StrategyTier tier);
    // A mistake at the table: its confusion goes into the game's schedule in `lifetime`
    // (saved by the caller's next save), at once or when the deals are ready.
    void tableMistake(LifetimeStats& lifetime, const GameDescription& game, StrategyTier tier,
                      const Hand& dealt, int playedSlots);
    // The mistakes still waiting for `lifetime`, which is going, are dropped.
    void forget(const LifetimeStats& lifetime);
    // Blocks until the game's deals are built (tests and benchmarks).
    std::shared_ptr<const DrillDeals> waitFor(const GameDescription& game, StrategyTier tier);

signals:
    void ready();

private:
    using Key = std::pair<const GameDescription*, StrategyTier>;
    struct Waiting
    {
        LifetimeStats* lifetime;
        Key key;
        Hand dealt;
        int playedSlots;
    };
    bool build(const Key& key);
    void cardReady();
    void built(const Key& key, std::shared_ptr<const DrillDeals> deals);
    static void record(LifetimeStats& lifetime, const DrillDeals& deals, StrategyTier tier,
                       const Hand& dealt, int playedSlots);

    AnalysisCache m_ownAnalysis;
    AnalysisCache* m_analysis = &m_ownAnalysis;
    QMetaObject::Connection m_cardReady;
    std::map<Key, std::shared_ptr<const DrillDeals>> m_deals; // null: building
    std::set<Key> m_awaitingCard;
    std::list<Key> m_recent;
    std::list<Waiting> m_waiting;
};
