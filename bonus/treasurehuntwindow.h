#pragma once

#include "bonus/treasurehunt.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class RandomSource;

// TrTrip: pick one of three chests; turns the stake into the bonus. One pick: the chests
// are disabled once one has been opened. Closing it by the close box before a pick leaves
// the stake as the bonus.
class TreasureHuntWindow : public QDialog
{
    Q_OBJECT

public:
    TreasureHuntWindow(Money stake, RandomSource& random, QWidget* parent = nullptr);
    ~TreasureHuntWindow() override;

    // The bonus for the table: the stake until a chest is picked.
    Money bonus() const { return m_hunt.bonus(); }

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
