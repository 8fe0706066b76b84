#pragma once

#include <QImage>

// Reduces a picture to an 8-bit palette with giflib's median-cut quantizer.
namespace PaletteQuantizer {
// An Indexed8 image with exactly 256 colour-table entries. With `transparentIndex` >= 0,
// pixels less than half opaque take that index (whose entry is transparent) and the other
// colours share the remaining 255 entries.
QImage toIndexed8(const QImage& image, int transparentIndex = -1);
} // namespace PaletteQuantizer
