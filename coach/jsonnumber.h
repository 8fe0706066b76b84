#pragma once

#include <QJsonValue>

#include <cmath>
#include <cstdint>
#include <optional>

// The numbers of the stats file's entries as its readers take them.
namespace JsonNumber {

// A whole number from 0 to `largest`, else nothing.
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

// A finite amount of at least 0, else nothing.
inline std::optional<double> amountOf(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0.0)
        return std::nullopt;
    return value.toDouble();
}

} // namespace JsonNumber
