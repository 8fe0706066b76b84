#include "analysis/payscale.h"

#include "table/gamedescription.h"

#include <QRegularExpression>
#include <QStringList>

#include <cassert>
#include <vector>

namespace {

// "25" or "2.5" as thousandths; nothing when not such a number or too large.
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
    PayScale scale;
    if (game.game == Game::TreasureTrips) {
        std::int64_t sum = 0;
        std::int64_t squares = 0;
        for (int chest : kChests) {
            sum += chest * kUnit;
            squares += chest * kUnit * chest * kUnit;
        }
        scale.treasureHunt = sum / std::int64_t(kChests.size());
        scale.treasureHuntSquare = squares / std::int64_t(kChests.size());
    }
    for (int code = 1; code <= game.highestCode; ++code) {
        if (const PaytableRow* row = game.rowPaying(code))
            scale.perCode[code] = row->multiplier * kUnit;
    }
    return scale;
}

PayScale PayScale::withPays(const GameDescription& game, std::span<const std::int64_t> fromTheTop)
{
    assert(fromTheTop.size() == std::size_t(game.highestCode));
    PayScale scale = ofGame(game);
    const auto codes = std::size_t(game.highestCode);
    for (std::size_t i = 0; i < fromTheTop.size() && i < codes; ++i)
        scale.perCode[codes - i] = fromTheTop[i];
    return scale;
}

QString PayScale::listText(const GameDescription& game) const
{
    QStringList multipliers;
    for (int code = game.highestCode; code >= 1; --code) {
        const std::int64_t pay = perCode[std::size_t(code)];
        QString text = QString::number(pay / kUnit);
        if (const std::int64_t thousandths = pay % kUnit; thousandths != 0) {
            QString decimals = QStringLiteral("%1").arg(thousandths, 3, 10, QLatin1Char('0'));
            while (decimals.endsWith(QLatin1Char('0')))
                decimals.chop(1);
            text += QLatin1Char('.') + decimals;
        }
        multipliers << text;
    }
    return multipliers.join(QLatin1Char(','));
}

std::optional<PayScale> PayScale::fromList(const GameDescription& game, QStringView list,
                                           QString& error)
{
    const QList<QStringView> items = list.split(QLatin1Char(','));
    if (items.size() != game.highestCode) {
        error = QStringLiteral("--pays needs %1 multipliers for %2 (codes %1 down to 1), got %3")
                    .arg(game.highestCode)
                    .arg(game.commandName)
                    .arg(items.size());
        return std::nullopt;
    }
    std::vector<std::int64_t> pays;
    for (QStringView text : items) {
        const QString item = text.trimmed().toString();
        const std::optional<std::int64_t> value = thousandths(item);
        if (!value) {
            error = QStringLiteral("--pays: \"%1\" is not a multiplier from 0 to 1000000 "
                                   "(at most three decimals)")
                        .arg(item);
            return std::nullopt;
        }
        pays.push_back(*value);
    }
    return withPays(game, pays);
}
