#include "bonus/chestpainter.h"

#include <QPainter>

// Placeholder chest until the real artwork lands.
QImage ChestPainter::paint()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(4, 10, 24, 18, QColor(139, 90, 43));
    painter.fillRect(4, 16, 24, 2, QColor(255, 215, 0));
    return image;
}
