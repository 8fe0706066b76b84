#pragma once

#include <QAbstractTableModel>

#include <deque>

struct JudgedHand;

// The mistakes a session keeps, newest first, as the Mistakes tab lists them: the hand
// dealt, the hold played and its rule, the best hold and its rule, the cost in bets over
// the cost in money. It reads the session's own list, so that a row costs nothing of its
// own however many there are.
class MistakeModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        kDealtColumn,
        kPlayedColumn,
        kPlayedRuleColumn,
        kBestColumn,
        kBestRuleColumn,
        kCostColumn,
        kColumns
    };

    explicit MistakeModel(const std::deque<JudgedHand>& mistakes, QObject* parent = nullptr);

    // The session's list changed: a mistake added (and the oldest dropped where it was full),
    // or emptied.
    void mistakesChanged();

    // The cost on one line ("0.2170 bets ($0.22)") where the view is wide enough for each
    // row on one line; under the amount in bets otherwise.
    void setOneLine(bool oneLine);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const JudgedHand& handAt(int row) const;

    const std::deque<JudgedHand>& m_mistakes;
    bool m_oneLine = false;
    int m_rows = 0; // as the views know them
};
