#include "table/cardbutton.h"

#include "cards/cardpictures.h"

#include <QPainter>
#include <QPen>

CardButton::CardButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CardButton::setPicture(const QString& fileName, const QPixmap& picture)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    m_picture = picture;
    update();
}

QSize CardButton::sizeHint() const
{
    return CardPictures::kCardSize;
}

void CardButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
    if (isDown()) {
        painter.fillRect(rect(), QColor(0, 0, 0, 48));
    }
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
