/*
 * Presents a deque of judged hands, kept elsewhere with the oldest first, as a table with the
 * newest on top. No hand is copied: the model holds a reference, and in m_rows the number of rows
 * the views have been told of. The owner changes the deque first and then calls mistakesChanged(),
 * which tells from the two sizes what to announce.
 */
#include "coach/mistakemodel.h"

#include "coach/coachtext.h"
#include "coach/judgedhand.h"

namespace {

const QString kNoFigure = QStringLiteral("\u2013");

// A rule's number in the mistake log: "14", "\u2013" for none, nothing without a card.
QString ruleNumber(int rule, bool ruled)
{
    if (!ruled)
        return {};
    // Rules are stored from 0 and shown from 1, so 13 reads "14".
    return rule < 0 ? kNoFigure : QString::number(rule + 1);
}

} // namespace

MistakeModel::MistakeModel(const std::deque<JudgedHand>& mistakes, QObject* parent)
    : QAbstractTableModel(parent), m_mistakes(mistakes), m_rows(int(mistakes.size()))
{
}

// Works from the sizes alone. From 3 to 4, a row is inserted on top; from 100 to 100, the list is
// taken as full, so the bottom row goes and a new one comes in on top; empty, smaller or more than
// one larger resets the views. A call without a new hand would thus drop and insert a row, so call
// it once for each hand added.
void MistakeModel::mistakesChanged()
{
    const int rows = int(m_mistakes.size());
    if (rows == 0 || rows < m_rows || rows > m_rows + 1) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    if (rows == m_rows) {
        // Full: the oldest, at the bottom, went.
        beginRemoveRows({}, m_rows - 1, m_rows - 1);
        // Changed between the begin and end calls, as Qt requires, so that rowCount() agrees with
        // each announcement.
        --m_rows;
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    ++m_rows;
    endInsertRows();
}

int MistakeModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows;
}

int MistakeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

const JudgedHand& MistakeModel::handAt(int row) const
{
    // Of 5 hands, row 0 reads index 4 and row 4 index 0. The row must be below the deque's size,
    // or the unsigned subtraction wraps.
    return m_mistakes[m_mistakes.size() - 1 - std::size_t(row)];
}

void MistakeModel::setOneLine(bool oneLine)
{
    if (oneLine == m_oneLine)
        return;
    beginResetModel();
    m_oneLine = oneLine;
    endResetModel();
}

QVariant MistakeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const JudgedHand& hand = handAt(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case kDealtColumn:
            return CoachText::hand(hand.dealt);
        case kPlayedColumn:
            return CoachText::heldCards(hand.dealt, hand.playedSlots);
        case kPlayedRuleColumn:
            return ruleNumber(hand.playedRule, hand.ruled);
        case kBestColumn:
            return CoachText::heldCards(hand.dealt, hand.bestSlots);
        case kBestRuleColumn:
            return ruleNumber(hand.bestRule, hand.ruled);
        case kCostColumn:
            return (m_oneLine ? QStringLiteral("%1 bets (%2)") : QStringLiteral("%1 bets\n%2"))
                .arg(CoachText::bets(hand.costBets()), CoachText::money(hand.cost()));
        }
        break;
    case Qt::TextAlignmentRole:
        if (column == kPlayedRuleColumn || column == kBestRuleColumn)
            return int(Qt::AlignCenter);
        if (column == kCostColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (column == kPlayedRuleColumn)
            return hand.playedRuleText;
        if (column == kBestRuleColumn)
            return hand.bestRuleText;
        // The money of a round of several hands is that of every hand.
        if (column == kCostColumn && hand.hands > 1)
            return CoachText::cost(hand.costBets(), hand.cost(), hand.hands,
                                   role == Qt::AccessibleTextRole);
        if (role == Qt::AccessibleTextRole && column == kPlayedColumn)
            return CoachText::heldCardsSpoken(hand.dealt, hand.playedSlots);
        if (role == Qt::AccessibleTextRole && column == kBestColumn)
            return CoachText::heldCardsSpoken(hand.dealt, hand.bestSlots);
        break;
    default:
        break;
    }
    return {};
}

QVariant MistakeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const QStringList kHeadings = {
            QStringLiteral("Dealt"),     QStringLiteral("Hold played"), QStringLiteral("Rule"),
            QStringLiteral("Best hold"), QStringLiteral("Rule"),        QStringLiteral("Cost")};
        // value() gives an empty string for a section outside the list.
        return kHeadings.value(section);
    }
    if (role == Qt::ToolTipRole && section == kPlayedRuleColumn)
        return QStringLiteral("The strategy's rule of the hold played");
    if (role == Qt::ToolTipRole && section == kBestRuleColumn)
        return QStringLiteral("The strategy's rule of the best hold");
    return {};
}
