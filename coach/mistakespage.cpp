#include "coach/mistakespage.h"

#include "coach/cardtextdelegate.h"
#include "coach/coachsession.h"
#include "coach/coachtext.h"
#include "coach/mistakemodel.h"

#include <QClipboard>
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
    m_log->setUniformRowHeights(true); // two lines each
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_log->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(MistakeModel::kCostColumn, QHeaderView::Fixed);
    m_log->setColumnWidth(MistakeModel::kCostColumn, 80);
    const int ruleWidth = m_log->fontMetrics().horizontalAdvance(QStringLiteral("Rule")) + 10;
    for (int column : {MistakeModel::kPlayedRuleColumn, MistakeModel::kBestRuleColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        m_log->setColumnWidth(column, ruleWidth);
    }
    // A dealt hand on two lines at most, and so the holds beside it, to leave room for
    // the rules.
    header->setSectionResizeMode(MistakeModel::kDealtColumn, QHeaderView::Fixed);
    m_log->setColumnWidth(
        MistakeModel::kDealtColumn,
        m_log->fontMetrics().horizontalAdvance(QStringLiteral("10\u2666 Q\u2666 K\u2666")) + 16);
    auto* cards = new CardTextDelegate(m_log);
    for (int column :
         {MistakeModel::kDealtColumn, MistakeModel::kPlayedColumn, MistakeModel::kBestColumn})
        m_log->setItemDelegateForColumn(column, cards);
    layout->addWidget(m_log);
    auto* copy = new QPushButton(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("Copy"));
    copy->setToolTip(QStringLiteral("Puts the mistakes on the clipboard, tab-separated"));
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(CoachText::mistakeLog(m_session->mistakes()));
    });
    layout->addWidget(copy, 0, Qt::AlignRight);
    showDropped();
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
    m_log->setModel(model);
    delete m_model;
    m_model = model;
    showDropped();
}

void MistakesPage::showDropped()
{
    const std::int64_t mistakes = m_session->figures().mistakes;
    const auto listed = static_cast<std::int64_t>(m_session->mistakes().size());
    m_dropped->setVisible(mistakes > listed);
    if (mistakes > listed) {
        const QLocale numbers(QLocale::English, QLocale::UnitedStates);
        m_dropped->setText(kDropped.arg(numbers.toString(listed), numbers.toString(mistakes)));
    }
}
