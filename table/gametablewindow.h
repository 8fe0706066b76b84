#pragma once

#include <QDialog>

struct GameDescription;
struct SharedState;
class RandomSource;
class TableWindows;

// The game table: one window class for the four games, laid out from the game's
// description. Shown modally by the main menu; its closing folds the table's result
// into the win/loss amount.
class GameTableWindow : public QDialog
{
    Q_OBJECT

public:
    GameTableWindow(const GameDescription& game, SharedState& state, RandomSource& random,
                    TableWindows& windows, QWidget* parent = nullptr);
    ~GameTableWindow() override;
};
