#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader is told about `widget`: its name, description or value.
inline QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face->text(kind);
}
