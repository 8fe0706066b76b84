#pragma once

#include "app/money.h"
#include "cards/card.h"
#include "cards/handresult.h"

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
    // The factor Double Up leaves: 1 when its window opens, doubled per won call, 0 after a
    // lost one. 0 between hands.
    int gDoubleFactor = 0;
    bool gTreasureHand = false; // Treasure Trips: the final hand earns the Treasure Hunt
    Money gBonus;               // the Treasure Hunt stake going in, the bonus coming out
    Money gBetUnit;             // the bet step chosen on the main menu
    int gHandRank = kNoWin;     // result code of the last evaluated hand

    // The details of the last evaluation that the announcement of code 1 needs.
    int gPairRank = -1;       // Jacks or Better: rank index of the paying pair
    bool gPairOfAces = false; // Joker Wild: two Aces, or an Ace and the joker
};
