#include "handarguments.h"

#include "table/gamedescription.h"

#include <QRegularExpression>

namespace HandArguments {

namespace {

QString gameNames()
{
    QStringList names;
    for (Game game : allGames())
        names << gameDescription(game).commandName;
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

} // namespace

const GameDescription* parseGame(const QString& name, QString& error)
{
    const GameDescription* game = gameByCommandName(name);
    if (!game)
        error = QStringLiteral("unknown game \"%1\" (expected %2)").arg(name, gameNames());
    return game;
}

std::optional<Hand> parseHand(const QStringList& codes, const GameDescription& game, QString& error)
{
    if (codes.size() != 5) {
        error = QStringLiteral("expected 5 card codes, got %1").arg(codes.size());
        return std::nullopt;
    }
    Hand hand{};
    for (qsizetype slot = 0; slot < 5; ++slot) {
        bool isNumber = false;
        const int code = codes[slot].toInt(&isNumber);
        if (!isNumber) {
            error = QStringLiteral("\"%1\" is not a card code").arg(codes[slot]);
            return std::nullopt;
        }
        if (code < 0 || code >= game.deckSize) {
            error = QStringLiteral("card code %1 is outside the %2 deck (0 to %3)")
                        .arg(code)
                        .arg(game.title)
                        .arg(game.deckSize - 1);
            return std::nullopt;
        }
        if (std::find(hand.begin(), hand.begin() + slot, code) != hand.begin() + slot) {
            error = QStringLiteral("card code %1 is given twice").arg(code);
            return std::nullopt;
        }
        hand[slot] = code;
    }
    return hand;
}

std::optional<Hand> parseHandLine(const QString& line, const GameDescription& game, QString& error)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return parseHand(line.split(blanks, Qt::SkipEmptyParts), game, error);
}

} // namespace HandArguments
