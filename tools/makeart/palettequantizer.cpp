#include "palettequantizer.h"

#include <gif_lib.h>

#include <array>
#include <vector>

QImage PaletteQuantizer::toIndexed8(const QImage& image, int transparentIndex)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    const int width = source.width();
    const int height = source.height();
    const size_t count = size_t(width) * height;
    std::vector<GifByteType> red(count), green(count), blue(count), indexes(count);
    std::vector<bool> clear(count);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            clear[i] = transparentIndex >= 0 && qAlpha(line[x]) < 128;
            // A clear pixel's colour is never shown; white keeps it from skewing the palette.
            const QRgb colour = clear[i] ? qRgb(255, 255, 255) : line[x];
            red[i] = qRed(colour);
            green[i] = qGreen(colour);
            blue[i] = qBlue(colour);
        }
    }

    std::array<GifColorType, 256> map{};
    int mapSize = transparentIndex >= 0 ? 255 : 256;
    if (GifQuantizeBuffer(width, height, &mapSize, red.data(), green.data(), blue.data(),
                          indexes.data(), map.data()) != GIF_OK)
        return {};

    // The quantizer works on 5 bits a channel and hands back the cells' lower corners
    // (white comes back as 248), so each entry becomes the true mean of its pixels.
    std::array<std::array<quint64, 4>, 256> sums{};
    for (size_t i = 0; i < count; ++i) {
        if (clear[i])
            continue;
        auto& sum = sums[indexes[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    // The quantizer fills entries 0 to 254, so the transparent entry is the last one.
    const int clearIndex = transparentIndex >= 0 ? 255 : -1;
    QVector<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < mapSize; ++i) {
        const auto& sum = sums[i];
        table[i] = sum[3] == 0 ? qRgb(map[i].Red, map[i].Green, map[i].Blue)
                               : qRgb(int((sum[0] + sum[3] / 2) / sum[3]),
                                      int((sum[1] + sum[3] / 2) / sum[3]),
                                      int((sum[2] + sum[3] / 2) / sum[3]));
    }
    if (clearIndex >= 0)
        table[clearIndex] = qRgba(255, 255, 255, 0);

    QImage result(width, height, QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            line[x] = clear[i] ? uchar(clearIndex) : indexes[i];
        }
    }
    return result;
}
