// Grabs every table before and after a deal into the folder named on the command line, each
// table at the top bet of the $10.00 game with other paytables, and rounds of 3, 5 and 10
// hands after the draw in two games: the Hands window above the table.
#include "fakewindows.h"
#include "otherpaytables.h"
#include "support/seededrandom.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace {

// A round of `hands` hands after the draw: the deal stacked, two cards held, the draws from
// a fixed seed; the Hands window's picture over the table's.
void grabRound(const QDir& folder, Game game, int hands)
{
    const GameDescription& description = gameDescription(game);
    SharedState state;
    state.gBetUnit = Money::fromCents(25);
    state.gWinLoss = Money::dollars(100);
    StackedRandom random;
    // Two Aces, or in Deuces Wild two deuces, then the draws.
    if (game == Game::DeucesWild)
        random.pushCodes({1, 14, 25, 45, 8}, description.deckSize);
    else
        random.pushCodes({0, 13, 25, 45, 8}, description.deckSize);
    SeededRandom draws{std::uint64_t(hands)};
    for (int i = 0; i < 200 * hands; ++i)
        random.push(draws.nextUniform());
    FakeWindows windows;
    GameTableWindow window(description, state, random, windows);
    window.setHandCount(hands);
    window.show();
    window.findChild<QPushButton*>("DrawDeal")->click();
    window.findChild<QAbstractButton*>("Card0")->click();
    window.findChild<QAbstractButton*>("Card1")->click();
    window.findChild<QPushButton*>("DrawDeal")->click();
    // The Hands window's rows whole, however much of them the screen leaves in sight; each
    // window in a frame of grey, as a desktop frames it.
    QWidget* round = window.findChild<QWidget*>("HandsWindow");
    const QPixmap above = round->findChild<QScrollArea*>("HandsScroll")->widget()->grab();
    const QPixmap table = window.grab();
    constexpr int kFrame = 2;
    QPixmap both(std::max(above.width(), table.width()) + 2 * kFrame,
                 above.height() + table.height() + 4 * kFrame);
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawPixmap(kFrame, kFrame, above);
    painter.drawPixmap(kFrame, above.height() + 3 * kFrame, table);
    painter.end();
    const QString name = description.windowName + "-hands-" + QString::number(hands);
    both.save(folder.filePath(name + ".png"));
    // And the window as placed on this screen, scrolling where it has too little room.
    round->grab().save(folder.filePath(name + "-placed.png"));
    window.close();
}

} // namespace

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
    for (Game game : allGames()) {
        const GameDescription& description = gameDescription(game);
        SharedState state;
        state.gBetUnit = Money::dollars(10);
        state.gWinLoss = Money::dollars(1000);
        StackedRandom random;
        FakeWindows windows;
        GameTableWindow window(description, state, random, windows);
        window.show();
        for (int i = 1; i < GameTable::kMaxBetUnits; ++i)
            window.findChild<QPushButton*>("BetUp")->click();
        for (const OtherPaytable& other : otherPaytables(game)) {
            window.setPaySchedule(other.schedule(description));
            QString name = other.name;
            window.grab().save(folder.filePath(description.windowName + "-paytable-" +
                                               name.replace(u'/', u'-').replace(u' ', u'-') +
                                               ".png"));
        }
        window.close();
    }
    for (Game game : {Game::JacksOrBetter, Game::DeucesWild}) {
        for (int hands : {3, 5, 10})
            grabRound(folder, game, hands);
    }
    return 0;
}
