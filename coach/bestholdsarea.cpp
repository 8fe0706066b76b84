#include "coach/bestholdsarea.h"

#include "coach/cardtextdelegate.h"
#include "coach/coachsession.h"
#include "coach/coachtext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kAnalysing = QStringLiteral("Analysing\u2026");
const QString kYourHold = QStringLiteral("Your hold: %1");
const QString kMark = QStringLiteral("\u25b6");
const QString kHidden = QStringLiteral("Shown after the draw");

enum HoldColumn
{
    kMarkColumn,
    kHoldColumn,
    kBetsColumn,
    kMoneyColumn
};

} // namespace

BestHoldsArea::BestHoldsArea(QWidget* parent) : QStackedWidget(parent)
{
    m_holds = new QTreeWidget(parent);
    m_holds->setObjectName(QStringLiteral("BestHolds"));
    m_holds->setAccessibleName(QStringLiteral("Best holds"));
    m_holds->setColumnCount(4);
    m_holds->setHeaderLabels(
        {QString(), QStringLiteral("Hold"), QStringLiteral("Bets"), QStringLiteral("At the bet")});
    m_holds->setRootIsDecorated(false);
    m_holds->setSelectionMode(QAbstractItemView::NoSelection);
    m_holds->setUniformRowHeights(true);
    m_holds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_holds->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_holds->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(kHoldColumn, QHeaderView::Stretch);
    m_holds->setItemDelegateForColumn(kHoldColumn, new CardTextDelegate(m_holds));
    m_holds->setColumnWidth(kMarkColumn, 22);
    m_holds->setColumnWidth(kBetsColumn, 70);
    m_holds->setColumnWidth(kMoneyColumn, 90);
    const int rowHeight = m_holds->fontMetrics().height() + 3;
    for (int row = 0; row <= kListed; ++row) {
        auto* item = new QTreeWidgetItem(m_holds);
        item->setSizeHint(kHoldColumn, QSize(0, rowHeight));
        for (int column : {kBetsColumn, kMoneyColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kMarkColumn, Qt::AlignCenter);
    }
    m_holds->resize(m_holds->width(), header->sizeHint().height() + (kListed + 1) * rowHeight +
                                          2 * m_holds->frameWidth());
    // During a stop its buttons take the list's place: the list shows nothing then.
    setFixedHeight(m_holds->height());
    addWidget(m_holds);
    addWidget(buildStopPanel());
}

QWidget* BestHoldsArea::buildStopPanel()
{
    m_stopButtons = new QWidget(parentWidget());
    m_stopButtons->setObjectName(QStringLiteral("StopButtons"));
    auto* panel = new QVBoxLayout(m_stopButtons);
    panel->addStretch(1);
    auto* keys =
        new QLabel(QStringLiteral("At the table, Escape changes the hold and Enter draws anyway."),
                   m_stopButtons);
    keys->setWordWrap(true);
    keys->setAlignment(Qt::AlignCenter);
    panel->addWidget(keys);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* changeHold = new QPushButton(QStringLiteral("Change hold"), m_stopButtons);
    changeHold->setObjectName(QStringLiteral("ChangeHold"));
    changeHold->setToolTip(QStringLiteral("Back to choosing, the table as it was (Escape)"));
    connect(changeHold, &QPushButton::clicked, this, &BestHoldsArea::changeHold);
    buttons->addWidget(changeHold);
    auto* drawAnyway = new QPushButton(QStringLiteral("Draw anyway"), m_stopButtons);
    drawAnyway->setObjectName(QStringLiteral("DrawAnyway"));
    drawAnyway->setToolTip(QStringLiteral("Plays the hold as it is (Enter)"));
    connect(drawAnyway, &QPushButton::clicked, this, &BestHoldsArea::drawAnyway);
    buttons->addWidget(drawAnyway);
    buttons->addStretch(1);
    panel->addLayout(buttons);
    panel->addStretch(1);
    return m_stopButtons;
}

void BestHoldsArea::showStop(bool stopped)
{
    setCurrentWidget(stopped ? m_stopButtons : static_cast<QWidget*>(m_holds));
}

bool BestHoldsArea::stopShown() const
{
    return currentWidget() == m_stopButtons;
}

void BestHoldsArea::showHolds(const CoachSession& session, CoachMode mode)
{
    const bool ranked = session.ranked();
    m_holds->headerItem()->setText(
        kMoneyColumn, session.bet() > Money()
                          ? QStringLiteral("At %1").arg(CoachText::money(session.bet()))
                          : QStringLiteral("At the bet"));
    for (int row = 0; row <= kListed; ++row) {
        QTreeWidgetItem* item = m_holds->topLevelItem(row);
        item->setHidden(!ranked);
        for (int column = kMarkColumn; column <= kMoneyColumn; ++column)
            item->setText(column, QString());
    }
    if (mode != CoachMode::Advice && session.dealing()) {
        // The player chooses first.
        for (int row = 1; row <= kListed; ++row)
            m_holds->topLevelItem(row)->setHidden(true);
        QTreeWidgetItem* first = m_holds->topLevelItem(0);
        first->setHidden(false);
        first->setText(kHoldColumn, kHidden);
        first->setData(kHoldColumn, Qt::AccessibleTextRole, kHidden);
        first->setFont(kHoldColumn, m_holds->font());
        return;
    }
    if (!ranked) {
        if (session.dealing()) {
            QTreeWidgetItem* first = m_holds->topLevelItem(0);
            first->setHidden(false);
            first->setText(kHoldColumn, kAnalysing);
            first->setData(kHoldColumn, Qt::AccessibleTextRole, kAnalysing);
        }
        return;
    }
    const int yours = session.placeOfHeld();
    for (int row = 0; row < kListed; ++row)
        showRow(session, m_holds->topLevelItem(row), row, row == yours);
    QTreeWidgetItem* extra = m_holds->topLevelItem(kListed);
    extra->setHidden(yours < kListed);
    if (yours >= kListed)
        showRow(session, extra, yours, true);
}

void BestHoldsArea::showRow(const CoachSession& session, QTreeWidgetItem* item, int place,
                            bool yours)
{
    const HoldChoice& hold = session.ranking()[static_cast<std::size_t>(place)];
    const Hand& dealt = session.deal();
    const double value = hold.expectedReturn();
    const QString cards = CoachText::heldCards(dealt, hold.heldSlots);
    item->setText(kMarkColumn, yours ? kMark : QString());
    item->setText(kHoldColumn, place < kListed ? cards : kYourHold.arg(cards));
    item->setText(kBetsColumn, CoachText::bets(value));
    item->setText(kMoneyColumn, CoachText::money(JudgedHand::atBet(value, session.bet())));
    QString spoken = CoachText::spokenRow(dealt, hold.heldSlots, value);
    if (yours)
        spoken += QStringLiteral(", your hold");
    item->setData(kHoldColumn, Qt::AccessibleTextRole, spoken);
    for (int column = kMarkColumn; column <= kMoneyColumn; ++column) {
        QFont font = m_holds->font();
        font.setBold(yours);
        item->setFont(column, font);
    }
}
