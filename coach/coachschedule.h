#pragma once

#include "analysis/payscale.h"
#include "table/payschedule.h"

#include <QString>

#include <vector>

struct GameDescription;

// A paytable the coach teaches and puts on a table: the game's own, one of the library's
// ("9/6"), or one of the player's own. Schedules are told apart by their game and pays: the
// coach's figures, cards and drill are kept by them. At Jacks or Better's table the library's
// schedules of the bonus poker family are offered too: choosing one, the table plays that
// game, and the coach teaches it.
struct CoachSchedule
{
    enum class Origin
    {
        Own,
        Library,
        Custom,
    };
    // The longest name a player gives a schedule of their own.
    static constexpr int kLongestName = 30;

    Origin origin = Origin::Own;
    QString name;      // "9/6", "Full Pay", "Mine": the settings' and the table's word for it
    QString label;     // as the choice lists it: "9/6 Jacks or Better", "Mine"
    QString published; // the library's published return in percent ("99.54"), else empty
    PayScale pays;
    // The game whose hands it pays; nullptr: the table's.
    const GameDescription* game = nullptr;

    bool isOwn() const { return origin == Origin::Own; }
    // The game played at `table` by this schedule: the table's, or the schedule's.
    const GameDescription& gameAt(const GameDescription& table) const
    {
        return game ? *game : table;
    }
    // Whether it is the same choice of the list: origin, game and name.
    bool sameChoice(const CoachSchedule& other) const;
    // Whether it pays what the game's own paytable pays, whatever its name: then its
    // figures, cards and drill are the game's own. Here and below `table` is the table's
    // game; the game meant is the one played (gameAt).
    bool paysAsOwn(const GameDescription& table) const;
    // "own", or the pays as --pays takes them: where the drill keeps its confusions, in the
    // record of the game played.
    QString key(const GameDescription& table) const;
    // Where the lifetime figures are kept in the stats file: the command name of the game
    // played for its own paytable ("jacks", "double-double-bonus"), else the name and the
    // pays ("jacks@800,50,25,9,6,4,3,2,1").
    QString statsKey(const GameDescription& table) const;
    // The paytable the table pays.
    PaySchedule tableSchedule(const GameDescription& table) const;

    static CoachSchedule own(const GameDescription& game);
    // The game's own, then the library's schedules of the game; at Jacks or Better's table,
    // those of the bonus poker family after them ("Double Double Bonus 9/6").
    static std::vector<CoachSchedule> library(const GameDescription& game);
    static CoachSchedule custom(QString name, const PayScale& pays);
    // Whether `name` can name a schedule of the player's own: 1 to kLongestName printable
    // characters, no blank at either end.
    static bool isName(const QString& name);
    // The stats key's game and pays, where `key` is one (as statsKey() writes it), else
    // nothing.
    static const GameDescription* gameOfStatsKey(const QString& key);
};
