#pragma once

#include <QImage>
#include <QString>

// Writes an Indexed8 image of 256 colours as a GIF89a file with giflib; an entry of the
// colour table with alpha 0 becomes the transparent colour.
namespace GifWriter {
// Returns an empty string on success, else what went wrong.
QString write(const QImage& indexed, const QString& fileName);
} // namespace GifWriter
