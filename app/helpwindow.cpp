#include "app/helpwindow.h"

// Placeholder until the help page lands.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Vandrel Poker Help"));
}
