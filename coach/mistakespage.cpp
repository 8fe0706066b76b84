/*
 * Lists a session's mistakes, fits the columns to the width at hand and copies the log as text.
 * The page keeps a pointer to the session, and its model reads the session's own deque, so the
 * session must live as long as it is shown. The owner calls mistakesChanged() after each change of
 * the deque and setSession() to show another; both then refresh the note on mistakes no longer
 * kept.
 */
#include "coach/mistakespage.h"

#include "coach/cardtextdelegate.h"
#include "coach/coachsession.h"
#include "coach/coachtext.h"
#include "coach/mistakemodel.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kDropped =
    QStringLiteral("Only the newest %1 of this session's %2 mistakes are listed and copied.");

} // namespace

MistakesPage::MistakesPage(const CoachSession& session, QWidget* parent)
    : QWidget(parent), m_session(&session)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_dropped = new QLabel(this);
    m_dropped->setObjectName(QStringLiteral("MistakesDropped"));
    m_dropped->setWordWrap(true);
    m_dropped->hide();
    layout->addWidget(m_dropped);
    m_log = new QTreeView(this);
    m_log->setObjectName(QStringLiteral("MistakeLog"));
    m_log->setAccessibleName(QStringLiteral("Mistakes"));
    m_model = new MistakeModel(m_session->mistakes(), m_log);
    m_log->setModel(m_model);
    m_log->setRootIsDecorated(false);
    m_log->setSelectionMode(QAbstractItemView::NoSelection);
    m_log->setAlternatingRowColors(true);
    m_log->setUniformRowHeights(true); // as high as the first
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_log->header();
    header->setStretchLastSection(false);
    // Stretch for all, then four columns fixed, so that the two holds share the width left over.
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int column : {MistakeModel::kDealtColumn, MistakeModel::kPlayedRuleColumn,
                       MistakeModel::kBestRuleColumn, MistakeModel::kCostColumn})
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    // The viewport is watched, not the page: a scroll bar that appears narrows it without the page
    // being resized.
    m_log->viewport()->installEventFilter(this);
    // Needs m_model, which it tells whether the cost goes on one line.
    fitColumns();
    auto* cards = new CardTextDelegate(m_log);
    for (int column :
         {MistakeModel::kDealtColumn, MistakeModel::kPlayedColumn, MistakeModel::kBestColumn})
        m_log->setItemDelegateForColumn(column, cards);
    layout->addWidget(m_log);
    auto* copy = new QPushButton(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("Copy"));
    copy->setToolTip(QStringLiteral("Puts the mistakes on the clipboard, tab-separated"));
    connect(copy, &QPushButton::clicked, this, [this] {
        // Reads m_session at the click, so that after setSession() it copies the session then
        // shown.
        QGuiApplication::clipboard()->setText(CoachText::mistakeLog(m_session->mistakes()));
    });
    layout->addWidget(copy, 0, Qt::AlignRight);
    showDropped();
}

bool MistakesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_log->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void MistakesPage::fitColumns()
{
    const QFontMetrics metrics = m_log->fontMetrics();
    const int ruleWidth = metrics.horizontalAdvance(QStringLiteral("Rule")) + 10;
    // The five cards dealt on one line, and holds of four beside them; the cost beside its
    // money.
    const int hand =
        metrics.horizontalAdvance(QStringLiteral("10\u2666 Q\u2666 K\u2666 J\u2666 10\u2663")) + 16;
    const int hold =
        metrics.horizontalAdvance(QStringLiteral("10\u2666 Q\u2666 K\u2666 J\u2666")) + 16;
    const int cost = metrics.horizontalAdvance(QStringLiteral("0.0000 bets ($000.00)")) + 12;
    // With 150 for the dealt hand, 120 for a hold, 35 for a rule and 140 for the cost, one line
    // needs 150 + 240 + 70 + 140 = 600 pixels.
    const bool oneLine = m_log->viewport()->width() >= hand + 2 * hold + 2 * ruleWidth + cost;
    m_model->setOneLine(oneLine);
    m_log->setColumnWidth(MistakeModel::kPlayedRuleColumn, ruleWidth);
    m_log->setColumnWidth(MistakeModel::kBestRuleColumn, ruleWidth);
    // Narrower, a dealt hand on two lines at most, and so the holds beside it, to leave
    // room for the rules.
    m_log->setColumnWidth(
        MistakeModel::kDealtColumn,
        oneLine ? hand
                : metrics.horizontalAdvance(QStringLiteral("10\u2666 Q\u2666 K\u2666")) + 16);
    m_log->setColumnWidth(MistakeModel::kCostColumn, oneLine ? cost : 80);
}

void MistakesPage::mistakesChanged()
{
    m_model->mistakesChanged();
    showDropped();
}

void MistakesPage::setSession(const CoachSession& session)
{
    if (&session == m_session)
        return;
    m_session = &session;
    auto* model = new MistakeModel(session.mistakes(), m_log);
    // The view takes the new model before the old one is deleted, so it does not point at a
    // deleted model in between.
    m_log->setModel(model);
    delete m_model;
    m_model = model;
    showDropped();
}

void MistakesPage::showDropped()
{
    // The figures count the session's mistakes while the deque may hold fewer. With 1,250 counted
    // and 1,000 listed the note shows; with equal numbers it stays hidden.
    const std::int64_t mistakes = m_session->figures().mistakes;
    const auto listed = static_cast<std::int64_t>(m_session->mistakes().size());
    m_dropped->setVisible(mistakes > listed);
    if (mistakes > listed) {
        // A fixed locale, so that the digits are grouped as in "1,250" whatever the system's
        // settings.
        const QLocale numbers(QLocale::English, QLocale::UnitedStates);
        m_dropped->setText(kDropped.arg(numbers.toString(listed), numbers.toString(mistakes)));
    }
}
