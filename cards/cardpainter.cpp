/*
 * Paints a card picture in code, chosen by its file name. CardPainter::paint() prepares a
 * transparent image and a blank card, and faceOf() then decides whether a face, the back or the
 * bare name goes on it. Shapes are laid out in fixed grid units, and the one scale set in paint()
 * carries them to the size asked for. Later shapes cover earlier ones, so the order of drawing
 * matters throughout. Helpers may leave pen and brush changed, so set both before drawing; changes
 * of clip and of coordinates are wrapped in save() and restore().
 */
#include "cards/cardpainter.h"

#include "bonus/chestpainter.h"
#include "cards/card.h"
#include "cards/cardpictures.h"
#include "cards/suit.h"
#include "cards/suitshape.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <array>
#include <vector>

namespace {

// Everything is laid out on the card button's own grid, one unit a pixel of
// CardPictures::kCardSize, and scaled to the size asked for.
constexpr qreal kWidth = CardPictures::kCardSize.width();
// Pip rows, the court panel and many other positions below are plain numbers that do not follow
// this size; a new card size means laying them out again.
constexpr qreal kHeight = CardPictures::kCardSize.height();
const QPointF kCentre(kWidth / 2, kHeight / 2);

const QColor kPaper(255, 255, 255);
const QColor kEdge(96, 96, 104);
const QColor kInk(34, 34, 40);
const QColor kRed(204, 22, 38);
const QColor kBlack(28, 28, 34);
const QColor kGold(236, 182, 34);
const QColor kGoldDark(156, 108, 12);
const QColor kBlue(36, 78, 170);
const QColor kGreen(34, 140, 72);
const QColor kSkin(253, 220, 184);
const QColor kCream(255, 247, 226);
const QColor kPurple(104, 36, 150);

// What a file name asks for. The other fields have a meaning only when the kind is Card, and a
// default Face is Unknown.
struct Face
{
    enum Kind
    {
        Card,
        Back,
        Unknown
    } kind = Unknown;
    CardCode code = 0;
    bool wild = false;
    bool treasure = false;
};

// Splits a picture name into code and mark: "24W.gif" gives code 24 with wild set, "2T.gif" code 2
// with treasure set, and "53.gif" an unknown face.
Face faceOf(const QString& fileName)
{
    if (fileName.compare(Card::kCardBackFile, Qt::CaseInsensitive) == 0)
        return {Face::Back};
    // Static, so the expression is compiled once and not for each card painted.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})([WT]?)\\.gif$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    // A name that does not match becomes -1 and is refused by the same range test as the codes 53
    // to 99.
    const int code = match.hasMatch() ? match.captured(1).toInt() : -1;
    if (code < 0 || code > Card::kJoker)
        return {};
    // The pattern ignores case, so the mark may arrive in lower case.
    const QString mark = match.captured(2).toUpper();
    // Filled by position: kind, code, wild, treasure. Reordering the fields of Face would mix up
    // the two marks.
    return {Face::Card, code, mark == QLatin1String("W"), mark == QLatin1String("T")};
}

QColor colourOf(Suit suit)
{
    return isRed(suit) ? kRed : kBlack;
}

// The pixel size only has to be large enough for a precise outline, since textPath() scales the
// result to the height it needs.
QFont indexFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    return font;
}

// `text` as a path whose capitals are `capHeight` high, no wider than `maxWidth`, centred
// on x = 0 with its baseline on y = 0.
QPainterPath textPath(const QString& text, qreal capHeight, qreal maxWidth)
{
    const QFont font = indexFont();
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Measured on the font in use, so the capitals keep their height even if Qt substitutes
    // another font.
    const qreal scaleY = capHeight / QFontMetricsF(font).capHeight();
    // Narrows the text only when it is too wide. If the height called for a scale of 0.16 and the
    // text were 110 units wide, it would come to 17.6; with a limit of 12 the horizontal scale
    // drops to about 0.109 and the height stays.
    const qreal scaleX = std::min(scaleY, maxWidth / bounds.width());
    QTransform transform;
    transform.scale(scaleX, scaleY);
    // The call made last acts on the points first, so the centring is done in the font's own
    // unscaled units, the ones bounds is measured in.
    transform.translate(-bounds.center().x(), 0);
    return transform.map(path);
}

