#pragma once

#include <QImage>

// The treasure chest of the Treasure Hunt: a 32 x 32 picture.
namespace ChestPainter {
QImage paint();
} // namespace ChestPainter
