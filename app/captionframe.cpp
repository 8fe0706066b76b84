#include "app/captionframe.h"

#include <QPainter>

CaptionFrame::CaptionFrame(const QString& objectName, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(objectName);
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    const QRect border = rect().adjusted(0, line, -2, -2);

    // An etched line: a shadow and a highlight one pixel apart.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawRect(border);
    painter.setPen(QColor(255, 255, 255, 150));
    painter.drawRect(border.translated(1, 1));

    if (title().isEmpty())
        return;
    const QString text = title();
    const int width = metrics.horizontalAdvance(text) + 2 * kCaptionPadding;
    const QRect caption(kCaptionLeft - kCaptionPadding, 0, width, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, text);
}
