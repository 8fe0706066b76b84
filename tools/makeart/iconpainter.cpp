#include "iconpainter.h"

#include "cards/suitshape.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <array>
#include <cmath>

namespace {
const QColor kEdge(60, 60, 70);
const QColor kRed(204, 22, 38);
const QColor kBlack(28, 28, 34);

// The pip sits in the card's upper left, the part that the next card of the fan leaves
// showing; the front card has it in the middle.
void paintCard(QPainter& painter, qreal angle, Suit suit, bool front)
{
    painter.save();
    painter.translate(118, 236);
    painter.rotate(angle);
    painter.translate(-118, -236);
    QPainterPath card;
    card.addRoundedRect(QRectF(66, 40, 104, 146), 12, 12);
    painter.fillPath(card, Qt::white);
    painter.strokePath(card, QPen(kEdge, 5));
    painter.translate(front ? QPointF(118, 100) : QPointF(96, 84));
    painter.scale(front ? 64 : 44, front ? 64 : 44);
    painter.fillPath(SuitShape::path(suit), isRed(suit) ? kRed : kBlack);
    painter.restore();
}

void paintChip(QPainter& painter)
{
    const QPointF centre(198, 204);
    painter.setPen(QPen(kEdge, 5));
    painter.setBrush(QColor(24, 120, 64));
    painter.drawEllipse(centre, 46, 46);
    // White inserts around the rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45);
        painter.drawRect(QRectF(-6.5, -43.5, 13, 13));
        painter.restore();
    }
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 26, 26);
    painter.save();
    painter.translate(centre);
    painter.scale(30, 30);
    painter.fillPath(SuitShape::path(Suit::Hearts), Qt::white);
    painter.restore();
}
} // namespace

void IconPainter::paint(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The fan and the chip, strokes included, span x -12 to 248 and y 37 to 253: scaled
    // into the square with a small margin and centred, so that no card is cut off.
    painter.save();
    painter.translate(kSize / 2.0, kSize / 2.0);
    painter.scale(0.93, 0.93);
    painter.translate(-118, -145);
    paintCard(painter, -24, Suit::Clubs, false);
    paintCard(painter, 0, Suit::Diamonds, false);
    paintCard(painter, 24, Suit::Spades, true);
    paintChip(painter);
    painter.restore();
}

QImage IconPainter::paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / qreal(kSize), size / qreal(kSize));
    paint(painter);
    return image;
}

bool IconPainter::writeSvg(const QString& fileName)
{
    QSvgGenerator generator;
    generator.setFileName(fileName);
    generator.setSize(QSize(kSize, kSize));
    generator.setViewBox(QRect(0, 0, kSize, kSize));
    generator.setTitle(QStringLiteral("Vandrel Poker"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(painter);
    return painter.end();
}
