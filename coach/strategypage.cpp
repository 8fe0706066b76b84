#include "coach/strategypage.h"

#include "analysis/strategycard.h"
#include "analysis/strategyglossary.h"
#include "cards/cardname.h"
#include "coach/coachtext.h"
#include "coach/strategyexport.h"
#include "table/gamedescription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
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
// Of a rule's row: its index on the card, and the wild cards of its group (-1: none).
constexpr int kRuleRole = Qt::UserRole;
constexpr int kWildsRole = Qt::UserRole + 1;

QTreeWidgetItem* ruleItem(const StrategyCard& card, int rule,
                          const std::optional<StrategyCard::Example>& example, int wilds)
{
    const StrategyCard::Line& line = card.lines()[std::size_t(rule)];
    auto* item = new QTreeWidgetItem;
    item->setText(kNumberColumn, QString::number(rule + 1));
    item->setText(kWordsColumn, line.words);
    QString tip = line.words;
    if (example) {
        tip += QStringLiteral("\nFor example %1: hold %2")
                   .arg(StrategyCard::exampleText(*example, shortCardName),
                        CoachText::heldCards(example->cards, example->held));
    }
    item->setToolTip(kWordsColumn, tip);
    item->setText(kDecidesColumn, StrategyCard::cycle(line.decides));
    item->setText(kRuleCostColumn, QString::number(line.cost * 100.0, 'f', 4) + u'%');
    for (int column : {kNumberColumn, kDecidesColumn, kRuleCostColumn})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kWordsColumn, Qt::AccessibleTextRole, card.ruleText(rule));
    item->setData(kNumberColumn, kRuleRole, rule);
    item->setData(kNumberColumn, kWildsRole, wilds);
    return item;
}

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
    // The rows' heights follow the width the words get, as the columns or the window change.
    connect(header, &QHeaderView::sectionResized, this, &StrategyPage::fitRuleRows);
    connect(header, &QHeaderView::geometriesChanged, this, &StrategyPage::fitRuleRows);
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
    m_glossary = new QTextBrowser(this);
    m_glossary->setObjectName(QStringLiteral("StrategyGlossary"));
    m_glossary->setAccessibleName(QStringLiteral("Words of the rules"));
    m_glossary->setOpenLinks(false);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(m_rules);
    split->addWidget(m_glossary);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // Three lines of the words at first, the rest for the rules; the player drags the line.
    m_glossary->setMinimumHeight(2 * metrics.lineSpacing());
    split->setSizes({20 * metrics.lineSpacing(), 3 * metrics.lineSpacing() + 8});
    layout->addWidget(split, 1);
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
    if (card->byWild().empty()) {
        for (int rule = 0; rule < int(card->lines().size()); ++rule)
            items << ruleItem(*card, rule, card->lines()[std::size_t(rule)].example, -1);
    } else {
        // As published strategies of wild games read: by the wild cards held.
        for (const StrategyCard::WildGroup& group : card->byWild()) {
            auto* heading = new QTreeWidgetItem;
            heading->setText(kNumberColumn, card->wildHeading(group.wilds));
            heading->setFlags(Qt::ItemIsEnabled);
            QFont bold = m_rules->font();
            bold.setBold(true);
            heading->setFont(kNumberColumn, bold);
            items << heading;
            for (std::size_t i = 0; i < group.rules.size(); ++i)
                items << ruleItem(*card, group.rules[i], group.examples[i], group.wilds);
        }
    }
    m_rules->addTopLevelItems(items);
    for (QTreeWidgetItem* item : items) {
        if (!(item->flags() & Qt::ItemIsSelectable))
            item->setFirstColumnSpanned(true);
    }
    fitRuleRows();
    QString words;
    for (const StrategyGlossary::Entry* entry :
         StrategyGlossary::usedBy(card->strategy().texts(card->game()), card->game()))
        words += QStringLiteral("<p><b>%1</b>: %2</p>")
                     .arg(entry->term.toHtmlEscaped(), entry->meaning.toHtmlEscaped());
    m_glossary->setHtml(words);
}

void StrategyPage::fitRuleRows()
{
    // The words' room as the style lays out a cell's text, with some to spare.
    const int room = m_rules->header()->sectionSize(kWordsColumn) - 12;
    if (room <= 0)
        return;
    const QFontMetrics metrics = m_rules->fontMetrics();
    bool changed = false;
    for (int row = 0; row < m_rules->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_rules->topLevelItem(row);
        const bool wraps = metrics.horizontalAdvance(item->text(kWordsColumn)) > room;
        const QSize hint(0, (wraps ? 2 : 1) * metrics.height());
        if (item->sizeHint(kWordsColumn) != hint) {
            item->setSizeHint(kWordsColumn, hint);
            changed = true;
        }
    }
    // The rows take their new heights now, lower ones too, not only where they grew.
    if (changed)
        m_rules->doItemsLayout();
}

void StrategyPage::showDecidingRule(int rule, const Hand& dealt)
{
    m_rules->clearSelection();
    if (rule < 0 || !m_card)
        return;
    int wilds = -1;
    if (!m_card->byWild().empty()) {
        wilds = 0;
        for (CardCode card : dealt)
            wilds += m_card->game().isWild(card) ? 1 : 0;
    }
    for (int row = 0; row < m_rules->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_rules->topLevelItem(row);
        if ((item->flags() & Qt::ItemIsSelectable) &&
            item->data(kNumberColumn, kRuleRole).toInt() == rule &&
            item->data(kNumberColumn, kWildsRole).toInt() == wilds) {
            item->setSelected(true);
            m_rules->scrollToItem(item);
            return;
        }
    }
}

void StrategyPage::exportCard()
{
    if (!m_card)
        return;
    const QString pdfFilter = QStringLiteral("Card to print (*.pdf)");
    const QString textFilter = QStringLiteral("Strategy text (*.txt)");
    QFileDialog dialog(
        this, QStringLiteral("Export the strategy card"),
        QStringLiteral("%1-%2.pdf").arg(m_game.commandName, StrategyTiers::name(m_tier)),
        pdfFilter + QStringLiteral(";;") + textFilter);
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, which takes the switch below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* figures = new QCheckBox(QStringLiteral("With figures: how often each rule decides "
                                                 "and what it costs"),
                                  &dialog);
    figures->setObjectName(QStringLiteral("WithFigures"));
    figures->setToolTip(QStringLiteral("The card to print shows the analysis columns too"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(figures, grid->rowCount(), 0, 1, grid->columnCount());
    connect(
        &dialog, &QFileDialog::filterSelected, figures,
        [figures, pdfFilter](const QString& filter) { figures->setEnabled(filter == pdfFilter); });
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        QString fileName = dialog.selectedFiles().constFirst();
        // The filter chosen decides where the name has no suffix of its own.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += dialog.selectedNameFilter() == textFilter ? QStringLiteral(".txt")
                                                                  : QStringLiteral(".pdf");
        QString error;
        // The game's own schedule: its title names it.
        const PrintedCard::Content content{m_game.title, StrategyTiers::name(m_tier),
                                           figures->isChecked()};
        if (!StrategyExport::write(*m_card, content, fileName, error))
            QMessageBox::warning(this, QStringLiteral("Coach"), error);
    }
    emit doneWithKeyboard();
}
