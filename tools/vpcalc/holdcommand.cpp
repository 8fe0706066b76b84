#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "table/gamedescription.h"

namespace {

QString holdHelp()
{
    return QStringLiteral(
               "usage: hold GAME C1 C2 C3 C4 C5 [--pays LIST]\n"
               "The exact value of every hold of a dealt hand.\n"
               "  GAME         deuces, jacks, joker or treasure\n"
               "  C1 ... C5    the dealt cards, slot by slot, as card codes: rank = code % 13\n"
               "               (0 Ace, 1 Two ... 12 King), suit = code / 13; 52 is the joker\n"
               "               of joker and treasure\n") +
           AnalysisText::paysHelp() +
           QStringLiteral(
               "Prints the 32 holds, best first, one line each:\n"
               "  HELD <tab> RETURN <tab> PROBABILITIES\n"
               "  HELD           the held card codes in slot order, separated by blanks, or\n"
               "                 \"-\" when all five are discarded\n"
               "  RETURN         the exact expected return in bets (six decimals) over every\n"
               "                 draw from the cards not dealt: discards never come back\n"
               "  PROBABILITIES  CODE:PROBABILITY (six decimals) for each result code that\n"
               "                 the draw can end in, highest code first, separated by blanks;\n"
               "                 in treasure then T:PROBABILITY, the chance that the final\n"
               "                 hand earns the Treasure Hunt, whose mean chest (3, 6 ... 30\n"
               "                 times the bet: 16.5 bets) is part of RETURN\n"
               "Holds of equal return: more cards held first, then the held slots in\n"
               "lexicographic order (slots 1 2 before 1 3 before 2 3).\n"
               "Double Up is a fair double-or-nothing gamble: it changes the value of no\n"
               "hold and is left out.\n");
}

QString heldText(const Hand& dealt, int heldSlots)
{
    QStringList held;
    for (int slot = 0; slot < 5; ++slot) {
        if (heldSlots & (1 << slot))
            held.append(QString::number(dealt[slot]));
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(QLatin1Char(' '));
}

QString probabilitiesText(const HoldChoice& hold, bool treasureHunt)
{
    QStringList parts;
    const auto probability = [&](std::uint32_t count) {
        return QString::number(static_cast<double>(count) / hold.draws, 'f', 6);
    };
    for (int code = CodeCounts::kCodes - 1; code >= 0; --code) {
        if (hold.counts.n[code] > 0)
            parts.append(QString::number(code) + QLatin1Char(':') +
                         probability(hold.counts.n[code]));
    }
    if (treasureHunt && hold.counts.n[CodeCounts::kTreasure] > 0)
        parts.append(QStringLiteral("T:") + probability(hold.counts.n[CodeCounts::kTreasure]));
    return parts.join(QLatin1Char(' '));
}

} // namespace

int runHold(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    QString error;
    if (!options.parse(args, &error)) {
        err << "hold: " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    if (options.help) {
        out << holdHelp();
        out.flush();
        return 0;
    }
    const std::optional<Hand> parsed =
        HandArguments::parseHand(options.words, *options.game, error);
    if (!parsed) {
        err << "hold: " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const Hand& dealt = *parsed;
    const DrawTable table(options.game->deckSize, options.game->evaluate);
    const bool treasureHunt = options.pays.treasureHunt > 0;
    for (const HoldChoice& hold : HoldAnalysis::rankHolds(table, options.pays, dealt)) {
        out << heldText(dealt, hold.heldSlots) << '\t'
            << QString::number(hold.expectedReturn(), 'f', 6) << '\t'
            << probabilitiesText(hold, treasureHunt) << '\n';
    }
    out.flush();
    return 0;
}
