/*
 * Converts amounts between whole cents and the decimal text of the data file.
 */
#include "app/money.h"

#include <QLocale>

#include <cmath>

QString Money::toDecimalText() const
{
    const std::int64_t magnitude = m_cents < 0 ? -m_cents : m_cents;
    QString text = QString::number(magnitude / 100);
    const int fraction = static_cast<int>(magnitude % 100);
    if (fraction != 0) {
        text += QLatin1Char('.');
        // Full tenths lose their last zero: 12550 cents gives 125.5, while 12505 is padded to
        // 125.05.
        text += fraction % 10 == 0 ? QString::number(fraction / 10)
                                   : QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    }
    if (m_cents < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

std::optional<Money> Money::fromDecimalText(QStringView text)
{
    bool ok = false;
    const double dollars = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(dollars))
        return std::nullopt;
    // Rounds because 0.29 * 100.0 lands just below 29 and a bare cast would give 28.
    const double cents = std::round(dollars * 100.0);
    // Checked before the cast, which is undefined for a double outside the integer's range.
    if (std::fabs(cents) > static_cast<double>(kMaxCents))
        return std::nullopt;
    return Money(static_cast<std::int64_t>(cents));
}
