#include "coach/drill/drillsource.h"

namespace DrillSources {

QString name(DrillSource source)
{
    switch (source) {
    case DrillSource::Mistakes:
        return QStringLiteral("My mistakes");
    case DrillSource::CloseCalls:
        return QStringLiteral("Close calls");
    case DrillSource::OneRule:
        return QStringLiteral("One rule");
    case DrillSource::Random:
        return QStringLiteral("Random");
    case DrillSource::Typed:
        break;
    }
    return QStringLiteral("A hand I type");
}

QString key(DrillSource source)
{
    switch (source) {
    case DrillSource::Mistakes:
        return QStringLiteral("mistakes");
    case DrillSource::CloseCalls:
        return QStringLiteral("close");
    case DrillSource::OneRule:
        return QStringLiteral("rule");
    case DrillSource::Random:
        return QStringLiteral("random");
    case DrillSource::Typed:
        break;
    }
    return QStringLiteral("typed");
}

DrillSource fromKey(const QString& text)
{
    for (DrillSource source : kAll)
        if (key(source) == text)
            return source;
    return DrillSource::Mistakes;
}

} // namespace DrillSources
