/*
 * Keeps, for each game, the user's own paytables and the choice of the one the coach plays. The
 * custom paytables are an array of names and pays; the choice is a single text that only names a
 * schedule. A custom choice can therefore be restored only if its paytable was stored through
 * saveCustom as well. Entries that cannot be read are left out with a warning, and a choice that
 * matches nothing falls back to the game's own paytable.
 */
#include "coach/coachpaytablesetting.h"

#include "app/settingsstore.h"
#include "table/gamedescription.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString kChoice = QStringLiteral("Settings/CoachPaytable/%1");
const QString kCustom = QStringLiteral("Settings/CoachCustomPaytables/%1");
const QString kCustomPrefix = QStringLiteral("custom:");
const QString kName = QStringLiteral("name");
const QString kPays = QStringLiteral("pays");

void warn(const QString& what)
{
    qWarning().noquote() << what;
}

} // namespace

std::vector<CoachSchedule> CoachPaytableSetting::restoreCustom(const GameDescription& game)
{
    std::vector<CoachSchedule> custom;
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return custom;
    // A game without a stored array gives size 0, and so an empty list.
    const int size = settings->beginReadArray(kCustom.arg(game.commandName));
    for (int i = 0; i < size && i < kMostCustom; ++i) {
        settings->setArrayIndex(i);
        const QString name = settings->value(kName).toString();
        QString error;
        const std::optional<PayScale> pays =
            PayScale::fromList(game, settings->value(kPays).toString(), error);
        // Names must differ, because restore finds a custom paytable by its name alone; of two
        // with the same name the first is kept.
        const bool taken = std::any_of(custom.begin(), custom.end(),
                                       [&](const CoachSchedule& s) { return s.name == name; });
        if (!CoachSchedule::isName(name) || !pays || taken) {
            // Pays that cannot be read are reported first, with the error from fromList, even if
            // the name is wrong too. The number counts from 1, as the array's entries do in the
            // settings.
            warn(QStringLiteral("The settings' paytable %1 of %2 is left out: %3")
                     .arg(i + 1)
                     .arg(game.commandName, !pays   ? error
                                            : taken ? QStringLiteral("its name is taken")
                                                    : QStringLiteral("its name is not one")));
            continue;
        }
        custom.push_back(CoachSchedule::custom(name, *pays));
    }
    if (size > kMostCustom)
        warn(QStringLiteral("The settings hold %1 paytables of %2: the first %3 are kept.")
                 .arg(size)
                 .arg(game.commandName)
                 .arg(kMostCustom));
    settings->endArray();
    return custom;
}

void CoachPaytableSetting::saveCustom(const GameDescription& game,
                                      const std::vector<CoachSchedule>& custom)
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return;
    // Clears the old array first: when 5 paytables shrink to 3, entries 4 and 5 would otherwise
    // stay behind in the settings.
    settings->remove(kCustom.arg(game.commandName));
    settings->beginWriteArray(kCustom.arg(game.commandName));
    for (int i = 0; i < int(custom.size()) && i < kMostCustom; ++i) {
        settings->setArrayIndex(i);
        settings->setValue(kName, custom[std::size_t(i)].name);
        settings->setValue(kPays, custom[std::size_t(i)].pays.listText(game));
    }
    settings->endArray();
}

CoachSchedule CoachPaytableSetting::restore(const GameDescription& game)
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    const QString key = kChoice.arg(game.commandName);
    // No choice stored yet is the normal first run, so the game's own paytable is returned without
    // a warning.
    if (!settings || !settings->contains(key))
        return CoachSchedule::own(game);
    const QString stored = settings->value(key).toString();
    std::vector<CoachSchedule> known = CoachSchedule::library(game);
    for (const CoachSchedule& schedule : known) {
        // The own schedule is passed over here because save writes it as "own", not by its name.
        if (!schedule.isOwn() && stored == schedule.name)
            return schedule;
    }
    if (stored == QLatin1String("own"))
        return CoachSchedule::own(game);
    if (stored.startsWith(kCustomPrefix)) {
        const QString name = stored.mid(kCustomPrefix.size());
        // Reads the custom paytables afresh from the settings, so one that has since been removed
        // or can no longer be read is not found and ends at the warning below.
        for (const CoachSchedule& schedule : restoreCustom(game)) {
            if (schedule.name == name)
                return schedule;
        }
    }
    warn(QStringLiteral("The settings' paytable \"%1\" of %2 is none: the game's own is played.")
             .arg(stored, game.commandName));
    return CoachSchedule::own(game);
}

void CoachPaytableSetting::save(const GameDescription& game, const CoachSchedule& schedule)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open()) {
        // The prefix keeps the two kinds apart: a custom paytable named "A" is stored as
        // "custom:A", one of the library with that name as "A".
        settings->setValue(kChoice.arg(game.commandName),
                           schedule.isOwn() ? QStringLiteral("own")
                           : schedule.origin == CoachSchedule::Origin::Custom
                               ? kCustomPrefix + schedule.name
                               : schedule.name);
    }
}