// Moves the origin to the centre before scaling and turning, so the shape grows and turns about
// its own origin and not about the card's corner.
void fillSuit(QPainter& painter, Suit suit, QPointF centre, qreal size, bool upsideDown = false)
{
    painter.save();
    painter.translate(centre);
    painter.scale(size, size);
    if (upsideDown)
        painter.rotate(180);
    painter.fillPath(SuitShape::path(suit), colourOf(suit));
    painter.restore();
}

// Runs `draw` once upright and once turned about the card's centre, as on a real card
// that reads the same from either end.
template <typename Draw> void bothEnds(QPainter& painter, Draw draw)
{
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            // Together with the turn this sends a point (x, y) to (kWidth - x, kHeight - y), so
            // the index at (8, 24) appears again as far from the opposite corner.
            painter.translate(kWidth, kHeight);
            painter.rotate(180);
        }
        draw();
        // Also undoes whatever the callback did to the painter, so the second end starts from the
        // same state as the first.
        painter.restore();
    }
}

void paintBlank(QPainter& painter)
{
    QPainterPath outline;
    // A pen one unit wide reaches half a unit to each side of its path. The inset of 0.5 therefore
    // keeps the edge line wholly inside the card, and the corners beyond the rounding stay
    // transparent.
    outline.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 4.5, 4.5);
    painter.fillPath(outline, kPaper);
    painter.strokePath(outline, QPen(kEdge, 1));
}

// Indexed by rank index, the Ace first.
const std::array<QString, 13> kRankTexts = {
    QStringLiteral("A"), QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
    QStringLiteral("K")};

void paintIndex(QPainter& painter, int rank, Suit suit)
{
    // The width limit of 12 is there for "10", the only text of two characters.
    const QPainterPath text = textPath(kRankTexts[rank], 11.5, 12);
    bothEnds(painter, [&] {
        // The baseline lies at 16 and the capitals are 11.5 high, so they begin at 4.5; the small
        // suit sign follows below, centred at 24.
        painter.fillPath(text.translated(8, 16), colourOf(suit));
        fillSuit(painter, suit, QPointF(8, 24), 9);
    });
}

