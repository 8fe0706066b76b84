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
        // Every hand wins, so the third picture shows Take Score and Double Up.
        GameDescription description = gameDescription(game);
        description.evaluate = [](const Hand&) { return HandResult{.code = 2}; };
        SharedState state;
        state.gBetUnit = Money::fromCents(25);
        state.gDoubleUpOn = true;
        state.gWinLoss = Money::fromCents(12550);
        StackedRandom random;
        random.pushCodes({0, 14, 28, 42, 51}, description.deckSize);
        random.pushCodes({5, 6, 7, 8, 9}, description.deckSize);
        FakeWindows windows;
        GameTableWindow window(description, state, random, windows);
        window.show();
        window.grab().save(folder.filePath(description.windowName + "-open.png"));
        window.findChild<QPushButton*>("DrawDeal")->click();
        window.findChild<QAbstractButton*>("Card1")->click();
        window.grab().save(folder.filePath(description.windowName + "-dealt.png"));
        window.findChild<QPushButton*>("DrawDeal")->click();
        window.grab().save(folder.filePath(description.windowName + "-choice.png"));
        window.close();
    }
    return 0;
}
