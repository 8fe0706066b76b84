#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// "H.H..": what the hold labels Card0Ind to Card4Ind of a table window show, H for "Hold",
// . for nothing and ? for any other text.
inline QString holdLabelsOf(const QWidget& table)
{
    QString marks;
    for (int slot = 0; slot < 5; ++slot) {
        const auto* label = table.findChild<QLabel*>(QStringLiteral("Card%1Ind").arg(slot));
        if (!label)
            qFatal("no hold label Card%dInd", slot);
        const QString text = label->text();
        marks += text.isEmpty() ? u'.' : text == QLatin1String("Hold") ? u'H' : u'?';
    }
    return marks;
}
