#include "app/buttonkey.h"

#include <QAbstractButton>
#include <QShortcut>

QShortcut* ButtonKey::bind(const QKeySequence& key, QAbstractButton* button)
{
    // Owned by the button, a window shortcut is live only while the button is enabled and
    // visible and its window is active.
    auto* shortcut = new QShortcut(key, button);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    return shortcut;
}
