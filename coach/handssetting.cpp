#include "coach/handssetting.h"

#include "app/settingsstore.h"
#include "table/gamedescription.h"
#include "table/gametable.h"

namespace {

QString keyOf(const GameDescription& game)
{
    return QStringLiteral("Settings/CoachHands/") + game.commandName;
}

} // namespace

int HandsSetting::restore(const GameDescription& game)
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    if (!settings)
        return 1;
    bool number = false;
    const int stored = settings->value(keyOf(game)).toString().trimmed().toInt(&number);
    return number && GameTable::takesHandCount(game, stored) ? stored : 1;
}

void HandsSetting::save(const GameDescription& game, int hands)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(keyOf(game), QString::number(hands));
}
