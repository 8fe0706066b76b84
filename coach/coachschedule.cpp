#include "coach/coachschedule.h"

#include "analysis/paytablelibrary.h"
#include "table/gamedescription.h"

#include <algorithm>

namespace {

constexpr QChar kKeySeparator = u'@';

// The library's schedules of `game`, other than its own table, as played at a table of
// `table`.
void addLibrary(std::vector<CoachSchedule>& schedules, const GameDescription& game,
                const GameDescription& table)
{
    const bool atOwnTable = game.game == table.game;
    for (const PaytableEntry* entry : PaytableLibrary::ofGame(game.commandName)) {
        if (entry->isOwn())
            continue;
        CoachSchedule schedule;
        schedule.origin = CoachSchedule::Origin::Library;
        schedule.name = entry->label;
        schedule.label = atOwnTable ? entry->title() : game.title + u' ' + entry->label;
        schedule.published = entry->published;
        schedule.pays = entry->scale();
        schedule.game = atOwnTable ? nullptr : &game;
        schedules.push_back(schedule);
    }
}

} // namespace

bool CoachSchedule::sameChoice(const CoachSchedule& other) const
{
    return origin == other.origin && game == other.game && name == other.name;
}

bool CoachSchedule::paysAsOwn(const GameDescription& table) const
{
    return isOwn() || pays == PayScale::ofGame(gameAt(table));
}

QString CoachSchedule::key(const GameDescription& table) const
{
    return paysAsOwn(table) ? QStringLiteral("own") : pays.listText(gameAt(table));
}

QString CoachSchedule::statsKey(const GameDescription& table) const
{
    const GameDescription& played = gameAt(table);
    return paysAsOwn(table) ? played.commandName
                            : played.commandName + kKeySeparator + pays.listText(played);
}

PaySchedule CoachSchedule::tableSchedule(const GameDescription& table) const
{
    if (isOwn())
        return PaySchedule::own(table);
    PaySchedule schedule = PaySchedule::of(gameAt(table), name, pays.perCode);
    schedule.game = game;
    return schedule;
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
    addLibrary(schedules, game, game);
    // The family is Jacks or Better with its fours paid apart: the same deck and table.
    if (game.game == Game::JacksOrBetter) {
        for (Game member : bonusFamily())
            addLibrary(schedules, gameDescription(member), game);
    }
    return schedules;
}

CoachSchedule CoachSchedule::custom(QString name, const PayScale& pays)
{
    CoachSchedule schedule;
    schedule.origin = Origin::Custom;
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
