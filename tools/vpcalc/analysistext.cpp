#include "analysistext.h"

#include "table/gamedescription.h"

namespace AnalysisText {

QString paysHelp()
{
    return QStringLiteral(
        "  --pays LIST  replace the game's multipliers: one per result code, from the game's\n"
        "               highest code down to code 1, comma-separated (jacks, joker, treasure:\n"
        "               nine; deuces: ten, so that Flush (3) and Straight (2) may differ).\n"
        "               Whole or decimal numbers (at most three decimals) from 0 to 1000000.\n"
        "               Without it the game's own table is used.\n");
}

QString codeName(const GameDescription& game, int code)
{
    if (code == 0)
        return QStringLiteral("No win");
    const PaytableRow* row = game.rowPaying(code);
    if (!row || row->codes.size() > 1)
        return game.resultTexts[static_cast<std::size_t>(code)];
    QString label = row->label;
    while (label.endsWith(QLatin1Char('.')))
        label.chop(1);
    return label;
}

} // namespace AnalysisText
