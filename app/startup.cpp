#include "app/startup.h"

#include "app/betunits.h"
#include "app/mainmenuwindow.h"
#include "app/sharedstate.h"

std::unique_ptr<MainMenuWindow> Main(SharedState& state, RandomSource& random,
                                     TableWindows& windows, TableCompanion* companion)
{
    state.gBetUnit = BetUnits::kFirst;
    state.gDrawPhase = DrawPhase::Ready;
    auto mainMenu = std::make_unique<MainMenuWindow>(state, random, windows);
    mainMenu->setTableCompanion(companion);
    mainMenu->show();
    return mainMenu;
}
