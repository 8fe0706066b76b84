/*
 * Builds the tab from a summary line, the table of rules and the export button, and keeps the
 * table's columns fitted to its width. Figures arrive through showProgress(), which puts a new
 * ProgressTable into the model; the summary and the export both read that same table back, so they
 * agree with the rows on show. A resize of the table's viewport leads to fitColumns(), which sets
 * the figures' columns and tells the model how wide the rule's words may run.
 */
#include "coach/progresspage.h"

#include "coach/coachtext.h"
#include "coach/progressmodel.h"
#include "coach/ruleprogress.h"
#include "coach/strategyexport.h"
#include "table/gamedescription.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Picks the noun by the number: 1 gives "1 hand", 0 gives "0 hands" and 1200 gives "1,200 hands".
QString count(std::int64_t number, const QString& one, const QString& many)
{
    const QLocale numbers(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1 %2").arg(numbers.toString(qlonglong(number)),
                                       number == 1 ? one : many);
}

// The cases go from the least known to the most: no card, no hands judged, hands without a pace,
// hands with a pace. The order matters, since a missing card must not be reported as a lack of
// hands.
QString summaryOf(const ProgressTable& table, bool carded)
{
    if (!carded)
        return QStringLiteral("The rules show once the strategy card is ready.");
    if (table.hands() == 0)
        return QStringLiteral("No hand of this paytable judged yet: each rule's figures build "
                              "up here as you play.");
    QString text = QStringLiteral("%1 judged; %2 kept for the trend.")
                       .arg(count(table.hands(), QStringLiteral("hand"), QStringLiteral("hands")),
                            count(qint64(table.sessions()), QStringLiteral("session"),
                                  QStringLiteral("sessions")));
    // The pace is rounded to a whole hand for show only, so 612.5 reads as "613 hands". A missing
    // cost counts as zero money, which keeps the sentence complete.
    if (const std::optional<double> pace = table.handsPerHour())
        return text +
               QStringLiteral(" At your pace of %1 an hour, mistakes cost %2 an hour.")
                   .arg(count(std::llround(*pace), QStringLiteral("hand"), QStringLiteral("hands")),
                        CoachText::money(table.costPerHour().value_or(Money())));
    return text + QStringLiteral(" The cost an hour shows once a session has two hands.");
}

} // namespace

// The page keeps a pointer to `game`, not a copy, so the game must live as long as the page or
// until setGame() names another.
ProgressPage::ProgressPage(const GameDescription& game, QWidget* parent)
    : QWidget(parent), m_game(&game)
{
    setObjectName(QStringLiteral("Progress"));
    setAccessibleName(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ProgressSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_rules = new QTreeView(this);
    m_rules->setObjectName(QStringLiteral("ProgressRules"));
    m_rules->setAccessibleName(QStringLiteral("Progress by rule"));
    // The view is the model's parent and so deletes it.
    m_model = new ProgressModel(m_rules);
    m_rules->setModel(m_model);
    m_rules->setRootIsDecorated(false);
    m_rules->setSelectionMode(QAbstractItemView::NoSelection);
    m_rules->setAlternatingRowColors(true);
    // Two lines at least, as the cost; a rule's words on as many as they take.
    m_rules->setWordWrap(true);
    m_rules->setTextElideMode(Qt::ElideNone);
    m_rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_rules->header();
    header->setStretchLastSection(false);
    // This sets the mode of all the columns, so the rule's own Stretch has to come after it. The
    // model must be set before both, because a single column's mode can be set only when that
    // column exists.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(ProgressModel::kRuleColumn, QHeaderView::Stretch);
    // The viewport is watched rather than the page, because a vertical scroll bar that appears or
    // goes changes the viewport's width while the page keeps its size.
    m_rules->viewport()->installEventFilter(this);
    layout->addWidget(m_rules, 1);
    m_export = new QPushButton(QStringLiteral("Export CSV\u2026"), this);
    m_export->setObjectName(QStringLiteral("ExportProgress"));
    m_export->setToolTip(
        QStringLiteral("Writes the figures by rule and the session's mistakes as CSV"));
    connect(m_export, &QPushButton::clicked, this, &ProgressPage::exportCsv);
    layout->addWidget(m_export, 0, Qt::AlignRight);
    // Gives the columns a first width before any resize arrives; it needs the view and the model,
    // so it comes last.
    fitColumns();
}

// The event is only observed and then passed on, so the view still handles its own resize.
bool ProgressPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rules->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void ProgressPage::fitColumns()
{
    const QFontMetrics metrics = m_rules->fontMetrics();
    // A column is as wide as a sample of its widest expected text in the view's font, plus 12
    // pixels for the margins.
    const auto width = [&metrics](const QString& widest) {
        return metrics.horizontalAdvance(widest) + 12;
    };
    m_rules->setColumnWidth(ProgressModel::kHandsColumn, width(QStringLiteral("Mistakes")));
    m_rules->setColumnWidth(ProgressModel::kCostColumn, width(QStringLiteral("00.0000")));
    m_rules->setColumnWidth(ProgressModel::kHourColumn, width(QStringLiteral("$0,000.00")));
    // Room for a full block for each session the trend can hold, then a space and the arrow.
    m_rules->setColumnWidth(ProgressModel::kTrendColumn,
                            width(QString(qsizetype(RuleProgress::kSessions), QChar(0x2588)) +
                                  QStringLiteral(" \u2191")));
    // The rule takes what the figures leave; its words wrap in it, less the cell's margins.
    int figures = 0;
    for (int column = ProgressModel::kHandsColumn; column < ProgressModel::kColumns; ++column)
        figures += m_rules->columnWidth(column);
    // Worked out from the viewport, as the header may not have stretched the column yet when the
    // filter runs. With a viewport of 400 and figures of 250 the words get 400 - 250 - 8 = 142
    // pixels; at 280 only 22 would be left, so the floor of 40 applies.
    m_model->setRuleWidth(std::max(40, m_rules->viewport()->width() - figures - 8),
                          m_rules->font());
}

// Only the address of `mistakes` is kept, so an export writes what the log holds at that moment,
// including hands added since this call. The model gets its table first because the summary is
// read from it. Without a card there are no rules to write, so the export is disabled.
void ProgressPage::showProgress(const StrategyCard* card, const RuleProgress& progress,
                                const std::deque<JudgedHand>& mistakes)
{
    m_mistakes = &mistakes;
    m_model->setTable(ProgressTable(card, progress));
    m_summary->setText(summaryOf(m_model->table(), card != nullptr));
    m_export->setEnabled(card != nullptr);
}

void ProgressPage::exportCsv()
{
    // Until the first showProgress() there is no mistake log to write, though the button can
    // already be clicked.
    if (!m_mistakes)
        return;
    QFileDialog dialog(this, QStringLiteral("Export the progress by rule"),
                       QStringLiteral("%1-progress.csv").arg(m_game->commandName),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setObjectName(QStringLiteral("ProgressExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        QString fileName = dialog.selectedFiles().constFirst();
        // A name typed without an ending gets one: "week" becomes "week.csv", while "week.txt"
        // stays as it is.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += QStringLiteral(".csv");
        QString error;
        // The table is read after the dialog has closed, so figures that came in while it was open
        // are written too. When the write fails, the text left in `error` is shown to the player.
        if (!StrategyExport::writeWhole(m_model->table().csv(*m_mistakes).toUtf8(), fileName,
                                        error))
            QMessageBox::warning(this, QStringLiteral("Coach"), error);
    }
    // Sent after a save, a cancel or a failed write alike, since the dialog took the keyboard in
    // each case.
    emit doneWithKeyboard();
}
