#pragma once

#include "analysis/payscale.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A paytable as machines pay it, under the name players know it by, with the return to
// player published for it under the best play. Each game's own table is an entry too,
// named "own".
struct PaytableEntry
{
    QString game;  // the game's command name: "jacks"
    QString name;  // as typed after --pays: "9/6", "full-pay", "own"
    QString label; // as players call it: "9/6", "Full Pay"; empty for the game's own table
    // What each result code pays, in whole bets, in the order --pays takes them: from the
    // game's highest code down to code 1, one pay a code.
    std::vector<int> pays;
    // The published return in percent, with as many decimals as were published ("99.54");
    // for the own tables of the main menu's games, the figure of README.md.
    QString published;

    bool isOwn() const;
    // The label before the game's title, "9/6 Jacks or Better", "Full Pay Deuces Wild";
    // the game's title alone for its own table.
    QString title() const;
    // The game's title before the label, "Jacks or Better, 9/6", as a table names the
    // schedule it plays; the game's title alone for its own table.
    QString schedule() const;
    // "800,50,25,9,6,4,3,2,1": the pays as --pays takes them.
    QString paysText() const;
    // What each code pays, the game's Treasure Hunt included.
    PayScale scale() const;
};

// The named paytables, one table of entries (paytablelibrary.cpp).
namespace PaytableLibrary {

inline constexpr QStringView kOwn = u"own";

// Every entry, game by game as the table lists them.
const std::vector<PaytableEntry>& entries();
// The entry of the game (its command name) with that name, in any letter case; nullptr
// when the game has none of that name.
const PaytableEntry* find(QStringView game, QStringView name);
// The games (their command names) that have entries, in the order of the table.
QStringList games();
// The entries of one game, its own table first; none for an unknown game.
std::vector<const PaytableEntry*> ofGame(QStringView game);
// Their names, in the same order.
QStringList names(QStringView game);

} // namespace PaytableLibrary
