#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/drawtable.h"
#include "analysis/optimalreturn.h"
#include "table/gamedescription.h"

namespace {

QString rtpHelp()
{
    return QStringLiteral(
               "usage: rtp GAME [--pays LIST]\n"
               "The exact return to player when every deal is played by its hold of highest\n"
               "expected return (ties as in hold --help), over every deal of the game's deck.\n"
               "  GAME         deuces, jacks, joker or treasure\n") +
           AnalysisText::paysHelp() +
           QStringLiteral(
               "Prints the return in percent of the bet (four decimals), then for each result\n"
               "code its probability after the draw, what it adds to the return (percent of\n"
               "the bet) and its share of the return (percent of the return); in treasure\n"
               "also the Treasure Hunt at its mean chest of 16.5 bets. Double Up is a fair\n"
               "double-or-nothing gamble and changes nothing here.\n");
}

QString row(const QString& code, const QString& name, double probability, double contribution,
            double total)
{
    const double share = total > 0 ? contribution / total * 100 : 0;
    return QStringLiteral("%1  %2  %3  %4%  %5%\n")
        .arg(code, 4)
        .arg(name, -20)
        .arg(probability, 12, 'f', 10)
        .arg(contribution * 100, 9, 'f', 4)
        .arg(share, 8, 'f', 4);
}

} // namespace

int runRtp(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    QString error;
    if (!options.parse(args, &error) || (!options.help && !options.words.isEmpty())) {
        if (error.isEmpty())
            error = QStringLiteral("unexpected \"%1\" after the game").arg(options.words.first());
        err << "rtp: " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    if (options.help) {
        out << rtpHelp();
        out.flush();
        return 0;
    }
    const GameDescription& game = *options.game;
    const DrawTable table(game.deckSize, game.evaluate);
    const OptimalReturn figures(table, options.pays);
    const double total = figures.returnToPlayer();

    out << game.title << ": return to player " << QString::number(total * 100, 'f', 4)
        << "% under the best play of every deal\n"
        << figures.deals() << " deals, " << figures.distinctDeals()
        << " up to the order of the suits\n"
        << QStringLiteral("%1  %2  %3  %4  %5\n")
               .arg(QStringLiteral("code"))
               .arg(QStringLiteral("hand"), -20)
               .arg(QStringLiteral("probability"), 12)
               .arg(QStringLiteral("return"), 10)
               .arg(QStringLiteral("share"), 9);
    for (int code = game.highestCode; code >= 0; --code) {
        out << row(QString::number(code), AnalysisText::codeName(game, code),
                   figures.probability(code), figures.contribution(code), total);
    }
    if (options.pays.treasureHunt > 0) {
        out << row(QString(), QStringLiteral("Treasure Hunt"), figures.treasureProbability(),
                   figures.treasureContribution(), total);
    }
    out.flush();
    return 0;
}
