// cardsheet: lays the card pictures of a game folder out on one sheet, to look at them as
// a player would.
//   cardsheet GAME_DIR OUT_PREFIX
// Writes OUT_PREFIX-2x.png (the files as they are, for a high-density screen),
// OUT_PREFIX-1x.png (scaled to the button the way an icon is) and OUT_PREFIX-drawn-1x.png
// (the in-memory fallback painted straight at 1x, for comparison).

#include "cards/cardpainter.h"
#include "cards/cardpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

namespace {
QStringList sheetNames()
{
    QStringList names;
    for (int code = 0; code < 52; ++code)
        names << QStringLiteral("%1.gif").arg(code);
    names << QStringLiteral("52.gif");
    for (const int code : {1, 14, 27, 40})
        names << QStringLiteral("%1W.gif").arg(code);
    for (const int code : {2, 15, 28, 41})
        names << QStringLiteral("%1T.gif").arg(code);
    names << QStringLiteral("bb.gif");
    return names;
}

QImage sheet(const QDir& gameDir, int scale, bool drawn)
{
    const QSize card = CardPictures::kCardSize;
    constexpr int gap = 6;
    constexpr int columns = 13;
    const QStringList names = sheetNames();
    const int rows = (int(names.size()) + columns - 1) / columns;
    QImage image(QSize(columns * (card.width() + gap) + gap, rows * (card.height() + gap) + gap) *
                     scale,
                 QImage::Format_RGB32);
    image.fill(QColor(0, 110, 50));
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        QImage face = drawn ? CardPainter::paint(names[i], card, scale)
                            : QImageReader(gameDir.filePath(names[i])).read();
        if (!drawn && face.size() != card * scale)
            face = face.scaled(card * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        face.setDevicePixelRatio(1);
        const QPoint at(gap + (i % columns) * (card.width() + gap),
                        gap + (i / columns) * (card.height() + gap));
        painter.drawImage(at * scale, face);
    }
    return image;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: cardsheet GAME_DIR OUT_PREFIX\n");
        return 2;
    }
    const QDir gameDir(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const bool ok = sheet(gameDir, 2, false).save(prefix + QStringLiteral("-2x.png")) &&
                    sheet(gameDir, 1, false).save(prefix + QStringLiteral("-1x.png")) &&
                    sheet(gameDir, 1, true).save(prefix + QStringLiteral("-drawn-1x.png"));
    return ok ? 0 : 1;
}
