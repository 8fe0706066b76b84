// The Hands window as a player meets it: rounds of several hands dealt and drawn through the
// table's controls, the rows and the total read back, what a screen reader hears, where the
// window sits beside the table, and its texts fitting. The screen is 1920 x 1200
// (screen1920x1200.json), so that there is room above and below a table.
#include "windowfixture.h"

#include "app/moneyformat.h"
#include "support/accessibletext.h"
#include "support/namedcards.h"
#include "support/textfit.h"
#include "table/handswindow.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(Game)

namespace {

using namespace NamedCards;

// A table window of the game's own evaluation, at a bet of 1.00 and a credit of 20; the test
// stacks its cards.
struct HandsFixture : WindowFixture
{
    explicit HandsFixture(Game game = Game::JacksOrBetter, Money credit = Money::dollars(20),
                          Money unit = Money::dollars(1))
        : WindowFixture(game, HandResult{}, credit, false, unit)
    {
        description.evaluate = gameDescription(game).evaluate;
    }

    HandsWindow* hands() const { return window->findChild<HandsWindow*>("HandsWindow"); }
    bool handsShown() const { return hands() && hands()->isVisible(); }
    QString handsText(const QString& name) const
    {
        auto* label = hands()->findChild<QLabel*>(name);
        if (!label)
            qFatal("no label %s", qPrintable(name));
        return label->text();
    }
    QString heard(const QString& name) const
    {
        return accessibleText(hands()->findChild<QWidget*>(name), QAccessible::Name);
    }
    void clickControl(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void deal(const Hand& cards)
    {
        stackDeal(random, description.deckSize, cards);
        clickControl("DrawDeal");
    }
    // Each hand's cards for the slots not held, then Draw; the Queen of Diamonds is the
    // candidate each held slot drops.
    void draw(const std::vector<std::vector<int>>& drawn)
    {
        for (const std::vector<int>& cards : drawn)
            stackDraw(random, description.deckSize, state.gHeld, cards, kQueenD);
        clickControl("DrawDeal");
    }
    // Deals `hands` hands of the table's own stack and stands on them.
    void playStood(int hands)
    {
        window->setHandCount(hands);
        deal({kAceS, kAceH, kKingC, kSevenD, kTwoS});
        clickControl("Stand");
    }
};

} // namespace

class TestHandsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void fiveHandsThroughTheControls();
    void opensWithARoundAndClosesAtOneHand();
    void placed_data();
    void placed();
    void sitsAboveTheTableOrBelowOrScrolls();
    void rowsFitAndLineUp_data();
    void rowsFitAndLineUp();
};

