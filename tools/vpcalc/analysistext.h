#pragma once

#include <QString>

struct GameDescription;

// Texts shared by the analysis commands.
namespace AnalysisText {

// What --pays takes, for the help texts.
QString paysHelp();
// The name of a result code in the analysis tables: the paytable row's label without its
// dots, or the result text where a row pays two codes; "No win" for 0.
QString codeName(const GameDescription& game, int code);

} // namespace AnalysisText
