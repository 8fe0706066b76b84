#pragma once

#include "cards/card.h"
#include "coach/drill/confusion.h"

#include <QString>

// A mistake at the table that waits for its tier's strategy card before it can enter the
// drill's schedule, kept as what happened rather than as rules' words: the hand dealt, the
// slots held, the coach's tier and the paytable schedule it was played on. Whatever the
// rules are called once the card is there, it becomes a Confusion then.
struct WaitingMistake
{
    Hand dealt{};
    int heldSlots = 0; // bit n: slot n held
    QString tier;
    QString schedule = QString::fromLatin1(Confusion::kOwnSchedule); // as Confusion::schedule

    // Whether it is within the bounds the stats file reads back for a deck of `deckSize`
    // cards: five different cards of the deck, a hold of them, and the tier's and the
    // schedule's names as printable words of at most their longest (Confusion).
    bool isWritable(int deckSize) const;

    bool operator==(const WaitingMistake&) const = default;
};
