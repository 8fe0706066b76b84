#include "holdbatch.h"

#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"
#include "linereader.h"
#include "playedlines.h"

#include "analysis/bestplay.h"
#include "analysis/drawtable.h"
#include "analysis/wide.h"
#include "table/gamedescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace {

// A text of up to 15 bytes, copied whole and then counted to its length: no call, no
// check of room for each piece of an answer.
struct ShortText
{
    ShortText() = default;
    explicit ShortText(std::string_view text) : size(static_cast<std::uint8_t>(text.size()))
    {
        text.copy(bytes.data(), bytes.size() - 1);
    }
    // Writes the text at `at`, which has room for 16 bytes; returns its end.
    char* put(char* at) const
    {
        std::memcpy(at, bytes.data(), bytes.size());
        return at + size;
    }

    std::array<char, 16> bytes{};
    std::uint8_t size = 0;
};

void appendSlots(std::string& text, int heldSlots)
{
    if (heldSlots == 0) {
        text += '-';
        return;
    }
    bool first = true;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(heldSlots & (1 << slot)))
            continue;
        if (!first)
            text += ' ';
        text += static_cast<char>('0' + slot);
        first = false;
    }
}

using HandArguments::PlayedHand;

} // namespace

int runHoldBatch(const AnalysisOptions& options, QTextStream& in, QTextStream& out,
                 QTextStream& err)
{
    const GameDescription& game = *options.game;
    const DrawTable table(game.deckSize, game.evaluate, options.threads);
    const BestPlay play(table, options.pays, options.threads);
    // Exact returns as the single hand's RETURN shows them.
    const auto expected = [&](std::int64_t value, int heldSlots) {
        return static_cast<double>(static_cast<long double>(value) /
                                   play.drawCount(slotCount(heldSlots)) / PayScale::kUnit);
    };

    // The texts of the cards and of the holds, made once.
    std::array<ShortText, Card::kJoker + 1> cardTexts;
    for (CardCode card = 0; card <= Card::kJoker; ++card) {
        std::string name;
        AnalysisText::appendCard(name, card, options.shortCards);
        cardTexts[static_cast<std::size_t>(card)] = ShortText(name);
    }
    std::array<ShortText, 32> slotTexts;
    for (int mask = 0; mask < 32; ++mask) {
        std::string held;
        appendSlots(held, mask);
        slotTexts[static_cast<std::size_t>(mask)] = ShortText(held);
    }

    // One answer: the hand, its best hold and, when given, the hold played and its cost;
    // the lines of a batch written out together.
    std::string text;
    const auto answer = [&](qint64 number, const PlayedHand& played,
                            const BestPlay::Values& values) {
        const int best = values.best;
        const double bestReturn = expected(values.value[best], best);
        // The hold played, when the line gives it: its return and its cost, best - played
        // exactly, over the common multiple of their draws.
        const int held = played.held.value_or(0);
        double heldReturn = 0;
        double cost = 0;
        if (played.held) {
            heldReturn = expected(values.value[held], held);
            const std::int64_t bestDraws = play.drawCount(slotCount(best));
            const std::int64_t heldDraws = play.drawCount(slotCount(held));
            const Wide numerator = static_cast<Wide>(values.value[best]) * heldDraws -
                                   static_cast<Wide>(values.value[held]) * bestDraws;
            cost = static_cast<double>(static_cast<long double>(numerator) / bestDraws / heldDraws /
                                       PayScale::kUnit);
        }
        if (options.json) {
            QJsonObject object{{"line", number},
                               {"cards", AnalysisText::handJson(played.hand, options.shortCards)},
                               {"best", QJsonObject{{"slots", AnalysisText::slotsJson(best)},
                                                    {"return", bestReturn}}}};
            if (played.held) {
                object[QStringLiteral("played")] =
                    QJsonObject{{"slots", AnalysisText::slotsJson(held)}, {"return", heldReturn}};
                object[QStringLiteral("cost")] = cost;
            }
            out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
            return;
        }
        // The cards and the best hold, at most 5 * 2 + 4 + 1 + 9 + 1 bytes, written in place.
        const std::size_t start = text.size();
        text.resize(start + 64);
        char* at = text.data() + start;
        for (int slot = 0; slot < 5; ++slot) {
            at = cardTexts[static_cast<std::size_t>(played.hand[slot])].put(at);
            *at++ = slot < 4 ? ' ' : '\t';
        }
        at = slotTexts[static_cast<std::size_t>(best)].put(at);
        *at++ = '\t';
        text.resize(static_cast<std::size_t>(at - text.data()));
        AnalysisText::appendFixed(text, bestReturn, 6);
        if (played.held) {
            text += '\t';
            AnalysisText::appendFixed(text, heldReturn, 6);
            text += '\t';
            AnalysisText::appendFixed(text, cost, 6);
        }
        text += '\n';
    };

    // Good lines wait in a small batch, answered together (BestPlay::values), and before
    // the reader waits for more input.
    std::vector<std::pair<qint64, PlayedHand>> waiting;
    waiting.reserve(BestPlay::kBatch);
    std::array<Hand, BestPlay::kBatch> hands{};
    std::array<BestPlay::Values, BestPlay::kBatch> values{};
    const auto answerWaiting = [&] {
        const int count = static_cast<int>(waiting.size());
        for (int i = 0; i < count; ++i)
            hands[i] = waiting[i].second.hand;
        play.values(hands.data(), count, values.data());
        for (int i = 0; i < count; ++i)
            answer(waiting[i].first, waiting[i].second, values[i]);
        out << QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
        text.clear();
        waiting.clear();
    };

    LineReader reader(in, [&] {
        answerWaiting();
        out.flush();
    });
    PlayedLines lines(reader, game, "hold", err);
    while (std::optional<PlayedLines::Played> line = lines.next()) {
        waiting.emplace_back(line->number, std::move(line->hand));
        if (waiting.size() == BestPlay::kBatch) {
            answerWaiting();
            if (out.status() != QTextStream::Ok)
                break;
        }
    }
    answerWaiting();
    return lines.status();
}
