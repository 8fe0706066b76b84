#pragma once

#include "coach/ruleprogress.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// A schedule's progress by rule as the stats file keeps it: the rules with their words and
// figures, and each session's figures by the rule's place in that list.
namespace ProgressJson {

// The most that one rule takes in the file, its words at their longest (120 characters of
// three bytes) with its figures at their longest, and the most that one rule of a session
// takes, as the file is indented.
inline constexpr qint64 kRuleBytes = 768;
inline constexpr qint64 kSessionRuleBytes = 320;
inline constexpr qint64 kMostBytes =
    1024 + RuleProgress::kMostRules *
               (kRuleBytes + static_cast<qint64>(RuleProgress::kSessions) * kSessionRuleBytes);

QJsonObject toJson(const RuleProgress& progress);
// The progress of a value, or nothing unless it is exactly what toJson() writes.
std::optional<RuleProgress> fromJson(const QJsonValue& value);

} // namespace ProgressJson
