// The table window as a player uses it: clicks on its controls, what its boxes show.
#include "otherpaytables.h"
#include "windowfixture.h"

#include "app/moneyformat.h"
#include "app/twips.h"
#include "support/textfit.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Each test builds its own WindowFixture, works the real table window with mouse clicks and keys,
// then compares the texts, geometry and state that result. The fixture takes the game, the result
// every hand evaluates to, the opening credit, whether Double Up is on, and the money unit of the
// game. The window writes to the fixture's state, so a test can read the same credit or phase from
// a box and from the state. Functions ending in _data supply the rows, and the test of the same
// name runs once per row. Random codes must be supplied before the click or key that draws them.
Q_DECLARE_METATYPE(Game)

namespace {

// How one game's table looks when it opens, as the player sees it.
struct TableLook
{
    // The rows in opensLaidOut_data use designated initialisers, which must follow the order of
    // declaration, so moving a field here means moving it in each of those rows.
    QString caption;
    QColor table;
    QColor display;
    QString title;
    TwipsRect titleRect;
    // The object name of the label. Two names are in use, Label10 and Label3(1), and the test also
    // checks that the name not given here is absent.
    QString subtitleName; // empty: no subtitle
    QString subtitle;
    TwipsRect subtitleRect;
    // In twips, like the other positions. Help and Exit share this left edge, and their tops are
    // fixed in the test.
    int helpExitLeft;
    int betLabelLeft;
    // Frame1 starts at 120, so a height of 3375 ends at 3495, above the Credits frame at 3600,
    // while the 3975 of Jacks or Better ends at 4095 and reaches under it.
    int paytableHeight;
    QStringList labels; // the paytable, top to bottom
    // Object names of the amount boxes; "Label" plus the name gives the label beside each one.
    // This list, labels, widths and amounts run in parallel and need nine entries each, because
    // the test reads rows 0 to 8 from all four.
    QStringList boxes;
    QList<int> widths;
    QStringList amounts; // what the boxes show at the opening bet of 1.00
};

// One play through the window's controls, and what the window shows after it. Jacks or
// Better at a bet of 1.00 with a credit of 20; every deal draws codes 0 to 4, every draw 5
// to 9.
struct Play
{
    // When on, a winning hand waits for the choice between taking the score and doubling; when
    // off, it is paid at once.
    bool doubleUpOn = false;
    // The default 0 pays nothing in Jacks or Better.
    int code = 0;     // what every hand evaluates to
    // The total multiplier over the whole run of doubling, not the number of wins: two wins leave
    // 4.
    int factor = 1;   // what the Double Up window leaves
    QString clicks{}; // D DrawDeal, S Stand, 0 to 4 a card

    // The name of the winning hand, shown once the win is paid. It stays empty while a hand is
    // open and after a loss.
    QString output2{};
    // Each row has to set this one: the box reads "$0.00" even with no credit, so the empty
    // default matches nothing the window shows.
    QString credit{};
    // The defaults from here on describe a table between hands with no win, so a row names only
    // what differs from that.
    QString win = QStringLiteral("$0.00");
    QString last = QStringLiteral("$0.00");
    QString drawDeal = QStringLiteral("&Deal");
    QString stand = QStringLiteral("&Cash Out");
    bool betweenHands = true;                // Purchase, the bet buttons and Exit enabled
    QString holds = QStringLiteral("....."); // H where the label above the card says "Hold"
    // The picture in the third place. The deal puts code 2 there, and a card held through the draw
    // stays; "bb.gif" is the card back, seen before the first deal.
    QString card2 = QStringLiteral("2.gif");
};

} // namespace

// QFETCH and addColumn carry these structs inside a QMetaType value. The macro has to stand at
// global scope after the full definition, which is why it follows the closed namespace.
Q_DECLARE_METATYPE(TableLook)
Q_DECLARE_METATYPE(Play)

class TestGameTableWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in order of declaration and finds a test's rows by the _data
    // suffix, so a test and its data function must be renamed together.
    void opensLaidOut_data();
    void opensLaidOut();
    void sharedLayoutInTwips_data();
    void sharedLayoutInTwips();
    void playThroughTheControls_data();
    void playThroughTheControls();
    void eachOptionBuysItsAmount_data();
    void eachOptionBuysItsAmount();
    void helpLeavesTheHandAsItWas();
    void closeBoxInMidHandThenANewTableOpensReady();
    void exitClosesBetweenHandsAndFoldsTheResult();
    void accessKeys();
    void tabFollowsTheLayout();
    void layoutKeepsCaptionsAndControlsInPlace_data();
    void layoutKeepsCaptionsAndControlsInPlace();
    void otherPaytablesFitTheirFrame_data();
    void otherPaytablesFitTheirFrame();
};

