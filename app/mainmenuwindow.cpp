#include "app/mainmenuwindow.h"

// Placeholder until the main menu lands.
MainMenuWindow::MainMenuWindow(SharedState& state, RandomSource& random, TableWindows& windows,
                               QWidget* parent)
    : QMainWindow(parent), m_state(state), m_random(random), m_windows(windows)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vandrel Poker"));
}

MainMenuWindow::~MainMenuWindow() = default;
