#include "coach/drill/confusion.h"

#include <algorithm>

bool Confusion::isWords(const QString& text, int longest)
{
    return text.size() <= longest && std::none_of(text.begin(), text.end(), [](QChar c) {
               return c.category() == QChar::Other_Control;
           });
}

bool Confusion::isWritable() const
{
    return isWords(tier, kLongestTier) && !tier.isEmpty() && isWords(best, kLongestRule) &&
           !best.isEmpty() && isWords(played, kLongestRule) && !schedule.isEmpty() &&
           isWords(schedule, kLongestSchedule) && box >= 1 && box <= kBoxes;
}