// One row per game. The row's tag is also an expected value: opensLaidOut compares it with the
// window's object name. layoutKeepsCaptionsAndControlsInPlace takes its games from here too.
void TestGameTableWindow::opensLaidOut_data()
{
    // The column name must equal the variable name in QFETCH, and the type must match, or the
    // fetch fails at run time.
    QTest::addColumn<Game>("game");
    QTest::addColumn<TableLook>("look");
    // Rows 1 to 3 wide, 4 to 6 middle, 7 to 9 narrow; Jacks or Better has one wide row less.
    const QList<int> widths = {1125, 1125, 1125, 975, 975, 975, 855, 855, 855};
    // The dots are part of the captions and are compared character by character.
    const QStringList jokerLabels = {"Five of a Kind.",    "Royal Flush....", "Straight Flush.",
                                     "Four of a Kind",     "Full House.....", "Flush.............",
                                     "Straight..........", "Three of a Kind", "Two Pair/Aces"};
    const QStringList jokerBoxes = {"FiveKind", "Royal",    "StraightF", "FourKind", "FullHouse",
                                    "Flush",    "Straight", "ThreeKind", "TwoPair"};
    // A copy, so writing through last() detaches it and leaves jokerLabels as it was. The two
    // games differ in this one label and share the box names.
    QStringList treasureLabels = jokerLabels;
    treasureLabels.last() = "Two Pair........";

    // The one game without a subtitle, so both possible subtitle labels must be missing. Its Help
    // and Exit buttons also stand slightly further left than in the other games.
    QTest::newRow("DWBoard")
        << Game::DeucesWild
        << TableLook{.caption = "Deuces Wild",
                     .table = QColor(0, 128, 0),
                     .display = QColor(0, 255, 0),
                     .title = "Deuces Wild",
                     .titleRect = {4560, 120, 3735, 495},
                     .subtitleName = {},
                     .subtitle = {},
                     .subtitleRect = {},
                     .helpExitLeft = 3820,
                     .betLabelLeft = 300,
                     .paytableHeight = 3375,
                     .labels = {"Natural Royal", "Four Deuces...", "Royal W/Wilds",
                                "Five of a Kind.", "Straight Flush.", "Four of a Kind",
                                "Full House.....", "Flush/Straight", "Three of a Kind"},
                     .boxes = {"NRoyal", "FourDeuces", "WRoyal", "FiveKind", "StraightF",
                               "FourKind", "FullHouse", "Flush", "ThreeKind"},
                     .widths = widths,
                     .amounts = {"$250.00", "$200.00", "$25.00", "$16.00", "$12.00", "$4.00",
                                 "$3.00", "$2.00", "$1.00"}};
    // The widths are spelled out because this table has two wide rows where the shared list has
    // three. The last amount carries no dollar sign, unlike the rows above it.
    QTest::newRow("JBBoard")
        << Game::JacksOrBetter
        << TableLook{.caption = "Jacks or Better",
                     .table = QColor(0, 128, 128),
                     .display = QColor(0, 192, 192),
                     .title = "Jacks or Better",
                     .titleRect = {4440, 120, 3735, 495},
                     .subtitleName = "Label10",
                     .subtitle = "Pays For Pair Jacks or More",
                     .subtitleRect = {4560, 600, 3495, 255},
                     .helpExitLeft = 3855,
                     .betLabelLeft = 360,
                     .paytableHeight = 3975,
                     .labels = {"Royal Flush....", "Straight Flush.", "Four of a Kind",
                                "Full House.....", "Flush.............", "Straight..........",
                                "Three of a Kind", "Two Pair........", "Jacks or Better"},
                     .boxes = {"Royal", "StraightF", "FourKind", "FullHouse", "Flush", "Straight",
                               "ThreeKind", "TwoPair", "Pair"},
                     .widths = {1125, 1125, 975, 975, 975, 855, 855, 855, 855},
                     .amounts = {"$250.00", "$100.00", "$25.00", "$8.00", "$5.00", "$4.00", "$3.00",
                                 "$2.00", "1.00"}};
    // The caption of the window and the title on the table use the two words in opposite order,
    // and both are compared exactly.
    QTest::newRow("WJBoard") << Game::JokerWild
                             << TableLook{.caption = "Wild Joker",
                                          .table = QColor(128, 0, 0),
                                          .display = QColor(192, 0, 0),
                                          .title = "Joker Wild",
                                          .titleRect = {4800, 120, 2775, 495},
                                          .subtitleName = "Label3(1)",
                                          .subtitle = "Deck Includes 1 Joker",
                                          .subtitleRect = {4920, 600, 2775, 255},
                                          .helpExitLeft = 3855,
                                          .betLabelLeft = 360,
                                          .paytableHeight = 3375,
                                          .labels = jokerLabels,
                                          .boxes = jokerBoxes,
                                          .widths = widths,
                                          .amounts = {"$200.00", "$100.00", "$50.00", "$15.00",
                                                      "$10.00", "$5.00", "$3.00", "$2.00",
                                                      "$1.00"}};
    QTest::newRow("TTBoard") << Game::TreasureTrips
                             << TableLook{.caption = "Treasure Trips",
                                          .table = QColor(0, 0, 128),
                                          .display = QColor(0, 255, 255),
                                          .title = "Treasure Trips",
                                          .titleRect = {4440, 120, 3735, 495},
                                          .subtitleName = "Label10",
                                          .subtitle = "Win Bonus for 3 or More 3's",
                                          .subtitleRect = {4560, 600, 3495, 255},
                                          .helpExitLeft = 3855,
                                          .betLabelLeft = 360,
                                          .paytableHeight = 3375,
                                          .labels = treasureLabels,
                                          .boxes = jokerBoxes,
                                          .widths = widths,
                                          .amounts = {"$250.00", "$100.00", "$50.00", "$15.00",
                                                      "$8.00", "$5.00", "$3.00", "$1.00", "$1.00"}};
}

