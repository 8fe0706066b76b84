#pragma once

#include "app/money.h"
#include "cards/card.h"

#include <cstdint>

// The state of a hand on a table.
enum class DrawPhase : std::uint8_t
{
    Ready = 0,       // between hands: the next Deal deals
    Dealt = 1,       // five cards face up, holds may be set: the next press draws
    AwaitChoice = 2, // a win awaits Take Score or Double Up
};

// Everything that more than one window reads or writes. One instance lives for the whole
// run (created by main) and is handed to every window that needs it. Only one table is
// open at a time, so one set of table variables serves the four games.
struct SharedState
{
    HoldFlags gHeld{};
    Hand gHand{};
    DealtFlags gDealt{};

    // The pay amount of each paytable row at the current bet; a game reads only its own.
    Money gPayFiveKind, gPayRoyal, gPayStraightF, gPayWRoyal, gPayFourDeuces, gPayFourKind,
        gPayFullHouse, gPayFlush, gPayStraight, gPayThreeKind, gPayTwoPair, gPayPair;

    Money gCredit;       // credits on the open table
    Money gBet;          // the current bet
    Money gWin;          // the win of the current hand (the Win box)
    Money gLast;         // the previous hand's win (the Last box)
    Money gTotPurchased; // credits bought at this table
    Money gTotWinGame;   // credit cashed out at this table, and what is left when it closes
    Money gWinLoss;      // the running win/loss amount, kept in the data file

    DrawPhase gDrawPhase = DrawPhase::Ready;
    bool gDoubleUpOn = false;
    bool gCoachOn = false; // the coach opens beside every table; kept in the settings
    Money gBetUnit;        // the bet step chosen on the main menu
};
