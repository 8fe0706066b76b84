#pragma once

#include "coach/drill/drillrecord.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// A game's drill record as the stats file keeps it.
namespace DrillJson {

QJsonObject toJson(const DrillRecord& record);
// The record of a value, or nothing unless it is exactly what toJson() writes, within the
// bounds the writer keeps to; the cards of its waiting mistakes are those of a deck of
// `deckSize` cards. A record written before mistakes could wait reads as none waiting.
std::optional<DrillRecord> fromJson(const QJsonValue& value, int deckSize);

} // namespace DrillJson
