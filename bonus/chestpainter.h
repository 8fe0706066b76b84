#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The treasure chest of the Treasure Hunt, painted in code: a wooden chest with gold
// bands and a lock, its lid just open on a glint of gold.
namespace ChestPainter {
// The window's background blue, behind the chest on its buttons.
inline const QColor kBackground{0, 0, 192};

// The 32 x 32 picture of the chest buttons, opaque on kBackground.
QImage paint();

// The chest alone, fitted into `box` (square for its true shape); also used as the
// treasure mark of the Treasure Trips Threes.
void draw(QPainter& painter, const QRectF& box);
} // namespace ChestPainter
