#pragma once

#include "analysis/payscale.h"
#include "table/payschedule.h"

#include <QString>

#include <vector>

struct GameDescription;

// A paytable the coach teaches and puts on a table: the game's own, one of the library's
// ("9/6"), or one of the player's own. Schedules are told apart by their pays: the coach's
// figures, cards and drill are kept by them.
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

    bool isOwn() const { return origin == Origin::Own; }
    // Whether it pays what the game's own paytable pays, whatever its name: then its
    // figures, cards and drill are the game's own.
    bool paysAsOwn(const GameDescription& game) const;
    // "own", or the pays as --pays takes them: where the drill keeps its confusions.
    QString key(const GameDescription& game) const;
    // Where the lifetime figures are kept in the stats file: the game's command name for its
    // own paytable, else the name and the pays ("jacks@800,50,25,9,6,4,3,2,1").
    QString statsKey(const GameDescription& game) const;
    // The paytable the table pays.
    PaySchedule tableSchedule(const GameDescription& game) const;

    static CoachSchedule own(const GameDescription& game);
    // The game's own, then the library's schedules of the game.
    static std::vector<CoachSchedule> library(const GameDescription& game);
    static CoachSchedule custom(QString name, const PayScale& pays);
    // Whether `name` can name a schedule of the player's own: 1 to kLongestName printable
    // characters, no blank at either end.
    static bool isName(const QString& name);
    // The stats key's game and pays, where `key` is one (as statsKey() writes it), else
    // nothing.
    static const GameDescription* gameOfStatsKey(const QString& key);
};
