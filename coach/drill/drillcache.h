#pragma once

#include "cards/card.h"
#include "coach/analysiscache.h"
#include "coach/coachmodesetting.h"
#include "coach/coachschedule.h"
#include "coach/drill/drilldeals.h"

#include <QObject>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

class LifetimeStats;
class StrategyCard;
struct GameDescription;

// The drill's deals of each game, paytable schedule and strategy tier, built once off the
// window thread from the coach's strategy card of the tier at the schedule and draw tables
// of the game (waited for while they are made), and kept for the last two asked for. The
// coach owns one for its windows. Mistakes
// at the table are put in the drill's schedule by their rules, which need the game's deals: those
// made before the deals are there wait for them in the game's drill record, and so in the stats
// file, until the deals of their tier are built, in this run or a later one.
class DrillCache : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kKept = 2;

    // `analysis`: where the strategy cards and draw tables come from, the coach's cache; with
    // none, one of its own.
    explicit DrillCache(AnalysisCache* analysis = nullptr, QObject* parent = nullptr);
    ~DrillCache() override;

    AnalysisCache& analysis() { return *m_analysis; }

    // The deals of the game at the schedule and tier, or nullptr while they are prepared:
    // the first call starts the preparing, ready() tells its end. Without a schedule, the
    // game's own paytable's.
    std::shared_ptr<const DrillDeals> deals(const GameDescription& game,
                                            const CoachSchedule& schedule, StrategyTier tier);
    std::shared_ptr<const DrillDeals> deals(const GameDescription& game, StrategyTier tier);
    // A mistake at the table goes into the game's drill record as it happened, and from
    // there into the schedule by its rules as soon as the tier's strategy card and the
    // values of the hand's holds (the drill's deals, or the coach's draw table) are there:
    // at once when they are, saved by the caller's next save; else when they come, saved
    // then. Until then it waits in the record, so in the file for a later run.
    void tableMistake(LifetimeStats& lifetime, const GameDescription& game,
                      const CoachSchedule& schedule, StrategyTier tier, const Hand& dealt,
                      int playedSlots);
    void tableMistake(LifetimeStats& lifetime, const GameDescription& game, StrategyTier tier,
                      const Hand& dealt, int playedSlots);
    // The mistakes of the game and tier that wait in `lifetime`, from this run or an
    // earlier one, at any paytable schedule, go into the schedule the same way, each as its
    // schedule's card comes; saved when any did.
    void placeWaiting(LifetimeStats& lifetime, const GameDescription& game, StrategyTier tier);
    // `lifetime` is going: what still waits stays in its record (and file), not placed here.
    void forget(const LifetimeStats& lifetime);
    // Blocks until the game's deals are built (tests and benchmarks).
    std::shared_ptr<const DrillDeals> waitFor(const GameDescription& game,
                                              const CoachSchedule& schedule, StrategyTier tier);
    std::shared_ptr<const DrillDeals> waitFor(const GameDescription& game, StrategyTier tier);

signals:
    void ready();

private:
    // The game, the schedule's key (Confusion::schedule) and the tier.
    using Key = std::tuple<const GameDescription*, QString, StrategyTier>;
    // Mistakes of a game and tier waiting in a lifetime's record.
    struct Waiting
    {
        LifetimeStats* lifetime;
        const GameDescription* game;
        StrategyTier tier;
        auto operator<=>(const Waiting&) const = default;
    };
    bool build(const Key& key);
    // A card or a draw table came: what waited for it is built and placed.
    void analysisReady();
    void built(const Key& key, std::shared_ptr<const DrillDeals> deals);
    // The mistakes that wait into the schedule where their card and the values of their
    // holds are there (else those are asked for): how many went, and whether any still wait.
    std::pair<int, bool> place(const Waiting& waiting);
    // A card, a draw table or deals came: what waited for them is placed and saved.
    void placeWhatWaits();
    // The one way from a mistake to its confusion: the rules of the best hold and of the
    // hold played, as the card names them.
    static void record(LifetimeStats& lifetime, const GameDescription& game,
                       const QString& schedule, const StrategyCard& card,
                       const std::array<HoldChoice, 32>& ranking, StrategyTier tier,
                       const Hand& dealt, int playedSlots);

    AnalysisCache m_ownAnalysis;
    AnalysisCache* m_analysis = &m_ownAnalysis;
    std::map<Key, std::shared_ptr<const DrillDeals>> m_deals; // null: building
    std::set<Key> m_awaitingAnalysis;
    std::list<Key> m_recent;
    std::set<Waiting> m_waiting;
};
