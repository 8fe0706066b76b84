// Not a test: pictures of the coach beside each table for a look (coachshots <folder>
// [--dark]): in Advice after a deal with a hold set, after the draw of a mistake, and after
// 100 hands the session, the chart, the mistakes and the strategy card; then the same mistake in
// Practice (chosen, stopped, drawn anyway) and in Test (chosen, drawn); the Strategy and
// Mistakes tabs of a coach made larger; then the deal again at each other paytable the coach
// offers (the library's, and one of the player's own); then rounds of 3, 5 and 10 hands in
// two games after a draw, the Hands window above the table and its coach, and the mistake log
// after the round of 10; with --dark on a dark desktop's palette.
#include "table/fakewindows.h"

#include "app/sharedstate.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachpaytablesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "coach/custompaytablesdialog.h"
#include "support/seededrandom.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <random>

namespace {

// A deal of each game, the hold a player might set, and the worse hold of the mistake.
struct Scene
{
    Game game;
    Hand dealt;
    QString held;    // after the deal: "H" for a held slot
    QString mistake; // then played: "S" stands
    QString custom;  // a schedule of the player's own, as --pays takes it
};

// clang-format off
const std::array<Scene, 4> kScenes = {{
    {Game::DeucesWild, {1, 21, 22, 23, 38}, "HHH..", "S",     // 2♠ 9♥ 10♥ J♥ K♣
     "800,200,25,15,9,5,3,2,2,1.5"},
    {Game::JacksOrBetter, {25, 24, 23, 30, 43}, "...HH", "",  // K♥ Q♥ J♥ 5♣ 5♦
     "800,50,25,10,6,4,3,2,1"},
    {Game::JokerWild, {52, 0, 12, 20, 27}, "HH...", "",       // Joker A♠ K♠ 8♥ 2♣
     "800,100,50,15,10,5,3,2,1"},
    {Game::TreasureTrips, {2, 15, 28, 7, 12}, "HHH..", "S",   // 3♠ 3♥ 3♣ 8♠ K♠
     "250,100,50,15,8,5,3,1.5,1"},
}};
// clang-format on

// A random source that deals stacked cards while it has them, then seeded ones.
class MixedRandom final : public RandomSource
{
public:
    double nextUniform() override
    {
        return stacked.empty() ? seeded.nextUniform() : stacked.nextUniform();
    }
    StackedRandom stacked;
    SeededRandom seeded{12};
};

// The table and its coach side by side, as they stand on the screen.
QImage sideBySide(QWidget* table, QWidget* coach)
{
    const QPixmap left = table->grab();
    const QPixmap right = coach->grab();
    QImage picture(left.width() + right.width() + 4, std::max(left.height(), right.height()),
                   QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width() + 4, 0, right);
    return picture;
}

// The Hands window's rows whole over the table and its coach side by side, each window in
// a frame of grey, as a desktop frames it.
QImage handsAbove(QWidget* table, QWidget* coach)
{
    const QWidget* hands = table->findChild<QWidget*>(QStringLiteral("HandsWindow"));
    const QPixmap above =
        hands->findChild<QScrollArea*>(QStringLiteral("HandsScroll"))->widget()->grab();
    const QImage below = sideBySide(table, coach);
    constexpr int kFrame = 2;
    QImage picture(std::max(above.width(), below.width()) + 2 * kFrame,
                   above.height() + below.height() + 4 * kFrame, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawPixmap(kFrame, kFrame, above);
    painter.drawImage(kFrame, above.height() + 3 * kFrame, below);
    return picture;
}

void settle(int milliseconds = 50)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents();
    // What the last events asked of the layouts is done before a picture is taken.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void press(GameTableWindow& table, const QString& name)
{
    table.findChild<QAbstractButton*>(name)->click();
}

// Chooses the coach's paytable at `index` as a player picks it, and waits for its card.
void choosePaytable(CoachWindow* coachWindow, int index)
{
    auto* choice = coachWindow->findChild<QComboBox*>(QStringLiteral("Paytable"));
    choice->setCurrentIndex(index);
    emit choice->activated(index);
    while (coachWindow->session().analysing() || !coachWindow->session().strategyCard())
        settle();
}

// A table of `game` with the coach beside it, on $500.00 at $0.25 a bet, its draw tables and
// strategy card ready; the cards not stacked come from `seed`.
struct CoachedTable
{
    CoachedTable(const GameDescription& game, Coach& coach, std::uint64_t seed)
        : coachSwitch(state, [&coach] { return &coach; }), table(game, state, random, windows)
    {
        random.seeded = SeededRandom(seed);
        coachSwitch.tableOpened(table);
        table.show();
        coachWindow = qobject_cast<CoachWindow*>(coachSwitch.coachWindow());
        while (coachWindow->session().analysing() || !coachWindow->session().strategyCard())
            settle();
    }
    SharedState state = [] {
        SharedState coached;
        coached.gBetUnit = Money::fromCents(25);
        coached.gWinLoss = Money::dollars(500);
        coached.gCoachOn = true;
        return coached;
    }();
    MixedRandom random;
    FakeWindows windows;
    CoachSwitch coachSwitch;
    GameTableWindow table;
    CoachWindow* coachWindow = nullptr;

    // The scene's deal, and its hold set card by card.
    void dealScene(const Scene& scene)
    {
        for (CardCode card : scene.dealt)
            random.stacked.pushCodes({card}, table.tableGame().deckSize);
        press(table, "DrawDeal");
        for (int slot = 0; slot < 5; ++slot) {
            if (scene.held.at(slot) == u'H')
                table.pressCard(slot);
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VP_WIDE_SCREEN);
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (argc > 2 && QByteArrayView(argv[2]) == "--dark") {
        QPalette dark;
        for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                           {QPalette::WindowText, Qt::white},
                                           {QPalette::Base, QColor(42, 42, 42)},
                                           {QPalette::AlternateBase, QColor(60, 60, 60)},
                                           {QPalette::Text, Qt::white},
                                           {QPalette::Button, QColor(53, 53, 53)},
                                           {QPalette::ButtonText, Qt::white}})
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
    }
    QTemporaryDir statsFolder; // the lifetime figures and settings of these hands go nowhere
    QDir::setCurrent(statsFolder.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(statsFolder.path()));
    Coach coach;

    for (const Scene& scene : kScenes) {
        CoachModeSetting::saveMode(CoachMode::Advice); // the last scene ended in Test
        const GameDescription& game = gameDescription(scene.game);
        QString error;
        CoachPaytableSetting::saveCustom(
            game, {CoachSchedule::custom(QStringLiteral("Mine"),
                                         *PayScale::fromList(game, scene.custom, error))});
        CoachedTable coached(game, coach, 12);
        GameTableWindow& table = coached.table;
        CoachWindow* coachWindow = coached.coachWindow;

        coached.dealScene(scene);
        settle(400); // and the paytable's return
        const QString name = game.windowName;
        sideBySide(&table, coachWindow).save(folder.filePath(name + "-coach-dealt.png"));

        press(table, scene.mistake == "S" ? "Stand" : "DrawDeal");
        settle();
        sideBySide(&table, coachWindow).save(folder.filePath(name + "-coach-mistake.png"));

        // 99 more hands: mostly the best hold, now and then a hold of the player's own.
        std::mt19937 player(7);
        for (int hand = 1; hand < 100; ++hand) {
            press(table, "DrawDeal");
            if (player() % 4 != 0) {
                coachWindow->findChild<QAbstractButton*>("HoldBest")->click();
            } else {
                for (int slot = 0; slot < 5; ++slot) {
                    if (player() % 2 == 0)
                        table.pressCard(slot);
                }
            }
            press(table, "DrawDeal");
            if (coached.state.gDrawPhase == DrawPhase::AwaitChoice)
                press(table, "DrawDeal");
        }
        settle();
        auto* pages = coachWindow->findChild<QTabWidget*>("CoachPages");
        const std::array<QString, 4> pageNames = {"session", "chart", "mistakes", "strategy"};
        for (int page = 0; page < 4; ++page) {
            pages->setCurrentIndex(page);
            settle();
            sideBySide(&table, coachWindow)
                .save(folder.filePath(name + "-coach-100-" + pageNames[page] + ".png"));
        }
        // Made taller and wider by the player: every rule in view, a mistake a line.
        coachWindow->resize(640, 1000);
        for (const auto& [page, pageName] : {std::pair{3, "strategy"}, std::pair{2, "mistakes"}}) {
            pages->setCurrentIndex(page);
            settle();
            coachWindow->grab().save(folder.filePath(name + "-coach-large-" + pageName + ".png"));
        }
        coachWindow->resize(CoachWindow::kWidth, table.height());
        settle(400); // the size kept for the next table as it was
        pages->setCurrentIndex(0);

        // The mistake again in Practice and in Test.
        for (const QString& mode : {QStringLiteral("Practice"), QStringLiteral("Test")}) {
            coachWindow->findChild<QAbstractButton*>("Mode" + mode)->click();
            const QString shot = name + "-coach-" + mode.toLower();
            coached.dealScene(scene);
            settle();
            sideBySide(&table, coachWindow).save(folder.filePath(shot + "-chosen.png"));
            press(table, scene.mistake == "S" ? "Stand" : "DrawDeal");
            settle();
            if (mode == u"Practice") {
                sideBySide(&table, coachWindow).save(folder.filePath(shot + "-stopped.png"));
                coachWindow->findChild<QAbstractButton*>("DrawAnyway")->click();
                settle();
            }
            sideBySide(&table, coachWindow).save(folder.filePath(shot + "-drawn.png"));
            if (coached.state.gDrawPhase == DrawPhase::AwaitChoice)
                press(table, "DrawDeal");
        }

        // The deal again in Advice at each other paytable: the library's, then the player's own.
        coachWindow->findChild<QAbstractButton*>("ModeAdvice")->click();
        const int paytables =
            coachWindow->findChild<QComboBox*>(QStringLiteral("Paytable"))->count();
        for (int index = 1; index + 1 < paytables; ++index) {
            choosePaytable(coachWindow, index);
            for (CardCode card : scene.dealt)
                coached.random.stacked.pushCodes({card}, game.deckSize);
            press(table, "DrawDeal");
            settle(400);
            const QString schedule = coachWindow->schedule().name;
            sideBySide(&table, coachWindow)
                .save(folder.filePath(name + "-coach-paytable-" +
                                      QString(schedule).replace(u'/', u'-') + ".png"));
            press(table, "Stand");
            settle();
            if (coached.state.gDrawPhase == DrawPhase::AwaitChoice)
                press(table, "DrawDeal");
        }
        choosePaytable(coachWindow, 0);

        // "Custom…" with the player's own schedule and a new one typed, its return shown.
        CustomPaytablesDialog custom(game, coach.analysis(), coachWindow);
        custom.show();
        custom.findChild<QLineEdit*>("CustomName")->setText(QStringLiteral("Richer"));
        QString richer = scene.custom;
        custom.findChild<QLineEdit*>("CustomPays")->setText(richer.replace(u'5', u'6'));
        while (!custom.findChild<QLabel*>("CustomVerdict")->text().startsWith(u'I'))
            settle();
        custom.grab().save(folder.filePath(name + "-coach-custom.png"));
        custom.close();
        table.close();
    }

    // Rounds of several hands, chosen in the coach: the scene's deal drawn to the hold set
    // after it, every hand from a fixed seed.
    CoachModeSetting::saveMode(CoachMode::Advice);
    for (const Scene& scene : {kScenes[0], kScenes[1]}) {
        for (int hands : {3, 5, 10}) {
            const GameDescription& game = gameDescription(scene.game);
            CoachedTable coached(game, coach, std::uint64_t(hands));
            auto* choice = coached.coachWindow->findChild<QComboBox*>("Hands");
            choice->setCurrentIndex(choice->findText(QString::number(hands)));
            emit choice->activated(choice->currentIndex());
            coached.dealScene(scene);
            press(coached.table, "DrawDeal");
            settle(400);
            const QString shot = game.windowName + "-coach-hands-" + QString::number(hands);
            handsAbove(&coached.table, coached.coachWindow).save(folder.filePath(shot + ".png"));
            // The mistake's cost in the log, at the most hands.
            if (hands == 10) {
                coached.coachWindow->findChild<QTabWidget*>("CoachPages")->setCurrentIndex(2);
                settle();
                sideBySide(&coached.table, coached.coachWindow)
                    .save(folder.filePath(shot + "-mistakes.png"));
            }
            coached.table.close();
        }
    }
    return 0;
}
