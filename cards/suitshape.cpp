/*
 * Builds the suit marks from curves, arcs and ellipses, with y growing downwards, so that -0.5 is
 * the top edge. Spade and club join overlapping parts with united(), which leaves a single outline
 * without inner edges.
 */
#include "cards/suitshape.h"

namespace {

QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.12, 0.34, -0.5, 0.12, -0.5, -0.2);
    // Angles count anticlockwise from three o'clock: starting at 180, a sweep of -180 passes over
    // the top of the left lobe and ends at x = 0, where the right lobe's arc begins.
    path.arcTo(QRectF(-0.5, -0.46, 0.5, 0.52), 180, -180);
    path.arcTo(QRectF(0, -0.46, 0.5, 0.52), 180, -180);
    path.cubicTo(0.5, 0.12, 0.12, 0.34, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath diamond()
{
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.17, -0.2, 0.4, 0);
    path.quadTo(0.17, 0.2, 0, 0.5);
    path.quadTo(-0.17, 0.2, -0.4, 0);
    path.quadTo(-0.17, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

// The flared foot shared by spades and clubs.
QPainterPath stem()
{
    QPainterPath path;
    path.moveTo(-0.04, 0.1);
    path.lineTo(0.04, 0.1);
    path.quadTo(0.05, 0.38, 0.22, 0.5);
    path.lineTo(-0.22, 0.5);
    path.quadTo(-0.05, 0.38, -0.04, 0.1);
    path.closeSubpath();
    return path;
}

QPainterPath spade()
{
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.12, -0.32, 0.5, -0.14, 0.5, 0.14);
    // Here the same sweep starts at 0 and passes underneath, from x = 0.5 to 0 and on to -0.5.
    body.arcTo(QRectF(0, -0.1, 0.5, 0.48), 0, -180);
    body.arcTo(QRectF(-0.5, -0.1, 0.5, 0.48), 0, -180);
    body.cubicTo(-0.5, -0.14, -0.12, -0.32, 0, -0.5);
    body.closeSubpath();
    return body.united(stem());
}

QPainterPath club()
{
    constexpr qreal r = 0.235;
    QPainterPath path = stem();
    for (const QPointF centre :
         {QPointF(0, -0.5 + r), QPointF(-0.5 + r, 0.1), QPointF(0.5 - r, 0.1)}) {
        QPainterPath leaf;
        leaf.addEllipse(centre, r, r);
        path = path.united(leaf);
    }
    // The lower leaves end at x = -0.03 and 0.03; this ellipse closes the gap between them.
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.04), 0.13, 0.16);
    return path.united(middle);
}

} // namespace

QPainterPath SuitShape::path(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return spade();
    case Suit::Hearts:
        return heart();
    case Suit::Clubs:
        return club();
    case Suit::Diamonds:
        return diamond();
    }
    return {};
}