// Opens the table without touching it and checks it against the row first, then against the values
// that hold for all four games.
void TestGameTableWindow::opensLaidOut()
{
    QFETCH(Game, game);
    QFETCH(TableLook, look);
    // 12550 cents must show as "$125.50", which proves that cents reach the Credit box as well as
    // whole dollars.
    WindowFixture fixture(game, HandResult{}, Money::fromCents(12550));
    GameTableWindow& window = *fixture.window;

    // What differs between the games.
    QCOMPARE(window.windowTitle(), look.caption);
    QCOMPARE(window.palette().color(QPalette::Window), look.table);
    // Deuces Wild has no box named Royal, hence the null check. The other four names are read
    // again further down, where a missing box does not pass unnoticed.
    for (const char* name : {"Credit", "Bet", "Win", "Last", "Royal"}) {
        if (auto* box = window.findChild<QLineEdit*>(name))
            QCOMPARE(box->palette().color(QPalette::Text), look.display);
    }
    // Labels draw with the WindowText role, where line edits use Text. Card0Ind and Output2 are
    // still empty here, but their colour has to be set before a text appears.
    for (const char* name : {"Label11", "Label26", "Label13", "Card0Ind", "Output2"})
        QCOMPARE(fixture.control(name)->palette().color(QPalette::WindowText), look.display);
    QCOMPARE(fixture.text("Label1"), look.title);
    QCOMPARE(fixture.control("Label1")->geometry(), Twips::toRect(look.titleRect));
    // Checks presence and absence together: an empty subtitleName equals neither name, so for
    // Deuces Wild both lookups must give null.
    for (const char* name : {"Label10", "Label3(1)"})
        QCOMPARE(window.findChild<QLabel*>(name) != nullptr, look.subtitleName == name);
    if (!look.subtitleName.isEmpty()) {
        QCOMPARE(fixture.text(look.subtitleName), look.subtitle);
        QCOMPARE(fixture.control(look.subtitleName)->geometry(), Twips::toRect(look.subtitleRect));
    }
    // Help ends at 960 + 615 = 1575 and Exit begins at 1560, so the two share a strip of 15 twips.
    // The overlap test further down allows for such edges.
    QCOMPARE(fixture.control("Help")->geometry(), Twips::toRect(look.helpExitLeft, 960, 570, 615));
    QCOMPARE(fixture.control("Exit")->geometry(), Twips::toRect(look.helpExitLeft, 1560, 570, 615));
    QCOMPARE(fixture.control("Label26")->geometry(),
             Twips::toRect(look.betLabelLeft, 135, 375, 255));
    QCOMPARE(fixture.control("Frame1")->geometry(),
             Twips::toRect(240, 120, 2655, look.paytableHeight));
    // Rows are 360 twips apart. The last one, row 8, has its box at 120 + 2880 = 3000 and ends at
    // 3285, inside even the shorter frame of 3375.
    for (int row = 0; row < 9; ++row) {
        const QString box = look.boxes.at(row);
        QCOMPARE(fixture.text("Label" + box), look.labels.at(row));
        QCOMPARE(fixture.control("Label" + box)->geometry(),
                 Twips::toRect(75, 135 + 360 * row, 1335, 255));
        // Geometry is relative to the parent, so the positions mean something only if label and
        // box really sit in Frame1.
        QCOMPARE(fixture.control("Label" + box)->parentWidget(), fixture.control("Frame1"));
        QCOMPARE(fixture.control(box)->parentWidget(), fixture.control("Frame1"));
        QCOMPARE(fixture.control(box)->geometry(),
                 Twips::toRect(1440, 120 + 360 * row, look.widths.at(row), 285));
        QCOMPARE(fixture.text(box), look.amounts.at(row));
        QVERIFY(fixture.control<QLineEdit>(box)->isReadOnly());
    }

    // What all four share.
    QCOMPARE(window.objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window.isModal());
    QCOMPARE(window.size(), QSize(632, 453));
    // Equal minimum and maximum sizes mean the player cannot resize the window, which the fixed
    // positions rely on.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(fixture.text("Credit"), QStringLiteral("$125.50"));
    QCOMPARE(fixture.text("Bet"), QStringLiteral("$1.00"));
    QCOMPARE(fixture.text("Win"), QStringLiteral("$0.00"));
    QCOMPARE(fixture.text("Last"), QStringLiteral("$0.00"));
    // The credit brought to the table is not a purchase, so the statistics start at zero although
    // Credit shows $125.50.
    QCOMPARE(fixture.text("TotPurchased"), QStringLiteral("$0.00"));
    QCOMPARE(fixture.text("TotWinGame"), QStringLiteral("$0.00"));
    QCOMPARE(fixture.text("ProfLoss"), QStringLiteral("$0.00"));
    QCOMPARE(fixture.text("PLTitle"), QStringLiteral("Net Winnings"));
    QCOMPARE(fixture.text("Output2"), QString());
    // The ampersands mark the access keys that accessKeys presses, so moving one in a caption
    // changes which key works.
    QCOMPARE(fixture.text("DrawDeal"), QStringLiteral("&Deal"));
    QCOMPARE(fixture.text("Stand"), QStringLiteral("&Cash Out"));
    QCOMPARE(fixture.text("Help"), QStringLiteral("&Help"));
    QCOMPARE(fixture.text("Exit"), QStringLiteral("E&xit"));
    QCOMPARE(fixture.text("BetUp"), QStringLiteral("Bet &Up"));
    QCOMPARE(fixture.text("BetDn"), QStringLiteral("Bet D&n"));
    QCOMPARE(fixture.text("Purchase"), QStringLiteral("&Purchase"));
    QCOMPARE(fixture.control<QGroupBox>("Frame2")->title(), QStringLiteral("Credits"));
    QCOMPARE(fixture.control<QGroupBox>("Frame6")->title(), QStringLiteral("Play Statistics"));
    QVERIFY(fixture.control<QRadioButton>("POption(4)")->isChecked());
    QCOMPARE(fixture.text("POption(0)"), QStringLiteral("$1,000.00"));
    QCOMPARE(fixture.text("POption(7)"), QStringLiteral("$1.00"));
    // No card is held and each one shows its back. The picture is recognised by the file name kept
    // in the pictureFile property, not by its pixels.
    for (int slot = 0; slot < 5; ++slot) {
        QCOMPARE(fixture.text(QStringLiteral("Card%1Ind").arg(slot)), QString());
        QCOMPARE(fixture.control(QStringLiteral("Card%1").arg(slot))->property("pictureFile"),
                 QVariant(QStringLiteral("bb.gif")));
    }
    // These boxes only display values, and the player must not be able to type into them.
    for (const char* name :
         {"Credit", "Bet", "Win", "Last", "TotPurchased", "TotWinGame", "ProfLoss"})
        QVERIFY(fixture.control<QLineEdit>(name)->isReadOnly());
}

