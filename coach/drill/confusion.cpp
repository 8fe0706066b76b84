#include "coach/drill/confusion.h"

#include "analysis/rulelanguage.h"
#include "table/gamedescription.h"

#include <algorithm>

std::optional<Confusion::Key> Confusion::ofMistake(const GameDescription& game,
                                                   const QString& schedule, std::uint32_t bestHolds,
                                                   const Hand& dealt, int playedSlots)
{
    const StrategyGame words = StrategyGame::of(game);
    const RuleLanguage& language = RuleLanguage::of(words);
    const StrategyMatcher::HoldRules shapes = language.shapes().rulesOfHolds(dealt);
    const int best = StrategyMatcher::firstRuleOf(shapes, bestHolds);
    if (best < 0)
        return std::nullopt;
    const int played = shapes[std::size_t(playedSlots)];
    const auto wordsOf = [&](int shape) {
        return shape < 0 ? QString() : language.shapeRules()[std::size_t(shape)].text(words);
    };
    return Key{schedule, wordsOf(best), wordsOf(played)};
}

bool Confusion::isWords(const QString& text, int longest)
{
    return text.size() <= longest && std::none_of(text.begin(), text.end(), [](QChar c) {
               return c.category() == QChar::Other_Control;
           });
}

bool Confusion::isWritable() const
{
    return isWords(best, kLongestRule) && !best.isEmpty() && isWords(played, kLongestRule) &&
           !schedule.isEmpty() && isWords(schedule, kLongestSchedule) && box >= 1 && box <= kBoxes;
}
