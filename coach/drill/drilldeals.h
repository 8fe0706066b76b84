#pragma once

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/strategydeals.h"
#include "cards/card.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct GameDescription;

// What the drill deals from, for one game's paytable and one strategy card: every deal up
// to a renaming of the suits, with how often it occurs, the card's rules of its holds, the
// shapes of its holds in the game's rule language (the most specific shape of its best
// holds apart from those of the others), and the gap between its two best holds. Built
// once per game, schedule and tier off the window thread (a walk over every suit class),
// from the coach's card of the tier, then only read.
class DrillDeals
{
public:
    // At most this many rules take part: a tier has far fewer.
    static constexpr int kMostRules = 64;

    // A shape as an id of the rule language (RuleLanguage::shapeRules), or none.
    using Shape = std::int16_t;
    static constexpr Shape kNoShape = -1;

    struct Deal
    {
        Hand cards{}; // the canonical set, ascending
        std::int64_t orbit = 0;
        std::uint64_t fits = 0; // bit r: rule r is the rule of some hold
        double gapBets = 0;     // the best hold's value less the next one's
        // The most specific shape of the holds worth the best (Confusion::ofMistake), and
        // where the shapes of the holds worth less start in lesserShapes(), each once.
        Shape bestShape = kNoShape;
        std::uint8_t lesserCount = 0;
        std::uint32_t lesserFrom = 0;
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
    const std::vector<Shape>& lesserShapes() const { return m_lesserShapes; }
    // Whether a hold worth less than the best of `deal` has the shape.
    bool hasLesser(const Deal& deal, Shape shape) const;
    // The shape whose words (StrategyRule::text) these are, or kNoShape.
    Shape shapeOf(const QString& words) const { return m_shapeIds.value(words, kNoShape); }

    // Every hold of a hand, best first, as the coach ranks them.
    std::array<HoldChoice, 32> rank(const Hand& dealt) const;
    // The rules of the holds, as the coach names them.
    const StrategyMatcher& matcher() const { return m_card->matcher(); }
    // The rule the hold follows (StrategyMatcher::ruleOf), or -1 for none.
    int ruleOfHold(const Hand& dealt, int heldSlots) const;

private:
    // Every deal of `deals` as the drill keeps it, `workers` threads sharing the work.
    void collect(const StrategyDeals& deals, const StrategyMatcher& shapes, int workers);
    // One deal, the shapes of its holds worth less added to `lesser` (lesserFrom counts
    // from the start of `lesser`).
    Deal entryOf(const StrategyDeals& deals, const StrategyDeals::Deal& deal,
                 const StrategyMatcher& shapes, std::vector<Shape>& lesser) const;

    const GameDescription& m_game;
    std::shared_ptr<const StrategyCard> m_card;
    PayScale m_pays;
    std::shared_ptr<const DrawTable> m_table;
    QStringList m_texts;
    QHash<QString, Shape> m_shapeIds;
    std::vector<Deal> m_deals;
    std::vector<Shape> m_lesserShapes;
};
