#include "analysisoptions.h"
#include "handarguments.h"

#include "analysis/bankrollrisk.h"
#include "analysis/paytablelibrary.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace {

// --pays NAME: a paytable of the library.
std::optional<PayScale> namedPays(const GameDescription& game, const QString& name, QString* error)
{
    if (const PaytableEntry* entry = PaytableLibrary::find(game.commandName, name.trimmed()))
        return entry->scale();
    *error = QStringLiteral("--pays: %1 has no paytable %2; its names are %3 (or give %4 "
                            "multipliers, comma-separated)")
                 .arg(game.commandName, HandArguments::quoted(name.toStdString()),
                      PaytableLibrary::names(game.commandName).join(QStringLiteral(", ")),
                      QString::number(game.highestCode));
    return std::nullopt;
}

// The --pays list: one multiplier per code from the game's highest code down to 1, whole
// or decimal (at most three decimals), from 0 to 1000000; or, without a comma, the name of
// a paytable of the library. nullopt and a one-line reason for anything else.
std::optional<PayScale> parsePays(const GameDescription& game, const QString& list, QString* error)
{
    if (!list.trimmed().isEmpty() && !list.contains(QLatin1Char(',')))
        return namedPays(game, list, error);
    return PayScale::fromList(game, list, *error);
}

// A whole number from 1 to `largest`, digits only.
std::optional<int> count(const QString& text, int largest)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < 1 || value > largest)
        return std::nullopt;
    return value;
}

struct CountOption
{
    const char* name;
    unsigned group;
    int largest;
    const char* unit;
    int AnalysisOptions::*field;
};

constexpr std::array kCounts = {
    CountOption{"--threads", AnalysisOptions::kThreads, AnalysisOptions::kMostThreads, "threads",
                &AnalysisOptions::threads},
    CountOption{"--bankroll", AnalysisOptions::kBankroll, BankrollRisk::kLargest, "bets",
                &AnalysisOptions::bankroll},
    CountOption{"--hands", AnalysisOptions::kBankroll, BankrollRisk::kLargest, "hands",
                &AnalysisOptions::hands},
    CountOption{"--play", AnalysisOptions::kPlay, AnalysisOptions::kMostPlay, "hands",
                &AnalysisOptions::play},
};

} // namespace

bool AnalysisOptions::names(const QString& arg, QLatin1StringView name)
{
    return arg == name || (arg.startsWith(name) && arg.size() > name.size() &&
                           arg[name.size()] == QLatin1Char('='));
}

std::optional<QString> AnalysisOptions::valueOf(const QStringList& args, qsizetype& i,
                                                QLatin1StringView name, QString& error)
{
    const QString& arg = args[i];
    if (arg.size() > name.size())
        return arg.mid(name.size() + 1);
    if (i + 1 >= args.size()) {
        error = QStringLiteral("%1 needs a value").arg(name);
        return std::nullopt;
    }
    return args[++i];
}

bool AnalysisOptions::parse(const QStringList& args, QString* error, unsigned accepted)
{
    QStringList plain;
    QString paysList;
    bool paysGiven = false;
    const auto valueAt = [&](qsizetype& i, const char* name) {
        return valueOf(args, i, QLatin1String(name), *error);
    };
    const auto named = [](const QString& arg, const char* name) {
        return names(arg, QLatin1String(name));
    };
    const auto refuse = [&](const QString& arg) {
        *error = QStringLiteral("unknown option %1").arg(arg);
        return false;
    };

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            help = true;
            return true;
        }
        if (named(arg, "--pays")) {
            if (!(accepted & kPays))
                return refuse(arg);
            const std::optional<QString> value = valueAt(i, "--pays");
            if (!value) {
                *error = QStringLiteral("--pays needs a comma-separated list of multipliers");
                return false;
            }
            paysList = *value;
            paysGiven = true;
        } else if (arg == QLatin1String("--json")) {
            if (!(accepted & kJson))
                return refuse(arg);
            json = true;
        } else if (named(arg, "--cards")) {
            if (!(accepted & kCards))
                return refuse(arg);
            const std::optional<QString> value = valueAt(i, "--cards");
            if (!value)
                return false;
            if (*value != QLatin1String("short") && *value != QLatin1String("codes")) {
                *error = QStringLiteral("--cards takes short or codes, not \"%1\"").arg(*value);
                return false;
            }
            shortCards = *value == QLatin1String("short");
        } else if (arg.startsWith(QLatin1String("--"))) {
            const auto option =
                std::find_if(kCounts.begin(), kCounts.end(),
                             [&](const CountOption& o) { return named(arg, o.name); });
            if (option == kCounts.end() || !(accepted & option->group))
                return refuse(arg);
            const QString name = QLatin1String(option->name);
            const std::optional<QString> value = valueAt(i, option->name);
            if (!value)
                return false;
            const std::optional<int> number = count(*value, option->largest);
            if (!number) {
                *error = QStringLiteral("%1 takes a whole number of %2 from 1 to %3, not %4")
                             .arg(name, QLatin1String(option->unit))
                             .arg(option->largest)
                             .arg(HandArguments::quoted(value->toStdString()));
                return false;
            }
            this->*(option->field) = *number;
        } else {
            plain.append(arg);
        }
    }
    if (plain.isEmpty()) {
        *error = QStringLiteral("no game given (%1)").arg(HandArguments::gameNames());
        return false;
    }
    game = HandArguments::parseGame(plain.first(), *error);
    if (!game)
        return false;
    words = plain.mid(1);
    if (threads == 0)
        threads = std::min(Workers::available(), kMostThreads);
    if (!paysGiven) {
        pays = PayScale::ofGame(*game);
        return true;
    }
    const std::optional<PayScale> parsed = parsePays(*game, paysList, error);
    if (!parsed)
        return false;
    pays = *parsed;
    return true;
}

std::optional<int> AnalysisOptions::parseCommand(const char* command, const QStringList& args,
                                                 unsigned accepted, bool takesWords,
                                                 QString (*help)(), QTextStream& out,
                                                 QTextStream& err)
{
    QString error;
    if (!parse(args, &error, accepted) || (!takesWords && !this->help && !words.isEmpty())) {
        if (error.isEmpty())
            error = QStringLiteral("unexpected \"%1\" after the game").arg(words.first());
        err << command << ": " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    if (this->help) {
        out << help();
        out.flush();
        return 0;
    }
    return std::nullopt;
}
