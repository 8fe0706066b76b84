#pragma once

#include "cards/card.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

struct GameDescription;

// Reading a game and a hand from vpcalc's arguments or input. A card is a code or a name
// as players write it (CardNotation). Every refusal comes with a one-line message that
// names what is wrong.
namespace HandArguments {

inline constexpr int kBadArguments = 2; // exit status of a refused argument or line

// The command names of the games, the main menu's and then the bonus poker family's:
// "deuces, jacks, ... bonus-deluxe or triple-double-bonus".
QString gameNames();
// The game by its command name.
const GameDescription* parseGame(const QString& name, QString& error);

// The first kMost words of a text separated by blanks, and how many there were in all.
struct Words
{
    static constexpr int kMost = 8;
    std::array<std::string_view, kMost> items;
    int count = 0;
};
// Blanks are spaces and carriage returns, and tabs unless they separate fields.
Words splitWords(std::string_view text, bool tabSeparates = false);

// Five distinct cards of the game's deck.
std::optional<Hand> parseHand(const QStringList& cards, const GameDescription& game,
                              QString& error);
std::optional<Hand> parseHand(const Words& cards, const GameDescription& game, QString& error);

// One input line: five cards separated by blanks.
std::optional<Hand> parseHandLine(QByteArrayView line, const GameDescription& game, QString& error);

// A line of hands played: five cards, then perhaps a tab and the slots held ("0 2 3", or
// "-" for none), blanks around it trimmed.
struct PlayedHand
{
    Hand hand{};
    std::optional<int> held; // slot mask
};
std::optional<PlayedHand> parsePlayedLine(std::string_view line, const GameDescription& game,
                                          QString& error);
// The text without the spaces, tabs and carriage returns around it.
std::string_view trimmed(std::string_view text);

// A word for a message: in quotes, bytes outside printable ASCII as \xHH, a long word cut.
QString quoted(std::string_view word);

} // namespace HandArguments
