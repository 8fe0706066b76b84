#pragma once

#include "coach/progresstable.h"

#include <QAbstractTableModel>
#include <QFont>

// The rows of the Progress tab (ProgressTable): each rule of the card with the hands it
// decided over the mistakes on them, their cost in bets over money, the cost an hour and
// the trend over the last sessions, the costliest first.
class ProgressModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        kRuleColumn,
        kHandsColumn, // and the mistakes under them
        kCostColumn,
        kHourColumn,
        kTrendColumn,
        kColumns
    };

    explicit ProgressModel(QObject* parent = nullptr);

    void setTable(ProgressTable table);
    const ProgressTable& table() const { return m_table; }
    // The rule's words wrap within `width` pixels of `font`: each row as high as its words
    // take, two lines at least (as the figures under each other).
    void setRuleWidth(int width, const QFont& font);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ProgressTable m_table;
    int m_ruleWidth = 0;
    QFont m_font;
};
