/*
 * Presents a ProgressTable to a view as a flat, read-only table: the cells' text, their alignment,
 * the spoken form of the figures and the height of the rows. The table is replaced whole by
 * setTable(), while setRuleWidth() brings the width and font that the row heights depend on. Both
 * reset the model, so the view asks for its rows and their sizes again.
 */
#include "coach/progressmodel.h"

#include "coach/coachtext.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

namespace {

const QString kNoFigure = QStringLiteral("\u2013");

// Groups digits the American way whatever the system's locale: 1234567 gives "1,234,567".
QString count(std::int64_t number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(number));
}

} // namespace

// Starts on a table made of no card and empty progress, so a view can be attached before the first
// setTable().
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

void ProgressModel::setRuleWidth(int width, const QFont& font)
{
    // The page calls this on each resize of the view, often with nothing changed; without this
    // return each call would reset the model and make the view lay out all its rows again.
    if (width == m_ruleWidth && font == m_font)
        return;
    beginResetModel();
    m_ruleWidth = width;
    m_font = font;
    endResetModel();
}

int ProgressModel::rowCount(const QModelIndex& parent) const
{
    // A tree view also asks for the children of each row; zero under a valid parent keeps the
    // table flat.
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
            // The rule's number is kept from 0 and shown from 1. The words are filled in last, so
            // a percent sign within them is not taken for a place to fill.
            return QStringLiteral("%1 %2").arg(row.rule + 1).arg(row.words);
        case kHandsColumn:
            // Hands over mistakes in one cell: 1200 and 15 give "1,200" with "15" below it.
            return QStringLiteral("%1\n%2").arg(count(row.whole.decided),
                                                count(row.whole.mistakes));
        case kCostColumn:
            return QStringLiteral("%1\n%2").arg(CoachText::bets(row.whole.costBets),
                                                CoachText::money(row.whole.cost));
        case kHourColumn:
            // Without a cost an hour the cell shows a dash, which keeps "not known yet" apart from
            // a cost of zero.
            return row.costPerHour ? CoachText::money(*row.costPerHour) : kNoFigure;
        case kTrendColumn:
            return QStringLiteral("%1 %2").arg(ProgressTable::sparkline(row),
                                               ProgressTable::arrow(row.trend));
        }
        break;
    case Qt::SizeHintRole: {
        // Only the rule's column asks for a size, and only once setRuleWidth() has given a width;
        // otherwise the view falls back on its own default.
        if (column != kRuleColumn || m_ruleWidth <= 0)
            break;
        const QFontMetrics metrics(m_font);
        // Measures the very text the cell displays, number included, wrapped to the column's
        // width; the 10'000 is just ample room downwards.
        const QRect words = metrics.boundingRect(QRect(0, 0, m_ruleWidth, 10'000), Qt::TextWordWrap,
                                                 data(index, Qt::DisplayRole).toString());
        // The other columns put two figures under each other, hence the floor of two lines. At a
        // line spacing of 15, words 15 high give 30 + 4 = 34, and words 45 high give 49.
        return QSize(m_ruleWidth, std::max(words.height(), 2 * metrics.lineSpacing()) + 4);
    }
    case Qt::TextAlignmentRole:
        if (column == kRuleColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (column == kTrendColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The tip and the screen reader's text say in words what the cell shows as bare figures or
    // signs. The cost an hour has no such text and falls through to an empty value.
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (column == kRuleColumn)
            return QStringLiteral("rule %1, %2").arg(row.rule + 1).arg(row.words);
        if (column == kHandsColumn)
            return QStringLiteral("%1 hands, %2 mistakes")
                .arg(count(row.whole.decided), count(row.whole.mistakes));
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
        // Both lists here follow the order of the Column enum, so a new column needs an entry at
        // the same place in each. value() gives an empty string for a section beyond the list.
        static const QStringList kHeadings = {
            QStringLiteral("Rule"), QStringLiteral("Hands\nMistakes"), QStringLiteral("Cost"),
            QStringLiteral("An hour"), QStringLiteral("Trend")};
        return kHeadings.value(section);
    }
    if (role == Qt::ToolTipRole) {
        static const QStringList kTips = {
            QStringLiteral("The card's rules, the costliest first"),
            QStringLiteral("The hands the rule decided, every session, over the mistakes on "
                           "them"),
            QStringLiteral("What the mistakes cost, in bets and in money"),
            QStringLiteral("What the mistakes cost an hour at your pace"),
            QStringLiteral("The cost per hand it decided in each of the last sessions, and "
                           "whether the newest is lower (\u2193) or higher (\u2191)")};
        return kTips.value(section);
    }
    return {};
}
