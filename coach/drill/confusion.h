#pragma once

#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <optional>

struct GameDescription;

// A decision the player gets wrong at one paytable schedule of a game: the shape of the
// best hold and the shape of the hold the player kept (empty: a hold that no rule of the
// language picks), each in the words of the game's rule language (RuleLanguage::shapeOf),
// so that it is the same decision whatever strategy tier the coach teaches. With its place
// in the drill's schedule.
struct Confusion
{
    static constexpr int kBoxes = 5;
    // The longest words kept, in characters: a rule's, a strategy tier's (as a mistake
    // waiting for its card keeps it) and a schedule's name (the longest list of pays with
    // three decimals each).
    static constexpr int kLongestRule = 60;
    static constexpr int kLongestTier = 20;
    static constexpr int kLongestSchedule = 160;
    // The schedule of the game's own paytable.
    static constexpr const char* kOwnSchedule = "own";

    // What tells one confusion from another: the one place that says what a confusion is.
    struct Key
    {
        QString schedule; // "own", or the paytable's pays as --pays takes them
        QString best;     // the shape of the best hold
        QString played;   // the shape of the hold kept, empty for none
        bool operator==(const Key&) const = default;
    };

    QString schedule = QString::fromLatin1(kOwnSchedule);
    QString best;
    QString played;
    int box = 1;
    std::int64_t due = 0;   // the game's drill hand from which it is due
    std::int64_t added = 0; // when it was made (again, once learned): the lower the older
    bool learned = false;

    Key key() const { return {schedule, best, played}; }
    // The confusion of a mistake on `dealt` at `schedule`: of the holds of `bestHolds` (bit
    // m: the hold of slot mask m is worth the best), the most specific shape, against the
    // shape of the hold of `playedSlots`; none where no hold worth the best has a shape.
    static std::optional<Key> ofMistake(const GameDescription& game, const QString& schedule,
                                        std::uint32_t bestHolds, const Hand& dealt,
                                        int playedSlots);
    // Whether its words are within the bounds the stats file reads back: printable text of
    // at most the longest length.
    bool isWritable() const;
    // Whether `text` is such words: no control character, at most `longest` characters.
    static bool isWords(const QString& text, int longest);

    bool operator==(const Confusion&) const = default;
};
