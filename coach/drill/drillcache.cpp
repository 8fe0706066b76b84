#include "coach/drill/drillcache.h"

#include "analysis/holdanalysis.h"
#include "analysis/strategycard.h"
#include "coach/drill/drillschedule.h"
#include "coach/lifetimestats.h"
#include "table/gamedescription.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>

namespace {

// The pays of a schedule's key (Confusion::schedule): the game's own for "own"; none for a
// key of no paytable of the game.
std::optional<PayScale> paysOf(const GameDescription& game, const QString& schedule)
{
    if (schedule == QLatin1String(Confusion::kOwnSchedule))
        return PayScale::ofGame(game);
    QString error;
    return PayScale::fromList(game, schedule, error);
}

} // namespace

DrillCache::DrillCache(AnalysisCache* analysis, QObject* parent)
    : QObject(parent), m_analysis(analysis ? analysis : &m_ownAnalysis)
{
    connect(m_analysis, &AnalysisCache::strategyCardReady, this, &DrillCache::analysisReady);
    connect(m_analysis, &AnalysisCache::drawTableReady, this, &DrillCache::analysisReady);
}

DrillCache::~DrillCache() = default;

std::shared_ptr<const DrillDeals> DrillCache::deals(const GameDescription& game, StrategyTier tier)
{
    return deals(game, CoachSchedule::own(game), tier);
}

std::shared_ptr<const DrillDeals>
DrillCache::deals(const GameDescription& game, const CoachSchedule& schedule, StrategyTier tier)
{
    const Key key{&game, schedule.key(game), tier};
    m_recent.remove(key);
    m_recent.push_front(key);
    const auto found = m_deals.find(key);
    if (found != m_deals.end())
        return found->second;
    if (!build(key))
        m_awaitingAnalysis.insert(key);
    return nullptr;
}

bool DrillCache::build(const Key& key)
{
    const auto& [game, schedule, tier] = key;
    const std::optional<PayScale> pays = paysOf(*game, schedule);
    if (!pays)
        return false;
    const std::shared_ptr<const StrategyCard> card =
        m_analysis->strategyCard(*game, *pays, StrategyTiers::lines(tier));
    std::shared_ptr<const DrawTable> table = m_analysis->drawTable(*game);
    if (!card || !table)
        return false;
    m_deals.emplace(key, nullptr);
    using Built = std::shared_ptr<const DrillDeals>;
    auto* watcher = new QFutureWatcher<Built>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key] {
        built(key, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([game, card, table]() -> Built {
        const int workers = std::max(1, QThread::idealThreadCount());
        return std::make_shared<const DrillDeals>(*game, card, table, workers);
    }));
    return true;
}

void DrillCache::analysisReady()
{
    for (auto it = m_awaitingAnalysis.begin(); it != m_awaitingAnalysis.end();)
        it = m_deals.count(*it) != 0 || build(*it) ? m_awaitingAnalysis.erase(it) : std::next(it);
    placeWhatWaits();
}

void DrillCache::built(const Key& key, std::shared_ptr<const DrillDeals> deals)
{
    m_deals[key] = deals;
    // Before the windows hear of the deals: a confusion placed now can be dealt.
    placeWhatWaits();
    // The older deals go, but none that is being built.
    while (m_recent.size() > kKept) {
        const Key oldest = m_recent.back();
        m_recent.pop_back();
        const auto found = m_deals.find(oldest);
        if (found != m_deals.end() && found->second)
            m_deals.erase(found);
    }
    emit ready();
}

std::shared_ptr<const DrillDeals> DrillCache::waitFor(const GameDescription& game,
                                                      StrategyTier tier)
{
    return waitFor(game, CoachSchedule::own(game), tier);
}

std::shared_ptr<const DrillDeals>
DrillCache::waitFor(const GameDescription& game, const CoachSchedule& schedule, StrategyTier tier)
{
    std::shared_ptr<const DrillDeals> ready = deals(game, schedule, tier);
    while (!ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
        ready = deals(game, schedule, tier);
    }
    return ready;
}

