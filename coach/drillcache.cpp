#include "coach/drillcache.h"

#include "coach/drillschedule.h"
#include "coach/lifetimestats.h"
#include "table/gamedescription.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>

const QString DrillCache::kTier = QStringLiteral("intermediate");

DrillCache::DrillCache(Strategies strategies, QObject* parent)
    : QObject(parent), m_strategies(std::move(strategies))
{
}

DrillCache::~DrillCache() = default;

DrillCache& DrillCache::shared()
{
    static DrillCache cache;
    return cache;
}

std::shared_ptr<const DrillDeals> DrillCache::deals(const GameDescription& game)
{
    m_recent.remove(&game);
    m_recent.push_front(&game);
    const auto found = m_deals.find(&game);
    if (found != m_deals.end())
        return found->second;
    m_deals.emplace(&game, nullptr);
    const std::optional<Strategy> given =
        m_strategies ? m_strategies(game) : std::optional<Strategy>();
    auto* watcher = new QFutureWatcher<std::shared_ptr<const DrillDeals>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, &game] {
        built(&game, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([&game, given] {
        const int workers = std::max(1, QThread::idealThreadCount());
        return std::shared_ptr<const DrillDeals>(
            std::make_shared<DrillDeals>(game, given ? &*given : nullptr, kTierLines, workers));
    }));
    return nullptr;
}

void DrillCache::built(const GameDescription* game, std::shared_ptr<const DrillDeals> deals)
{
    m_deals[game] = deals;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->game == game) {
            record(*it->lifetime, *deals, it->dealt, it->playedSlots);
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // The older games' deals go, but none that is being built.
    while (m_recent.size() > kKept) {
        const GameDescription* oldest = m_recent.back();
        m_recent.pop_back();
        const auto found = m_deals.find(oldest);
        if (found != m_deals.end() && found->second)
            m_deals.erase(found);
    }
    emit ready();
}

std::shared_ptr<const DrillDeals> DrillCache::waitFor(const GameDescription& game)
{
    std::shared_ptr<const DrillDeals> ready = deals(game);
    while (!ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
        const auto found = m_deals.find(&game);
        ready = found != m_deals.end() ? found->second : deals(game);
    }
    return ready;
}

void DrillCache::tableMistake(LifetimeStats& lifetime, const GameDescription& game,
                              const Hand& dealt, int playedSlots)
{
    const auto found = m_deals.find(&game);
    if (found != m_deals.end() && found->second) {
        record(lifetime, *found->second, dealt, playedSlots);
        return;
    }
    m_waiting.push_back({&lifetime, &game, dealt, playedSlots});
    if (m_waiting.size() > kMostWaiting)
        m_waiting.pop_front();
}

void DrillCache::forget(const LifetimeStats& lifetime)
{
    m_waiting.remove_if([&](const Waiting& waiting) { return waiting.lifetime == &lifetime; });
}

void DrillCache::record(LifetimeStats& lifetime, const DrillDeals& deals, const Hand& dealt,
                        int playedSlots)
{
    const std::array<HoldChoice, 32> ranking = deals.rank(dealt);
    const int best = deals.ruleOfHold(dealt, ranking.front().heldSlots);
    if (best < 0)
        return;
    const int played = deals.ruleOfHold(dealt, playedSlots);
    DrillSchedule(lifetime.drill(deals.game().commandName))
        .mistake(kTier, deals.ruleTexts()[best],
                 played < 0 ? QString() : deals.ruleTexts()[played]);
}
