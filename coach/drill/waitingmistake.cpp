#include "coach/drill/waitingmistake.h"

#include "coach/drill/confusion.h"

#include <algorithm>

bool WaitingMistake::isWritable(int deckSize) const
{
    Hand sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() >= 0 && sorted.back() < deckSize &&
           std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && heldSlots >= 0 &&
           heldSlots < 32 && !tier.isEmpty() && Confusion::isWords(tier, Confusion::kLongestTier) &&
           !schedule.isEmpty() && Confusion::isWords(schedule, Confusion::kLongestSchedule);
}
