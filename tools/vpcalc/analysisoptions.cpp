#include "analysisoptions.h"
#include "handarguments.h"

#include "table/gamedescription.h"

#include <QRegularExpression>

#include <optional>

namespace {

// "25" or "2.5" as thousandths; nullopt when not such a number or too large.
std::optional<std::int64_t> thousandths(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,7})(?:\\.(\\d{1,3}))?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::int64_t value = match.captured(1).toLongLong() * PayScale::kUnit;
    QString decimals = match.captured(2);
    if (!decimals.isEmpty())
        value += decimals.leftJustified(3, QLatin1Char('0')).toLongLong();
    if (value > PayScale::kLargest)
        return std::nullopt;
    return value;
}

// The --pays list: one multiplier per code from the game's highest code down to 1, whole
// or decimal (at most three decimals), from 0 to 1000000. nullopt and a one-line reason
// for anything else.
std::optional<PayScale> parsePays(const GameDescription& game, const QString& list, QString* error)
{
    const QStringList items = list.split(QLatin1Char(','));
    if (items.size() != game.highestCode) {
        *error = QStringLiteral("--pays needs %1 multipliers for %2 (codes %1 down to 1), got %3")
                     .arg(game.highestCode)
                     .arg(game.commandName)
                     .arg(items.size());
        return std::nullopt;
    }
    // Every code gets its own multiplier; the Treasure Hunt stays the game's.
    PayScale scale = PayScale::ofGame(game);
    for (int i = 0; i < items.size(); ++i) {
        const QString item = items[i].trimmed();
        const std::optional<std::int64_t> value = thousandths(item);
        if (!value) {
            *error = QStringLiteral("--pays: \"%1\" is not a multiplier from 0 to 1000000 "
                                    "(at most three decimals)")
                         .arg(item);
            return std::nullopt;
        }
        scale.perCode[game.highestCode - i] = *value;
    }
    return scale;
}

} // namespace

bool AnalysisOptions::parse(const QStringList& args, QString* error)
{
    QStringList plain;
    QString paysList;
    bool paysGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            help = true;
            return true;
        }
        if (arg == QLatin1String("--pays")) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("--pays needs a comma-separated list of multipliers");
                return false;
            }
            paysList = args[++i];
            paysGiven = true;
        } else if (arg.startsWith(QLatin1String("--pays="))) {
            paysList = arg.mid(7);
            paysGiven = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            plain.append(arg);
        }
    }
    if (plain.isEmpty()) {
        *error = QStringLiteral("no game given (deuces, jacks, joker or treasure)");
        return false;
    }
    game = HandArguments::parseGame(plain.first(), *error);
    if (!game)
        return false;
    words = plain.mid(1);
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
