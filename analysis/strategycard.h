#pragma once

#include "analysis/payscale.h"
#include "analysis/strategy.h"
#include "analysis/strategygame.h"
#include "analysis/strategymatcher.h"
#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

struct GameDescription;
class StrategyDeals;

// A strategy a player learns, with its exact figures on one paytable: its rules with how
// often each decides and what it costs, its return beside best play's, the suit classes of
// deals where it costs the most, and the rule behind any hold of a deal. vpcalc and the
// coach make it the one way: generated as a tier, or read from a text, then evaluated over
// every deal; and write it as the one strategy text, which `vpcalc strategy check` reads.
class StrategyCard
{
public:
    struct Line
    {
        QString words;
        double decides = 0; // the probability that the rule decides a deal
        double cost = 0;    // in return per bet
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

    // Generated from the exact value of every deal: seconds of work, so never on the
    // window's thread. `lines`: the tier's bound on its rules. Nothing once `stop` is
    // requested, which the work looks at between its steps.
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
    // "1 in 9": how often a rule decides.
    static QString cycle(double decides);

    // "Jacks or Better (pays 800,50,25,9,6,4,3,2,1): intermediate strategy, 25 rules": the
    // game, its pays as --pays takes them and `what` the card is.
    QString heading(const QString& what) const;
    // The strategy text: the heading, one rule a line with its figures as comments, the
    // return; with `cardText`, also the costliest classes, their cards written by it.
    QString text(const QString& heading, QString (*cardText)(CardCode) = nullptr) const;

private:
    StrategyCard(const GameDescription& description, const PayScale& pays, Strategy strategy);
    void takeFigures(const StrategyDeals& deals, int workers);

    const GameDescription& m_description;
    PayScale m_pays;
    StrategyGame m_game;
    Strategy m_strategy;
    StrategyMatcher m_matcher;
    std::vector<Line> m_lines;
    double m_return = 0;
    double m_optimal = 0;
    std::vector<Costly> m_costliest;
};