// The classic pip layouts: columns -1, 0, 1 and rows from 0 (top) to 1 (bottom).
std::vector<QPointF> pipLayout(int count)
{
    constexpr qreal third = 1.0 / 3;
    switch (count) {
    case 2:
        return {{0, 0}, {0, 1}};
    case 3:
        return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4:
        return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6:
        return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 7:
        // The seventh pip sits halfway between the first two rows of the six, in the middle column
        // only.
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8:
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
        return {{-1, 0},         {1, 0},         {-1, third}, {1, third}, {0, 0.5},
                {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
    // The middle pips lie halfway between the outer rows: third / 2 is 1/6, between 0 and 1/3, and
    // its mirror image is 5/6.
    case 10:
        return {{-1, 0},         {1, 0},         {0, third / 2},     {-1, third}, {1, third},
                {-1, 2 * third}, {1, 2 * third}, {0, 1 - third / 2}, {-1, 1},     {1, 1}};
    }
    // Counts outside 2 to 10 have no layout and give no pips; paintFace() sends the Ace and the
    // court cards elsewhere.
    return {};
}

void paintPips(QPainter& painter, int rank, Suit suit)
{
    constexpr qreal columnStep = 14;
    constexpr qreal top = 18;
    constexpr qreal bottom = 85;
    // The rank index is one less than the number of pips: index 1, the Two, asks for two.
    for (const QPointF& pip : pipLayout(rank + 1)) {
        // Row 0 lands at 18 and row 1 at 85, so row 0.5 lands at 18 + 0.5 * 67 = 51.5.
        const QPointF centre(kCentre.x() + pip.x() * columnStep, top + pip.y() * (bottom - top));
        // Pips below the middle stand on their heads; those exactly on the middle row stay
        // upright.
        fillSuit(painter, suit, centre, 12.5, pip.y() > 0.5);
    }
}

void paintAce(QPainter& painter, Suit suit)
{
    fillSuit(painter, suit, kCentre, 36);
}

// A gold frame just inside the edge: the mark of a card that is more than its rank.
void paintGoldFrame(QPainter& painter)
{
    QPainterPath frame;
    // The pen reaches 0.9 to either side of the 2.6 inset, from 1.7 to 3.5, which is just where
    // the wild band begins.
    frame.addRoundedRect(QRectF(2.6, 2.6, kWidth - 5.2, kHeight - 5.2), 3, 3);
    painter.strokePath(frame, QPen(kGold, 1.8));
}

void paintWildBand(QPainter& painter)
{
    paintGoldFrame(painter);
    const QRectF band(3.5, 41.5, kWidth - 7, 20);
    painter.fillRect(band, kPurple);
    painter.fillRect(QRectF(band.left(), band.top(), band.width(), 1.4), kGold);
    // For a QRectF, bottom() is the true lower edge, so this strip ends flush with the band.
    painter.fillRect(QRectF(band.left(), band.bottom() - 1.4, band.width(), 1.4), kGold);
    // With the baseline at 57.3 and capitals 11 high the word fills 46.3 to 57.3, roughly central
    // in a band from 41.5 to 61.5.
    painter.fillPath(textPath(QStringLiteral("WILD"), 11, 54).translated(kCentre.x(), 57.3),
                     Qt::white);
}

void paintTreasure(QPainter& painter)
{
    paintGoldFrame(painter);
    // The chests span 11.5 to 30.5 and 46.5 to 65.5, leaving the middle column open for pips. The
    // boxes are square, which keeps the chest's proportions.
    ChestPainter::draw(painter, QRectF(11.5, 42.5, 19, 19));
    ChestPainter::draw(painter, QRectF(46.5, 42.5, 19, 19));
}

// --- The court cards: a half figure, drawn on the upper half of the panel and turned
// for the lower half. Local coordinates: x from -23 to 23, y from -42 (top) to 0 (middle).

void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& colour,
                  qreal pen = 0.6)
{
    painter.fillPath(path, colour);
    // Stroked after the fill, which would otherwise cover the inner half of the line.
    painter.strokePath(path, QPen(kInk, pen));
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon() leaves the path open; without closing it the stroke would lack its last side.
    path.closeSubpath();
    return path;
}

// The body outline shared by King, Queen and Jack. It is symmetrical about x = 0 and ends at y =
// 0, so the turned half joins it edge to edge.
QPainterPath robe()
{
    QPainterPath path;
    path.moveTo(-17, 0);
    path.lineTo(-17.5, -9);
    path.cubicTo(-16.5, -14, -11, -16.5, -5, -17);
    path.lineTo(5, -17);
    path.cubicTo(11, -16.5, 16.5, -14, 17.5, -9);
    path.lineTo(17, 0);
    path.closeSubpath();
    return path;
}

void paintHead(QPainter& painter)
{
    // The neck comes before the face, whose outline then covers its upper end, and reaches half a
    // unit over the robe's top edge at -17.
    painter.fillRect(QRectF(-2.4, -19.5, 4.8, 3), kSkin);
    fillOutlined(painter, ellipse({0, -25.5}, 5.8, 7), kSkin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(-2.2, -26.5), 0.7, 0.7);
    painter.drawEllipse(QPointF(2.2, -26.5), 0.7, 0.7);
    painter.setPen(QPen(kInk, 0.45));
    painter.drawLine(QPointF(0, -25.8), QPointF(-0.6, -23.6));
}

// Serves the Jack alone: the King wears a moustache there and the Queen has lips of her own.
void paintMouth(QPainter& painter)
{
    painter.setPen(QPen(kRed, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-1.4, -21.6), QPointF(1.4, -21.6));
}

// Built from back to front: sceptre, robe, collar, hair, head, beard and crown, each overlapping
// the one before where they meet.
void paintKing(QPainter& painter, Suit suit)
{
    // Sceptre, held at the side.
    painter.setPen(QPen(kGoldDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.5, -31), QPointF(19.5, -3));
    fillOutlined(painter, ellipse({19.5, -32.5}, 2.4, 2.4), kGold);
    fillSuit(painter, suit, QPointF(19.5, -37.5), 4.5);

    fillOutlined(painter, robe(), colourOf(suit));
    // Ermine collar: white fur with black tails.
    QPainterPath collar;
    collar.moveTo(-13, -15.8);
    collar.cubicTo(-8, -18, 8, -18, 13, -15.8);
    collar.lineTo(12.5, -11.5);
    collar.cubicTo(8, -13.5, -8, -13.5, -12.5, -11.5);
    collar.closeSubpath();
    fillOutlined(painter, collar, kPaper);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    for (const qreal x : {-9.0, -3.0, 3.0, 9.0})
        painter.drawEllipse(QPointF(x, -14.3), 0.7, 0.9);
    // Starts under the collar and runs down to y = 0, so with the turned half it makes one gold
    // strip 23 units long.
    painter.fillRect(QRectF(-3, -11.5, 6, 11.5), kGold);

    // Hair, wider than the face and drawn before it, so that only a rim shows at the sides and
    // below.
    fillOutlined(painter, ellipse({0, -25}, 7, 7.5), QColor(120, 96, 70));
    paintHead(painter);
    // Beard and moustache.
    QPainterPath beard;
    // Begins and ends at x = 5.8 on either side, the half width of the face, so the beard grows
    // from its edges.
    beard.moveTo(-5.8, -24);
    beard.cubicTo(-6, -16, -2, -13.5, 0, -13);
    beard.cubicTo(2, -13.5, 6, -16, 5.8, -24);
    beard.cubicTo(4, -20, -4, -20, -5.8, -24);
    beard.closeSubpath();
    fillOutlined(painter, beard, QColor(150, 116, 80), 0.5);
    painter.setPen(QPen(QColor(110, 80, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-2.6, -22.2), QPointF(2.6, -22.2));

    // Crown: a band with three points, jewelled.
    fillOutlined(painter,
                 polygon({{-7, -32},
                          {-7.5, -39.5},
                          {-3.5, -35.5},
                          {0, -41},
                          {3.5, -35.5},
                          {7.5, -39.5},
                          {7, -32}}),
                 kGold, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(0, -34), 1.2, 1.2);
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(-4.4, -33.6), 0.9, 0.9);
    painter.drawEllipse(QPointF(4.4, -33.6), 0.9, 0.9);
}

void paintQueen(QPainter& painter, Suit suit)
{
    fillOutlined(painter, robe(), colourOf(suit));
    // A blue bodice, laced with gold: the two ends join into an hourglass.
    fillOutlined(painter, polygon({{-8, -16.5}, {8, -16.5}, {3, 0}, {-3, 0}}), kBlue, 0.5);
    painter.setPen(QPen(kGold, 0.7));
    // y is negative here, so the laces narrow with the bodice: half a lace is 5.8 at y = -12 and
    // 3.4 at y = -4.
    for (const qreal y : {-12.0, -8.0, -4.0})
        painter.drawLine(QPointF(-2.2 + y * 0.3, y), QPointF(2.2 - y * 0.3, y));
    // Neckline of pearls on blue.
    QPainterPath neckline;
    neckline.moveTo(-12, -16);
    neckline.cubicTo(-6, -9, 6, -9, 12, -16);
    neckline.cubicTo(6, -12, -6, -12, -12, -16);
    painter.fillPath(neckline, kBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    for (int i = -3; i <= 3; ++i)
        painter.drawEllipse(QPointF(i * 2.6, -12.3 + std::abs(i) * std::abs(i) * 0.28), 0.8, 0.8);

    // Long hair behind the head.
    QPainterPath hair;
    hair.addRoundedRect(QRectF(-8.2, -33.5, 16.4, 20), 7.5, 7.5);
    fillOutlined(painter, hair, QColor(178, 112, 44));
    paintHead(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    // Lips, in place of paintMouth(), followed by the two cheeks.
    painter.drawEllipse(QPointF(0, -21.7), 1.3, 0.75);
    painter.setBrush(QColor(246, 170, 160));
    painter.drawEllipse(QPointF(-3.6, -23.6), 1.1, 0.8);
    painter.drawEllipse(QPointF(3.6, -23.6), 1.1, 0.8);

    // Tiara: a slim band with three pearls and a jewel.
    fillOutlined(painter, polygon({{-5.5, -31.5}, {-4, -34}, {4, -34}, {5.5, -31.5}}), kGold, 0.4);
    for (const QPointF pearl : {QPointF(-3.6, -35), QPointF(0, -36.3), QPointF(3.6, -35)})
        fillOutlined(painter, ellipse(pearl, 1.2, 1.2), kPaper, 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(0, -32.8), 0.9, 0.9);

    // A flower held at the side.
    painter.setPen(QPen(kGreen, 1));
    painter.drawLine(QPointF(19, -27), QPointF(19.5, -3));
    const QPointF flower(18.5, -30);
    for (int petal = 0; petal < 5; ++petal) {
        // Five petals 72 degrees apart. With y pointing down, angle 0 puts the first straight
        // above the centre and the rest follow clockwise; the second lies about 2.28 to the right
        // and 0.74 up.
        const qreal angle = petal * 72 * M_PI / 180;
        fillOutlined(
            painter,
            ellipse(flower + QPointF(2.4 * std::sin(angle), -2.4 * std::cos(angle)), 1.8, 1.8),
            kRed, 0.35);
    }
    // Drawn after the petals to cover the place where they meet.
    fillOutlined(painter, ellipse(flower, 1.3, 1.3), kGold, 0.35);
    // The flower takes the right side, so the suit sign goes to the upper left.
    fillSuit(painter, suit, QPointF(-15, -36.5), 4.5);
}

void paintJack(QPainter& painter, Suit suit)
{
    // Halberd: a staff with a steel blade.
    painter.setPen(QPen(QColor(120, 80, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-19.5, -33), QPointF(-19.5, -3));
    fillOutlined(
        painter,
        polygon({{-19.5, -40}, {-17.5, -35}, {-15.5, -33.5}, {-19.5, -32}, {-21.5, -34.5}}),
        QColor(200, 206, 214), 0.5);

    // Tunic in stripes of the suit's colour and gold.
    const QPainterPath tunic = robe();
    fillOutlined(painter, tunic, colourOf(suit));
    painter.save();
    // Cuts the straight stripes to the curved edge of the tunic; the restore() after the loop
    // lifts this clip again.
    painter.setClipPath(tunic);
    // Stripes 3 wide at steps of 6 leave gaps of 3, so gold and suit colour alternate evenly.
    for (const qreal x : {-12.0, -6.0, 0.0, 6.0, 12.0})
        painter.fillRect(QRectF(x - 1.5, -18, 3, 18), kGold);
    painter.restore();
    // The stripes have covered the inner half of the outline, so it is stroked a second time.
    painter.strokePath(tunic, QPen(kInk, 0.6));
    // Pointed white collar.
    fillOutlined(painter, polygon({{-7, -17}, {0, -16}, {-2, -11}}), kPaper, 0.5);
    fillOutlined(painter, polygon({{7, -17}, {0, -16}, {2, -11}}), kPaper, 0.5);

    // Short curls.
    for (const QPointF curl :
         {QPointF(-5.8, -23), QPointF(5.8, -23), QPointF(-6, -27.5), QPointF(6, -27.5)})
        fillOutlined(painter, ellipse(curl, 2, 2.2), QColor(120, 72, 30), 0.4);
    // Covers the inner part of the curls, which leaves them showing around the face.
    paintHead(painter);
    paintMouth(painter);

    // Flat cap with a feather.
    QPainterPath feather;
    feather.moveTo(4, -33);
    feather.cubicTo(8, -40, 14, -41.5, 19, -41);
    feather.cubicTo(15, -38, 10, -35, 4, -33);
    feather.closeSubpath();
    // Takes the colour the suit does not have, so the feather stands out from the tunic.
    fillOutlined(painter, feather, isRed(suit) ? kGreen : kRed, 0.45);
    fillOutlined(painter, ellipse({0, -34.5}, 6, 3.8), kBlue, 0.5);
    // The brim overlaps the lower part of the cap, and the gold band then hides the seam between
    // them.
    fillOutlined(painter, ellipse({-0.5, -32}, 9, 2.2), kBlue, 0.5);
    painter.fillRect(QRectF(-5.8, -33.2, 11.6, 1.1), kGold);
    fillSuit(painter, suit, QPointF(15.5, -25), 5);
}

void paintCourt(QPainter& painter, int rank, Suit suit)
{
    // Half of 46 and half of 84 give the 23 and 42 units that the figures' local coordinates may
    // use to each side of the middle.
    const QRectF panel(15.5, 9.5, 46, 84);
    painter.fillRect(panel, kCream);
    painter.save();
    // Holds both halves inside the panel; whatever a figure draws beyond it is cut off.
    painter.setClipRect(panel);
    bothEnds(painter, [&] {
        // Done inside the callback, after the turn of bothEnds(), so the middle of the card is the
        // origin for either half.
        painter.translate(kCentre);
        // The caller passes ranks from the Jack up, so the last branch can only be the Jack.
        if (rank == Card::kKing)
            paintKing(painter, suit);
        else if (rank == Card::kQueen)
            paintQueen(painter, suit);
        else
            paintJack(painter, suit);
    });
    painter.restore();
    // From here on the clip is gone: the line covers the joint of the two halves, and the frame
    // keeps its full width, half of which lies outside the panel.
    painter.setPen(QPen(kInk, 0.6));
    painter.drawLine(QPointF(panel.left(), kCentre.y()), QPointF(panel.right(), kCentre.y()));
    painter.setPen(QPen(colourOf(suit), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel);
}

// --- The joker: a jester with a three-horned cap of bells.

void paintJoker(QPainter& painter)
{
    const QString letters = QStringLiteral("JOKER");
    bothEnds(painter, [&] {
        // One letter under another down the edge: the J has its baseline at 9.5 and the R, four
        // steps of 7.4 further, at 39.1. Even positions are red, odd ones black.
        for (int i = 0; i < letters.size(); ++i)
            painter.fillPath(textPath(letters.mid(i, 1), 5.6, 7).translated(7.5, 9.5 + i * 7.4),
                             i % 2 == 0 ? kRed : kBlack);
    });

    // The x positions below are taken from this point, but tunic, ruff and cap have heights of
    // their own; changing the 50 would move the face alone.
    const QPointF head(kCentre.x(), 50);
    // Tunic of harlequin diamonds.
    QPainterPath tunic;
    tunic.moveTo(head.x() - 10, 64);
    tunic.lineTo(head.x() + 10, 64);
    tunic.lineTo(head.x() + 20, 93);
    tunic.lineTo(head.x() - 20, 93);
    tunic.closeSubpath();
    painter.save();
    painter.setClipPath(tunic);
    painter.fillPath(tunic, kRed);
    for (int row = 0; row < 5; ++row)
        for (int column = -4; column <= 4; ++column) {
            // Leaves out every other cell for a chequered pattern. Left of the middle an odd sum
            // can have the remainder -1, which is why the test compares with 0 and not with 1.
            if ((row + column) % 2 == 0)
                continue;
            const QPointF c(head.x() + column * 5, 66 + row * 7);
            painter.fillPath(polygon({c + QPointF(0, -3.5), c + QPointF(2.5, 0),
                                      c + QPointF(0, 3.5), c + QPointF(-2.5, 0)}),
                             kGold);
        }
    painter.restore();
    // Outside the clip again, so the line has its full width and lies over the diamonds cut at the
    // edge.
    painter.strokePath(tunic, QPen(kInk, 0.6));

    // Ruff collar.
    QPolygonF ruff;
    // Thirteen points in a zigzag from 13 left to 13 right of the middle, the even ones low at 70
    // and the odd ones high at 63.5.
    for (int i = 0; i <= 12; ++i) {
        const qreal x = head.x() - 13 + i * 26.0 / 12;
        ruff << QPointF(x, i % 2 == 0 ? 70 : 63.5);
    }
    // The zigzag ends on the right, so the neck edge runs back from right to left; the other order
    // would make the outline cross itself.
    ruff << QPointF(head.x() + 9, 61) << QPointF(head.x() - 9, 61);
    QPainterPath ruffPath;
    ruffPath.addPolygon(ruff);
    ruffPath.closeSubpath();
    fillOutlined(painter, ruffPath, kPaper, 0.5);

    // Cap: three floppy horns ending in bells.
    struct Horn
    {
        QPointF tip;
        // The control point of the horn's outer curve. The way back uses it shifted by (3, 4),
        // which gives the horn its thickness.
        QPointF bend;
        QColor colour;
    };
    const std::array<Horn, 3> horns = {Horn{{head.x() - 21, 37}, {head.x() - 16, 22}, kRed},
                                       Horn{{head.x() + 21, 37}, {head.x() + 16, 22}, kBlue},
                                       Horn{{head.x(), 17}, {head.x() - 6, 24}, kGreen}};
    // The horns share one foot, 8 to either side of the middle at y = 43, so later ones overlap
    // earlier ones there.
    for (const Horn& horn : horns) {
        QPainterPath path;
        path.moveTo(head.x() - 8, 43);
        path.quadTo(horn.bend, horn.tip);
        path.quadTo(horn.bend + QPointF(3, 4), QPointF(head.x() + 8, 43));
        path.closeSubpath();
        fillOutlined(painter, path, horn.colour);
    }
    // A loop of its own, so that no horn is painted over a bell.
    for (const Horn& horn : horns)
        fillOutlined(painter, ellipse(horn.tip, 2.6, 2.6), kGold, 0.5);
    painter.setPen(QPen(kInk, 0.5));
    painter.setBrush(kGold);
    // The cap's band spans 41 to 44.4 and hides the feet of the horns.
    painter.drawRect(QRectF(head.x() - 9, 41, 18, 3.4));

    // Comes after cap and ruff: the face spans 44 to 62 and overlaps the edges of both.
    fillOutlined(painter, ellipse(head + QPointF(0, 3), 8, 9), kSkin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(head + QPointF(-3, 1), 0.9, 1.1);
    painter.drawEllipse(head + QPointF(3, 1), 0.9, 1.1);
    painter.setBrush(QColor(244, 150, 140));
    painter.drawEllipse(head + QPointF(-5, 5.5), 1.6, 1.1);
    painter.drawEllipse(head + QPointF(5, 5.5), 1.6, 1.1);
    painter.setBrush(kRed);
    painter.drawEllipse(head + QPointF(0, 4), 1.4, 1.4);
    painter.setPen(QPen(kRed, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree, anticlockwise from the right. Going from 200 to
    // 340 degrees passes the lowest point at 270, which makes a smile.
    painter.drawArc(QRectF(head.x() - 4.5, head.y() + 3, 9, 5.5), 200 * 16, 140 * 16);
}

// --- The back: a blue diamond lattice inside a white frame, a medallion of the four suits.

void paintBack(QPainter& painter)
{
    const QColor field(26, 56, 138);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(4, 4, kWidth - 8, kHeight - 8), 2.5, 2.5);
    painter.fillPath(inner, field);
    painter.save();
    // The lattice lines run far beyond the field and are cut to it here.
    painter.setClipPath(inner);
    painter.setPen(QPen(QColor(84, 124, 206), 0.8));
    constexpr qreal step = 6;
    // Each line moves kHeight to the right on its way across the card, so starting at -kHeight
    // still covers the lower left corner, and the upper left one for the lines leaning the other
    // way.
    for (qreal d = -kHeight; d < kWidth + kHeight; d += step) {
        painter.drawLine(QPointF(d, 0), QPointF(d + kHeight, kHeight));
        painter.drawLine(QPointF(d, kHeight), QPointF(d + kHeight, 0));
    }
    painter.restore();
    painter.setPen(QPen(kPaper, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(6.5, 6.5, kWidth - 13, kHeight - 13), 1.5, 1.5);

    painter.setPen(QPen(kGold, 1.2));
    // The medallion is filled with the field's colour to blot out the lattice beneath the suits.
    painter.setBrush(field);
    painter.drawEllipse(kCentre, 15, 19);
    const std::array<Suit, 4> suits = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Offsets from the centre in the order of suits: top, right, bottom, left.
    const std::array<QPointF, 4> places = {QPointF(0, -9), QPointF(7, 0), QPointF(0, 9),
                                           QPointF(-7, 0)};
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate(kCentre + places[i]);
        painter.scale(8, 8);
        // Filled directly because fillSuit() would use the suit's own red or black.
        painter.fillPath(SuitShape::path(suits[i]), kGold);
        painter.restore();
    }
}

void paintFace(QPainter& painter, const Face& face)
{
    // The joker has to leave before the split below, as 52 would give rank 0 and suit index 4. A
    // wild or treasure mark on it has no effect.
    if (face.code == Card::kJoker) {
        paintJoker(painter);
        return;
    }
    const int rank = Card::rankOf(face.code);
    const Suit suit = suitOfIndex(Card::suitOf(face.code));
    // The marks go on first so that pips and index lie over them. On a Two the pips are centred at
    // 18 and 85, well clear of the band at 41.5 to 61.5.
    if (face.wild)
        paintWildBand(painter);
    if (face.treasure)
        paintTreasure(painter);
    // The Ace is index 0 and would otherwise fall to paintPips(), which has no layout for a single
    // pip.
    if (rank == Card::kAce)
        paintAce(painter, suit);
    else if (rank >= Card::kJack)
        paintCourt(painter, rank, suit);
    else
        paintPips(painter, rank, suit);
    paintIndex(painter, rank, suit);
}

} // namespace

// Returns an image of logicalSize times the pixel ratio in real pixels, while the drawing code
// works in card units throughout.
QImage CardPainter::paint(const QString& pictureFileName, QSize logicalSize, qreal devicePixelRatio)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the painter counts in logical units and the scale
    // below need not include the ratio.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels; clearing it also gives the see-through corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a size of other proportions stretches the card instead
    // of leaving a margin.
    painter.scale(logicalSize.width() / kWidth, logicalSize.height() / kHeight);
    paintBlank(painter);

    const Face face = faceOf(pictureFileName);
    switch (face.kind) {
    case Face::Card:
        paintFace(painter, face);
        break;
    case Face::Back:
        paintBack(painter);
        break;
    case Face::Unknown:
        // A name that is no card is written across the blank card, which makes a wrong file name
        // visible on the table.
        painter.setPen(kInk);
        painter.drawText(QRectF(0, 0, kWidth, kHeight), Qt::AlignCenter, pictureFileName);
        break;
    }
    return image;
}
