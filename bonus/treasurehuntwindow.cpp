#include "bonus/treasurehuntwindow.h"

// Placeholder until the hunt lands: leaves the stake as the bonus.
TreasureHuntWindow::TreasureHuntWindow(SharedState&, RandomSource&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrTrip"));
    setWindowTitle(QStringLiteral("Treasure Hunt"));
}

TreasureHuntWindow::~TreasureHuntWindow() = default;
