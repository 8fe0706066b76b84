#pragma once

#include <QKeySequence>

class QAbstractButton;
class QShortcut;

// A plain key that presses a button, as a click does, beside the access key of its
// caption. The key belongs to the button's window: it acts only while that window is the
// active one (not under a modal window), and never while the button is disabled or hidden.
namespace ButtonKey {
QShortcut* bind(const QKeySequence& key, QAbstractButton* button);
}
