#include "analysistext.h"
#include "handarguments.h"

#include "analysis/paytablelibrary.h"
#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace AnalysisText {

QString wrapped(const QString& text, int column, int indent)
{
    constexpr qsizetype kWidth = 80;
    QString lines;
    bool inLine = false; // a word is on the line already
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (inLine && column + 1 + word.size() > kWidth) {
            lines += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            inLine = false;
        }
        if (inLine) {
            lines += QLatin1Char(' ');
            ++column;
        }
        lines += word;
        column += int(word.size());
        inLine = true;
    }
    return lines + QLatin1Char('\n');
}

QString gameHelp()
{
    const QString label = QStringLiteral("  GAME         ");
    return label + wrapped(HandArguments::gameNames(), int(label.size()), int(label.size()));
}

QString paysHelp()
{
    QString help = QStringLiteral(
        "  --pays LIST  replace the game's multipliers: one per result code, from the\n"
        "               game's highest code down to code 1, comma-separated (jacks,\n"
        "               joker, treasure, bonus-deluxe: nine; deuces: ten, so that\n"
        "               Flush (3) and Straight (2) may differ; bonus, double-bonus:\n"
        "               eleven; double-double-bonus, triple-double-bonus: thirteen).\n"
        "               Whole or decimal numbers (at most three decimals) from 0 to\n"
        "               1000000. Without it the game's own table is used.\n"
        "  --pays NAME  a paytable players meet, by its name (vpcalc paytables lists\n"
        "               their pays and returns):\n");
    return help + paytableNames(17);
}

QString paytableNames(int indent)
{
    QString lines;
    for (const QString& game : PaytableLibrary::games()) {
        lines += QString(indent, QLatin1Char(' ')) + game + QStringLiteral(": ") +
                 PaytableLibrary::names(game).join(QStringLiteral(", ")) + QLatin1Char('\n');
    }
    return lines;
}

QString cardsHelp()
{
    return QStringLiteral(
        "               A card is a rank (A K Q J T 9 ... 2, or 10) and a suit (s h c d,\n"
        "               or \u2660 \u2665 \u2663 \u2666), Jk the joker of joker and treasure: Qh, "
        "10s, Jk;\n"
        "               or its code 0 to 52: rank = code % 13 (0 Ace, 1 Two ... 12 King),\n"
        "               suit = code / 13 (0 s, 1 h, 2 c, 3 d), 52 the joker. Both forms\n"
        "               may mix.\n");
}

QString playHelp()
{
    return QStringLiteral(
        "  --play N     N hands a round (1 to 100; 1 by default), as multi-play machines\n"
        "               deal them: the cards held are copied to every hand, and each hand\n"
        "               draws from its own copy of the 47 (or 48) cards not dealt\n");
}

QString threadsHelp()
{
    return QStringLiteral(
        "  --threads N  share the work among N threads (1 to 256; every core by default);\n"
        "               the figures are the same for any N\n");
}

QString codeName(const GameDescription& game, int code)
{
    if (code == 0)
        return QStringLiteral("No win");
    const PaytableRow* row = game.rowPaying(code);
    if (!row || row->codes.size() > 1)
        return game.resultTexts[static_cast<std::size_t>(code)];
    return row->name();
}

QString cardText(CardCode card, bool shortCards)
{
    return shortCards ? CardNotation::shortText(card) : codeText(card);
}

QString codeText(CardCode card)
{
    return QString::number(card);
}

QString heldCardsText(const Hand& hand, int heldSlots, bool shortCards)
{
    QStringList cards;
    for (int slot = 0; slot < 5; ++slot) {
        if (heldSlots & (1 << slot))
            cards << cardText(hand[std::size_t(slot)], shortCards);
    }
    return cards.isEmpty() ? QStringLiteral("-") : cards.join(QLatin1Char(' '));
}

QString slotsText(int heldSlots)
{
    QStringList held;
    for (int slot = 0; slot < 5; ++slot) {
        if (heldSlots & (1 << slot))
            held << QString::number(slot);
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(QLatin1Char(' '));
}

void appendCard(std::string& text, CardCode card, bool shortCards)
{
    if (shortCards) {
        text += CardNotation::shortName(card);
        return;
    }
    char digits[4];
    const auto [end, ignored] = std::to_chars(digits, digits + sizeof digits, card);
    text.append(digits, end);
}

QJsonValue cardJson(CardCode card, bool shortCards)
{
    if (shortCards)
        return CardNotation::shortText(card);
    return card;
}

QJsonArray handJson(const Hand& hand, bool shortCards)
{
    QJsonArray cards;
    for (CardCode card : hand)
        cards.append(cardJson(card, shortCards));
    return cards;
}

QJsonArray slotsJson(int mask)
{
    QJsonArray array;
    for (int slot = 0; slot < 5; ++slot) {
        if (mask & (1 << slot))
            array.append(slot);
    }
    return array;
}

void appendFixed(std::string& text, double value, int decimals)
{
    // value = m * 2^-shift exactly, so value * 10^decimals rounds by integer arithmetic
    // alone. An exact half, rare as it is, goes to Qt, whose rule for it is its own, as do
    // values outside the quick way's range.
    static constexpr std::array<std::uint64_t, 7> kPowers = {1,     10,     100,    1000,
                                                             10000, 100000, 1000000};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>(bits >> 52 & 0x7ff);
    const bool quick = value >= 0 && value < 1e12 && exponent > 0 && decimals >= 0 && decimals <= 6;
    __extension__ using Unsigned = unsigned __int128;
    if (quick) {
        const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | std::uint64_t(1)
                                                                                     << 52;
        const int shift = 1075 - exponent; // at least 13 below 10^12
        const Unsigned scaled = static_cast<Unsigned>(mantissa) * kPowers[decimals];
        Unsigned rounded = 0;
        bool half = false;
        if (shift < 128) {
            const Unsigned unit = static_cast<Unsigned>(1) << shift;
            const Unsigned rest = scaled & (unit - 1);
            rounded = (scaled >> shift) + (rest > unit / 2 ? 1 : 0);
            half = rest == unit / 2;
        }
        if (!half) {
            // Below 10^18: 64 bits from here on.
            const auto digitsOf = static_cast<std::uint64_t>(rounded);
            const std::uint64_t whole = digitsOf / kPowers[decimals];
            const std::uint64_t fraction = digitsOf % kPowers[decimals];
            // Written in a buffer and appended once: hold - writes a million of them.
            char digits[32];
            auto [end, ignored] = std::to_chars(digits, digits + 20, whole);
            if (decimals > 0) {
                *end++ = '.';
                char* const stop = end + decimals;
                std::uint64_t rest = fraction;
                for (char* at = stop; at != end; rest /= 10)
                    *--at = static_cast<char>('0' + rest % 10);
                end = stop;
            }
            text.append(digits, end);
            return;
        }
    }
    text += QString::number(value, 'f', decimals).toStdString();
}

} // namespace AnalysisText
