#include "table/gametablewindow.h"

#include "table/gamedescription.h"

// Placeholder until the table lands: an empty window with the table's name and caption.
GameTableWindow::GameTableWindow(const GameDescription& game, SharedState&, RandomSource&,
                                 TableWindows&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(game.windowName);
    setWindowTitle(game.caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

GameTableWindow::~GameTableWindow() = default;
