/*
 * Puts card codes into words, long or short. Both card functions settle the joker first, then
 * refuse codes outside the deck, and only then split the code into rank and suit; the suit index
 * goes through suitOfIndex(), so the words agree with the pictures.
 */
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
    // Checked before the cast below, which would turn a negative rank into a huge index.
    if (rank < 0 || rank >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(rank)];
}

QString cardName(CardCode code)
{
    // The joker would split into rank 0 and suit index 4, an Ace of no suit.
    if (code == Card::kJoker)
        return QStringLiteral("Joker");
    if (code < 0 || code > Card::kJoker)
        return {};
    // Code 24 splits into rank 11 and suit index 1: "Queen of Hearts".
    return rankName(Card::rankOf(code)) + QStringLiteral(" of ") +
           suitName(suitOfIndex(Card::suitOf(code)));
}

QString shortCardName(CardCode code)
{
    static const std::array<QString, 13> ranks = {
        QStringLiteral("A"), QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
        QStringLiteral("K")};
    if (code == Card::kJoker)
        return QStringLiteral("Joker");
    if (code < 0 || code > Card::kJoker)
        return {};
    // The symbol is UTF-8 and takes several bytes, so it is decoded by its byte length.
    const std::string_view suit = suitSymbol(suitOfIndex(Card::suitOf(code)));
    return ranks[static_cast<std::size_t>(Card::rankOf(code))] +
           QString::fromUtf8(suit.data(), static_cast<qsizetype>(suit.size()));
}
