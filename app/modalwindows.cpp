#include "app/modalwindows.h"

#include "app/helpwindow.h"
#include "bonus/doubleupwindow.h"
#include "bonus/treasurehuntwindow.h"

ModalWindows::ModalWindows(SharedState& state, RandomSource& random)
    : m_state(state), m_random(random)
{
}

void ModalWindows::showHelp(QWidget* over)
{
    HelpWindow help(over);
    help.exec();
}

void ModalWindows::runDoubleUp(QWidget* over)
{
    DoubleUpWindow doubleUp(m_state, m_random, over);
    doubleUp.exec();
}

void ModalWindows::runTreasureHunt(QWidget* over)
{
    TreasureHuntWindow hunt(m_state, m_random, over);
    hunt.exec();
}
