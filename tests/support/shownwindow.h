#pragma once

#include <QApplication>
#include <QWidget>

// The top-level window of that object name that is on the screen, for the players that
// the process tests load into the real program; nullptr while there is none.
inline QWidget* shownWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}