// The controls every table shares, at their places in twips in the window or in the frame
// that holds them; what differs between the games is opensLaidOut's.
void TestGameTableWindow::sharedLayoutInTwips_data()
{
    // Rows carry the position in twips, and the test converts it. The QRect serves as a holder of
    // x, y, width and height and is not a pixel rectangle.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent"); // empty: the window
    QTest::addColumn<QRect>("twips");

    // The control's name doubles as the row's tag, so a failure names the control at once.
    const auto add = [](const QString& name, const QString& parent, QRect twips) {
        QTest::newRow(qPrintable(name)) << name << parent << twips;
    };
    // The frames meet at their edges: Frame3 ends at 4390 + 1825 = 6215, where Frame5 begins, and
    // Frame5 ends at 8040, where the bet buttons begin.
    add("Frame3", "", {4390, 960, 1825, 735});
    add("Label11", "Frame3", {600, 120, 615, 255});
    add("Credit", "Frame3", {240, 360, 1380, 285});
    // Frame3 ends at 960 + 735 = 1695, so Frame4 starts 15 twips inside it. Frame4 ends at 2175,
    // level with the bottom of Frame5.
    add("Frame4", "", {4390, 1680, 1825, 495});
    add("Bet", "Frame4", {750, 120, 870, 285});
    add("Frame5", "", {6215, 960, 1825, 1215});
    add("Label13", "Frame5", {650, 120, 645, 255});
    add("Label27", "Frame5", {0, 375, 375, 255});
    add("Win", "Frame5", {480, 360, 1125, 285});
    add("Label28", "Frame5", {0, 855, 375, 255});
    add("Last", "Frame5", {480, 840, 1125, 285});
    add("BetUp", "", {8040, 960, 570, 615});
    add("BetDn", "", {8040, 1560, 570, 615});
    // Cards are 1200 apart and 1150 wide, leaving gaps of 50. The last one lines up with the bet
    // buttons above and DrawDeal below.
    const QList<int> cardLefts = {3240, 4440, 5640, 6840, 8040};
    for (int slot = 0; slot < 5; ++slot) {
        add(QStringLiteral("Card%1Ind").arg(slot), "", {cardLefts[slot], 2640, 1150, 255});
        add(QStringLiteral("Card%1").arg(slot), "", {cardLefts[slot], 3000, 1150, 1550});
    }
    // Stand, Output2 and DrawDeal join without gaps: Stand ends at 4390 and Output2 at 8040.
    add("Stand", "", {3240, 4920, 1150, 735});
    add("Output2", "", {4390, 5160, 3650, 255});
    add("DrawDeal", "", {8040, 4920, 1150, 735});
    add("Frame2", "", {240, 3600, 2655, 2175});
    // Two columns of four options, with positions counted from the frame's corner. The first
    // option is wider than those below it and ends at 1455, short of the second column at 1560.
    add("POption(0)", "Frame2", {240, 240, 1215, 300});
    add("POption(1)", "Frame2", {240, 600, 1095, 300});
    add("POption(2)", "Frame2", {240, 960, 1095, 300});
    add("POption(3)", "Frame2", {240, 1320, 1095, 300});
    add("POption(4)", "Frame2", {1560, 240, 975, 255});
    add("POption(5)", "Frame2", {1560, 600, 975, 255});
    add("POption(6)", "Frame2", {1560, 960, 975, 255});
    add("POption(7)", "Frame2", {1560, 1320, 975, 255});
    add("Purchase", "Frame2", {840, 1680, 975, 375});
    // Its right edge, 240 + 8950 = 9190, is the same as that of DrawDeal.
    add("Frame6", "", {240, 5880, 8950, 735});
    add("Label29", "Frame6", {120, 263, 1575, 255});
    add("TotPurchased", "Frame6", {1800, 240, 1380, 300});
    add("Label30", "Frame6", {3360, 263, 855, 255});
    add("TotWinGame", "Frame6", {4320, 240, 1380, 300});
    add("PLTitle", "Frame6", {6120, 263, 1215, 255});
    add("ProfLoss", "Frame6", {7440, 240, 1380, 300});
}

// Each row looks at one control in all four games, with a fresh window for each game.
void TestGameTableWindow::sharedLayoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    for (Game game :
         {Game::DeucesWild, Game::JacksOrBetter, Game::JokerWild, Game::TreasureTrips}) {
        WindowFixture fixture(game, HandResult{}, Money());
        // findChild searches all levels, so finding the control does not yet prove where it sits;
        // the comparison of parents does.
        const QWidget* control = fixture.window->findChild<QWidget*>(name);
        QVERIFY(control);
        // If the named frame is missing, holder is null and the next comparison fails, so nothing
        // dereferences it.
        const QWidget* holder =
            parent.isEmpty() ? fixture.window.get() : fixture.window->findChild<QWidget*>(parent);
        QCOMPARE(control->parentWidget(), holder);
        QCOMPARE(control->geometry(),
                 Twips::toRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }
}