void DrillCache::tableMistake(LifetimeStats& lifetime, const GameDescription& game,
                              StrategyTier tier, const Hand& dealt, int playedSlots)
{
    tableMistake(lifetime, game, CoachSchedule::own(game), tier, dealt, playedSlots);
}

void DrillCache::tableMistake(LifetimeStats& lifetime, const GameDescription& game,
                              const CoachSchedule& schedule, StrategyTier tier, const Hand& dealt,
                              int playedSlots)
{
    std::vector<WaitingMistake>& waiting = lifetime.drill(game.commandName).waiting;
    waiting.push_back({dealt, playedSlots, StrategyTiers::name(tier), schedule.key(game)});
    if (waiting.size() > std::size_t(DrillRecord::kMostWaiting))
        waiting.erase(waiting.begin());
    const Waiting mistakes{&lifetime, &game, tier};
    if (place(mistakes).second)
        m_waiting.insert(mistakes);
}

void DrillCache::placeWaiting(LifetimeStats& lifetime, const GameDescription& game,
                              StrategyTier tier)
{
    const Waiting mistakes{&lifetime, &game, tier};
    const auto [placed, waiting] = place(mistakes);
    if (waiting)
        m_waiting.insert(mistakes);
    if (placed > 0)
        lifetime.save();
}

void DrillCache::forget(const LifetimeStats& lifetime)
{
    std::erase_if(m_waiting, [&](const Waiting& w) { return w.lifetime == &lifetime; });
}

void DrillCache::placeWhatWaits()
{
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const auto [placed, waiting] = place(*it);
        if (placed > 0)
            it->lifetime->save();
        it = waiting ? std::next(it) : m_waiting.erase(it);
    }
}

std::pair<int, bool> DrillCache::place(const Waiting& mistakes)
{
    const GameDescription& game = *mistakes.game;
    const QString tierName = StrategyTiers::name(mistakes.tier);
    std::vector<WaitingMistake>& waiting = mistakes.lifetime->drill(game.commandName).waiting;
    int placed = 0;
    bool stillWaiting = false;
    std::erase_if(waiting, [&](const WaitingMistake& mistake) {
        if (mistake.tier != tierName)
            return false;
        const std::optional<PayScale> pays = paysOf(game, mistake.schedule);
        if (!pays)
            return true; // of no paytable of the game: nothing to drill
        const std::shared_ptr<const StrategyCard> card =
            m_analysis->strategyCard(game, *pays, StrategyTiers::lines(mistakes.tier));
        // The values of the holds: the drill's deals rank them when they are there, else the
        // draw table that the coach keeps for the game.
        const auto found = m_deals.find(Key{&game, mistake.schedule, mistakes.tier});
        const std::shared_ptr<const DrillDeals> deals =
            found != m_deals.end() ? found->second : nullptr;
        const std::shared_ptr<const DrawTable> table =
            deals || !card ? nullptr : m_analysis->drawTable(game);
        if (!card || (!deals && !table)) {
            stillWaiting = true;
            return false;
        }
        const std::array<HoldChoice, 32> ranking =
            deals ? deals->rank(mistake.dealt)
                  : HoldAnalysis::rankHolds(*table, *pays, mistake.dealt);
        record(*mistakes.lifetime, game, mistake.schedule, *card, ranking, mistakes.tier,
               mistake.dealt, mistake.heldSlots);
        ++placed;
        return true;
    });
    return {placed, stillWaiting};
}

void DrillCache::record(LifetimeStats& lifetime, const GameDescription& game,
                        const QString& schedule, const StrategyCard& card,
                        const std::array<HoldChoice, 32>& ranking, StrategyTier tier,
                        const Hand& dealt, int playedSlots)
{
    const StrategyMatcher::HoldRules rules = card.matcher().rulesOfHolds(dealt);
    const int best = StrategyMatcher::firstRuleOf(rules, HoldAnalysis::bestHolds(ranking));
    if (best < 0)
        return;
    const int played = rules[std::size_t(playedSlots)];
    DrillSchedule(lifetime.drill(game.commandName), schedule)
        .mistake(StrategyTiers::name(tier), card.lines()[std::size_t(best)].words,
                 played < 0 ? QString() : card.lines()[std::size_t(played)].words);
}
