/*
 * Builds the text from integer cents; the pattern decides only whether a dollar sign and grouping
 * commas appear.
 */
#include "app/moneyformat.h"

QString MoneyFormat::format(Money amount, QStringView pattern)
{
    const bool dollarSign = pattern.contains(u'$');
    const bool grouped = pattern.contains(u',');
    const std::int64_t cents = amount.cents();
    const std::int64_t magnitude = cents < 0 ? -cents : cents;

    QString digits = QString::number(magnitude / 100);
    if (grouped) {
        // For 1234567 the commas go in at 4 and then 1, giving 1,234,567; stopping at 0 keeps 123
        // from becoming ,123.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
    }
    QString text;
    if (cents < 0)
        text += QLatin1Char('-');
    if (dollarSign)
        text += QLatin1Char('$');
    text += digits;
    text += QLatin1Char('.');
    text += QStringLiteral("%1").arg(static_cast<int>(magnitude % 100), 2, 10, QLatin1Char('0'));
    return text;
}
