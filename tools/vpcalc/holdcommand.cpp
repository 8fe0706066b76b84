/*
 * Prices the 32 ways to hold one dealt hand and prints them best first, as tab-separated lines or
 * as one JSON object. The arguments go through the shared option parser, which may end the command
 * at once; a lone - then passes the streams on to runHoldBatch, and anything else is parsed as the
 * cards. Only after that is a draw table built for the game's deck and the holds ranked against
 * the pays. Both output forms divide the counts of a HoldChoice by its draws, so they give the
 * same figures, rounded in the text alone.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"
#include "holdbatch.h"

#include "analysis/drawtable.h"
#include "analysis/holdanalysis.h"
#include "table/gamedescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The options parseCommand is told to accept for hold. A flag added here also needs its line in
// holdHelp, which is written by hand.
constexpr unsigned kHoldOptions = AnalysisOptions::kPays | AnalysisOptions::kJson |
                                  AnalysisOptions::kCards | AnalysisOptions::kThreads;

// Handed to parseCommand as a function, not as a finished string, so a run that shows no help need
// not build it. The columns it describes are those written by the last loop of runHold and by
// probabilitiesText, so a change of layout has to be made here too.
QString holdHelp()
{
    return QStringLiteral(
               "usage: hold GAME C1 C2 C3 C4 C5 [--pays LIST] [--cards short] [--json]\n"
               "            [--threads N]\n"
               "       hold GAME - [--pays LIST] [--cards short] [--json] [--threads N]\n"
               "The exact value of every hold of a dealt hand, or the best hold of each hand\n"
               "on standard input.\n") +
           AnalysisText::gameHelp() +
           QStringLiteral("  C1 ... C5    the dealt cards, slot by slot (slots 0 to 4)\n") +
           AnalysisText::cardsHelp() + AnalysisText::paysHelp() +
           QStringLiteral(
               "  --cards short  print the cards as names (Qh, Ts, Jk) instead of codes\n"
               "  --json       one JSON object instead of the lines below (with -, one per\n"
               "               line), with the same figures unrounded\n") +
           AnalysisText::threadsHelp() +
           QStringLiteral(
               "Prints the 32 holds, best first, one line each:\n"
               "  HELD <tab> RETURN <tab> PROBABILITIES\n"
               "  HELD           the held cards in slot order, separated by blanks, or\n"
               "                 \"-\" when all five are discarded\n"
               "  RETURN         the exact expected return in bets (six decimals) over every\n"
               "                 draw from the cards not dealt: discards never come back\n"
               "  PROBABILITIES  CODE:PROBABILITY (six decimals) for each result code that\n"
               "                 the draw can end in, highest code first, separated by blanks;\n"
               "                 in treasure then T:PROBABILITY, the chance that the final\n"
               "                 hand earns the Treasure Hunt, whose mean chest (3, 6 ... 30\n"
               "                 times the bet: 16.5 bets) is part of RETURN\n"
               "With - each line of standard input holds five cards, and may add a tab and\n"
               "the slots the player held (0 2 3, or - for none); each answer is a line of\n"
               "  CARDS <tab> BEST <tab> RETURN [<tab> PLAYED <tab> COST]\n"
               "  CARDS          the five cards; BEST the best hold's slots (or -)\n"
               "  RETURN         the best hold's expected return in bets (six decimals)\n"
               "  PLAYED, COST   with held slots given: their hold's expected return, and\n"
               "                 what it gives away against the best (six decimals)\n"
               "A bad line is reported on standard error with its number, the others are\n"
               "answered, and the exit status is then 2.\n"
               "Holds of equal return: the lower variance first (as published analyses\n"
               "choose), then more cards held first, then the held slots in lexicographic\n"
               "order (slots 0 1 before 0 2 before 1 2).\n"
               "Double Up is a fair double-or-nothing gamble: it changes the value of no\n"
               "hold and is left out.\n");
}

// Lists the results a hold can end in, highest code first, leaving out those with no draw. With 47
// draws, 9 of them ending in code 5, the entry reads 5:0.191489 (9 / 47).
QString probabilitiesText(const HoldChoice& hold, bool treasureHunt)
{
    QStringList parts;
    // The cast makes this a floating-point division: a quotient of whole numbers would be cut to 0
    // for each result that not all draws reach.
    const auto probability = [&](std::uint32_t count) {
        return QString::number(static_cast<double>(count) / hold.draws, 'f', 6);
    };
    for (int code = CodeCounts::kCodes - 1; code >= 0; --code) {
        if (hold.counts.n[code] > 0)
            parts.append(QString::number(code) + QLatin1Char(':') +
                         probability(hold.counts.n[code]));
    }
    // The Treasure Hunt's count comes on top of the codes: a hand that earns the hunt also has a
    // result code, so T is not one more share of the same total.
    if (treasureHunt && hold.counts.n[CodeCounts::kTreasure] > 0)
        parts.append(QStringLiteral("T:") + probability(hold.counts.n[CodeCounts::kTreasure]));
    return parts.join(QLatin1Char(' '));
}

// Builds one element of the "holds" array. Bit n of heldSlots stands for slot n: a value of 13 (1
// + 4 + 8) holds slots 0, 2 and 3, and the loop appends their cards in that order.
QJsonObject holdJson(const Hand& dealt, const HoldChoice& hold, bool treasureHunt, bool shortCards)
{
    QJsonArray held;
    for (int slot = 0; slot < 5; ++slot) {
        if (hold.heldSlots & (1 << slot))
            held.append(AnalysisText::cardJson(dealt[slot], shortCards));
    }
    // QJsonObject keeps its keys sorted as strings, so the order of this loop does not reach the
    // output ("10" comes before "2"); readers must look a code up by its key.
    QJsonObject probabilities;
    for (int code = CodeCounts::kCodes - 1; code >= 0; --code) {
        if (hold.counts.n[code] > 0)
            probabilities[QString::number(code)] = double(hold.counts.n[code]) / hold.draws;
    }
    QJsonObject object{{"slots", AnalysisText::slotsJson(hold.heldSlots)},
                       {"held", held},
                       {"return", hold.expectedReturn()},
                       {"variance", hold.variance()},
                       {"draws", qint64(hold.draws)},
                       {"probabilities", probabilities}};
    // With a Treasure Hunt in the pays the key is written even when its chance is 0, whereas the
    // text form leaves T out in that case.
    if (treasureHunt)
        object[QStringLiteral("treasureHunt")] =
            double(hold.counts.n[CodeCounts::kTreasure]) / hold.draws;
    return object;
}

} // namespace

int runHold(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    // A value returned here is the exit status of a command that is already finished, with help
    // shown or a refusal; none means that options is filled in and the work can go on.
    if (const std::optional<int> status =
            options.parseCommand("hold", args, kHoldOptions, true, holdHelp, out, err))
        return *status;
    // The whole list is compared, so only a - standing alone starts the batch; a - among other
    // words falls through to the refusal below.
    if (options.words == QStringList{QStringLiteral("-")})
        return runHoldBatch(options, in, out, err);
    if (options.words.contains(QStringLiteral("-"))) {
        // - stands for the hands of standard input, in place of the cards.
        QStringList others = options.words;
        // Removes a single -, so for "- -" the message still shows the second one. Something is
        // left to quote, since a lone - has already returned.
        others.removeOne(QStringLiteral("-"));
        err << "hold: - takes no further cards, got "
            << HandArguments::quoted(others.join(QLatin1Char(' ')).toStdString()) << Qt::endl;
        return HandArguments::kBadArguments;
    }
    QString error;
    const std::optional<Hand> parsed =
        HandArguments::parseHand(options.words, *options.game, error);
    if (!parsed) {
        err << "hold: " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const Hand& dealt = *parsed;
    // The table depends on the deck and its evaluation, not on the pays, which enter only with the
    // ranking. It is built after the cards are accepted, so a mistyped hand is refused without
    // this work.
    const DrawTable table(options.game->deckSize, options.game->evaluate, options.threads);
    const bool treasureHunt = options.pays.treasureHunt > 0;
    // Five slots, each held or not, give 2^5 = 32 holds. Both loops below print the array as it
    // comes, so the order of the answer is decided entirely here.
    const std::array<HoldChoice, 32> holds = HoldAnalysis::rankHolds(table, options.pays, dealt);
    if (options.json) {
        QJsonArray list;
        for (const HoldChoice& hold : holds)
            list.append(holdJson(dealt, hold, treasureHunt, options.shortCards));
        const QJsonObject object{{"game", options.game->commandName},
                                 {"cards", AnalysisText::handJson(dealt, options.shortCards)},
                                 {"holds", list}};
        out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
        return 0;
    }
    // Holds are ranked before rounding, so two lines may show the same six decimals and still
    // differ in their return.
    for (const HoldChoice& hold : holds) {
        out << AnalysisText::heldCardsText(dealt, hold.heldSlots, options.shortCards) << '\t'
            << QString::number(hold.expectedReturn(), 'f', 6) << '\t'
            << probabilitiesText(hold, treasureHunt) << '\n';
    }
    out.flush();
    return 0;
}
