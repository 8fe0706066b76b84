// Grabs every table before and after a deal into the folder named on the command line.
#include "fakewindows.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (Game game : allGames()) {
        const GameDescription& description = gameDescription(game);
        SharedState state;
        state.gBetUnit = Money::fromCents(25);
        state.gWinLoss = Money::fromCents(12550);
        StackedRandom random;
        random.pushCodes({0, 14, 28, 42, 52}, description.deckSize);
        FakeWindows windows(state);
        GameTableWindow window(description, state, random, windows);
        window.show();
        window.grab().save(folder.filePath(description.windowName + "-open.png"));
        window.findChild<QPushButton*>("DrawDeal")->click();
        window.findChild<QAbstractButton*>("Card1")->click();
        window.grab().save(folder.filePath(description.windowName + "-dealt.png"));
        window.close();
    }
    return 0;
}
