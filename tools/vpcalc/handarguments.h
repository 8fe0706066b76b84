#pragma once

#include "cards/card.h"

#include <QString>
#include <QStringList>

#include <optional>

struct GameDescription;

// Reading a game and a hand from vpcalc's arguments or input. Every refusal comes with a
// one-line message that names what is wrong.
namespace HandArguments {

inline constexpr int kBadArguments = 2; // exit status of a refused argument or line

// The game by its command name: deuces, jacks, joker or treasure.
const GameDescription* parseGame(const QString& name, QString& error);

// Five distinct codes of the game's deck.
std::optional<Hand> parseHand(const QStringList& codes, const GameDescription& game,
                              QString& error);

// One input line: five codes separated by blanks.
std::optional<Hand> parseHandLine(const QString& line, const GameDescription& game, QString& error);

} // namespace HandArguments
