/*
 * Loads card pictures by file name, painting those that cannot be read, and keeps each result,
 * painted ones included, so a name is read once per instance.
 */
#include "cards/cardpictures.h"

#include "app/gamefiles.h"
#include "cards/cardpainter.h"

#include <QImageReader>

CardPictures::CardPictures(qreal devicePixelRatio, QSize size)
    : m_devicePixelRatio(devicePixelRatio), m_size(size)
{
}

QPixmap CardPictures::picture(const QString& fileName)
{
    const auto found = m_pictures.constFind(fileName);
    if (found != m_pictures.constEnd())
        return *found;

    QImageReader reader(GameFiles::path(fileName));
    QImage image = reader.read();
    if (image.isNull()) {
        image = CardPainter::paint(fileName, m_size, m_devicePixelRatio);
    } else if (m_size != kCardSize) {
        // Scaled to device pixels, then tagged with the ratio: at 2.0, twice m_size in pixels
        // still lays out as m_size.
        image = image.scaled(m_size * m_devicePixelRatio, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        image.setDevicePixelRatio(m_devicePixelRatio);
    } else if (image.size() != kCardSize) {
        // A file twice kCardSize's width gets ratio 2, keeping its detail at the normal card
        // width.
        image.setDevicePixelRatio(qreal(image.width()) / kCardSize.width());
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_pictures.insert(fileName, pixmap);
    return pixmap;
}
