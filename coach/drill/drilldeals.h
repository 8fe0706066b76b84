#pragma once

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "cards/card.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct GameDescription;
class StrategyDeals;

// What the drill deals from, for one game's own paytable and one strategy card: every deal
// up to a renaming of the suits, with how often it occurs, the rules of its holds, the
// rules of its best holds, and the gap between its two best holds. Built once per game and
// tier off the window thread (a walk over every suit class), from the coach's card of the
// tier, then only read.
class DrillDeals
{
public:
    // At most this many rules take part: a tier has far fewer.
    static constexpr int kMostRules = 64;

    struct Deal
    {
        Hand cards{}; // the canonical set, ascending
        std::int64_t orbit = 0;
        std::uint64_t fits = 0;   // bit r: rule r is the rule of some hold
        std::uint64_t asBest = 0; // bit r: rule r is the rule of a hold worth the best
        double gapBets = 0;       // the best hold's value less the next one's
    };

    // `table`: the draw tables of the game's deck and evaluation, which the deals share.
    DrillDeals(const GameDescription& game, std::shared_ptr<const StrategyCard> card,
               std::shared_ptr<const DrawTable> table, int workers);
    ~DrillDeals();

    const GameDescription& game() const { return m_game; }
    const StrategyCard& card() const { return *m_card; }
    // The rules' words, best first.
    const QStringList& ruleTexts() const { return m_texts; }
    const std::vector<Deal>& deals() const { return m_deals; }

    // Every hold of a hand, best first, as the coach ranks them.
    std::array<HoldChoice, 32> rank(const Hand& dealt) const;
    // The rules of the holds, as the coach names them.
    const StrategyMatcher& matcher() const { return m_card->matcher(); }
    // The rule the hold follows (StrategyMatcher::ruleOf), or -1 for none.
    int ruleOfHold(const Hand& dealt, int heldSlots) const;

private:
    void collect(const StrategyDeals& deals);

    const GameDescription& m_game;
    std::shared_ptr<const StrategyCard> m_card;
    PayScale m_pays;
    std::shared_ptr<const DrawTable> m_table;
    QStringList m_texts;
    std::vector<Deal> m_deals;
};
