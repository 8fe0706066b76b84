#pragma once

#include "coach/progresstable.h"

#include <QAbstractTableModel>

// The rows of the Progress tab (ProgressTable): each rule of the card with the hands it
// decided, the mistakes on them, their cost in bets over money, the cost an hour and the
// trend over the last sessions, the costliest first.
class ProgressModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        kRuleColumn,
        kHandsColumn,
        kMistakesColumn,
        kCostColumn,
        kHourColumn,
        kTrendColumn,
        kColumns
    };

    explicit ProgressModel(QObject* parent = nullptr);

    void setTable(ProgressTable table);
    const ProgressTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ProgressTable m_table;
};
