/*
 * Computes what a number of hands or rounds at the best play does to a bankroll, and prints the
 * chance of ruin, the chance of being ahead and three percentiles. The options are checked first,
 * then the pays are turned into the steps of a walk, then the memory that walk could take is held
 * against a bound. Only a request that passes reaches BankrollRisk, which gives the figures. The
 * order is fixed: the steps need pays that BankrollRisk can follow, and the memory estimate needs
 * the steps.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/bankrollrisk.h"
#include "analysis/drawtable.h"
#include "analysis/optimalreturn.h"
#include "analysis/roundpays.h"
#include "table/gamedescription.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The options parseCommand is told to accept for risk. The one for short card names is left out,
// as no card is printed.
constexpr unsigned kRiskOptions = AnalysisOptions::kPays | AnalysisOptions::kJson |
                                  AnalysisOptions::kThreads | AnalysisOptions::kBankroll |
                                  AnalysisOptions::kPlay;

// The limits 100000, 10000 and 1000 MB are written out here, while runRisk takes its own from the
// constants of BankrollRisk; a change of those has to be repeated in this text.
QString riskHelp()
{
    return QStringLiteral(
               "usage: risk GAME --bankroll B --hands H [--play N] [--pays LIST] [--json]\n"
               "            [--threads N]\n"
               "What H hands at the best play (as in rtp --help) do to a bankroll of B bets,\n"
               "a bet a hand: computed exactly, hand by hand, over every whole number of\n"
               "bets the bankroll can reach; a bankroll of less than one bet before a hand\n"
               "is lost. With --play N, H rounds of N hands dealt at once, a round costing\n"
               "N bets: a bankroll of less than N bets before a round is lost.\n") +
           AnalysisText::gameHelp() +
           QStringLiteral(
               "  --bankroll B the bankroll in bets (of one hand), 1 to 100000\n"
               "  --hands H    the hands played, or with --play the rounds, 1 to 100000\n") +
           AnalysisText::playHelp() + AnalysisText::paysHelp() +
           QStringLiteral("               Here every multiplier must be a whole number of bets,\n"
                          "               at most 10000.\n"
                          "  --json       one JSON object with the same figures, unrounded and as\n"
                          "               fractions rather than percent\n") +
           AnalysisText::threadsHelp() +
           QStringLiteral(
               "Prints the chance of losing the bankroll within the hands and of being ahead\n"
               "after them, in percent (four decimals), and the 5th, 50th and 95th\n"
               "percentiles of the ending bankroll in bets (0 once it is lost). In treasure\n"
               "the Treasure Hunt's chest is one of 3, 6 ... 30 bets, each one chance in ten.\n"
               "With --play N each round pays the sum of its N hands, whose chances come\n"
               "exactly from every deal: the hands share the deal and its best hold, so they\n"
               "win and lose together more often than N separate hands would, and a bankroll\n"
               "swings wider than over N times as many single hands (rtp --play N gives the\n"
               "round's variance). JSON adds play.\n"
               "The bankrolls that can still be reached take memory: a request that could\n"
               "take more than 1000 MB (large pays over many hands) is refused with exit\n"
               "status 2, naming the most hands that fit.\n");
}

// The walk's steps: a hand's final hands, or with several hands a round's total pays.
std::vector<BankrollRisk::HandPay> stepsOf(const GameDescription& game,
                                           const AnalysisOptions& options)
{
    // Several hands of a round share one deal and its hold, so their pays are not independent:
    // RoundPays gives the chances of the round's total, and the walk then takes a whole round as
    // one step.
    const DrawTable table(game.deckSize, game.evaluate, options.threads);
    if (options.play > 1)
        return RoundPays(table, options.pays, options.play, options.threads).walkPays();
    const OptimalReturn figures(table, options.pays, options.threads);
    // The result is dereferenced without a test here, which rests on runRisk having let through
    // only pays that followsPay accepts. A new caller has to make the same check first.
    return *BankrollRisk::payTable(figures);
}

} // namespace

int runRisk(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    if (const std::optional<int> status =
            options.parseCommand("risk", args, kRiskOptions, false, riskHelp, out, err))
        return *status;
    // A 0 counts as an option not given. When both are missing, the message names --bankroll, and
    // --hands comes up on the next try.
    if (options.bankroll == 0 || options.hands == 0) {
        err << "risk: " << (options.bankroll == 0 ? "--bankroll" : "--hands")
            << " is needed (a whole number from 1 to " << BankrollRisk::kLargest << ")" << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const GameDescription& game = *options.game;
    // Done before any table is built, so a paytable that does not fit is refused without the long
    // computation. The pays are stored in units of PayScale::kUnit, hence the division that shows
    // the multiplier as the player wrote it.
    for (std::int64_t pay : options.pays.perCode) {
        if (!BankrollRisk::followsPay(pay)) {
            err << "risk: every --pays multiplier must be a whole number of bets up to "
                << BankrollRisk::kLargestPay << ", not " << double(pay) / PayScale::kUnit
                << Qt::endl;
            return HandArguments::kBadArguments;
        }
    }
    // Comes before the memory check because the estimate depends on these pays, so a request
    // refused for its size has already cost the draw table.
    const std::vector<BankrollRisk::HandPay> pays = stepsOf(game, options);
    // Used in both the refusal for memory and the heading of the answer, so the two describe the
    // request in the same words.
    const int play = options.play;
    // "100 hands", or "100 rounds of 5 hands".
    const QString played =
        play > 1 ? QStringLiteral("%1 rounds of %2 hands").arg(options.hands).arg(play)
                 : QStringLiteral("%1 hands").arg(options.hands);
    const std::int64_t memory =
        BankrollRisk::memoryNeeded(pays, options.bankroll, options.hands, play);
    // Checked before the walk is constructed. The need is rounded up to whole MB of a million
    // bytes, so 1,200,000,001 is shown as 1201; rounded down, a need just over the bound would
    // read as equal to it. The message also names the most hands that fit, as a value to try next.
    if (memory > BankrollRisk::kMemoryBound) {
        err << "risk: " << played << " from a bankroll of " << options.bankroll
            << " bets could take " << (memory + 999'999) / 1'000'000
            << " MB over the bankrolls reached, more than the "
            << BankrollRisk::kMemoryBound / 1'000'000 << " MB allowed; at most --hands "
            << BankrollRisk::mostHands(pays, options.bankroll, play) << " fits" << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const BankrollRisk risk(pays, options.bankroll, options.hands, play, options.threads);
    // Taken once for both output forms: the 5th, 50th and 95th percentiles of the ending bankroll,
    // in whole bets.
    const std::int64_t low = risk.percentile(0.05);
    const std::int64_t median = risk.percentile(0.5);
    const std::int64_t high = risk.percentile(0.95);
    if (options.json) {
        // ruin and ahead stay fractions here, while the text below shows percent. The percentiles
        // are converted to qint64 because std::int64_t can be a different integer type of the same
        // size, for which QJsonValue has no constructor of its own.
        QJsonObject object{
            {"game", game.commandName},
            {"bankroll", options.bankroll},
            {"hands", options.hands},
            {"ruin", risk.ruin()},
            {"ahead", risk.ahead()},
            {"percentiles",
             QJsonObject{{"5", qint64(low)}, {"50", qint64(median)}, {"95", qint64(high)}}}};
        // The key is written only for rounds of several hands, so a reader has to take its absence
        // as single hands.
        if (play > 1)
            object[QStringLiteral("play")] = play;
        out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
        return 0;
    }
    // The chances are multiplied by 100 and rounded to four decimals: a ruin of 0.0123456 is
    // printed as 1.2346%.
    out << game.title << ": " << played << " from a bankroll of " << options.bankroll
        << " bets under the best play\n"
        << "losing the bankroll: " << QString::number(risk.ruin() * 100, 'f', 4) << "%\n"
        << "ahead after the " << (play > 1 ? "rounds" : "hands") << ": "
        << QString::number(risk.ahead() * 100, 'f', 4) << "%\n"
        << "ending bankroll, 5th percentile: " << low << " bets\n"
        << "ending bankroll, 50th percentile: " << median << " bets\n"
        << "ending bankroll, 95th percentile: " << high << " bets\n";
    out.flush();
    return 0;
}
