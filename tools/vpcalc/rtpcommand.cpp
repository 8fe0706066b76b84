/*
 * Prints the exact return of one video poker game under best play, as a text report or as one line
 * of JSON. runRtp has AnalysisOptions parse the words, builds a DrawTable from the game's deck
 * size and evaluator, and builds an OptimalReturn from that table; both outputs then read their
 * figures from it. Text shows percentages with fixed decimals, while JSON keeps plain fractions.
 * Shares, cycles and the round variance per bet are worked out here, separately for each output,
 * so a change to one formula has to be made in both.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/drawtable.h"
#include "analysis/optimalreturn.h"
#include "table/gamedescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// The set of options parseCommand is told to accept for rtp. The help text is written separately,
// so an option added here needs its passage in rtpHelp as well.
constexpr unsigned kRtpOptions = AnalysisOptions::kPays | AnalysisOptions::kJson |
                                 AnalysisOptions::kThreads | AnalysisOptions::kPlay;

// Passed to parseCommand as a function, not as finished text. The decimals and units it promises
// are fixed by the number formats in row and runRtp, so the two must change together.
QString rtpHelp()
{
    return QStringLiteral(
               "usage: rtp GAME [--pays LIST] [--play N] [--json] [--threads N]\n"
               "The exact return to player when every deal is played by its hold of highest\n"
               "expected return (ties as in hold --help: the lower variance first), over\n"
               "every deal of the game's deck.\n") +
           AnalysisText::gameHelp() + AnalysisText::paysHelp() + AnalysisText::playHelp() +
           QStringLiteral("  --json       one JSON object with the same figures, unrounded and as\n"
                          "               fractions rather than percent\n") +
           AnalysisText::threadsHelp() +
           QStringLiteral(
               "Prints the return in percent of the bet (four decimals); the variance of a\n"
               "hand's pay in bets squared, its standard deviation in bets, and the hit\n"
               "frequency, the chance that the final hand pays anything, in percent (four\n"
               "decimals each); then for each result code its probability after the draw,\n"
               "what it adds to the return (percent of the bet), its share of the return\n"
               "(percent of the return) and its cycle, one hand in how many; in treasure\n"
               "also the Treasure Hunt at its mean chest of 16.5 bets, whose ten chests\n"
               "enter the variance. Of holds of equal return the best play takes the one of\n"
               "lower variance, so some probabilities differ slightly from a play that\n"
               "breaks such ties otherwise; the return does not. Double Up is a fair\n"
               "double-or-nothing gamble and changes nothing here.\n"
               "With --play N the hands of a round are alike but not independent, since they\n"
               "share the deal: three lines follow the hit frequency, the covariance C of the\n"
               "pays of two hands of one round (bets squared), the variance of a round's\n"
               "total pay, N V + N (N - 1) C in bets squared where V is the variance above,\n"
               "and the same per bet of the round (divided by N squared, in units of the\n"
               "round's whole bet of N). The round's standard deviation is the square root\n"
               "of its variance; the variance of R rounds is R times a round's. Everything\n"
               "else is the figure of one hand, the same for any N: the best hold does not\n"
               "depend on it. JSON adds play, covariance, roundVariance and\n"
               "roundVariancePerBet.\n");
}

// One hand in how many: 1 / probability to the nearest whole number, "-" for never.
QString cycleText(double probability)
{
    // The test keeps a zero probability away from the division, since llround has no defined
    // result for infinity. A probability of 0.000025 gives 40000.
    return probability > 0 ? QString::number(std::llround(1 / probability)) : QStringLiteral("-");
}

// Takes probability, contribution and total as fractions and scales to percent itself. The widths
// must agree with the heading line in runRtp: 9 digits plus the percent sign fill its return
// column of 10, and 8 plus the sign its share column of 9.
QString row(const QString& code, const QString& name, double probability, double contribution,
            double total)
{
    // A pay list that returns nothing would make this 0 / 0, so the share is then 0. A
    // contribution of 0.2 to a total of 0.8 gives 25.
    const double share = total > 0 ? contribution / total * 100 : 0;
    return QStringLiteral("%1  %2  %3  %4%  %5%  %6\n")
        .arg(code, 4)
        .arg(name, -20)
        .arg(probability, 12, 'f', 10)
        .arg(contribution * 100, 9, 'f', 4)
        .arg(share, 8, 'f', 4)
        .arg(cycleText(probability), 10);
}

QJsonObject rowJson(double probability, double contribution, double total)
{
    QJsonObject object{{"probability", probability},
                       {"return", contribution},
                       {"share", total > 0 ? contribution / total : 0.0}};
    // An impossible hand has no "cycle" key at all, where the text shows "-", so whoever reads the
    // JSON must treat the key as optional.
    if (probability > 0)
        object[QStringLiteral("cycle")] = static_cast<qint64>(std::llround(1 / probability));
    return object;
}

QJsonObject figuresJson(const GameDescription& game, const PayScale& pays,
                        const OptimalReturn& figures, int play)
{
    const double total = figures.returnToPlayer();
    QJsonArray multipliers;
    QJsonArray hands;
    // Runs down to code 0, so the arrays go from the highest code to the lowest. With a highest
    // code of 9, "hands" has ten entries and "pays" nine.
    for (int code = game.highestCode; code >= 0; --code) {
        // Code 0 gets a hand entry but no multiplier. Pays are held in units of 1 / kUnit; the
        // conversion to double comes before the division so that a fractional multiplier is kept.
        if (code > 0)
            multipliers.append(double(pays.perCode[code]) / PayScale::kUnit);
        QJsonObject hand = rowJson(figures.probability(code), figures.contribution(code), total);
        hand[QStringLiteral("code")] = code;
        hand[QStringLiteral("name")] = AnalysisText::codeName(game, code);
        hands.append(hand);
    }
    QJsonObject object{{"game", game.commandName},
                       {"title", game.title},
                       {"pays", multipliers},
                       {"returnToPlayer", total},
                       {"variance", figures.variance()},
                       {"standardDeviation", figures.standardDeviation()},
                       {"hitFrequency", figures.hitFrequency()},
                       {"deals", qint64(figures.deals())},
                       {"distinctDeals", qint64(figures.distinctDeals())},
                       {"hands", hands}};
    // The hunt has no result code, so it stands under its own key instead of in "hands", and its
    // share is taken of the same total.
    if (pays.treasureHunt > 0)
        object[QStringLiteral("treasureHunt")] =
            rowJson(figures.treasureProbability(), figures.treasureContribution(), total);
    // One hand is its own round, so these keys appear from two hands up. By the formula in the
    // help, 10 hands with variance 20 and covariance 2 give 10 * 20 + 10 * 9 * 2 = 380, and 380 /
    // 100 = 3.8 per bet.
    if (play > 1) {
        const double round = figures.roundVariance(play);
        object[QStringLiteral("play")] = play;
        object[QStringLiteral("covariance")] = figures.covariance();
        object[QStringLiteral("roundVariance")] = round;
        object[QStringLiteral("roundVariancePerBet")] = round / (double(play) * play);
    }
    return object;
}

} // namespace

int runRtp(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    // A value here means the run is already over and is the exit status. Only without one may
    // options.game be dereferenced below.
    if (const std::optional<int> status =
            options.parseCommand("rtp", args, kRtpOptions, false, rtpHelp, out, err))
        return *status;
    const GameDescription& game = *options.game;
    const DrawTable table(game.deckSize, game.evaluate, options.threads);
    // The number of hands played is not passed in: it matters only to roundVariance, so the other
    // figures are the same for any --play.
    const OptimalReturn figures(table, options.pays, options.threads);
    if (options.json) {
        out << QJsonDocument(figuresJson(game, options.pays, figures, options.play))
                   .toJson(QJsonDocument::Compact)
            << '\n';
        out.flush();
        return 0;
    }
    const double total = figures.returnToPlayer();

    out << game.title << ": return to player " << QString::number(total * 100, 'f', 4)
        << "% under the best play of every deal\n"
        << "variance: " << QString::number(figures.variance(), 'f', 4) << '\n'
        << "standard deviation: " << QString::number(figures.standardDeviation(), 'f', 4) << '\n'
        << "hit frequency: " << QString::number(figures.hitFrequency() * 100, 'f', 4) << "%\n";
    if (options.play > 1) {
        const double round = figures.roundVariance(options.play);
        out << "covariance of two hands of a round: "
            << QString::number(figures.covariance(), 'f', 4) << '\n'
            << "variance of a round of " << options.play
            << " hands: " << QString::number(round, 'f', 4) << '\n'
            << "variance of a round per bet of " << options.play
            << " hands: " << QString::number(round / (double(options.play) * options.play), 'f', 4)
            << '\n';
    }
    // The headings use the column widths of row, with the percent signs counted into the return
    // and share columns.
    out << figures.deals() << " deals, " << figures.distinctDeals()
        << " up to the order of the suits\n"
        << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
               .arg(QStringLiteral("code"))
               .arg(QStringLiteral("hand"), -20)
               .arg(QStringLiteral("probability"), 12)
               .arg(QStringLiteral("return"), 10)
               .arg(QStringLiteral("share"), 9)
               .arg(QStringLiteral("1 in"), 10);
    for (int code = game.highestCode; code >= 0; --code) {
        out << row(QString::number(code), AnalysisText::codeName(game, code),
                   figures.probability(code), figures.contribution(code), total);
    }
    // The empty code is padded to four blanks by row, which keeps this line in step with the
    // columns above.
    if (options.pays.treasureHunt > 0) {
        out << row(QString(), QStringLiteral("Treasure Hunt"), figures.treasureProbability(),
                   figures.treasureContribution(), total);
    }
    out.flush();
    return 0;
}
