#include "coach/drill/drilljson.h"

#include "coach/coachfigures.h"
#include "coach/drill/olderconfusions.h"
#include "coach/jsonnumber.h"
#include "table/gamedescription.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kHands = QStringLiteral("hands");
const QString kRight = QStringLiteral("right");
const QString kCostBets = QStringLiteral("costBets");
const QString kSerial = QStringLiteral("serial");
const QString kConfusions = QStringLiteral("confusions");
const QString kRounds = QStringLiteral("rounds");
const QString kTier = QStringLiteral("tier");
// The tier of a confusion in shapes, which holds at every tier; earlier versions wrote the
// tier whose rules' words the confusion was in. Still written, so that those versions read
// the file and leave such confusions alone.
const QString kAnyTier = QStringLiteral("any");
const QString kBest = QStringLiteral("best");
const QString kPlayed = QStringLiteral("played");
const QString kBox = QStringLiteral("box");
const QString kDue = QStringLiteral("due");
const QString kAdded = QStringLiteral("added");
const QString kLearned = QStringLiteral("learned");
// Written only while some mistake waits: a record without is as it was before.
const QString kWaiting = QStringLiteral("waiting");
const QString kDealt = QStringLiteral("dealt");
const QString kHeld = QStringLiteral("held");
const QString kSchedule = QStringLiteral("schedule");
constexpr qsizetype kRecordFields = 6;

using JsonNumber::amountOf;
using JsonNumber::countOf;

// A confusion as the file has it: in shapes, or in the words of a tier's rules as earlier
// versions wrote it (`older`).
struct ReadConfusion
{
    Confusion confusion;
    bool older = false;
};

std::optional<ReadConfusion> confusionOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // The schedule is written only where it is not the game's own.
    const bool schedule = object.contains(kSchedule);
    if (!value.isObject() || object.size() != (schedule ? 8 : 7) ||
        !object.value(kTier).isString() || !object.value(kBest).isString() ||
        !object.value(kPlayed).isString() || !object.value(kLearned).isBool() ||
        (schedule && !object.value(kSchedule).isString()))
        return std::nullopt;
    const auto box = countOf(object.value(kBox), Confusion::kBoxes);
    const auto due = countOf(object.value(kDue), CoachFigures::kLargestCount);
    const auto added = countOf(object.value(kAdded), CoachFigures::kLargestCount);
    const QString tier = object.value(kTier).toString();
    if (!box || !due || !added || tier.isEmpty() ||
        !Confusion::isWords(tier, Confusion::kLongestTier))
        return std::nullopt;
    ReadConfusion read;
    Confusion& confusion = read.confusion;
    if (schedule)
        confusion.schedule = object.value(kSchedule).toString();
    confusion.best = object.value(kBest).toString();
    confusion.played = object.value(kPlayed).toString();
    confusion.box = int(*box);
    confusion.due = *due;
    confusion.added = *added;
    confusion.learned = object.value(kLearned).toBool();
    read.older = tier != kAnyTier;
    if (!confusion.isWritable())
        return std::nullopt;
    return read;
}

// The older confusions put in shapes, each merged into one of the same shapes that is
// already there (the one still to learn, in the lower box, due sooner, kept; the older age
// stamp); how many could not be.
int putInShapes(std::vector<Confusion>& confusions, const std::vector<Confusion>& older,
                const GameDescription& game)
{
    std::vector<OlderConfusions::Words> words;
    for (const Confusion& c : older)
        words.push_back({c.best, c.played});
    const std::vector<std::optional<OlderConfusions::Shapes>> shapes =
        OlderConfusions::inShapes(game, words);
    int dropped = 0;
    for (std::size_t i = 0; i < older.size(); ++i) {
        if (!shapes[i]) {
            ++dropped;
            continue;
        }
        Confusion mapped = older[i];
        mapped.best = shapes[i]->best;
        mapped.played = shapes[i]->played;
        const auto same = std::find_if(confusions.begin(), confusions.end(),
                                       [&](const Confusion& c) { return c.key() == mapped.key(); });
        if (same == confusions.end()) {
            confusions.push_back(mapped);
            continue;
        }
        const std::int64_t added = std::min(same->added, mapped.added);
        if (std::tie(mapped.learned, mapped.box, mapped.due) <
            std::tie(same->learned, same->box, same->due))
            *same = mapped;
        same->added = added;
    }
    return dropped;
}

std::optional<DrillRound> roundOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 3)
        return std::nullopt;
    const auto hands = countOf(object.value(kHands), DrillRecord::kRoundHands);
    const auto right = countOf(object.value(kRight), DrillRecord::kRoundHands);
    const auto cost = amountOf(object.value(kCostBets));
    if (!hands || !right || !cost || *hands == 0 || *right > *hands)
        return std::nullopt;
    return DrillRound{int(*hands), int(*right), *cost};
}

