#include "analysis/payscale.h"

#include "table/gamedescription.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

PayScale withTreasureHunt(const GameDescription& game)
{
    PayScale scale;
    // The chests hold 3, 6, ... 30 times the bet, each as likely: 16.5 bets on average.
    if (game.game == Game::TreasureTrips)
        scale.treasureHunt = 33 * PayScale::kUnit / 2;
    return scale;
}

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

} // namespace

PayScale PayScale::ofGame(const GameDescription& game)
{
    PayScale scale = withTreasureHunt(game);
    for (int code = 1; code <= game.highestCode; ++code) {
        if (const PaytableRow* row = game.rowPaying(code))
            scale.perCode[code] = row->multiplier * kUnit;
    }
    return scale;
}

std::optional<PayScale> PayScale::parse(const GameDescription& game, const QString& list,
                                        QString* error)
{
    const QStringList items = list.split(QLatin1Char(','));
    if (items.size() != game.highestCode) {
        *error = QStringLiteral("--pays needs %1 multipliers for %2 (codes %1 down to 1), got %3")
                     .arg(game.highestCode)
                     .arg(game.commandName)
                     .arg(items.size());
        return std::nullopt;
    }
    PayScale scale = withTreasureHunt(game);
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
