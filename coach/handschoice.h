#pragma once

#include <QWidget>

class QComboBox;
struct GameDescription;

// "Hands": how many hands each deal at the table plays (1, 3, 5 or 10), chosen between
// hands. The held cards go to every hand and each draws its own cards; Treasure Trips keeps
// one hand, and the choice says why.
class HandsChoice final : public QWidget
{
    Q_OBJECT

public:
    HandsChoice(const GameDescription& game, int hands, QWidget* parent = nullptr);

    int hands() const;
    // Between hands the count can be changed; from the deal until the draw or stand it stays.
    void setBetweenHands(bool between);

signals:
    void handsChosen(int hands);

private:
    bool m_severalHands = false;
    QComboBox* m_hands = nullptr;
};