// Five hands of Jacks or Better: the held Aces show in every row at once, the draw gives each
// row its cards, result and win; the Win box shows the total, the credit takes five bets and
// the five wins.
void TestHandsWindow::fiveHandsThroughTheControls()
{
    HandsFixture fixture;
    WatchedTable& watched = *fixture.window;
    QVERIFY(watched.setHandCount(5));
    QVERIFY(!fixture.handsShown());

    fixture.deal({kAceS, kAceH, kKingC, kSevenD, kTwoS});
    QVERIFY(fixture.handsShown());
    QCOMPARE(fixture.text("Credit"), QStringLiteral("$15.00"));
    QCOMPARE(fixture.heard("HandRow1"), QStringLiteral("Hand 1: on the table"));
    QCOMPARE(fixture.heard("HandRow3"), QStringLiteral("Hand 3: no card held"));
    QCOMPARE(fixture.heard("HandCard3_0"), QStringLiteral("Card back"));
    fixture.click("01");
    for (int hand = 2; hand <= 5; ++hand) {
        QCOMPARE(fixture.heard(QStringLiteral("HandRow%1").arg(hand)),
                 QStringLiteral("Hand %1: holds Ace of Spades, Ace of Hearts").arg(hand));
        QCOMPARE(fixture.heard(QStringLiteral("HandCard%1_1").arg(hand)),
                 QStringLiteral("Ace of Hearts"));
        QCOMPARE(fixture.heard(QStringLiteral("HandCard%1_2").arg(hand)),
                 QStringLiteral("Card back"));
    }
    QCOMPARE(fixture.heard("HandsTotal"), QStringLiteral("Total of 5 hands: after the draw"));

    fixture.draw({{kKingS, kNineD, kFourC},
                  {kAceC, kSevenS, kSevenH},
                  {kThreeS, kFiveH, kNineC},
                  {kKingH, kKingD, kThreeS},
                  {kAceD, kAceC, kNineC}});
    const QStringList results = {"Pair of Aces", "Full House", "Pair of Aces", "Two Pair",
                                 "Four of a Kind"};
    const QStringList wins = {"$1.00", "$8.00", "$1.00", "$2.00", "$25.00"};
    for (int hand = 1; hand <= 5; ++hand) {
        const QString number = QString::number(hand);
        QCOMPARE(fixture.handsText("HandResult" + number), results[hand - 1]);
        QCOMPARE(fixture.handsText("HandWin" + number), wins[hand - 1]);
        QCOMPARE(
            fixture.heard("HandRow" + number),
            QStringLiteral("Hand %1: %2, wins %3").arg(number, results[hand - 1], wins[hand - 1]));
    }
    QCOMPARE(fixture.heard("HandCard5_2"), QStringLiteral("Ace of Diamonds"));
    QCOMPARE(fixture.heard("HandCard2_4"), QStringLiteral("Seven of Hearts"));
    QCOMPARE(fixture.handsText("HandsTotalText"), QStringLiteral("Total of 5 hands"));
    QCOMPARE(fixture.handsText("HandsTotalWin"), QStringLiteral("$37.00"));
    QCOMPARE(fixture.heard("HandsTotal"), QStringLiteral("Total of 5 hands: $37.00"));
    QCOMPARE(fixture.text("Win"), QStringLiteral("$37.00"));
    QCOMPARE(fixture.text("Credit"), QStringLiteral("$52.00"));
    QCOMPARE(fixture.text("Output2"), QStringLiteral("Pair of Aces"));
    QCOMPARE(fixture.text("DrawDeal"), QStringLiteral("&Deal"));
    QCOMPARE(fixture.windows.doubleUpRuns, 0);
}

// The window opens at the first deal of more than one hand, keeps a round's rows until the
// next deal, takes the next round's count at its deal, closes when the table goes back to
// one hand between hands or closes, and never opens at Treasure Trips.
void TestHandsWindow::opensWithARoundAndClosesAtOneHand()
{
    {
        HandsFixture fixture(Game::DeucesWild);
        fixture.playStood(1);
        QVERIFY(!fixture.hands());
        fixture.window->setHandCount(3);
        QVERIFY(!fixture.handsShown());
        fixture.deal({kAceS, kAceH, kKingC, kSevenD, kTwoS});
        QVERIFY(fixture.handsShown());
        QVERIFY(fixture.hands()->findChild<QWidget*>("HandRow3"));
        QVERIFY(!fixture.hands()->findChild<QWidget*>("HandRow4"));
        fixture.window->setHandCount(1); // during the round: from the next deal on
        fixture.clickControl("Stand");
        QVERIFY(fixture.handsShown());
        QCOMPARE(fixture.handsText("HandResult2"), QStringLiteral("Three of a Kind"));
        fixture.playStood(1);
        QVERIFY(!fixture.handsShown());

        fixture.playStood(5);
        QVERIFY(fixture.handsShown());
        QVERIFY(fixture.hands()->findChild<QWidget*>("HandRow5"));
        fixture.window->setHandCount(1); // between hands: at once
        QVERIFY(!fixture.handsShown());

        fixture.playStood(3);
        QVERIFY(fixture.handsShown());
        QVERIFY(!fixture.hands()->findChild<QWidget*>("HandRow4"));
        fixture.clickControl("Exit");
        QVERIFY(!fixture.window->isVisible());
        QVERIFY(!fixture.handsShown());
    }
    HandsFixture treasure(Game::TreasureTrips);
    QVERIFY(!treasure.window->setHandCount(3));
    QCOMPARE(treasure.window->handCount(), 1);
    treasure.deal({kAceS, kAceH, kKingC, kSevenD, kTwoS});
    QVERIFY(!treasure.hands());
}

