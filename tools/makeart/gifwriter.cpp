/*
 * Writes the image in the order GIF requires: screen descriptor with the palette, a graphics
 * control block if a colour is transparent, image descriptor, then rows from the top. The first
 * failed step clears `ok`, which skips the rest, but an opened file still gets closed.
 */
#include "gifwriter.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {
struct MapDeleter
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

QString gifError(int code)
{
    const char* text = GifErrorString(code);
    return QString::fromLatin1(text ? text : "unknown giflib error");
}
} // namespace

QString GifWriter::write(const QImage& indexed, const QString& fileName)
{
    // The rows go out unconverted as palette indexes, one byte a pixel, and the loop below reads
    // 256 entries.
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != 256)
        return QStringLiteral("not a 256-colour indexed image");

    std::vector<GifColorType> colours(256);
    int transparent = NO_TRANSPARENT_COLOR;
    for (int i = 0; i < 256; ++i) {
        const QRgb rgb = indexed.color(i);
        colours[i] = {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
        // A graphics control block names one transparent index, so the first clear entry wins:
        // with entries 7 and 255 clear, 7 is used.
        if (qAlpha(rgb) == 0 && transparent == NO_TRANSPARENT_COLOR)
            transparent = i;
    }
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(256, colours.data()));

    int error = 0;
    GifFileType* gif = EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return gifError(error);
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_OK;
    if (ok && transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok &&
         EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y) {
        auto* line = const_cast<GifPixelType*>(indexed.constScanLine(y));
        ok = EGifPutLine(gif, line, indexed.width()) == GIF_OK;
    }
    // Read before closing, because EGifCloseFile frees `gif`.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        return gifError(error);
    return ok ? QString() : gifError(writeError);
}
