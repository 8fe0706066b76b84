#include "coach/progressmodel.h"

#include "coach/coachtext.h"

#include <QLocale>

namespace {

const QString kNoFigure = QStringLiteral("\u2013");

QString count(std::int64_t number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(number));
}

} // namespace

ProgressModel::ProgressModel(QObject* parent)
    : QAbstractTableModel(parent), m_table(nullptr, RuleProgress())
{
}

void ProgressModel::setTable(ProgressTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ProgressModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows().size());
}

int ProgressModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ProgressModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProgressTable::Row& row = m_table.rows()[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case kRuleColumn:
            return QStringLiteral("%1 %2").arg(row.rule + 1).arg(row.words);
        case kHandsColumn:
            return count(row.whole.decided);
        case kMistakesColumn:
            return count(row.whole.mistakes);
        case kCostColumn:
            return QStringLiteral("%1\n%2").arg(CoachText::bets(row.whole.costBets),
                                                CoachText::money(row.whole.cost));
        case kHourColumn:
            return row.costPerHour ? CoachText::money(*row.costPerHour) : kNoFigure;
        case kTrendColumn:
            return QStringLiteral("%1 %2").arg(ProgressTable::sparkline(row),
                                               ProgressTable::arrow(row.trend));
        }
        break;
    case Qt::TextAlignmentRole:
        if (column == kRuleColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (column == kTrendColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (column == kRuleColumn)
            return QStringLiteral("rule %1, %2").arg(row.rule + 1).arg(row.words);
        if (column == kCostColumn)
            return QStringLiteral("%1 bets (%2)")
                .arg(CoachText::bets(row.whole.costBets), CoachText::money(row.whole.cost));
        if (column == kTrendColumn)
            return ProgressTable::trendText(row);
        break;
    default:
        break;
    }
    return {};
}

QVariant ProgressModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const QStringList kHeadings = {QStringLiteral("Rule"),     QStringLiteral("Hands"),
                                              QStringLiteral("Mistakes"), QStringLiteral("Cost"),
                                              QStringLiteral("An hour"),  QStringLiteral("Trend")};
        return kHeadings.value(section);
    }
    if (role == Qt::ToolTipRole) {
        static const QStringList kTips = {
            QStringLiteral("The card's rules, the costliest first"),
            QStringLiteral("The hands the rule decided, every session"),
            QStringLiteral("The mistakes on those hands"),
            QStringLiteral("What the mistakes cost, in bets and in money"),
            QStringLiteral("What the mistakes cost an hour at your pace"),
            QStringLiteral("The cost per hand it decided in each of the last sessions, and "
                           "whether the newest is lower (\u2193) or higher (\u2191)")};
        return kTips.value(section);
    }
    return {};
}
