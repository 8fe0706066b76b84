#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

// An amount of play money in whole cents. Every amount of the game (win/loss, credit,
// bet, wins, pay amounts, bonus, totals) is one of these, so sums stay exact however
// large a doubled win grows.
class Money
{
public:
    // The largest amount the game keeps: 2^53 cents (about 90 trillion dollars), so that
    // every amount converts to and from a double without loss and sums never overflow.
    static constexpr std::int64_t kMaxCents = std::int64_t{1} << 53;

    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }
    static constexpr Money dollars(std::int64_t wholeDollars) { return Money(wholeDollars * 100); }

    constexpr std::int64_t cents() const { return m_cents; }
    // Whether the amount lies within the range above, the one range that the data file is
    // read and written in and that the tables keep every amount inside.
    constexpr bool withinRange() const { return m_cents >= -kMaxCents && m_cents <= kMaxCents; }
    double toDouble() const { return static_cast<double>(m_cents) / 100.0; }

    // The data file's form: optional minus, digits, and a period with the fraction only
    // when there is one ("0", "125.5", "-20", "0.25").
    QString toDecimalText() const;
    // Reads a decimal number ("12", "-0.5", "1.5e3", "0.125"), rounded to the cent.
    // Empty when the text is not a finite number within the range above.
    static std::optional<Money> fromDecimalText(QStringView text);

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money operator*(std::int64_t factor) const { return Money(m_cents * factor); }
    constexpr Money& operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }
    constexpr Money& operator-=(Money other)
    {
        m_cents -= other.m_cents;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}
    std::int64_t m_cents = 0;
};
