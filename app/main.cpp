#include "app/betunits.h"
#include "app/folderlock.h"
#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "app/terminationsignals.h"
#include "cards/randomsource.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QtDebug>

namespace {
// Says that another copy holds the folder and waits for the player, or for a signal.
void refuseSecondCopy(const TerminationSignals& termination)
{
    qWarning().noquote() << QStringLiteral("The game is already running from this folder (%1); "
                                           "this copy ends.")
                                .arg(QDir::currentPath());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vandrel Poker"),
                    QStringLiteral("Vandrel Poker is already running from this folder."),
                    QMessageBox::Ok);
    QObject::connect(&termination, &TerminationSignals::received, &box, &QMessageBox::reject);
    box.exec();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VandPoker"));
    QApplication::setApplicationName(QStringLiteral("VandPoker"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    // Before anything is read, so that a signal from here on ends the run the normal way.
    TerminationSignals termination;
    FolderLock lock;
    if (lock.lock() == FolderLock::Outcome::HeldElsewhere) {
        refuseSecondCopy(termination);
        return 1;
    }

    SharedState state;
    state.gBetUnit = BetUnits::kFirst;
    state.gDrawPhase = DrawPhase::Ready;

    SystemRandomSource random;
    ModalWindows windows(state, random);
    MainMenuWindow mainMenu(state, random, windows);
    QObject::connect(&termination, &TerminationSignals::received, &mainMenu, [&mainMenu] {
        mainMenu.closeOnSignal();
        // Also out of a table's or a bonus window's own loop, when one was open.
        QCoreApplication::exit(0);
    });
    mainMenu.show();
    return application.exec();
}
