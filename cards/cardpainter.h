#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Draws the picture that a card picture file shows ("27W.gif", "52.gif", "bb.gif"): used
// by the build-time tool that writes the files and by the game for a missing file.
namespace CardPainter {
// `logicalSize` in device-independent pixels; the image has logicalSize * devicePixelRatio
// pixels and carries that ratio.
QImage paint(const QString& pictureFileName, QSize logicalSize, qreal devicePixelRatio = 1.0);
} // namespace CardPainter
