#pragma once

#include <QStyledItemDelegate>

// Paints the text of a list's cell with its red cards in red (CardColours), the rest in
// the palette's text colour, wrapped at its spaces where the cell is too narrow.
class CardTextDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