void TestHandsWindow::placed_data()
{
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("placed");

    const QRect screen(0, 0, 1920, 1200);
    const QSize tall(636, 500);
    // The least a window keeps in sight is 150 pixels.
    QTest::newRow("room above: just above the table")
        << QRect(100, 600, 636, 457) << tall << screen << QRect(100, 100, 636, 500);
    QTest::newRow("exactly room above")
        << QRect(100, 500, 636, 457) << tall << screen << QRect(100, 0, 636, 500);
    QTest::newRow("no room above, room below: just below")
        << QRect(100, 40, 636, 457) << tall << screen << QRect(100, 497, 636, 500);
    QTest::newRow("room on neither side, more above: as tall as the room above")
        << QRect(100, 372, 636, 457) << tall << screen << QRect(100, 0, 636, 372);
    QTest::newRow("room on neither side, more below: as tall as the room below")
        << QRect(100, 300, 636, 457) << tall << screen << QRect(100, 757, 636, 443);
    QTest::newRow("a screen of another place: its own edges")
        << QRect(2000, 372, 636, 457) << tall << QRect(1920, 0, 1920, 1200)
        << QRect(2000, 0, 636, 372);
    QTest::newRow("no room worth the name: at the top, over the table")
        << QRect(84, 73, 636, 457) << tall << QRect(0, 0, 800, 600) << QRect(84, 0, 636, 150);
    QTest::newRow("a short window over a table that fills the screen")
        << QRect(0, 0, 800, 600) << QSize(636, 120) << QRect(0, 0, 800, 600)
        << QRect(0, 0, 636, 120);
    QTest::newRow("a table beyond the left edge: the window inside it")
        << QRect(-200, 600, 636, 457) << tall << screen << QRect(0, 100, 636, 500);
    QTest::newRow("a table beyond the right edge: the window inside it")
        << QRect(1500, 600, 636, 457) << tall << screen << QRect(1284, 100, 636, 500);
}

void TestHandsWindow::placed()
{
    QFETCH(QRect, table);
    QFETCH(QSize, outer);
    QFETCH(QRect, room);
    QTEST(HandsWindow::placed(table, outer, room, 150), "placed");
}

// On the screen: above the table where there is room, below it where there is none above,
// and scrolling, all of its rows within reach, where neither side holds ten hands.
void TestHandsWindow::sitsAboveTheTableOrBelowOrScrolls()
{
    HandsFixture fixture(Game::JacksOrBetter, Money::dollars(100));
    const QRect room = fixture.window->screen()->availableGeometry();
    QVERIFY2(room.height() >= 1200, "the test needs the screen of screen1920x1200.json");
    fixture.playStood(5);
    HandsWindow* hands = fixture.hands();
    auto* scroll = hands->findChild<QScrollArea*>("HandsScroll");

    fixture.window->move(200, room.bottom() - fixture.window->frameGeometry().height());
    QTRY_COMPARE(hands->frameGeometry().bottom() + 1, fixture.window->frameGeometry().top());
    QCOMPARE(hands->frameGeometry().left(), fixture.window->frameGeometry().left());
    QCOMPARE(hands->frameGeometry().width(), fixture.window->frameGeometry().width());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());

    fixture.window->move(200, room.top());
    QTRY_COMPARE(hands->frameGeometry().top(), fixture.window->frameGeometry().bottom() + 1);
    QVERIFY(room.contains(hands->frameGeometry()));

    fixture.playStood(10);
    fixture.window->move(200, room.center().y() - fixture.window->frameGeometry().height() / 2);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(room.contains(hands->frameGeometry()));
    QVERIFY(!hands->frameGeometry().intersects(fixture.window->frameGeometry()));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWidget* total = hands->findChild<QWidget*>("HandsTotal");
    QVERIFY(scroll->viewport()->rect().contains(
        total->mapTo(scroll->viewport(), total->rect().bottomRight())));
}

