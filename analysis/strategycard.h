#pragma once

#include "analysis/payscale.h"
#include "analysis/strategy.h"
#include "analysis/strategygame.h"
#include "analysis/strategymatcher.h"
#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

struct GameDescription;
class StrategyDeals;

// What the strategy text shows beside the rules and their figures.
struct StrategyTextView
{
    QString (*cardText)(CardCode) = nullptr; // how cards are written
    bool costliest = false;                  // the costliest classes after the return
    bool examples = false;                   // each rule's example after its figures
    bool byWild = false; // the rules grouped by wild cards, where the game has them
};

// A strategy a player learns, with its exact figures on one paytable: its rules with how
// often each decides and what it costs, its return beside best play's, the suit classes of
// deals where it costs the most, and the rule behind any hold of a deal. vpcalc and the
// coach make it the one way: generated as a tier, or read from a text, then evaluated over
// every deal; and write it as the one strategy text, which `vpcalc strategy check` reads.
class StrategyCard
{
public:
    // A deal a rule decides: of the suit class that has the most deals it decides, the held
    // cards first (wild cards, then by rank, the Ace highest), then the discards, and the
    // hold, a slot mask of that order.
    struct Example
    {
        Hand cards{};
        int held = 0;
    };
    struct Line
    {
        QString words;
        double decides = 0; // the probability that the rule decides a deal
        double cost = 0;    // in return per bet
        // Its example: of the most deals it decides; none where it decides no deal.
        std::optional<Example> example;
    };
    // The rules that decide some deal with `wilds` wild cards, in the card's order: the
    // card as published strategies of wild games read it, one group per number of wild
    // cards. The first rule of a group that a hand of that many fits decides it, as on the
    // card.
    struct WildGroup
    {
        int wilds = 0;
        std::vector<int> rules;
        std::vector<Example> examples; // each rule's, of a deal with so many wild cards
    };
    // A suit class of deals where the strategy costs the most in all.
    struct Costly
    {
        Hand cards{}; // the class's canonical set
        int held = 0; // the strategy's hold, a slot mask
        int rule = 0; // the rule that decides it
        int best = 0; // the best hold
        std::int64_t deals = 0;
        double costPerDeal = 0; // in bets
    };

    // Generated from the exact value of every deal, then put in plainer words that play
    // every deal alike (StrategyPlainness): seconds of work, so never on the window's
    // thread. `lines`: the tier's bound on its rules. Nothing once `stop` is requested,
    // which the work looks at between its steps.
    static std::shared_ptr<const StrategyCard> generate(const GameDescription& game,
                                                        const PayScale& pays, int lines,
                                                        int workers, std::stop_token stop = {});
    // A strategy given as text, evaluated on the paytable; nothing with a reason.
    static std::shared_ptr<const StrategyCard> read(QStringView text, const GameDescription& game,
                                                    const PayScale& pays, int workers,
                                                    QString& error);

    const GameDescription& description() const { return m_description; }
    const PayScale& pays() const { return m_pays; }
    const StrategyGame& game() const { return m_game; }
    const Strategy& strategy() const { return m_strategy; }
    const std::vector<Line>& lines() const { return m_lines; }
    // The groups by wild cards, most wild cards first; none in a game without them.
    const std::vector<WildGroup>& byWild() const { return m_byWild; }
    // A group's heading: "Four Deuces", "One Deuce", "No Deuce"; "The Joker", "No Joker".
    QString wildHeading(int wilds) const;
    double returnToPlayer() const { return m_return; }
    double optimalReturn() const { return m_optimal; }
    // The classes where the strategy costs the most, most first.
    const std::vector<Costly>& costliest() const { return m_costliest; }

    // The rule that decides `dealt` and the hold it gives, as `vpcalc strategy --hold -`.
    StrategyMatcher::Decision decide(const Hand& dealt) const;
    // The rule the hold of `heldSlots` follows on `dealt` (StrategyMatcher::ruleOf), or -1.
    int ruleOf(const Hand& dealt, int heldSlots) const;
    // The rule of best play on `dealt`, whose 32 holds are `ranking` (StrategyMatcher::
    // bestRule), or -1.
    int bestRule(const Hand& dealt, const std::array<HoldChoice, 32>& ranking) const;
    const StrategyMatcher& matcher() const { return m_matcher; }
    // "rule 9, Four to a Flush", or "no rule" for -1.
    QString ruleText(int rule) const;
    // The same of the rule that gives the hold `heldSlots` of `dealt`; a rule of made
    // hands that takes any better one names the hand: "rule 4, Two Pair or better: Three of
    // a Kind".
    QString ruleText(int rule, const Hand& dealt, int heldSlots) const;
    // An example in cards: the held ones, then the discards in parentheses: "K♥ Q♥ J♥ T♥
    // (4♠)".
    static QString exampleText(const Example& example, QString (*cardText)(CardCode));
    // "1 in 9": how often a rule decides.
    static QString cycle(double decides);

    // "Jacks or Better (pays 800,50,25,9,6,4,3,2,1): intermediate strategy, 25 rules": the
    // game, its pays as --pays takes them and `what` the card is.
    QString heading(const QString& what) const;
    // The strategy text: the heading, one rule a line with its figures as comments, the
    // return, and what `view` adds. Grouped by wild cards, a rule shows in each group that
    // has it, so that text is for reading: strategy check reads the card's own order.
    QString text(const QString& heading, const StrategyTextView& view = {}) const;

private:
    StrategyCard(const GameDescription& description, const PayScale& pays, Strategy strategy);
    void takeFigures(const StrategyDeals& deals, int workers);

    const GameDescription& m_description;
    PayScale m_pays;
    StrategyGame m_game;
    Strategy m_strategy;
    StrategyMatcher m_matcher;
    std::vector<Line> m_lines;
    std::vector<WildGroup> m_byWild;
    double m_return = 0;
    double m_optimal = 0;
    std::vector<Costly> m_costliest;
};
