#include "coach/drill/drillsetting.h"

#include "app/settingsstore.h"

namespace {
const QString kSourceKey = QStringLiteral("Settings/DrillSource");
const QString kMarginKey = QStringLiteral("Settings/DrillMargin");
const QString kRuleKey = QStringLiteral("Settings/DrillRule");

void store(const QString& key, const QString& value)
{
    if (const std::unique_ptr<QSettings> settings = SettingsStore::open())
        settings->setValue(key, value);
}

QString stored(const QString& key)
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    return settings ? settings->value(key).toString().trimmed() : QString();
}
} // namespace

std::optional<DrillSource> DrillSetting::restoreSource()
{
    const QString key = stored(kSourceKey);
    for (DrillSource source : DrillSources::kAll)
        if (DrillSources::key(source) == key)
            return source;
    return std::nullopt;
}

void DrillSetting::saveSource(DrillSource source)
{
    store(kSourceKey, DrillSources::key(source));
}

double DrillSetting::restoreMargin()
{
    const QString text = stored(kMarginKey);
    for (double margin : DrillSources::kMargins)
        if (text == QString::number(margin))
            return margin;
    return kDefaultMargin;
}

void DrillSetting::saveMargin(double margin)
{
    store(kMarginKey, QString::number(margin));
}

QString DrillSetting::restoreRule()
{
    return stored(kRuleKey);
}

void DrillSetting::saveRule(const QString& rule)
{
    store(kRuleKey, rule);
}