void TestHandsWindow::rowsFitAndLineUp_data()
{
    QTest::addColumn<Game>("game");
    for (Game game : {Game::DeucesWild, Game::JacksOrBetter, Game::JokerWild})
        QTest::newRow(gameDescription(game).windowName.toLatin1().constData()) << game;
}

// Ten hands of the largest win at the top bet of the $10.00 game, and every result text of
// the game: each fits its label, the cards of a slot stand one under the other, the wins
// end at one edge, the rows one under the other. The table's new messages fit its message
// line, and the largest total its Win box.
void TestHandsWindow::rowsFitAndLineUp()
{
    QFETCH(Game, game);
    WindowFixture fixture(game, HandResult{.code = gameDescription(game).highestCode},
                          Money::dollars(100000), false, Money::dollars(10));
    for (int i = 1; i < GameTable::kMaxBetUnits; ++i)
        QTest::mouseClick(fixture.control("BetUp"), Qt::LeftButton);
    fixture.window->setHandCount(10);
    fixture.click("DS");
    auto* hands = fixture.window->findChild<HandsWindow*>("HandsWindow");
    QVERIFY(hands && hands->isVisible());
    // The top row pays the largest multiple: ten times it at a bet of 200.00.
    const Money largest = Money::dollars(200) * fixture.description.rows.front().multiplier * 10;
    QCOMPARE(fixture.text("Win"), MoneyFormat::format(largest, MoneyFormat::kTenThousands));
    TextFit::verifyFits(fixture.control<QLineEdit>("Win"), fixture.text("Win"));
    TextFit::verifyCaptionsFit(hands);
    if (QTest::currentTestFailed())
        return;

    auto* result = hands->findChild<QLabel*>("HandResult2");
    for (const QString& text : fixture.description.resultTexts)
        TextFit::verifyFits(result, text);
    for (const DetailAnnouncement& detail : fixture.description.detailAnnouncements)
        TextFit::verifyFits(result, detail.text);
    auto* output2 = fixture.control<QLabel>("Output2");
    TextFit::verifyFits(output2, GameTable::kDoubleUpPlaysOneHand);
    TextFit::verifyFits(output2, GameTable::kNotEnoughCreditsForHands.arg(10).arg("$2,000.00"));

    const auto placeIn = [&](const QString& name) {
        QWidget* widget = hands->findChild<QWidget*>(name);
        return QRect(widget->mapTo(hands, QPoint(0, 0)), widget->size());
    };
    for (int hand = 2; hand <= 10; ++hand) {
        const QString number = QString::number(hand);
        for (int slot = 0; slot < 5; ++slot) {
            QCOMPARE(placeIn(QStringLiteral("HandCard%1_%2").arg(number).arg(slot)).left(),
                     placeIn(QStringLiteral("HandCard2_%1").arg(slot)).left());
        }
        QVERIFY(placeIn("HandCard" + number + "_4").right() <
                placeIn("HandResult" + number).left());
        QVERIFY(placeIn("HandResult" + number).right() < placeIn("HandWin" + number).left());
        QCOMPARE(placeIn("HandWin" + number).right(), placeIn("HandsTotalWin").right());
        QVERIFY(placeIn(QStringLiteral("HandRow%1").arg(hand - 1)).bottom() <
                placeIn("HandRow" + number).top());
    }
    QCOMPARE(placeIn("HandResult1").left(), placeIn("HandResult2").left());
    QVERIFY(placeIn("HandRow10").bottom() < placeIn("HandsTotal").top());
}

QTEST_MAIN(TestHandsWindow)
#include "test_handswindow.moc"
