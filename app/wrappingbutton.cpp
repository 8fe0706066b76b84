#include "app/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Enter presses nothing by itself: every press is the player's choice of button.
    setAutoDefault(false);
}

int WrappingButton::wrapWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    const int widest = labelArea().width();
    auto needed = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 16), kWrapFlags, text());
    };
    const int height = needed(widest).height();
    int width = widest;
    while (width > 1) {
        const QRect narrower = needed(width - 1);
        if (narrower.height() > height || narrower.width() > width - 1)
            break;
        --width;
    }
    return width;
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = labelArea();
    const int width = wrapWidth();
    const QRect lines(area.left() + (area.width() - width) / 2, area.top(), width, area.height());
    int flags = Qt::AlignCenter | kWrapFlags;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(lines, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
}

// The area the style gives the label of a one-line button, so the wrapped lines keep the
// button's margins.
QRect WrappingButton::labelArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}
