#include "analysis/payscale.h"

#include "table/gamedescription.h"

PayScale PayScale::ofGame(const GameDescription& game)
{
    PayScale scale;
    // The chests hold 3, 6, ... 30 times the bet, each as likely: 16.5 bets on average.
    if (game.game == Game::TreasureTrips)
        scale.treasureHunt = 33 * kUnit / 2;
    for (int code = 1; code <= game.highestCode; ++code) {
        if (const PaytableRow* row = game.rowPaying(code))
            scale.perCode[code] = row->multiplier * kUnit;
    }
    return scale;
}
