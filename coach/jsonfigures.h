#pragma once

#include <QJsonValue>

#include <cmath>
#include <cstdint>
#include <optional>

// The figures of the stats file as its readers take them: nothing for a value of another
// kind or out of range.
namespace JsonFigures {

// A whole number from 0 to `largest`.
inline std::optional<std::int64_t> countOf(const QJsonValue& value, std::int64_t largest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0.0) || !std::isfinite(number) || std::floor(number) != number ||
        number > static_cast<double>(largest))
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// A finite amount, 0 or more.
inline std::optional<double> amountOf(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0.0)
        return std::nullopt;
    return value.toDouble();
}

} // namespace JsonFigures
