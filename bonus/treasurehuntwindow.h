#pragma once

#include "bonus/treasurehunt.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
struct SharedState;
class RandomSource;

// TrTrip: pick one of three chests; turns the stake in gBonus into the bonus. One pick:
// the chests are disabled once one has been opened. Closing it by the close box before a
// pick leaves the stake in gBonus.
class TreasureHuntWindow : public QDialog
{
    Q_OBJECT

public:
    TreasureHuntWindow(SharedState& state, RandomSource& random, QWidget* parent = nullptr);
    ~TreasureHuntWindow() override;

private:
    void Form_Load();
    void Tr_Click();
    void TClose_Click();

    TreasureHunt m_hunt;
    QLabel* m_title = nullptr;
    QLabel* m_instruction = nullptr;
    std::array<QPushButton*, 3> m_chests{};
    QLineEdit* m_pay = nullptr;
    QPushButton* m_close = nullptr;
};
