#include "bonus/doubleupwindow.h"

#include "app/sharedstate.h"

// Placeholder until the gamble lands: pays the plain win.
DoubleUpWindow::DoubleUpWindow(SharedState& state, RandomSource&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDup"));
    state.gDoubleFactor = 1;
}

DoubleUpWindow::~DoubleUpWindow() = default;
