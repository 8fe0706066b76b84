#pragma once

#include <QEvent>
#include <QObject>

// Notes the first paint of a widget after it is armed (painted set back to false), as an
// event filter installed on it.
class PaintWatch final : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
