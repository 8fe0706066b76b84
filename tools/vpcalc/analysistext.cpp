#include "analysistext.h"

#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <charconv>

namespace AnalysisText {

QString paysHelp()
{
    return QStringLiteral(
        "  --pays LIST  replace the game's multipliers: one per result code, from the game's\n"
        "               highest code down to code 1, comma-separated (jacks, joker, treasure:\n"
        "               nine; deuces: ten, so that Flush (3) and Straight (2) may differ).\n"
        "               Whole or decimal numbers (at most three decimals) from 0 to 1000000.\n"
        "               Without it the game's own table is used.\n");
}

QString cardsHelp()
{
    return QStringLiteral(
        "               A card is a rank (A K Q J T 9 ... 2, or 10) and a suit (s h c d, or\n"
        "               \u2660 \u2665 \u2663 \u2666), Jk the joker of joker and treasure: Qh, 10s, "
        "Jk; or its\n"
        "               code 0 to 52: rank = code % 13 (0 Ace, 1 Two ... 12 King), suit =\n"
        "               code / 13 (0 s, 1 h, 2 c, 3 d), 52 the joker. Both forms may mix.\n");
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
    QString label = row->label;
    while (label.endsWith(QLatin1Char('.')))
        label.chop(1);
    return label;
}

QString cardText(CardCode card, bool shortCards)
{
    return shortCards ? CardNotation::shortText(card) : QString::number(card);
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
    // Both ways round exactly; they differ only at an exact half, where Qt rounds up: a
    // value whose next three digits are 500 goes to Qt.
    char digits[80];
    const auto [wider, ignored] = std::to_chars(digits, digits + sizeof digits, value,
                                                std::chars_format::fixed, decimals + 3);
    if (std::string_view(wider - 3, 3) == "500") {
        text += QString::number(value, 'f', decimals).toStdString();
        return;
    }
    const auto [end, unused] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    text.append(digits, end);
}

} // namespace AnalysisText
