/*
 * Paints a cell in two passes: the style draws everything but the text, then a text document lays
 * out the coloured rich text in the rectangle the style names for it. Colours, alignment and font
 * come from the item's own options, so the cell still follows its state.
 */
#include "coach/cardtextdelegate.h"

#include "coach/cardcolours.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int kGap = 6;

} // namespace

void CardTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // Asked for while the item still has its text, because a style may take the text into account
    // when it places the rectangle.
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QString text = item.text;
    // The ground, selection and focus as the style draws them; the text below.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextDocument document;
    // The document's default margin would push the text away from the style's position.
    document.setDocumentMargin(0);
    document.setDefaultFont(item.font);
    QTextOption textOption(item.displayAlignment & Qt::AlignHorizontal_Mask);
    textOption.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(textOption);
    // Kept clear of the next column's text: the suits' glyphs reach past their advance.
    document.setTextWidth(room.width() - kGap);
    document.setHtml(CardColours::richText(text, item.palette));

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    QAbstractTextDocumentLayout::PaintContext context;
    // This colours only the text without a colour of its own; the spans keep their red, on a
    // selected row too.
    context.palette.setColor(QPalette::Text,
                             item.palette.color(group, item.state & QStyle::State_Selected
                                                           ? QPalette::HighlightedText
                                                           : QPalette::Text));
    // In a room 40 high, centred text 16 high moves down by 12. Text taller than the room gets a
    // negative offset and is cut at both ends.
    int top = room.top();
    const int height = static_cast<int>(document.size().height());
    if (item.displayAlignment & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (item.displayAlignment & Qt::AlignBottom)
        top += room.height() - height;
    painter->save();
    painter->translate(room.left(), top);
    // The painter is already moved, so the room's top lies at room.top() - top, which is -12 in
    // that example.
    painter->setClipRect(QRect(0, room.top() - top, room.width(), room.height()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
