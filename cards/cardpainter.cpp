#include "cards/cardpainter.h"

#include <QPainter>

// Placeholder face until the real artwork lands: a white card with its file name.
QImage CardPainter::paint(const QString& pictureFileName, QSize logicalSize, qreal devicePixelRatio)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawRect(QRect(QPoint(0, 0), logicalSize).adjusted(0, 0, -1, -1));
    painter.drawText(QRect(QPoint(0, 0), logicalSize), Qt::AlignCenter, pictureFileName);
    return image;
}
