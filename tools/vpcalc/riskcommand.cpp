/*
 * Computes what a number of hands at the best play does to a bankroll, and prints the chances of
 * ruin and of being ahead with three percentiles. The work runs in a chain: options are checked, a
 * draw table gives the optimal return, that gives the pay table of a single hand, and BankrollRisk
 * follows it over all the hands. The memory this last step could take is estimated first, and a
 * request above the bound is refused.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/bankrollrisk.h"
#include "analysis/drawtable.h"
#include "analysis/optimalreturn.h"
#include "table/gamedescription.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr unsigned kRiskOptions = AnalysisOptions::kPays | AnalysisOptions::kJson |
                                  AnalysisOptions::kThreads | AnalysisOptions::kBankroll;

// The limits quoted here are plain text, while runRisk checks against the BankrollRisk constants;
// when one of those changes, this text has to change with it.
QString riskHelp()
{
    return QStringLiteral(
               "usage: risk GAME --bankroll B --hands N [--pays LIST] [--json] [--threads N]\n"
               "What N hands at the best play (as in rtp --help) do to a bankroll of B bets,\n"
               "a bet a hand: computed exactly, hand by hand, over every whole number of\n"
               "bets the bankroll can reach; a bankroll of less than one bet before a hand\n"
               "is lost.\n"
               "  GAME         deuces, jacks, joker or treasure\n"
               "  --bankroll B the bankroll in bets, 1 to 100000\n"
               "  --hands N    the hands played, 1 to 100000\n") +
           AnalysisText::paysHelp() +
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
               "The bankrolls that can still be reached take memory: a request that could\n"
               "take more than 1000 MB (large pays over many hands) is refused with exit\n"
               "status 2, naming the most hands that fit.\n");
}

} // namespace

int runRisk(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    AnalysisOptions options;
    if (const std::optional<int> status =
            options.parseCommand("risk", args, kRiskOptions, false, riskHelp, out, err))
        return *status;
    // Zero lies below the accepted range, so it marks an option that was not given. When both are
    // absent, the message names --bankroll first.
    if (options.bankroll == 0 || options.hands == 0) {
        err << "risk: " << (options.bankroll == 0 ? "--bankroll" : "--hands")
            << " is needed (a whole number from 1 to " << BankrollRisk::kLargest << ")" << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const GameDescription& game = *options.game;
    // Pays are stored as integers in units of 1/PayScale::kUnit bet, so the message divides by
    // kUnit to show the number of bets. Checking them here refuses a bad list before the costly
    // tables are built.
    for (std::int64_t pay : options.pays.perCode) {
        if (!BankrollRisk::followsPay(pay)) {
            err << "risk: every --pays multiplier must be a whole number of bets up to "
                << BankrollRisk::kLargestPay << ", not " << double(pay) / PayScale::kUnit
                << Qt::endl;
            return HandArguments::kBadArguments;
        }
    }
    const DrawTable table(game.deckSize, game.evaluate, options.threads);
    const OptimalReturn figures(table, options.pays, options.threads);
    // The dereference needs a value to be there; multipliers that followsPay rejects have already
    // been turned away above.
    const std::vector<BankrollRisk::HandPay> pays = *BankrollRisk::payTable(figures);
    // Estimated from the pays, bankroll and hands alone, before the BankrollRisk object is
    // constructed.
    const std::int64_t memory = BankrollRisk::memoryNeeded(pays, options.bankroll, options.hands);
    if (memory > BankrollRisk::kMemoryBound) {
        // Megabytes are rounded up so that the message does not contradict itself: 1,000,000,001
        // bytes read as 1001 MB, more than the 1000 allowed, where plain division would give 1000.
        err << "risk: " << options.hands << " hands from a bankroll of " << options.bankroll
            << " bets could take " << (memory + 999'999) / 1'000'000
            << " MB over the bankrolls reached, more than the "
            << BankrollRisk::kMemoryBound / 1'000'000 << " MB allowed; at most --hands "
            << BankrollRisk::mostHands(pays, options.bankroll) << " fits" << Qt::endl;
        return HandArguments::kBadArguments;
    }
    const BankrollRisk risk(pays, options.bankroll, options.hands);
    // Percentiles are whole bets, so both outputs print them as integers without rounding.
    const int low = risk.percentile(0.05);
    const int median = risk.percentile(0.5);
    const int high = risk.percentile(0.95);
    if (options.json) {
        // Ruin and ahead stay fractions here, while the text below multiplies them by 100:
        // 0.0123456 is printed there as 1.2346%.
        const QJsonObject object{
            {"game", game.commandName},
            {"bankroll", options.bankroll},
            {"hands", options.hands},
            {"ruin", risk.ruin()},
            {"ahead", risk.ahead()},
            {"percentiles", QJsonObject{{"5", low}, {"50", median}, {"95", high}}}};
        out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
        return 0;
    }
    out << game.title << ": " << options.hands << " hands from a bankroll of " << options.bankroll
        << " bets under the best play\n"
        << "losing the bankroll: " << QString::number(risk.ruin() * 100, 'f', 4) << "%\n"
        << "ahead after the hands: " << QString::number(risk.ahead() * 100, 'f', 4) << "%\n"
        << "ending bankroll, 5th percentile: " << low << " bets\n"
        << "ending bankroll, 50th percentile: " << median << " bets\n"
        << "ending bankroll, 95th percentile: " << high << " bets\n";
    out.flush();
    return 0;
}
