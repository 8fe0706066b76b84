#pragma once

#include "analysis/strategytier.h"
#include "cards/card.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class StrategyCard;
struct GameDescription;

// The coach's Strategy tab: the tier whose card the coach follows, the card's rules (how
// often each decides, what it costs, an example in the tooltip) under its return and best
// play's, grouped by the number of wild cards in games with them, the rule that decides
// the hand highlighted, the glossary of the words the rules use, and Export, which writes
// the card to keep.
class StrategyPage final : public QWidget
{
    Q_OBJECT

public:
    StrategyPage(const GameDescription& game, StrategyTier tier, QWidget* parent = nullptr);

    // The card of `tier`, or nullptr while it is prepared.
    void showCard(const StrategyCard* card, StrategyTier tier);
    // The rule that decides `dealt`, -1 for none; grouped by wild cards, the rule in the
    // group of the hand's wild cards.
    void showDecidingRule(int rule, const Hand& dealt);

signals:
    void tierChosen(StrategyTier tier);
    // A list or a dialog of the page had the keyboard: it goes back to the table.
    void doneWithKeyboard();

private:
    // Each rule's row as high as its words need in the width they get.
    void fitRuleRows();
    void exportCard();

    const GameDescription& m_game;
    const StrategyCard* m_card = nullptr;
    StrategyTier m_tier;
    QComboBox* m_tierChoice = nullptr;
    QLabel* m_return = nullptr;
    QTreeWidget* m_rules = nullptr;
    QTextBrowser* m_glossary = nullptr;
    QPushButton* m_export = nullptr;
};
