/*
 * Turns bets into money, rounding once, after all hands are multiplied in.
 */
#include "coach/judgedhand.h"

#include <cmath>

Money JudgedHand::atBet(double bets, Money bet, int hands)
{
    return Money::fromCents(
        std::llround(bets * static_cast<double>(hands) * static_cast<double>(bet.cents())));
}