void TestGameTableWindow::playThroughTheControls_data()
{
    QTest::addColumn<Play>("play");
    // A Jacks or Better Full House (code 6) pays 8 at the bet of 1.00.
    const int fullHouse = 6;
    const auto add = [](const char* name, const Play& play) { QTest::newRow(name) << play; };

    // The deal takes the bet, 20 - 1 = 19, and the third card gets its label. The buttons then
    // offer the choices of an open hand.
    add("deal, hold the third card", {.clicks = "D2",
                                      .credit = "$19.00",
                                      .drawDeal = "D&raw",
                                      .stand = "&Stand",
                                      .betweenHands = false,
                                      .holds = "..H.."});
    // A second click on the same card takes the hold back, so holds keeps its default.
    add("hold and release", {.clicks = "D22",
                             .credit = "$19.00",
                             .drawDeal = "D&raw",
                             .stand = "&Stand",
                             .betweenHands = false});
    // With Double Up off, Stand pays at once: 20 - 1 + 8 = 27. The table returns to the state
    // between hands, with the win and its name showing.
    add("stand on a winning deal, Double Up off", {.code = fullHouse,
                                                   .clicks = "D2S",
                                                   .output2 = "Full House",
                                                   .credit = "$27.00",
                                                   .win = "$8.00"});
    // The win is still open, so Credit stays at 19, Win at zero and the name of the hand hidden
    // until the player chooses.
    add("draw, win, Double Up on", {.doubleUpOn = true,
                                    .code = fullHouse,
                                    .clicks = "D2D",
                                    .credit = "$19.00",
                                    .drawDeal = "&Take Score",
                                    .stand = "&Double      Up",
                                    .betweenHands = false});
    // The win of 8 times the factor of 4 gives 32, and 19 + 32 = 51. The name shown is still that
    // of the original hand, and the third card has turned to its back.
    add("double up won twice", {.doubleUpOn = true,
                                .code = fullHouse,
                                .factor = 4,
                                .clicks = "D2DS",
                                .output2 = "Full House",
                                .credit = "$51.00",
                                .win = "$32.00",
                                .card2 = "bb.gif"});
    // 20 - 1 + 8 - 1 = 26. Win is cleared by the new deal, and the earlier 8 appears in Last.
    add("the next deal moves the win to Last", {.code = fullHouse,
                                                .clicks = "DSD",
                                                .credit = "$26.00",
                                                .last = "$8.00",
                                                .drawDeal = "D&raw",
                                                .stand = "&Stand",
                                                .betweenHands = false});
    // The third card was held, so it still shows code 2; an unheld one would show one of the codes
    // 5 to 9.
    add("draw without a win", {.clicks = "D2D", .credit = "$19.00"});
    // Between hands the Stand button means Cash Out, so S empties the credit. Nothing was dealt,
    // hence the card back.
    add("cash out", {.clicks = "S", .credit = "$0.00", .card2 = "bb.gif"});
}

// Plays the row's clicks on a fresh table and compares the final display only; steps on the way
// are covered by rows with shorter click strings.
void TestGameTableWindow::playThroughTheControls()
{
    QFETCH(Play, play);
    WindowFixture fixture(Game::JacksOrBetter, HandResult{.code = play.code}, Money::dollars(20),
                          play.doubleUpOn);
    // Has to be set before the clicks, because an S among them may open Double Up and need the
    // answer.
    fixture.windows.doubleFactor = play.factor;
    fixture.click(play.clicks);

    QCOMPARE(fixture.text("Output2"), play.output2);
    QCOMPARE(fixture.text("Credit"), play.credit);
    QCOMPARE(fixture.text("Win"), play.win);
    QCOMPARE(fixture.text("Last"), play.last);
    QCOMPARE(fixture.text("DrawDeal"), play.drawDeal);
    QCOMPARE(fixture.text("Stand"), play.stand);
    // These four share one flag because they are usable only between hands. Help is checked apart,
    // since it stays usable during a hand.
    for (const char* name : {"Purchase", "BetUp", "BetDn", "Exit"})
        QCOMPARE(fixture.enabled(name), play.betweenHands);
    QVERIFY(fixture.enabled("Help"));
    // Rebuilds the five marks from the labels, so one comparison shows the whole hand. A label
    // with another text than exactly "Hold" counts as not held.
    QString holds;
    for (int slot = 0; slot < 5; ++slot)
        holds += fixture.text(QStringLiteral("Card%1Ind").arg(slot)) == u"Hold" ? u'H' : u'.';
    QCOMPARE(holds, play.holds);
    QCOMPARE(fixture.control("Card2")->property("pictureFile").toString(), play.card2);
}

void TestGameTableWindow::eachOptionBuysItsAmount_data()
{
    // caption and credit hold the same text in each row but test different things: what the option
    // says and what Purchase then buys.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("credit"); // after one purchase, from nothing

    QTest::newRow("POption(0)") << 0 << "$1,000.00"
                                << "$1,000.00";
    QTest::newRow("POption(1)") << 1 << "$500.00"
                                << "$500.00";
    QTest::newRow("POption(2)") << 2 << "$100.00"
                                << "$100.00";
    QTest::newRow("POption(3)") << 3 << "$50.00"
                                << "$50.00";
    QTest::newRow("POption(4), selected at opening") << 4 << "$20.00"
                                                     << "$20.00";
    QTest::newRow("POption(5)") << 5 << "$10.00"
                                << "$10.00";
    QTest::newRow("POption(6)") << 6 << "$5.00"
                                << "$5.00";
    QTest::newRow("POption(7)") << 7 << "$1.00"
                                << "$1.00";
}

// The player picks an option, then Purchase buys the amount its caption names.
void TestGameTableWindow::eachOptionBuysItsAmount()
{
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QString, credit);
    // Starting from zero makes the credit after one purchase equal to the amount of the option.
    WindowFixture fixture(Game::JokerWild, HandResult{}, Money());
    auto* chosen = fixture.control<QRadioButton>(QStringLiteral("POption(%1)").arg(option));
    QCOMPARE(chosen->text(), caption);
    // Another option first, so that every row's click changes the choice.
    QTest::mouseClick(fixture.control(option == 4 ? "POption(3)" : "POption(4)"), Qt::LeftButton);
    QTest::mouseClick(chosen, Qt::LeftButton);
    QVERIFY(chosen->isChecked());
    // Choosing an option moves no money; only Purchase does.
    QCOMPARE(fixture.text("Credit"), QStringLiteral("$0.00"));

    fixture.click(QStringLiteral("P"));
    QCOMPARE(fixture.text("Credit"), credit);
    QCOMPARE(fixture.text("TotPurchased"), credit);
    // A second purchase adds to the first. As no hand is played, purchases and credit stay equal,
    // for example 40 and 40 for the $20.00 option.
    fixture.click(QStringLiteral("P"));
    QCOMPARE(fixture.state.gTotPurchased, fixture.state.gCredit);
    QCOMPARE(fixture.text("TotPurchased"), fixture.text("Credit"));
    // Nothing was won, so the result is minus what was bought, with the sign before the dollar
    // sign: "-$40.00" after two purchases of $20.00.
    QCOMPARE(fixture.text("ProfLoss"), "-" + fixture.text("Credit"));
}

