#pragma once

#include "app/datafile.h"
#include "app/windowplacement.h"

#include <QMainWindow>
#include <QPoint>

#include <memory>

struct SharedState;
class RandomSource;
class TableWindows;
class TableCompanion;
class PanelStatusBar;
class StatusPanel;
class QGroupBox;
class QLineEdit;
class QMessageBox;
class QTimer;
enum class Game;

// frmMain: the running win/loss amount, the bet unit, the Double Up switch, and the
// buttons that open the four tables, the help page, clear the amount and exit.
// Loading (in the constructor) restores the placement and reads the data file; every change
// of the amount writes the file, and closing writes both back. When the amount cannot be
// saved, the data file's name holds something else or the file cannot be read, or the
// settings file's name holds something else, a message says so without waiting for the
// player.
class MainMenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainMenuWindow(SharedState& state, RandomSource& random, TableWindows& windows,
                   QWidget* parent = nullptr);
    ~MainMenuWindow() override;

    // What opens beside every table from now on (the coach); nullptr for nothing.
    void setTableCompanion(TableCompanion* companion) { m_companion = companion; }

    // A request to end the game from outside (a termination signal): closes an open table
    // and then this window the normal way, saving everything, but leaves out the message
    // that waits for the player.
    void closeOnSignal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();

    void PSettings_Click(int index);
    void sbStatusBar_PanelClick();
    void ClBtn_Click();
    void HpBtn_Click();
    void openTable(Game game);
    void showDoubleUpStatus();
    void toggleCoach();
    void showCoachStatus();
    void showWinLoss();
    // Writes the amount; the first failure of a row of them is shown to the player.
    void saveAmount();
    QString failureText() const;
    QPoint positionOnScreen(QPoint stored) const;
    void updateClock();
    void closeOtherWindows();

    SharedState& m_state;
    RandomSource& m_random;
    TableWindows& m_windows;
    TableCompanion* m_companion = nullptr;

    QGroupBox* m_statFrame = nullptr;
    QLineEdit* m_winLoss = nullptr;
    PanelStatusBar* m_statusBar = nullptr;
    StatusPanel* m_statusPanel = nullptr;
    StatusPanel* m_datePanel = nullptr;
    StatusPanel* m_timePanel = nullptr;
    StatusPanel* m_coachPanel = nullptr;
    QTimer* m_clock = nullptr;

    DataFile m_dataFile;
    // The player has been told that the amount is not being saved; cleared by a save.
    bool m_saveFailing = false;
    bool m_closingOnSignal = false;
    // The message of a failed exit write: a window of its own, so the game ends when the
    // player has read it.
    std::unique_ptr<QMessageBox> m_exitNotice;

    // Where the load step put the frame, so that an unmoved window saves back exactly the
    // twips it was given rather than their pixel rounding (or, when the stored place was
    // off every screen, the place it was moved to).
    WindowPlacement m_restored;
    QPoint m_restoredPosition;
    bool m_unloaded = false;
};
