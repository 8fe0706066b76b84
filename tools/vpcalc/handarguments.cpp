#include "handarguments.h"

#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <QByteArray>

#include <algorithm>

namespace HandArguments {

namespace {

std::string_view viewOf(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

// "0 2 3" or "-": a slot mask; nullopt with the reason otherwise.
std::optional<int> parseSlots(std::string_view text, QString& error)
{
    const Words words = splitWords(text, true);
    if (words.count == 1 && words.items[0] == "-")
        return 0;
    if (words.count > 5) {
        error = QStringLiteral("expected at most 5 held slots, got %1").arg(words.count);
        return std::nullopt;
    }
    int mask = 0;
    for (int i = 0; i < words.count; ++i) {
        const std::string_view word = words.items[static_cast<std::size_t>(i)];
        if (word.size() != 1 || word[0] < '0' || word[0] > '4') {
            error = QStringLiteral("held slot %1 is not one of 0 to 4 (or - for none)")
                        .arg(quoted(word));
            return std::nullopt;
        }
        const int bit = 1 << (word[0] - '0');
        if (mask & bit) {
            error = QStringLiteral("held slot %1 is given twice").arg(word[0] - '0');
            return std::nullopt;
        }
        mask |= bit;
    }
    return mask;
}

// The usual line of a program's batch, five distinct codes of the deck between spaces
// ("49 12 32 17 10"), read at once; nullopt for anything else, which parseHand then reads
// (and refuses, when it must) as it reads every line.
std::optional<Hand> quickCodes(std::string_view cards, int deckSize)
{
    Hand hand{};
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        while (at < cards.size() && cards[at] == ' ')
            ++at;
        int code = 0;
        const std::size_t start = at;
        while (at < cards.size() && at - start < 2 && cards[at] >= '0' && cards[at] <= '9')
            code = code * 10 + (cards[at++] - '0');
        const std::uint64_t bit = std::uint64_t(1) << code;
        if (at == start || code >= deckSize || (seen & bit) != 0 ||
            (at < cards.size() && cards[at] != ' '))
            return std::nullopt;
        seen |= bit;
        hand[slot] = code;
    }
    while (at < cards.size() && cards[at] == ' ')
        ++at;
    if (at != cards.size())
        return std::nullopt;
    return hand;
}

} // namespace

QString gameNames()
{
    QStringList names;
    for (Game game : allGames())
        names << gameDescription(game).commandName;
    for (Game game : bonusFamily())
        names << gameDescription(game).commandName;
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

const GameDescription* parseGame(const QString& name, QString& error)
{
    const GameDescription* game = gameByCommandName(name);
    if (!game)
        error = QStringLiteral("unknown game \"%1\" (expected %2)").arg(name, gameNames());
    return game;
}

Words splitWords(std::string_view text, bool tabSeparates)
{
    const auto blank = [&](char c) {
        return c == ' ' || c == '\r' || (c == '\t' && !tabSeparates);
    };
    Words words;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && blank(text[at]))
            ++at;
        if (at == text.size())
            return words;
        const std::size_t start = at;
        while (at < text.size() && !blank(text[at]))
            ++at;
        if (words.count < Words::kMost)
            words.items[static_cast<std::size_t>(words.count)] = text.substr(start, at - start);
        ++words.count;
    }
}

QString quoted(std::string_view word)
{
    constexpr std::size_t kLongest = 24;
    QString text = QStringLiteral("\"");
    for (std::size_t i = 0; i < std::min(word.size(), kLongest); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte >= 0x20 && byte < 0x7f)
            text += QLatin1Char(static_cast<char>(byte));
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    if (word.size() > kLongest)
        text += QStringLiteral("...");
    return text + QLatin1Char('"');
}

std::optional<Hand> parseHand(const Words& cards, const GameDescription& game, QString& error)
{
    if (cards.count != 5) {
        error = QStringLiteral("expected 5 cards, got %1").arg(cards.count);
        return std::nullopt;
    }
    Hand hand{};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const std::string_view word = cards.items[slot];
        const std::optional<CardCode> card = CardNotation::parse(word);
        if (!card) {
            error = QStringLiteral("%1 is not a card (a code from 0 to %2, or a rank and a suit "
                                   "such as Qh or 10s)")
                        .arg(quoted(word))
                        .arg(game.deckSize - 1);
            return std::nullopt;
        }
        const bool code = CardNotation::isCode(word);
        if (*card < 0 || *card >= game.deckSize) {
            if (code)
                error = QStringLiteral("card code %1 is outside the %2 deck (0 to %3)")
                            .arg(*card)
                            .arg(game.title)
                            .arg(game.deckSize - 1);
            else
                error =
                    QStringLiteral("the joker (%1) is not in the %2 deck")
                        .arg(QString::fromUtf8(word.data(), qsizetype(word.size())), game.title);
            return std::nullopt;
        }
        if (std::find(hand.begin(), hand.begin() + slot, *card) != hand.begin() + slot) {
            error = code ? QStringLiteral("card code %1 is given twice").arg(*card)
                         : QStringLiteral("card %1 is given twice")
                               .arg(QString::fromUtf8(word.data(), qsizetype(word.size())));
            return std::nullopt;
        }
        hand[slot] = *card;
    }
    return hand;
}

std::optional<Hand> parseHand(const QStringList& cards, const GameDescription& game, QString& error)
{
    std::array<QByteArray, Words::kMost> bytes;
    Words words;
    words.count = static_cast<int>(cards.size());
    for (int i = 0; i < std::min(words.count, Words::kMost); ++i) {
        bytes[static_cast<std::size_t>(i)] = cards[i].toUtf8();
        words.items[static_cast<std::size_t>(i)] = viewOf(bytes[static_cast<std::size_t>(i)]);
    }
    return parseHand(words, game, error);
}

std::optional<Hand> parseHandLine(QByteArrayView line, const GameDescription& game, QString& error)
{
    return parseHand(splitWords(viewOf(line)), game, error);
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Five cards, then perhaps a tab and the held slots.
std::optional<PlayedHand> parsePlayedLine(std::string_view line, const GameDescription& game,
                                          QString& error)
{
    const std::size_t tab = line.find('\t');
    const std::string_view cards = line.substr(0, tab);
    std::optional<Hand> hand = quickCodes(cards, game.deckSize);
    if (!hand)
        hand = parseHand(splitWords(cards, true), game, error);
    if (!hand)
        return std::nullopt;
    PlayedHand played{*hand, std::nullopt};
    if (tab == line.npos)
        return played;
    const std::string_view rest = trimmed(line.substr(tab + 1));
    if (rest.find('\t') != rest.npos) {
        error = QStringLiteral("expected five cards, a tab and the held slots, got more tabs");
        return std::nullopt;
    }
    played.held = parseSlots(rest, error);
    if (!played.held)
        return std::nullopt;
    return played;
}

} // namespace HandArguments