// Opens Help in the middle of a hand and compares both the display and the state with copies taken
// before, then plays on to show that the hand still works.
void TestGameTableWindow::helpLeavesTheHandAsItWas()
{
    // Code 2 wins in this game and Double Up is on, which is what the last check of this test
    // needs.
    WindowFixture fixture(Game::TreasureTrips, HandResult{.code = 2}, Money::dollars(20), true);
    fixture.click(QStringLiteral("D13"));
    // A copy, not a reference: the click on Help could change the live state, and a reference
    // would change with it.
    const SharedState before = fixture.state;
    QStringList shown;
    // Card1Ind and Card3Ind belong to the held cards, while Card0Ind is one that must stay
    // unmarked.
    const QStringList names = {"Credit", "Win",      "Last",     "Output2", "DrawDeal",
                               "Stand",  "Card1Ind", "Card3Ind", "Card0Ind"};
    for (const QString& name : names)
        shown << fixture.text(name);

    QTest::mouseClick(fixture.control("Help"), Qt::LeftButton);
    QCOMPARE(fixture.windows.helpShown, 1);
    QStringList after;
    for (const QString& name : names)
        after << fixture.text(name);
    QCOMPARE(after, shown);
    QCOMPARE(fixture.state.gDrawPhase, before.gDrawPhase);
    QCOMPARE(fixture.state.gHeld, before.gHeld);
    QCOMPARE(fixture.state.gHand, before.gHand);
    QCOMPARE(fixture.state.gCredit, before.gCredit);

    // The hand goes on as if nothing had happened: the draw keeps the held cards.
    fixture.click(QStringLiteral("D"));
    // The held places keep their dealt codes 1 and 3. Had the holds been lost, the draw would have
    // put codes from 5 to 9 there.
    QCOMPARE(fixture.control("Card1")->property("pictureFile"), QVariant(QStringLiteral("1.gif")));
    QCOMPARE(fixture.control("Card3")->property("pictureFile"), QVariant(QStringLiteral("3.gif")));
    QCOMPARE(fixture.text("DrawDeal"), QStringLiteral("&Take Score"));
}

// Leaves a table while a hand is open, then opens a second one on the same state to show that
// nothing of the hand is left in it.
void TestGameTableWindow::closeBoxInMidHandThenANewTableOpensReady()
{
    WindowFixture fixture(Game::DeucesWild, HandResult{}, Money::dollars(20));
    fixture.click(QStringLiteral("D04"));
    // Exit is barred during a hand, so the close box is the way out tested here, and close() must
    // still be accepted.
    QVERIFY(!fixture.enabled("Exit"));
    QVERIFY(fixture.window->close());
    QVERIFY(!fixture.window->isVisible());
    // The bet taken is lost, the rest of the credit counts as cashed out.
    QCOMPARE(fixture.state.gWinLoss, Money::dollars(19));
    // The first window is destroyed before the next is built, so anything its destructor did to
    // the shared state would show in the checks that follow.
    fixture.window.reset();

    // Built directly on the fixture's parts, because the state has to carry over; a new fixture
    // would start with a clean one.
    GameTableWindow next(fixture.description, fixture.state, fixture.random, fixture.windows);
    next.show();
    QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    QCOMPARE(fixture.state.gHeld, HoldFlags{});
    // The fixture's helpers work on its own window, which is gone, so the controls are looked up
    // here and checked for null before use.
    const auto* deal = next.findChild<QPushButton*>("DrawDeal");
    const auto* stand = next.findChild<QPushButton*>("Stand");
    const auto* credit = next.findChild<QLineEdit*>("Credit");
    const auto* exit = next.findChild<QPushButton*>("Exit");
    const auto* held = next.findChild<QLabel*>("Card0Ind");
    QVERIFY(deal && stand && credit && exit && held);
    QCOMPARE(deal->text(), QStringLiteral("&Deal"));
    QCOMPARE(stand->text(), QStringLiteral("&Cash Out"));
    // The credit survives the change of tables, less the bet that was lost.
    QCOMPARE(credit->text(), QStringLiteral("$19.00"));
    QVERIFY(exit->isEnabled());
    QCOMPARE(held->text(), QString());
    // Closing a table where nothing was played must leave the result at 19 and not count the same
    // credit again.
    next.close();
    QCOMPARE(fixture.state.gWinLoss, Money::dollars(19));
}

// Leaves in the ordinary way after a finished hand and checks that the result is counted once.
void TestGameTableWindow::exitClosesBetweenHandsAndFoldsTheResult()
{
    WindowFixture fixture(Game::JokerWild, HandResult{.code = 4}, Money::dollars(50));
    fixture.click(QStringLiteral("PDS")); // buy 20, deal, stand on a Flush (5 times 1.00)
    QVERIFY(fixture.enabled("Exit"));
    QTest::mouseClick(fixture.control("Exit"), Qt::LeftButton);
    QVERIFY(!fixture.window->isVisible());
    // Credit ends at 50 + 20 - 1 + 5 = 74. The 20 bought is the player's own money and stays out
    // of the result, leaving 54.
    QCOMPARE(fixture.state.gWinLoss, Money::dollars(50 - 1 + 5));
    // Closing again (the close box after Exit) does not count twice.
    fixture.window->close();
    // Destroying the window is one more moment at which the result could be counted again.
    fixture.window.reset();
    QCOMPARE(fixture.state.gWinLoss, Money::dollars(54));
}

