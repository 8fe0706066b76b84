#pragma once

#include "cards/card.h"

#include <QJsonArray>
#include <QString>

#include <string>

struct GameDescription;

// Texts shared by the analysis commands.
namespace AnalysisText {

// `text` in lines of at most 80 columns, broken at blanks, each line after the first
// indented by `indent` blanks; the first line starts where the caller's text ends, at
// column `column`.
QString wrapped(const QString& text, int column = 0, int indent = 0);
// The GAME line of the help texts: the games' command names.
QString gameHelp();
// What --pays takes, for the help texts.
QString paysHelp();
// The names of the library's paytables, a line per game ("jacks: own, 9/6, ..."), each
// line indented by `indent` blanks.
QString paytableNames(int indent);
// How cards are written, for the help texts.
QString cardsHelp();
// --play, for the help texts.
QString playHelp();
// --threads, for the help texts.
QString threadsHelp();
// The name of a result code in the analysis tables: the paytable row's label without its
// dots, or the result text where a row pays two codes; "No win" for 0.
QString codeName(const GameDescription& game, int code);

// A card as printed: its code, or with --cards short its name ("Qh").
QString cardText(CardCode card, bool shortCards);
// A card as its code: "49".
QString codeText(CardCode card);
// The cards of `heldSlots` in slot order, separated by spaces; "-" for none.
QString heldCardsText(const Hand& hand, int heldSlots, bool shortCards);
// The held slots as hold - reads them: "0 2 3", "-" for none.
QString slotsText(int heldSlots);
void appendCard(std::string& text, CardCode card, bool shortCards);
// A card in JSON: its code, or with --cards short its name.
QJsonValue cardJson(CardCode card, bool shortCards);
// The five cards of a hand in JSON, each as cardJson writes it.
QJsonArray handJson(const Hand& hand, bool shortCards);
// The slots of a mask as a JSON array.
QJsonArray slotsJson(int mask);
// `value` with `decimals` decimals, as QString::number(value, 'f', decimals) writes it.
void appendFixed(std::string& text, double value, int decimals);

} // namespace AnalysisText
