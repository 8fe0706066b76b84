#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "cards/randomsource.h"
#include "coach/coachswitch.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VandPoker"));
    QApplication::setApplicationName(QStringLiteral("VandPoker"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    SharedState state;
    state.gBetUnit = Money::fromCents(25);
    state.gDrawPhase = DrawPhase::Ready;

    SystemRandomSource random;
    ModalWindows windows(state, random);
    MainMenuWindow mainMenu(state, random, windows);
    CoachSwitch coach(state);
    mainMenu.setTableCompanion(&coach);
    mainMenu.show();
    return application.exec();
}
