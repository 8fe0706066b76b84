#include "cards/cardname.h"

#include "cards/suit.h"

#include <array>

QString rankName(int rank)
{
    static const std::array<QString, 13> names = {
        QStringLiteral("Ace"),   QStringLiteral("Two"),   QStringLiteral("Three"),
        QStringLiteral("Four"),  QStringLiteral("Five"),  QStringLiteral("Six"),
        QStringLiteral("Seven"), QStringLiteral("Eight"), QStringLiteral("Nine"),
        QStringLiteral("Ten"),   QStringLiteral("Jack"),  QStringLiteral("Queen"),
        QStringLiteral("King")};
    if (rank < 0 || rank >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(rank)];
}

QString cardName(CardCode code)
{
    if (code == Card::kJoker)
        return QStringLiteral("Joker");
    if (code < 0 || code > Card::kJoker)
        return {};
    return rankName(Card::rankOf(code)) + QStringLiteral(" of ") +
           suitName(suitOfIndex(Card::suitOf(code)));
}
