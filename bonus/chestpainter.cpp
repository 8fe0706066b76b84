#include "bonus/chestpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kWood(150, 84, 34);
const QColor kWoodDark(104, 56, 22);
const QColor kOutline(52, 26, 8);
const QColor kGold(240, 190, 40);
const QColor kGoldLight(255, 236, 140);
const QColor kGoldDark(160, 110, 14);
} // namespace

// Drawn on a 32-unit grid so that, at the picture's own size, every edge falls on a pixel.
void ChestPainter::draw(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    painter.setRenderHint(QPainter::Antialiasing);

    // Gold heaped in the open lid.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawEllipse(QRectF(5, 10, 22, 8));
    painter.setBrush(kGoldLight);
    painter.drawEllipse(QRectF(9, 11, 4, 3));
    painter.drawEllipse(QRectF(18, 11.5, 3, 2.5));

    // The lid: a rounded top, raised a little above the body.
    QPainterPath lid;
    lid.moveTo(3, 12);
    lid.lineTo(3, 8);
    lid.cubicTo(3, 3, 29, 3, 29, 8);
    lid.lineTo(29, 12);
    lid.closeSubpath();
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kWood);
    painter.drawPath(lid);

    const QRectF body(3, 15, 26, 13);
    painter.drawRect(body);

    // Plank seams.
    painter.setPen(QPen(kWoodDark, 1));
    painter.drawLine(QPointF(4, 21.5), QPointF(28, 21.5));
    painter.drawLine(QPointF(4, 8.5), QPointF(28, 8.5));

    // Gold straps over lid and body, and the rim of the body.
    painter.setPen(QPen(kGoldDark, 0.8));
    painter.setBrush(kGold);
    for (const qreal x : {7.0, 22.0}) {
        painter.drawRect(QRectF(x, 5, 3, 7));
        painter.drawRect(QRectF(x, 15, 3, 13));
    }
    painter.drawRect(QRectF(3, 15, 26, 2.5));

    // The lock plate and its keyhole.
    painter.setPen(QPen(kGoldDark, 0.8));
    painter.drawRect(QRectF(13.5, 16, 5, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawEllipse(QRectF(15.2, 17.3, 1.6, 1.6));
    painter.drawRect(QRectF(15.6, 18.4, 0.8, 2.3));
    painter.restore();
}

QImage ChestPainter::paint()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    draw(painter, QRectF(0, 0, 32, 32));
    return image;
}
