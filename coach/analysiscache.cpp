#include "coach/analysiscache.h"

#include "analysis/optimalreturn.h"
#include "analysis/strategycard.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

AnalysisCache::AnalysisCache(QObject* parent)
    : QObject(parent), m_cardMaker([stop = m_stop.get_token()](const GameDescription& game,
                                                               const PayScale& pays, int lines) {
          return StrategyCard::generate(game, pays, lines, Workers::available(), stop);
      })
{
    // The application waits for its pool's work before it ends: none of seconds.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                [this] { m_stop.request_stop(); });
}

AnalysisCache::~AnalysisCache()
{
    m_stop.request_stop();
}

std::shared_ptr<const DrawTable> AnalysisCache::drawTable(const GameDescription& game)
{
    const TableKey key = tableKey(game);
    keepRecent(key);
    const Paytable paytable = paytableOf(game, PayScale::ofGame(game));
    const auto found = m_tables.find(key);
    if (found == m_tables.end()) {
        m_tables.emplace(key, nullptr);
        m_returnsAwaitingTable[key].push_back(paytable);
        build(key);
        return nullptr;
    }
    if (!found->second) {
        m_returnsAwaitingTable[key].push_back(paytable);
        return nullptr;
    }
    computeReturn(paytable, found->second);
    return found->second;
}

std::optional<double> AnalysisCache::paytableReturn(const GameDescription& game) const
{
    const auto found = m_returns.find(paytableOf(game, PayScale::ofGame(game)).key);
    if (found == m_returns.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> AnalysisCache::paytableReturn(const GameDescription& game,
                                                    const PayScale& pays)
{
    const Paytable paytable = paytableOf(game, pays);
    if (const auto found = m_returns.find(paytable.key); found != m_returns.end())
        return found->second;
    if (m_returnsStarted.count(paytable.key) != 0)
        return std::nullopt;
    if (const std::shared_ptr<const DrawTable> table = drawTable(game))
        computeReturn(paytable, table);
    else
        m_returnsAwaitingTable[tableKey(game)].push_back(paytable);
    return std::nullopt;
}

AnalysisCache::TableKey AnalysisCache::tableKey(const GameDescription& game)
{
    return {game.deckSize, game.evaluate};
}

AnalysisCache::Paytable AnalysisCache::paytableOf(const GameDescription& game, const PayScale& pays)
{
    return {{game.deckSize, game.evaluate, game.game, pays.perCode}, pays};
}

void AnalysisCache::keepRecent(const TableKey& key)
{
    m_recent.remove(key);
    m_recent.push_front(key);
    // The sessions that hold a pushed-out table keep it until they close.
    while (m_recent.size() > kTablesKept) {
        m_tables.erase(m_recent.back());
        m_returnsAwaitingTable.erase(m_recent.back());
        m_recent.pop_back();
    }
}

void AnalysisCache::build(const TableKey& key)
{
    using Built = std::shared_ptr<const DrawTable>;
    auto* watcher = new QFutureWatcher<Built>(this);
    connect(watcher, &QFutureWatcher<Built>::finished, this, [this, watcher, key] {
        const Built table = watcher->result();
        watcher->deleteLater();
        const auto found = m_tables.find(key);
        if (found == m_tables.end())
            return; // pushed out while it was built
        found->second = table;
        for (const Paytable& paytable : std::exchange(m_returnsAwaitingTable[key], {}))
            computeReturn(paytable, table);
        emit drawTableReady();
    });
    watcher->setFuture(QtConcurrent::run(
        [key]() -> Built { return std::make_shared<const DrawTable>(key.first, key.second); }));
}

void AnalysisCache::computeReturn(const Paytable& paytable, std::shared_ptr<const DrawTable> table)
{
    if (!m_returnsStarted.insert(paytable.key).second)
        return;
    auto* watcher = new QFutureWatcher<double>(this);
    connect(watcher, &QFutureWatcher<double>::finished, this, [this, watcher, paytable] {
        m_returns[paytable.key] = watcher->result();
        watcher->deleteLater();
        emit paytableReturnReady();
    });
    watcher->setFuture(QtConcurrent::run([table = std::move(table), pays = paytable.pays] {
        return OptimalReturn(*table, pays).returnToPlayer();
    }));
}

std::shared_ptr<const StrategyCard> AnalysisCache::strategyCard(const GameDescription& game,
                                                                int lines)
{
    return strategyCard(game, PayScale::ofGame(game), lines);
}

std::shared_ptr<const StrategyCard> AnalysisCache::strategyCard(const GameDescription& game,
                                                                const PayScale& pays, int lines)
{
    const CardKey key{game.game, lines, pays.perCode};
    const auto found = m_cards.find(key);
    if (found != m_cards.end())
        return found->second;
    m_cards.emplace(key, nullptr);
#ifdef __GLIBC__
    // The generation's scratch is some hundreds of megabytes in large blocks. Freed, a
    // large block raises the C library's threshold for mapping blocks of their own, and
    // the next ones come from the heaps, where they stay resident for the run once freed
    // (some 100 MB): a fixed threshold keeps every large block mapped and given back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    using Made = std::shared_ptr<const StrategyCard>;
    auto* watcher = new QFutureWatcher<Made>(this);
    connect(watcher, &QFutureWatcher<Made>::finished, this, [this, watcher, key] {
        m_cards[key] = watcher->result();
        watcher->deleteLater();

        emit strategyCardReady();
    });
    const GameDescription* description = &gameDescription(game.game); // lives for the run
    watcher->setFuture(QtConcurrent::run([maker = m_cardMaker, description, pays, lines] {
        return maker(*description, pays, lines);
    }));
    return nullptr;
}
