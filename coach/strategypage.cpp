#include "coach/strategypage.h"

#include "analysis/strategycard.h"
#include "coach/strategyexport.h"
#include "table/gamedescription.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum RuleColumn
{
    kNumberColumn,
    kWordsColumn,
    kDecidesColumn,
    kRuleCostColumn
};
const QString kPreparing = QStringLiteral("Preparing the %1 strategy for this paytable\u2026");

} // namespace

StrategyPage::StrategyPage(const GameDescription& game, StrategyTier tier, QWidget* parent)
    : QWidget(parent), m_game(game), m_tier(tier)
{
    setObjectName(QStringLiteral("Strategy"));
    setAccessibleName(QStringLiteral("Strategy"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    auto* tierName = new QLabel(QStringLiteral("Card"), this);
    row->addWidget(tierName);
    m_tierChoice = new QComboBox(this);
    m_tierChoice->setObjectName(QStringLiteral("StrategyTier"));
    m_tierChoice->setToolTip(QStringLiteral("The strategy whose rules the coach names"));
    tierName->setBuddy(m_tierChoice);
    for (const StrategyTiers::Facts& facts : StrategyTiers::kAll) {
        const QString name = QLatin1String(facts.name);
        m_tierChoice->addItem(QStringLiteral("%1 (%2 rules)")
                                  .arg(name.left(1).toUpper() + name.mid(1))
                                  .arg(facts.lines),
                              static_cast<int>(facts.tier));
        if (facts.tier == m_tier)
            m_tierChoice->setCurrentIndex(m_tierChoice->count() - 1);
    }
    connect(m_tierChoice, &QComboBox::activated, this, [this](int index) {
        emit tierChosen(static_cast<StrategyTier>(m_tierChoice->itemData(index).toInt()));
        emit doneWithKeyboard();
    });
    row->addWidget(m_tierChoice);
    row->addStretch(1);
    m_export = new QPushButton(QStringLiteral("Export\u2026"), this);
    m_export->setObjectName(QStringLiteral("ExportStrategy"));
    m_export->setToolTip(QStringLiteral("Writes the card as a PDF to print or as strategy text"));
    connect(m_export, &QPushButton::clicked, this, &StrategyPage::exportCard);
    row->addWidget(m_export);
    layout->addLayout(row);
    m_return = new QLabel(this);
    m_return->setObjectName(QStringLiteral("StrategyReturn"));
    m_return->setWordWrap(true);
    layout->addWidget(m_return);
    m_rules = new QTreeWidget(this);
    m_rules->setObjectName(QStringLiteral("StrategyRules"));
    m_rules->setAccessibleName(QStringLiteral("Strategy rules"));
    m_rules->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Rule"),
                              QStringLiteral("Decides"), QStringLiteral("Cost")});
    m_rules->setRootIsDecorated(false);
    m_rules->setSelectionMode(QAbstractItemView::SingleSelection);
    // A rule's words wrap to a second line rather than lose their end.
    m_rules->setWordWrap(true);
    m_rules->setTextElideMode(Qt::ElideNone);
    m_rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = m_rules->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(kWordsColumn, QHeaderView::Stretch);
    // The rows' heights follow the width the words get.
    connect(header, &QHeaderView::sectionResized, this, &StrategyPage::fitRuleRows);
    const QFontMetrics metrics = m_rules->fontMetrics();
    m_rules->setColumnWidth(kNumberColumn, metrics.horizontalAdvance(QStringLiteral("40")) + 14);
    m_rules->setColumnWidth(kDecidesColumn,
                            metrics.horizontalAdvance(QStringLiteral("1 in 99999")) + 14);
    m_rules->setColumnWidth(kRuleCostColumn,
                            metrics.horizontalAdvance(QStringLiteral("0.0000%")) + 14);
    m_rules->headerItem()->setToolTip(kDecidesColumn,
                                      QStringLiteral("How often the rule decides a deal"));
    m_rules->headerItem()->setToolTip(
        kRuleCostColumn, QStringLiteral("What the rule gives away against best play, in return"));
    layout->addWidget(m_rules, 1);
}

void StrategyPage::showCard(const StrategyCard* card, StrategyTier tier)
{
    m_card = card;
    m_tier = tier;
    m_rules->clear();
    m_export->setEnabled(card != nullptr);
    if (!card) {
        m_return->setText(kPreparing.arg(StrategyTiers::name(tier)));
        return;
    }
    m_return->setText(QStringLiteral("This strategy returns %1; best play returns %2")
                          .arg(QString::number(card->returnToPlayer() * 100.0, 'f', 4) + u'%',
                               QString::number(card->optimalReturn() * 100.0, 'f', 4) + u'%'));
    QList<QTreeWidgetItem*> items;
    for (std::size_t rule = 0; rule < card->lines().size(); ++rule) {
        const StrategyCard::Line& line = card->lines()[rule];
        auto* item = new QTreeWidgetItem;
        item->setText(kNumberColumn, QString::number(rule + 1));
        item->setText(kWordsColumn, line.words);
        item->setToolTip(kWordsColumn, line.words);
        item->setText(kDecidesColumn, StrategyCard::cycle(line.decides));
        item->setText(kRuleCostColumn, QString::number(line.cost * 100.0, 'f', 4) + u'%');
        for (int column : {kNumberColumn, kDecidesColumn, kRuleCostColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(kWordsColumn, Qt::AccessibleTextRole, card->ruleText(static_cast<int>(rule)));
        items << item;
    }
    m_rules->addTopLevelItems(items);
    fitRuleRows();
}

void StrategyPage::fitRuleRows()
{
    // The words' room as the style lays out a cell's text, with some to spare.
    const int room = m_rules->header()->sectionSize(kWordsColumn) - 12;
    if (room <= 0)
        return;
    const QFontMetrics metrics = m_rules->fontMetrics();
    for (int row = 0; row < m_rules->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_rules->topLevelItem(row);
        const bool wraps = metrics.horizontalAdvance(item->text(kWordsColumn)) > room;
        item->setSizeHint(kWordsColumn, QSize(0, (wraps ? 2 : 1) * metrics.height()));
    }
}

void StrategyPage::showDecidingRule(int rule)
{
    m_rules->clearSelection();
    if (rule < 0 || rule >= m_rules->topLevelItemCount())
        return;
    QTreeWidgetItem* item = m_rules->topLevelItem(rule);
    item->setSelected(true);
    m_rules->scrollToItem(item);
}

void StrategyPage::exportCard()
{
    if (!m_card)
        return;
    const QString pdfFilter = QStringLiteral("PDF to print (*.pdf)");
    const QString textFilter = QStringLiteral("Strategy text (*.txt)");
    QString filter = pdfFilter;
    QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export the strategy card"),
        QStringLiteral("%1-%2.pdf").arg(m_game.commandName, StrategyTiers::name(m_tier)),
        pdfFilter + QStringLiteral(";;") + textFilter, &filter);
    if (!fileName.isEmpty()) {
        // The filter chosen decides where the name has no suffix of its own.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += filter == textFilter ? QStringLiteral(".txt") : QStringLiteral(".pdf");
        QString error;
        const QString heading = StrategyExport::heading(StrategyTiers::name(m_tier), *m_card);
        if (!StrategyExport::write(*m_card, heading, fileName, error))
            QMessageBox::warning(this, QStringLiteral("Coach"), error);
    }
    emit doneWithKeyboard();
}
