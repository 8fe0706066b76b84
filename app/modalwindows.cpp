/*
 * Each call builds its dialog over the given window, blocks until it closes and, for the two bonus
 * games, reads the result before the dialog is destroyed.
 */
#include "app/modalwindows.h"

#include "app/helpwindow.h"
#include "bonus/doubleupwindow.h"
#include "bonus/treasurehuntwindow.h"

ModalWindows::ModalWindows(RandomSource& random) : m_random(random)
{
}

void ModalWindows::showHelp(QWidget* over)
{
    HelpWindow help(over);
    help.exec();
}

int ModalWindows::runDoubleUp(QWidget* over)
{
    DoubleUpWindow doubleUp(m_random, over);
    doubleUp.exec();
    return doubleUp.factor();
}

Money ModalWindows::runTreasureHunt(QWidget* over, Money stake)
{
    TreasureHuntWindow hunt(stake, m_random, over);
    hunt.exec();
    return hunt.bonus();
}