std::optional<WaitingMistake> waitingOf(const QJsonValue& value, int deckSize)
{
    const QJsonObject object = value.toObject();
    const QJsonArray dealt = object.value(kDealt).toArray();
    if (!value.isObject() || object.size() != 4 || !object.value(kDealt).isArray() ||
        dealt.size() != 5 || !object.value(kTier).isString() || !object.value(kSchedule).isString())
        return std::nullopt;
    WaitingMistake mistake;
    for (qsizetype slot = 0; slot < 5; ++slot) {
        const auto card = countOf(dealt[slot], deckSize - 1);
        if (!card)
            return std::nullopt;
        mistake.dealt[std::size_t(slot)] = CardCode(*card);
    }
    const auto held = countOf(object.value(kHeld), 31);
    if (!held)
        return std::nullopt;
    mistake.heldSlots = int(*held);
    mistake.tier = object.value(kTier).toString();
    mistake.schedule = object.value(kSchedule).toString();
    if (!mistake.isWritable(deckSize))
        return std::nullopt;
    return mistake;
}

} // namespace

QJsonObject DrillJson::toJson(const DrillRecord& record)
{
    QJsonArray confusions;
    for (const Confusion& c : record.confusions) {
        QJsonObject confusion{{kTier, kAnyTier},
                              {kBest, c.best},
                              {kPlayed, c.played},
                              {kBox, c.box},
                              {kDue, static_cast<double>(c.due)},
                              {kAdded, static_cast<double>(c.added)},
                              {kLearned, c.learned}};
        if (c.schedule != QLatin1String(Confusion::kOwnSchedule))
            confusion.insert(kSchedule, c.schedule);
        confusions.append(confusion);
    }
    QJsonArray rounds;
    for (const DrillRound& r : record.rounds)
        rounds.append(QJsonObject{{kHands, r.hands}, {kRight, r.right}, {kCostBets, r.costBets}});
    QJsonObject object{{kHands, static_cast<double>(record.hands)},
                       {kRight, static_cast<double>(record.right)},
                       {kCostBets, record.costBets},
                       {kSerial, static_cast<double>(record.serial)},
                       {kConfusions, confusions},
                       {kRounds, rounds}};
    QJsonArray waiting;
    for (const WaitingMistake& w : record.waiting) {
        QJsonArray dealt;
        for (CardCode card : w.dealt)
            dealt.append(card);
        waiting.append(QJsonObject{
            {kDealt, dealt}, {kHeld, w.heldSlots}, {kTier, w.tier}, {kSchedule, w.schedule}});
    }
    if (!waiting.isEmpty())
        object.insert(kWaiting, waiting);
    return object;
}

std::optional<DrillRecord> DrillJson::fromJson(const QJsonValue& value, const GameDescription& game,
                                               int& dropped)
{
    const int deckSize = game.deckSize;
    const QJsonObject object = value.toObject();
    const bool waits = object.contains(kWaiting);
    if (!value.isObject() || object.size() != kRecordFields + (waits ? 1 : 0) ||
        !object.value(kConfusions).isArray() || !object.value(kRounds).isArray() ||
        (waits && !object.value(kWaiting).isArray()))
        return std::nullopt;
    const auto hands = countOf(object.value(kHands), CoachFigures::kLargestCount);
    const auto right = countOf(object.value(kRight), CoachFigures::kLargestCount);
    const auto serial = countOf(object.value(kSerial), CoachFigures::kLargestCount);
    const auto cost = amountOf(object.value(kCostBets));
    const QJsonArray confusions = object.value(kConfusions).toArray();
    const QJsonArray rounds = object.value(kRounds).toArray();
    const QJsonArray waiting = object.value(kWaiting).toArray();
    if (!hands || !right || !serial || !cost || *right > *hands ||
        confusions.size() > DrillRecord::kMostConfusions ||
        rounds.size() > DrillRecord::kKeptRounds || waiting.size() > DrillRecord::kMostWaiting ||
        (waits && waiting.isEmpty()))
        return std::nullopt;
    DrillRecord record;
    record.hands = *hands;
    record.right = *right;
    record.costBets = *cost;
    record.serial = *serial;
    std::vector<Confusion> older;
    for (const QJsonValue& entry : confusions) {
        std::optional<ReadConfusion> read = confusionOf(entry);
        if (!read)
            return std::nullopt;
        (read->older ? older : record.confusions).push_back(std::move(read->confusion));
    }
    for (const QJsonValue& entry : rounds) {
        const std::optional<DrillRound> round = roundOf(entry);
        if (!round)
            return std::nullopt;
        record.rounds.push_back(*round);
    }
    for (const QJsonValue& entry : waiting) {
        std::optional<WaitingMistake> mistake = waitingOf(entry, deckSize);
        if (!mistake)
            return std::nullopt;
        record.waiting.push_back(std::move(*mistake));
    }
    // Only a whole record is put in shapes: that takes a walk over every deal.
    if (!older.empty())
        dropped += putInShapes(record.confusions, older, game);
    return record;
}
