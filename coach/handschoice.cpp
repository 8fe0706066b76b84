#include "coach/handschoice.h"

#include "table/gamedescription.h"
#include "table/gametable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kSeveralTip =
    QStringLiteral("How many hands each deal plays: the held cards go to every hand, and each\n"
                   "draws its own cards. Chosen between hands.");
const QString kOneHandTip =
    QStringLiteral("%1 plays one hand: its Treasure Hunt is a bonus of one hand.");

} // namespace

HandsChoice::HandsChoice(const GameDescription& game, int hands, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(QStringLiteral("Hands"), this);
    layout->addWidget(name);
    m_hands = new QComboBox(this);
    m_hands->setObjectName(QStringLiteral("Hands"));
    name->setBuddy(m_hands);
    layout->addWidget(m_hands);
    for (int count : GameTable::kHandCounts) {
        if (!GameTable::takesHandCount(game, count))
            continue;
        m_hands->addItem(QString::number(count), count);
        if (count == hands)
            m_hands->setCurrentIndex(m_hands->count() - 1);
    }
    m_severalHands = m_hands->count() > 1;
    const QString tip = m_severalHands ? kSeveralTip : kOneHandTip.arg(game.caption);
    for (QWidget* part : {static_cast<QWidget*>(name), static_cast<QWidget*>(m_hands)})
        part->setToolTip(tip);
    m_hands->setAccessibleDescription(tip);
    setBetweenHands(true);
    connect(m_hands, &QComboBox::activated, this,
            [this](int index) { emit handsChosen(m_hands->itemData(index).toInt()); });
}

int HandsChoice::hands() const
{
    return m_hands->currentData().toInt();
}

void HandsChoice::setBetweenHands(bool between)
{
    m_hands->setEnabled(m_severalHands && between);
}
