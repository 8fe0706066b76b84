/*
 * Converts finished runs to a JSON array and back, in the order given. Writing trusts the runs it
 * gets, while reading takes nothing for granted: runOf() checks the shape, the values and how they
 * fit together before it fills a TestScore. One entry that fails makes fromJson() drop the whole
 * list, so a caller gets all the runs or none.
 */
#include "coach/testrunjson.h"

#include "analysis/strategytier.h"
#include "coach/jsonnumber.h"

#include <QJsonObject>

namespace {

const QString kTier = QStringLiteral("tier");
const QString kLength = QStringLiteral("length");
const QString kDate = QStringLiteral("date");
const QString kHands = QStringLiteral("hands");
const QString kMistakes = QStringLiteral("mistakes");
const QString kCostBets = QStringLiteral("costBets");
const QString kCostCents = QStringLiteral("costCents");
const QString kPlayedBets = QStringLiteral("playedBets");
const QString kBestBets = QStringLiteral("bestBets");
// Written only where some round of the run played more than one hand.
const QString kOtherHands = QStringLiteral("otherHands");
// The fields that toJson() writes for each run, without kOtherHands. A new field has to be counted
// here, or runOf() refuses what toJson() writes.
constexpr qsizetype kFields = 9;

using JsonNumber::amountOf;
using JsonNumber::countOf;

std::optional<TestScore> runOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // The optional field raises the expected size from 9 to 10. The exact size turns away entries
    // with extra or missing fields; a wrong name in place of a right one leaves the size as it
    // was.
    const bool severalHands = object.contains(kOtherHands);
    if (!value.isObject() || object.size() != kFields + (severalHands ? 1 : 0) ||
        !object.value(kTier).isString() || !object.value(kDate).isString())
        return std::nullopt;
    const QString tier = object.value(kTier).toString();
    // toJson() writes UTC to the second, so a date with milliseconds does not come back equal.
    const QDateTime date = QDateTime::fromString(object.value(kDate).toString(), Qt::ISODate);
    const auto length = countOf(object.value(kLength), TestScore::kLengths.back());
    // Compared with length below before mistakes is held against it, so both have a value by then.
    // Length 25 with 24 hands is refused, and so is 25 hands with 26 mistakes.
    const auto hands = countOf(object.value(kHands), TestScore::kLengths.back());
    const auto mistakes = countOf(object.value(kMistakes), TestScore::kLengths.back());
    // An absent field means 0. A stored 0 is refused below, because toJson() leaves the field out
    // in that case.
    const auto otherHands = severalHands
                                ? countOf(object.value(kOtherHands), CoachFigures::kLargestCount)
                                : std::optional<std::int64_t>(0);
    const auto costCents = countOf(object.value(kCostCents), Money::kMaxCents);
    const auto costBets = amountOf(object.value(kCostBets));
    const auto playedBets = amountOf(object.value(kPlayedBets));
    const auto bestBets = amountOf(object.value(kBestBets));
    // A finished run: exactly its length of hands.
    if (!StrategyTiers::byName(tier) || !date.isValid() || !length ||
        !TestScore::isLength(*length) || hands != length || !mistakes || *mistakes > *hands ||
        !otherHands || (severalHands && *otherHands == 0) || !costCents || !costBets ||
        !playedBets || !bestBets)
        return std::nullopt;
    // Filled only after every check has passed, so no half-read run gets out.
    TestScore run;
    run.tier = tier;
    run.length = int(*length);
    run.date = date;
    run.figures.hands = *hands;
    run.figures.otherHands = *otherHands;
    run.figures.mistakes = *mistakes;
    run.figures.costBets = *costBets;
    run.figures.cost = Money::fromCents(*costCents);
    run.figures.playedBets = *playedBets;
    run.figures.bestBets = *bestBets;
    return run;
}

} // namespace

QJsonArray TestRunJson::toJson(const std::vector<TestScore>& runs)
{
    QJsonArray array;
    for (const TestScore& run : runs) {
        // Counts and cents are stored as doubles, which hold whole numbers exactly up to 2^53.
        QJsonObject entry{{kTier, run.tier},
                          {kLength, run.length},
                          {kDate, run.date.toUTC().toString(Qt::ISODate)},
                          {kHands, static_cast<double>(run.figures.hands)},
                          {kMistakes, static_cast<double>(run.figures.mistakes)},
                          {kCostBets, run.figures.costBets},
                          {kCostCents, static_cast<double>(run.figures.cost.cents())},
                          {kPlayedBets, run.figures.playedBets},
                          {kBestBets, run.figures.bestBets}};
        // Has to match runOf(), which refuses the field with a value of 0.
        if (run.figures.otherHands > 0)
            entry.insert(kOtherHands, static_cast<double>(run.figures.otherHands));
        array.append(entry);
    }
    return array;
}

std::optional<std::vector<TestScore>> TestRunJson::fromJson(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    // toArray() gives an empty array for other kinds of value, hence the separate isArray(). An
    // empty list is refused as well, and so are 101 runs.
    if (!value.isArray() || array.isEmpty() || array.size() > TestScore::kKept)
        return std::nullopt;
    std::vector<TestScore> runs;
    for (const QJsonValue& entry : array) {
        std::optional<TestScore> run = runOf(entry);
        if (!run)
            return std::nullopt;
        runs.push_back(std::move(*run));
    }
    return runs;
}
