#pragma once

#include "bonus/doubleupgame.h"
#include "cards/cardpictures.h"

#include <QDialog>

class QLabel;
class QPushButton;
class RandomSource;

// frmDup: the double-or-nothing gamble on a low or high card. Leaves its factor for the
// table: 1 until a call, doubled per right call, 0 after a wrong one. Closing it by the
// close box leaves the factor as it stands.
class DoubleUpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DoubleUpWindow(RandomSource& random, QWidget* parent = nullptr);
    ~DoubleUpWindow() override;

    // The factor as the calls so far leave it.
    int factor() const { return m_game.factor(); }

private:
    void Form_Load();
    void Low_Click();
    void High_Click();
    void RetBtn_Click();

    void makeCall(DoubleUpGame::Call call);
    // The card's picture, and the card in words for screen readers.
    void showPicture(const QString& fileName, const QString& name);

    DoubleUpGame m_game;
    CardPictures m_pictures;
    QLabel* m_title = nullptr;
    QPushButton* m_card = nullptr;
    QPushButton* m_low = nullptr;
    QPushButton* m_high = nullptr;
    QPushButton* m_return = nullptr;
};
