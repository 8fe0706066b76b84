#pragma once

#include "coach/drillrecord.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// A game's drill record as the stats file keeps it.
namespace DrillJson {

QJsonObject toJson(const DrillRecord& record);
// The record of a value, or nothing unless it is exactly what toJson() writes, within the
// bounds the writer keeps to.
std::optional<DrillRecord> fromJson(const QJsonValue& value);

} // namespace DrillJson