// Plays one losing hand with the keyboard alone. The order matters, because each key depends on
// the captions and enabled buttons that the step before left behind.
void TestGameTableWindow::accessKeys()
{
    // A button's access key clicks it after a short press animation, hence the waits.
    WindowFixture fixture(Game::JacksOrBetter, HandResult{}, Money());
    // Access keys reach only the active window, so without this wait the first key press could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    QTest::keyClick(fixture.window.get(), Qt::Key_P, Qt::AltModifier);
    // $20.00 because POption(4) is selected at opening. QTRY_COMPARE keeps checking while events
    // run, until the text matches or its time is up.
    QTRY_COMPARE(fixture.text("Credit"), QStringLiteral("$20.00"));
    QTest::keyClick(fixture.window.get(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(fixture.text("Bet"), QStringLiteral("$2.00"));
    QTest::keyClick(fixture.window.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(fixture.text("Bet"), QStringLiteral("$1.00"));
    // The keys bypass fixture.click, so the test itself must supply the codes, and must do so
    // before the key that deals.
    fixture.random.pushCodes({0, 1, 2, 3, 4}, 52);
    QTest::keyClick(fixture.window.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(fixture.text("Credit"), QStringLiteral("$19.00"));
    // The caption has to change before the later Alt+R, since R becomes an access key only with
    // "D&raw".
    QTRY_COMPARE(fixture.text("DrawDeal"), QStringLiteral("D&raw"));
    QTest::keyClick(fixture.window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(fixture.windows.helpShown, 1);
    fixture.random.pushCodes({5, 6, 7, 8, 9}, 52);
    QTest::keyClick(fixture.window.get(), Qt::Key_R, Qt::AltModifier);
    // Every hand evaluates to code 0 here, so the draw wins nothing and the table goes straight
    // back to Deal, which also enables Exit for the last step.
    QTRY_COMPARE(fixture.text("DrawDeal"), QStringLiteral("&Deal"));
    // Escape does not close a table.
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    // That nothing happens cannot be polled for, so the test lets events run for a moment before
    // it looks.
    QTest::qWait(50);
    QVERIFY(fixture.window->isVisible());
    QTest::keyClick(fixture.window.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!fixture.window->isVisible());
}

void TestGameTableWindow::tabFollowsTheLayout()
{
    WindowFixture fixture(Game::TreasureTrips, HandResult{}, Money::dollars(20));
    // Without an active window QApplication::focusWidget() may be null, and the loop dereferences
    // it.
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    fixture.control("Help")->setFocus();
    QStringList visited;
    // Thirteen stops and one more step, which must land on Help again and so proves that the cycle
    // closes.
    for (int i = 0; i < 14; ++i) {
        // The name is noted before Tab is pressed, so the list begins with the control the test
        // focused itself.
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The option buttons are one stop; the arrow keys move within them.
    const QStringList expected = {"Help",     "BetUp", "Exit",     "BetDn", "Card0",
                                  "Card1",    "Card2", "Card3",    "Card4", "POption(0)",
                                  "Purchase", "Stand", "DrawDeal", "Help"};
    QCOMPARE(visited, expected);
}

void TestGameTableWindow::layoutKeepsCaptionsAndControlsInPlace_data()
{
    // Only the game column is used; the look column is filled but not fetched.
    opensLaidOut_data();
}

void TestGameTableWindow::layoutKeepsCaptionsAndControlsInPlace()
{
    // Takes a table with long texts through three stages of a hand, checking text fit and
    // containment at each, and compares the siblings for overlap at the end.
    QFETCH(Game, game);
    // The longest texts: the largest bet, a large credit, the longest captions.
    WindowFixture fixture(game, HandResult{.code = gameDescription(game).highestCode},
                          Money::fromCents(99999999), true, Money::dollars(10));
    // Nineteen steps up from the opening bet reach the largest one, where the paytable amounts are
    // longest.
    for (int i = 0; i < 19; ++i)
        QTest::mouseClick(fixture.control("BetUp"), Qt::LeftButton);
    QTest::mouseClick(fixture.control("POption(0)"), Qt::LeftButton);
    // Four purchases of $1,000.00 lengthen the statistics as well, and give ProfLoss a minus sign
    // to fit in.
    fixture.click(QStringLiteral("PPPP"));

    // A failed QVERIFY returns only from the function it stands in, here the lambda or the helper.
    // The caller therefore asks currentTestFailed() after each call and stops by itself.
    const auto checkAll = [&] {
        TextFit::verifyCaptionsFit(fixture.window.get());
        if (QTest::currentTestFailed())
            return;
        for (QWidget* widget : fixture.window->findChildren<QWidget*>()) {
            // Widgets without a name and those prefixed "qt_" are internal parts of Qt controls,
            // whose placement is not this layout's concern.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
                continue;
            const QWidget* parent = widget->parentWidget();
            // A widget's geometry is given in its parent's coordinates, as is the parent's own
            // rect(), so the two compare directly.
            QVERIFY2(parent->rect().contains(widget->geometry()),
                     qPrintable(widget->objectName() + " leaves its parent"));
        }
    };
    checkAll();
    if (QTest::currentTestFailed())
        return;
    fixture.click(QStringLiteral("D"));
    checkAll(); // D&raw, &Stand
    if (QTest::currentTestFailed())
        return;
    // The highest code wins and Double Up is on, so this draw leads to the two longest button
    // captions.
    fixture.click(QStringLiteral("D"));
    checkAll(); // &Take Score, &Double      Up
    if (QTest::currentTestFailed())
        return;

    // Siblings do not overlap, but for the edges where the frames and the buttons beside
    // them meet (at most 35 twips, 3 pixels), and the long Jacks or Better paytable,
    // which reaches under the Credits frame that stays on top.
    QList<QWidget*> controls;
    for (QWidget* widget : fixture.window->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            controls << widget;
    }
    for (QWidget* a : controls) {
        for (QWidget* b : controls) {
            // Comparing the pointers takes each pair once and skips a widget paired with itself.
            // Only siblings are compared, since their geometries share one coordinate system.
            if (a >= b || a->parentWidget() != b->parentWidget())
                continue;
            const QRect overlap = a->geometry().intersected(b->geometry());
            if (overlap.isEmpty())
                continue;
            const QString pair = a->objectName() + "/" + b->objectName();
            // Pointer order is arbitrary, so the pair may come out under either spelling.
            const bool longPaytable = game == Game::JacksOrBetter &&
                                      (pair == u"Frame1/Frame2" || pair == u"Frame2/Frame1");
            if (longPaytable)
                continue;
            // The smaller side is what counts: Help and Exit overlap across their full width, but
            // only in a thin strip, and that is allowed.
            QVERIFY2(std::min(overlap.width(), overlap.height()) <= 3, qPrintable(pair));
        }
    }
    if (game == Game::JacksOrBetter) {
        QWidget* frame1 = fixture.control("Frame1");
        QWidget* frame2 = fixture.control("Frame2");
        const QList<QObject*> stack = fixture.window->children();
        // Qt draws later children over earlier ones, so the position in children() tells which
        // frame is on top.
        QVERIFY(stack.indexOf(frame2) > stack.indexOf(frame1)); // Frame2 drawn on top
        // Makes sure the overlap excused above really exists; without it the following checks
        // would prove nothing.
        QVERIFY(frame1->geometry().intersects(frame2->geometry()));
        for (QWidget* child : frame2->findChildren<QWidget*>()) {
            if (!child->objectName().startsWith(u"POption") && child->objectName() != u"Purchase")
                continue;
            // childAt gives the topmost widget at a point, the one a click would reach. If the
            // paytable covered an option, a different widget would come back.
            QWidget* atCentre =
                fixture.window->childAt(child->mapTo(fixture.window.get(), child->rect().center()));
            QCOMPARE(atCentre, child);
        }
    }
}

void TestGameTableWindow::otherPaytablesFitTheirFrame_data()
{
    // The schedule travels as an index into otherPaytables(game), so its own type needs no
    // metatype declaration.
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("paytable");
    for (Game game : allGames()) {
        for (int i = 0; i < int(otherPaytables(game).size()); ++i) {
            // The tag joins window name and schedule name, so schedules with the same name in two
            // games remain distinguishable.
            const QByteArray name = gameDescription(game).windowName.toLatin1() + ", " +
                                    otherPaytables(game)[std::size_t(i)].name.toUtf8();
            QTest::newRow(name.constData()) << game << i;
        }
    }
}

// Another paytable at the top bet of the $10.00 game: its rows, each label and amount
// fitting, one under the other inside the paytable's frame, the boxes named for screen
// readers by their labels, the title naming the schedule; and the game's own rows back as
// they were.
void TestGameTableWindow::otherPaytablesFitTheirFrame()
{
    QFETCH(Game, game);
    QFETCH(int, paytable);
    WindowFixture fixture(game, HandResult{}, Money::dollars(100000), false, Money::dollars(10));
    // The bet is raised before the schedule is set, so the new rows must take their amounts from
    // the current bet and not from the opening one.
    for (int i = 0; i < 19; ++i)
        QTest::mouseClick(fixture.control("BetUp"), Qt::LeftButton);
    const OtherPaytable& other = otherPaytables(game)[std::size_t(paytable)];
    const PaySchedule schedule = other.schedule(fixture.description);
    fixture.window->setPaySchedule(schedule);
    QCOMPARE(fixture.window->windowTitle(), fixture.description.caption + ", " + other.name);

    QWidget* frame1 = fixture.control("Frame1");
    QList<QLineEdit*> boxes;
    for (const PaySchedule::Row& row : schedule.rows) {
        auto* box = fixture.control<QLineEdit>(row.boxName);
        auto* label = fixture.control<QLabel>("Label" + row.boxName);
        QCOMPARE(box->parentWidget(), frame1);
        // The expected amount is computed from the schedule at the current bet. A row can cover
        // several codes, and its first one supplies the amount for the box.
        QCOMPARE(box->text(),
                 MoneyFormat::format(schedule.pay(row.codes.front(), fixture.state.gBet),
                                     row.boxFormat));
        // The buddy is the link through which a screen reader finds the label that names the box.
        QCOMPARE(label->buddy(), box);
        TextFit::verifyFits(box, box->text());
        TextFit::verifyFits(label, label->text());
        QVERIFY2(frame1->rect().contains(box->geometry()), qPrintable(row.boxName));
        QVERIFY2(label->geometry().right() < box->geometry().left(), qPrintable(row.boxName));
        // bottom() is the last pixel inside a QRect, so a strict comparison means that two rows
        // share no line of pixels.
        if (!boxes.isEmpty())
            QVERIFY(boxes.last()->geometry().bottom() < box->geometry().top());
        boxes << box;
    }
    // The note belongs to schedules with fractions alone. It must lie below the last row and still
    // inside the frame; for other schedules it must not exist.
    if (schedule.hasFractions()) {
        auto* note = fixture.control<QLabel>("PaytableNote");
        TextFit::verifyFits(note, note->text());
        QVERIFY(frame1->rect().contains(note->geometry()));
        QVERIFY(boxes.last()->geometry().bottom() < note->geometry().top());
    } else {
        QVERIFY(!fixture.window->findChild<QLabel*>("PaytableNote"));
    }

    // Setting the game's own schedule must undo everything the other one changed: title, row
    // positions and note.
    fixture.window->setPaySchedule(PaySchedule::own(fixture.description));
    QCOMPARE(fixture.window->windowTitle(), fixture.description.caption);
    for (std::size_t row = 0; row < fixture.description.rows.size(); ++row) {
        const PaytableRow& line = fixture.description.rows[row];
        // The same grid as in opensLaidOut, with the widths now taken from the game's description.
        QCOMPARE(fixture.control(line.boxName)->geometry(),
                 Twips::toRect({1440, 120 + 360 * int(row), line.boxWidth, 285}));
    }
    // findChild also finds hidden widgets, so the note has to be deleted by now and not merely
    // hidden.
    QVERIFY(!fixture.window->findChild<QLabel*>("PaytableNote"));
}

// The test class is defined in this source file, so its moc output has to be included here for the
// slots to be found and linked.
QTEST_MAIN(TestGameTableWindow)
#include "test_gametablewindow.moc"
