#pragma once

#include "app/money.h"

#include <QString>
#include <QStringView>

// Number format patterns as the windows name them: "$#,###,##0.00", "$###,##0.00",
// "$##,##0.00", "$#,##0.00", "$##0.00", "#,###,##0.00", "##0.00".
// "$" is a literal dollar sign, a "," among the digit places groups the integer digits in
// threes, and every pattern shows at least one integer digit and exactly two decimals.
// A negative amount gets its minus sign before the dollar sign (-$20.00).
namespace MoneyFormat {
inline constexpr QStringView kWinLoss = u"$#,###,##0.00";
inline constexpr QStringView kHundredThousands = u"$###,##0.00";
inline constexpr QStringView kTenThousands = u"$##,##0.00";
inline constexpr QStringView kThousands = u"$#,##0.00";
inline constexpr QStringView kHundreds = u"$##0.00";
inline constexpr QStringView kPlainGrouped = u"#,###,##0.00";
inline constexpr QStringView kPlain = u"##0.00";

QString format(Money amount, QStringView pattern);
} // namespace MoneyFormat
