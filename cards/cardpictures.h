#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

// The card pictures a window shows, by bare file name ("bb.gif", "27W.gif"): loaded once
// from where GameFiles finds them (the working directory, else the installed folder) and
// kept. A file that is missing or unreadable is drawn in code instead, so a card button is
// never blank. The files are drawn at the size of the table's cards; pictures of another
// size are scaled from them.
class CardPictures
{
public:
    // The size of a card button: 1150 x 1550 twips.
    static constexpr QSize kCardSize{77, 103};

    explicit CardPictures(qreal devicePixelRatio = 1.0, QSize size = kCardSize);
    QPixmap picture(const QString& fileName);

private:
    qreal m_devicePixelRatio;
    QSize m_size;
    QHash<QString, QPixmap> m_pictures;
};
