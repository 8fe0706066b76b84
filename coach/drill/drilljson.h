#pragma once

#include "coach/drill/drillrecord.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

struct GameDescription;

// A game's drill record as the stats file keeps it.
namespace DrillJson {

QJsonObject toJson(const DrillRecord& record);
// The record of `game` in a value, or nothing unless it is exactly what toJson() writes,
// within the bounds the writer keeps to, or what an earlier version wrote: a record
// written before mistakes could wait reads as none waiting, and confusions in the words
// of a tier's rules are put in shapes (OlderConfusions), those that cannot be counted in
// `dropped` and left out.
std::optional<DrillRecord> fromJson(const QJsonValue& value, const GameDescription& game,
                                    int& dropped);

} // namespace DrillJson
