/*
 * Answers requests from a cache keyed by file name, filling a miss from the file or, failing that,
 * from CardPainter.
 */
#include "cards/cardpictures.h"

#include "app/gamefiles.h"
#include "cards/cardpainter.h"

#include <QImageReader>

CardPictures::CardPictures(qreal devicePixelRatio) : m_devicePixelRatio(devicePixelRatio)
{
}

QPixmap CardPictures::picture(const QString& fileName)
{
    const auto found = m_pictures.constFind(fileName);
    if (found != m_pictures.constEnd())
        return *found;

    QImageReader reader(GameFiles::path(fileName));
    QImage image = reader.read();
    // A file 154 pixels wide gets ratio 154 / 77 = 2, so it still shows 77 wide.
    if (image.isNull())
        image = CardPainter::paint(fileName, kCardSize, m_devicePixelRatio);
    else if (image.size() != kCardSize)
        image.setDevicePixelRatio(qreal(image.width()) / kCardSize.width());
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_pictures.insert(fileName, pixmap);
    return pixmap;
}
