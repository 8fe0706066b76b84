#pragma once

#include "cards/cardpictures.h"
#include "table/gametable.h"
#include "table/tablehost.h"
#include "table/watchedtable.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class Bell;
class CardButton;
class HandsWindow;
class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
struct GameDescription;
struct SharedState;
class RandomSource;
class TableWindows;

// The game table: one window class for the four games, laid out from the game's
// description. Shown modally by the main menu; its closing folds the table's result
// into the win/loss amount. The play itself is GameTable's: the window forwards the
// clicks and shows the table's display model.
class GameTableWindow : public QDialog, public WatchedTable, private TableHost
{
    Q_OBJECT

public:
    GameTableWindow(const GameDescription& game, SharedState& state, RandomSource& random,
                    TableWindows& windows, QWidget* parent = nullptr);
    ~GameTableWindow() override;

    void done(int result) override;

    // WatchedTable
    QWidget* tableWindow() override { return this; }
    const GameDescription& tableGame() const override { return m_game; }
    const SharedState& tableState() const override { return m_state; }
    void setTableObserver(TableObserver* observer) override;
    void pressCard(int slot) override;
    void answerStop(bool playAnyway) override;
    const PaySchedule& paySchedule() const override { return m_table.paySchedule(); }
    void setPaySchedule(const PaySchedule& schedule) override;
    int handCount() const override { return m_table.handCount(); }
    bool setHandCount(int count) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // TableHost
    void refresh() override;
    void ringBell() override;
    int runDoubleUp() override;
    Money runTreasureHunt(Money stake) override;

    void buildLayout();
    // The paytable's rows in Frame1, as the table pays them now.
    void buildPaytable(const TableDisplay& model);
    void connectControls();
    void setTabOrderByLayout();
    // Copies the display model into the controls, and a round of several hands into the
    // Hands window, made at the first such round.
    void showModel();
    void showStopKeys();
    // The closing step, run once however the window closes.
    void unload();

    const GameDescription& m_game;
    const SharedState& m_state;
    TableWindows& m_windows;
    GameTable m_table;
    CardPictures m_pictures;
    std::unique_ptr<Bell> m_bell;
    HandsWindow* m_hands = nullptr;
    bool m_unloaded = false;

    QLineEdit* m_credit = nullptr;
    QLineEdit* m_bet = nullptr;
    QLineEdit* m_win = nullptr;
    QLineEdit* m_last = nullptr;
    QLineEdit* m_totPurchased = nullptr;
    QLineEdit* m_totWinGame = nullptr;
    QLineEdit* m_profLoss = nullptr;
    QLabel* m_plTitle = nullptr;
    QLabel* m_output2 = nullptr;
    std::array<QLabel*, 5> m_holdLabels{};
    std::array<CardButton*, 5> m_cards{};
    QFrame* m_frame1 = nullptr;
    struct PaytableWidgets
    {
        QLabel* label;
        QLineEdit* box;
    };
    std::vector<PaytableWidgets> m_paytable;
    QLabel* m_paytableNote = nullptr;
    std::vector<TableDisplay::PaytableLine> m_paytableLayout; // the rows laid out
    std::array<QRadioButton*, GameTable::kPurchaseOptions> m_options{};
    QPushButton* m_drawDeal = nullptr;
    QPushButton* m_stand = nullptr;
    QPushButton* m_purchase = nullptr;
    QPushButton* m_betUp = nullptr;
    QPushButton* m_betDn = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_exit = nullptr;
    // Escape takes a stopped play back, Return and Enter play it; only during a stop.
    std::array<QShortcut*, 3> m_stopKeys{};
};
