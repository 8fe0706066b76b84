#pragma once

#include <QMainWindow>

struct SharedState;
class RandomSource;
class TableWindows;

// frmMain: the running win/loss amount, the bet unit, the Double Up switch, and the
// buttons that open the four tables, the help page, clear the amount and exit.
class MainMenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainMenuWindow(SharedState& state, RandomSource& random, TableWindows& windows,
                   QWidget* parent = nullptr);
    ~MainMenuWindow() override;

private:
    SharedState& m_state;
    RandomSource& m_random;
    TableWindows& m_windows;
};
