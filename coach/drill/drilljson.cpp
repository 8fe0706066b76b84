#include "coach/drill/drilljson.h"

#include "coach/coachfigures.h"

#include <QJsonArray>

#include <cmath>

namespace {

const QString kHands = QStringLiteral("hands");
const QString kRight = QStringLiteral("right");
const QString kCostBets = QStringLiteral("costBets");
const QString kSerial = QStringLiteral("serial");
const QString kConfusions = QStringLiteral("confusions");
const QString kRounds = QStringLiteral("rounds");
const QString kTier = QStringLiteral("tier");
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

std::optional<std::int64_t> countOf(const QJsonValue& value, std::int64_t largest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0.0) || !std::isfinite(number) || std::floor(number) != number ||
        number > static_cast<double>(largest))
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<double> amountOf(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0.0)
        return std::nullopt;
    return value.toDouble();
}

std::optional<Confusion> confusionOf(const QJsonValue& value)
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
    if (!box || !due || !added)
        return std::nullopt;
    Confusion confusion;
    if (schedule)
        confusion.schedule = object.value(kSchedule).toString();
    confusion.tier = object.value(kTier).toString();
    confusion.best = object.value(kBest).toString();
    confusion.played = object.value(kPlayed).toString();
    confusion.box = int(*box);
    confusion.due = *due;
    confusion.added = *added;
    confusion.learned = object.value(kLearned).toBool();
    if (!confusion.isWritable())
        return std::nullopt;
    return confusion;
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
        QJsonObject confusion{{kTier, c.tier},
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

std::optional<DrillRecord> DrillJson::fromJson(const QJsonValue& value, int deckSize)
{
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
    for (const QJsonValue& entry : confusions) {
        std::optional<Confusion> confusion = confusionOf(entry);
        if (!confusion)
            return std::nullopt;
        record.confusions.push_back(std::move(*confusion));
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
    return record;
}
