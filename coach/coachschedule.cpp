/*
 * Builds the paytables a coach can teach and turns each into the keys its records are filed under.
 * The factories own(), library() and custom() fill a schedule; key() and statsKey() then go by its
 * origin and pays and ignore its name, so two schedules with the same pays share a key.
 * gameOfStatsKey() reads such a key back and accepts only text that statsKey() would write, so the
 * two must change together.
 */
#include "coach/coachschedule.h"

#include "analysis/paytablelibrary.h"
#include "table/gamedescription.h"

#include <algorithm>

namespace {

// gameOfStatsKey() splits at the first one it finds, so a command name must not contain it.
constexpr QChar kKeySeparator = u'@';

} // namespace

bool CoachSchedule::paysAsOwn(const GameDescription& game) const
{
    // A custom schedule that repeats the game's pays counts as own here, while tableSchedule()
    // goes by origin and still gives the table its name.
    return isOwn() || pays == PayScale::ofGame(game);
}

QString CoachSchedule::key(const GameDescription& game) const
{
    return paysAsOwn(game) ? QStringLiteral("own") : pays.listText(game);
}

QString CoachSchedule::statsKey(const GameDescription& game) const
{
    return paysAsOwn(game) ? game.commandName
                           : game.commandName + kKeySeparator + pays.listText(game);
}

PaySchedule CoachSchedule::tableSchedule(const GameDescription& game) const
{
    return isOwn() ? PaySchedule::own(game) : PaySchedule::of(game, name, pays.perCode);
}

CoachSchedule CoachSchedule::own(const GameDescription& game)
{
    CoachSchedule schedule;
    schedule.label = game.title;
    schedule.pays = PayScale::ofGame(game);
    if (const PaytableEntry* entry = PaytableLibrary::find(game.commandName, PaytableLibrary::kOwn))
        schedule.published = entry->published;
    return schedule;
}

std::vector<CoachSchedule> CoachSchedule::library(const GameDescription& game)
{
    std::vector<CoachSchedule> schedules;
    schedules.push_back(own(game));
    for (const PaytableEntry* entry : PaytableLibrary::ofGame(game.commandName)) {
        // own() has already put this paytable at the head of the list.
        if (entry->isOwn())
            continue;
        CoachSchedule schedule;
        schedule.origin = Origin::Library;
        schedule.name = entry->label;
        schedule.label = entry->title();
        schedule.published = entry->published;
        schedule.pays = entry->scale();
        schedules.push_back(schedule);
    }
    return schedules;
}

CoachSchedule CoachSchedule::custom(QString name, const PayScale& pays)
{
    CoachSchedule schedule;
    schedule.origin = Origin::Custom;
    // Copied before the next line moves the name away.
    schedule.label = name;
    schedule.name = std::move(name);
    schedule.pays = pays;
    return schedule;
}

bool CoachSchedule::isName(const QString& name)
{
    return !name.isEmpty() && name.size() <= kLongestName && name.trimmed() == name &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
}

const GameDescription* CoachSchedule::gameOfStatsKey(const QString& key)
{
    // Without a separator this is -1, for which left() returns the whole text: "jacks" is looked
    // up as it stands, "jacks@800,50" as "jacks".
    const qsizetype separator = key.indexOf(kKeySeparator);
    const GameDescription* game = gameByCommandName(QStringView(key).left(separator));
    if (!game || separator < 0)
        return game;
    QString error;
    const std::optional<PayScale> pays =
        PayScale::fromList(*game, QStringView(key).mid(separator + 1), error);
    // Only as statsKey() writes it: exactly the list, and not the game's own.
    if (!pays || pays->listText(*game) != key.mid(separator + 1) ||
        *pays == PayScale::ofGame(*game))
        return nullptr;
    return game;
}
