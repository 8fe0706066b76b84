#pragma once

#include <QString>

#include <cstdint>

// A decision the player gets wrong at one paytable schedule of a game: the rule of the best
// hold and the rule the player's hold follows (empty: no rule), in the words of one tier of
// the strategy, so that a regenerated strategy keeps what still applies. With its place in
// the drill's schedule.
struct Confusion
{
    static constexpr int kBoxes = 5;
    // The longest words kept, in characters: a rule's, a tier's and a schedule's name (the
    // longest list of pays with three decimals each).
    static constexpr int kLongestRule = 60;
    static constexpr int kLongestTier = 20;
    static constexpr int kLongestSchedule = 160;
    // The schedule of the game's own paytable.
    static constexpr const char* kOwnSchedule = "own";

    // What tells one confusion from another: the one place that says what a confusion is.
    struct Key
    {
        QString schedule; // "own", or the paytable's pays as --pays takes them
        QString tier;
        QString best;
        QString played;
        bool operator==(const Key&) const = default;
    };

    QString schedule = QString::fromLatin1(kOwnSchedule);
    QString tier;
    QString best;
    QString played;
    int box = 1;
    std::int64_t due = 0;   // the game's drill hand from which it is due
    std::int64_t added = 0; // when it was made (again, once learned): the lower the older
    bool learned = false;

    Key key() const { return {schedule, tier, best, played}; }
    // Whether its words are within the bounds the stats file reads back: printable text of
    // at most the longest length.
    bool isWritable() const;
    // Whether `text` is such words: no control character, at most `longest` characters.
    static bool isWords(const QString& text, int longest);

    bool operator==(const Confusion&) const = default;
};
