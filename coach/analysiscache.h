#pragma once

#include "analysis/drawtable.h"
#include "analysis/payscale.h"

#include <QObject>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <tuple>
#include <utility>
#include <vector>

enum class Game;
struct GameDescription;
class StrategyCard;

// The draw tables and paytable returns that the coach needs, each built off the window
// thread and kept: the tables of the last kTablesKept decks and evaluations asked for
// (some 8 MB each; all four would take the coach to the edge of its 40 MB budget), the
// return of every game. A game played again after two others builds its table again, in
// a twentieth of a second in the background.
class AnalysisCache : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kTablesKept = 2;

    explicit AnalysisCache(QObject* parent = nullptr);
    // Asks the strategy cards still generated to stop, as the application's end does.
    ~AnalysisCache() override;

    // What makes a strategy card off the window thread: StrategyCard::generate on every
    // core unless replaced (tests read small cards instead). The generation stops early,
    // making no card, once the application is about to quit or the cache goes, so that
    // the game ends at once.
    using CardMaker = std::function<std::shared_ptr<const StrategyCard>(
        const GameDescription& game, const PayScale& pays, int lines)>;
    void setCardMaker(CardMaker maker) { m_cardMaker = std::move(maker); }

    // The draw table of the game's deck and evaluation, or nullptr while it is being
    // built: the first call starts the building, drawTableReady() tells its end.
    std::shared_ptr<const DrawTable> drawTable(const GameDescription& game);
    // What the game's own paytable returns per bet under best play, once known: computed in
    // the background as soon as the game's draw table is there.
    std::optional<double> paytableReturn(const GameDescription& game) const;
    // The same of the game's hands paid `pays`: the first call starts the computing (and the
    // draw table's building, if need be), paytableReturnReady() tells its end.
    std::optional<double> paytableReturn(const GameDescription& game, const PayScale& pays);

    // The strategy card of `lines` rules for the game paid `pays`, or nullptr while it is
    // generated (seconds, every core): the first call starts it, strategyCardReady() tells
    // its end. Cards are kept for the run, some kilobytes each.
    std::shared_ptr<const StrategyCard> strategyCard(const GameDescription& game,
                                                     const PayScale& pays, int lines);
    // The card of the game's own paytable.
    std::shared_ptr<const StrategyCard> strategyCard(const GameDescription& game, int lines);

signals:
    void drawTableReady();
    void paytableReturnReady();
    void strategyCardReady();

private:
    friend struct AnalysisCacheProbe; // the tests' look at what is held

    using TableKey = std::pair<int, Evaluation>; // deck size, evaluation
    using ReturnKey = std::tuple<int, Evaluation, Game, ByResultCode<std::int64_t>>;

    struct Paytable
    {
        ReturnKey key;
        PayScale pays;
    };

    static TableKey tableKey(const GameDescription& game);
    static Paytable paytableOf(const GameDescription& game, const PayScale& pays);
    void keepRecent(const TableKey& key);
    void build(const TableKey& key);
    void computeReturn(const Paytable& paytable, std::shared_ptr<const DrawTable> table);

    std::map<TableKey, std::shared_ptr<const DrawTable>> m_tables; // empty while built
    std::list<TableKey> m_recent;                                  // last asked for first
    std::map<TableKey, std::vector<Paytable>> m_returnsAwaitingTable;
    std::set<ReturnKey> m_returnsStarted;
    std::map<ReturnKey, double> m_returns;
    std::stop_source m_stop;
    CardMaker m_cardMaker;
    using CardKey = std::tuple<Game, int, ByResultCode<std::int64_t>>; // lines, pays
    std::map<CardKey, std::shared_ptr<const StrategyCard>> m_cards;    // empty while made
};
