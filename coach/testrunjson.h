#pragma once

#include "coach/testscore.h"

#include <QJsonArray>
#include <QJsonValue>

#include <optional>
#include <vector>

// The finished Test runs of a game and schedule as the stats file keeps them, oldest first.
namespace TestRunJson {

QJsonArray toJson(const std::vector<TestScore>& runs);
// The runs of a value, or nothing unless it is exactly what toJson() writes of at most
// TestScore::kKept finished runs.
std::optional<std::vector<TestScore>> fromJson(const QJsonValue& value);

} // namespace TestRunJson
