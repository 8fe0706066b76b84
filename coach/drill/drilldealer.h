#pragma once

#include "coach/drill/confusion.h"
#include "coach/drill/drilldeals.h"

#include <QHash>
#include <QStringView>

#include <optional>

class RandomSource;

// Draws the drill's hands from a game's DrillDeals: a deal of those that fit the source,
// chosen with the chance it has at the table (its orbit), then dealt with a random
// renaming of the suits and a random slot order, so the player sees every form of it.
class DrillDealer
{
public:
    DrillDealer(const DrillDeals& deals, RandomSource& random);

    // A deal whose best hold follows the confusion's best rule, and where the rule the
    // player followed (if any) fits a hold worth less; none when the tier has no such deal.
    std::optional<Hand> forConfusion(const Confusion& confusion);
    // A deal whose two best holds differ by more than 0 and less than `margin` bets.
    std::optional<Hand> closeCall(double margin);
    // A deal that rule `rule` decides.
    std::optional<Hand> decidedBy(int rule);
    Hand random();

    // The five cards of a typed hand in vpcalc's notation ("Ah Kh Qh Jh 9s"), or none with
    // the reason in `error`.
    static std::optional<Hand> parseTyped(QStringView text, int deckSize, QString& error);

private:
    struct Pool
    {
        std::vector<int> deals;
        std::vector<std::int64_t> upTo; // the orbits summed up to each deal, inclusive
    };
    template <typename Fits> const Pool& pool(const QString& key, Fits fits);
    std::optional<Hand> draw(const Pool& pool);
    Hand dealtFrom(const DrillDeals::Deal& deal);

    const DrillDeals& m_deals;
    RandomSource& m_random;
    QHash<QString, Pool> m_pools;
};
