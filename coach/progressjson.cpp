/*
 * Writes a schedule's progress to JSON and reads it back strictly, so that a value is taken whole
 * or not at all. Each rule's words stand once, in the top list; a session names a rule by its
 * place there, which is why both directions settle the rule list before they touch the sessions.
 * On reading, tallyOf() checks the figures of a rule and of a session's rule alike, and one failed
 * check anywhere makes fromJson() return nothing.
 */
#include "coach/progressjson.h"

#include "coach/coachfigures.h"
#include "coach/jsonnumber.h"

#include <QJsonArray>

namespace {

// Writer and reader share these keys, so a changed key makes progress saved before it unreadable.
// The "rules" key serves twice: at the top for a list of objects, within a session for a list of
// plain arrays.
const QString kHands = QStringLiteral("hands");
const QString kRules = QStringLiteral("rules");
const QString kSessions = QStringLiteral("sessions");
const QString kWords = QStringLiteral("words");
const QString kDecided = QStringLiteral("decided");
const QString kMistakes = QStringLiteral("mistakes");
const QString kCostBets = QStringLiteral("costBets");
const QString kCostCents = QStringLiteral("costCents");
const QString kMsecs = QStringLiteral("msecs");

using JsonNumber::amountOf;
using JsonNumber::countOf;

// All four figures must pass, or there is no tally; a missing field arrives here as an undefined
// value. The cost in money travels as whole cents, so no fraction of a dollar is rounded on the
// way.
std::optional<RuleTally> tallyOf(const QJsonValue& decided, const QJsonValue& mistakes,
                                 const QJsonValue& costBets, const QJsonValue& costCents)
{
    const auto hands = countOf(decided, CoachFigures::kLargestCount);
    const auto wrong = countOf(mistakes, CoachFigures::kLargestCount);
    const auto cents = countOf(costCents, Money::kMaxCents);
    const auto bets = amountOf(costBets);
    if (!hands || !wrong || !cents || !bets)
        return std::nullopt;
    return RuleTally{*hands, *wrong, *bets, Money::fromCents(*cents)};
}

// [place, decided, mistakes, costBets, costCents]
QJsonArray sessionRule(qsizetype place, const RuleTally& tally)
{
    return {double(place), double(tally.decided), double(tally.mistakes), tally.costBets,
            double(tally.cost.cents())};
}

std::optional<ProgressSession> sessionOf(const QJsonValue& value, const QStringList& words)
{
    const QJsonObject object = value.toObject();
    // Exactly three members, together with the check of each by its key, means that none is
    // missing and none is extra.
    if (!value.isObject() || object.size() != 3 || !object.value(kRules).isArray())
        return std::nullopt;
    const auto hands = countOf(object.value(kHands), CoachFigures::kLargestCount);
    const auto msecs = countOf(object.value(kMsecs), CoachFigures::kLargestCount);
    if (!hands || !msecs)
        return std::nullopt;
    ProgressSession session{*hands, *msecs, {}};
    for (const QJsonValue rule : object.value(kRules).toArray()) {
        const QJsonArray fields = rule.toArray();
        // The place must point into the rule list: with three rules, 0 to 2. Reading it ahead of
        // the shape check below does no harm, since at() gives an undefined value beyond an
        // array's end.
        const auto place = countOf(fields.at(0), words.size() - 1);
        if (!rule.isArray() || fields.size() != 5 || !place)
            return std::nullopt;
        const auto tally = tallyOf(fields.at(1), fields.at(2), fields.at(3), fields.at(4));
        // A rule named twice in one session fails the emplace and refuses the whole value, rather
        // than letting one tally hide the other.
        if (!tally || !session.rules.emplace(words.at(*place), *tally).second)
            return std::nullopt;
    }
    return session;
}

} // namespace

namespace ProgressJson {

QJsonObject toJson(const RuleProgress& progress)
{
    QJsonArray rules;
    QStringList words;
    for (const auto& [text, tally] : progress.rules()) {
        words << text;
        rules.append(QJsonObject{{kWords, text},
                                 {kDecided, double(tally.decided)},
                                 {kMistakes, double(tally.mistakes)},
                                 {kCostBets, tally.costBets},
                                 {kCostCents, double(tally.cost.cents())}});
    }
    QJsonArray sessions;
    for (const ProgressSession& session : progress.sessions()) {
        QJsonArray decided;
        // The place is the rule's index in `words`, filled by the loop above, so a session's rules
        // have to be among the progress's own.
        for (const auto& [text, tally] : session.rules)
            decided.append(sessionRule(words.indexOf(text), tally));
        sessions.append(QJsonObject{
            {kHands, double(session.hands)}, {kMsecs, double(session.msecs)}, {kRules, decided}});
    }
    return {{kHands, double(progress.hands())}, {kRules, rules}, {kSessions, sessions}};
}

std::optional<RuleProgress> fromJson(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 3 || !object.value(kRules).isArray() ||
        !object.value(kSessions).isArray())
        return std::nullopt;
    const auto hands = countOf(object.value(kHands), CoachFigures::kLargestCount);
    if (!hands)
        return std::nullopt;
    std::map<QString, RuleTally> rules;
    QStringList words;
    for (const QJsonValue rule : object.value(kRules).toArray()) {
        const QJsonObject fields = rule.toObject();
        if (!rule.isObject() || fields.size() != 5 || !fields.value(kWords).isString())
            return std::nullopt;
        const auto tally = tallyOf(fields.value(kDecided), fields.value(kMistakes),
                                   fields.value(kCostBets), fields.value(kCostCents));
        const QString text = fields.value(kWords).toString();
        if (!tally || !rules.emplace(text, *tally).second)
            return std::nullopt;
        // Added only once the rule is accepted, and in the file's order, not the map's sorted one:
        // the sessions' places count along the file's list.
        words << text;
    }
    std::deque<ProgressSession> sessions;
    for (const QJsonValue session : object.value(kSessions).toArray()) {
        std::optional<ProgressSession> read = sessionOf(session, words);
        if (!read)
            return std::nullopt;
        sessions.push_back(std::move(*read));
    }
    return RuleProgress::of(*hands, std::move(rules), std::move(sessions));
}

} // namespace ProgressJson
