#pragma once

#include <QImage>

// The program's icon: a fan of three cards and a chip, square, transparent around.
namespace IconPainter {
QImage paint(int size);
} // namespace IconPainter
