#pragma once

#include "app/windowplacement.h"

#include <QMainWindow>
#include <QPoint>

struct SharedState;
class RandomSource;
class TableWindows;
class TableCompanion;
class PanelStatusBar;
class StatusPanel;
class QGroupBox;
class QLineEdit;
class QTimer;
enum class Game;

// frmMain: the running win/loss amount, the bet unit, the Double Up switch, and the
// buttons that open the four tables, the help page, clear the amount and exit.
// Loading (in the constructor) restores the placement and reads the data file; closing
// writes both back.
class MainMenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainMenuWindow(SharedState& state, RandomSource& random, TableWindows& windows,
                   QWidget* parent = nullptr);
    ~MainMenuWindow() override;

    // What opens beside every table from now on (the coach); nullptr for nothing.
    void setTableCompanion(TableCompanion* companion) { m_companion = companion; }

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

    // Where the load step put the frame, so that an unmoved window saves back exactly the
    // twips it was given rather than their pixel rounding.
    WindowPlacement m_restored;
    QPoint m_restoredPosition;
    bool m_unloaded = false;
};
