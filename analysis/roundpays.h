#pragma once

#include "analysis/bankrollrisk.h"
#include "analysis/drawtable.h"
#include "analysis/payscale.h"

#include <vector>

// The total pay of a round of several hands dealt the same five cards, as multi-play
// machines deal them: the best hold is copied to every hand (the best hold of one hand is
// the best of each, whatever their number), and each hand draws from its own copy of the
// cards not dealt. Given the deal the hands are independent, so the chance of each total is
// a sum over the deals of the `hands`-fold convolution of the best hold's final hands.
// Deals whose best holds end alike (as many cards drawn, as many final hands of each
// class) are convolved once: a few thousand kinds among the suit classes of the deals.
class RoundPays
{
public:
    // Every pay of `pays` a whole number of bets (BankrollRisk::followsPay); `hands` from 1.
    // The figures are the same for any number of `workers`.
    RoundPays(const DrawTable& table, const PayScale& pays, int hands, int workers = 1);

    // The chance of each total pay of a round in bets, from 0 up to the most it can pay, the
    // chests of the Treasure Hunt included.
    const std::vector<double>& chances() const { return m_chances; }
    // The same as the bankroll walk takes them, with no Treasure Hunt to add: a round costs
    // `hands` bets.
    std::vector<BankrollRisk::HandPay> walkPays() const;

private:
    std::vector<double> m_chances;
};
