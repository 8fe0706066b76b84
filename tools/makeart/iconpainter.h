#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The program's icon: a fan of three cards and a chip, square, transparent around.
namespace IconPainter {
// The side of the square the icon is laid out on.
inline constexpr int kSize = 256;

// Paints the icon on a kSize square of `painter`.
void paint(QPainter& painter);
// The icon scaled to `size` pixels.
QImage paint(int size);
// The icon as scalable vector graphics; false when the file cannot be written.
bool writeSvg(const QString& fileName);
} // namespace IconPainter
