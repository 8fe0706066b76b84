// The table without a mouse and without sight: what the accessibility interface tells a
// screen reader, and the keys 1 to 5.
#include "windowfixture.h"

#include "support/accessibletext.h"
#include "support/holdlabels.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// One table window whose deal is stacked by the test; every hand is worth `result`.
struct AccessFixture : WindowFixture
{
    explicit AccessFixture(Game game, HandResult result = {}, bool doubleUpOn = false)
        : WindowFixture(game, result, Money::dollars(20), doubleUpOn)
    {
    }

    QAbstractButton* card(int slot) const
    {
        return control<QAbstractButton>(QStringLiteral("Card%1").arg(slot));
    }
    void deal(std::initializer_list<int> codes)
    {
        random.pushCodes(codes, description.deckSize);
        control<QAbstractButton>(QStringLiteral("DrawDeal"))->click();
    }
    // "H.H..": the hold labels Card0Ind to Card4Ind, H for "Hold".
    QString holdLabels() const { return holdLabelsOf(*window); }
    QString heldFlags() const { return heldFlagsOf(state); }
    // The keys go to the table, or to the window on top of it.
    void press(const QString& keys, QWidget* to = nullptr)
    {
        for (QChar key : keys)
            QTest::keyClick(to ? to : window.get(), key.toLatin1());
    }
};

} // namespace

Q_DECLARE_METATYPE(Game)

class TestTableAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void cardButtonsNameTheirCards_data();
    void cardButtonsNameTheirCards();
    void heldCardsSayHeld();
    void cardsFaceDownForDoubleUpSayCardBack();
    void displayBoxesReadTheirTextUnderTheirLabels();
    void digitKeysToggleHoldsOnlyWhileDealt_data();
    void digitKeysToggleHoldsOnlyWhileDealt();
    void digitKeysWaitUnderAModalWindow();
    void holdingADigitKeyDownTogglesOnce();
};

void TestTableAccess::cardButtonsNameTheirCards_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("Jacks or Better")
        << Game::JacksOrBetter << QList<int>{0, 14, 28, 42, 11}
        << QStringList{"0.gif", "14.gif", "28.gif", "42.gif", "11.gif"}
        << QStringList{"Ace of Spades", "Two of Hearts", "Three of Clubs", "Four of Diamonds",
                       "Queen of Spades"};
    // The deuces carry their own picture; the name stays the card's.
    QTest::newRow("Deuces Wild, twos of their own picture")
        << Game::DeucesWild << QList<int>{1, 27, 40, 12, 9}
        << QStringList{"1W.gif", "27W.gif", "40W.gif", "12.gif", "9.gif"}
        << QStringList{"Two of Spades", "Two of Clubs", "Two of Diamonds", "King of Spades",
                       "Ten of Spades"};
    QTest::newRow("Joker Wild, the joker")
        << Game::JokerWild << QList<int>{52, 24, 23, 51, 36}
        << QStringList{"52.gif", "24.gif", "23.gif", "51.gif", "36.gif"}
        << QStringList{"Joker", "Queen of Hearts", "Jack of Hearts", "King of Diamonds",
                       "Jack of Clubs"};
}

void TestTableAccess::cardButtonsNameTheirCards()
{
    QFETCH(Game, game);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, names);
    AccessFixture fixture(game);

    for (int slot = 0; slot < 5; ++slot) {
        QCOMPARE(accessibleText(fixture.card(slot), QAccessible::Name), "Card back");
        QCOMPARE(fixture.card(slot)->toolTip(), "Card back");
    }

    fixture.random.pushCodes({codes[0], codes[1], codes[2], codes[3], codes[4]},
                             fixture.description.deckSize);
    fixture.control<QAbstractButton>("DrawDeal")->click();
    for (int slot = 0; slot < 5; ++slot) {
        QAbstractButton* card = fixture.card(slot);
        // The name follows the picture the button shows.
        QCOMPARE(card->property("pictureFile").toString(), pictures[slot]);
        QCOMPARE(accessibleText(card, QAccessible::Name), names[slot]);
        QCOMPARE(card->toolTip(),
                 QStringLiteral("%1: press %2 to hold").arg(names[slot]).arg(slot + 1));
        QVERIFY(!accessibleText(card, QAccessible::Description).contains("held"));
    }

    // The draw replaces the cards that were not held, and their names with them; a held
    // slot's candidate is drawn and put back.
    fixture.card(4)->click();
    fixture.random.pushCodes({5, 6, 7, 8, 10}, fixture.description.deckSize);
    fixture.control<QAbstractButton>("DrawDeal")->click();
    const QStringList drawn = {"Six of Spades", "Seven of Spades", "Eight of Spades",
                               "Nine of Spades", names[4]};
    for (int slot = 0; slot < 5; ++slot)
        QCOMPARE(accessibleText(fixture.card(slot), QAccessible::Name), drawn[slot]);
}

void TestTableAccess::heldCardsSayHeld()
{
    AccessFixture fixture(Game::JacksOrBetter);
    fixture.deal({11, 14, 28, 42, 0});
    fixture.card(0)->click();
    fixture.card(3)->click();
    fixture.card(3)->click();

    QAbstractButton* queen = fixture.card(0);
    QCOMPARE(accessibleText(queen, QAccessible::Name), "Queen of Spades");
    QCOMPARE(accessibleText(queen, QAccessible::Description), "Queen of Spades, held");
    QCOMPARE(queen->toolTip(), "Queen of Spades, held: press 1 to release");
    // Held once and released again: no longer said to be held.
    QCOMPARE(fixture.card(3)->accessibleDescription(), QString());
    QCOMPARE(fixture.card(3)->toolTip(), "Four of Diamonds: press 4 to hold");

    // The draw clears the holds, and the description with them.
    fixture.random.pushCodes({5, 6, 7, 8, 9}, fixture.description.deckSize);
    fixture.control<QAbstractButton>("DrawDeal")->click();
    QCOMPARE(queen->accessibleDescription(), QString());
    QCOMPARE(accessibleText(queen, QAccessible::Name), "Queen of Spades");
}

void TestTableAccess::cardsFaceDownForDoubleUpSayCardBack()
{
    // A paying hand with Double Up on: the Double Up press turns the cards face down.
    AccessFixture fixture(Game::JacksOrBetter, HandResult{6}, true);
    fixture.deal({11, 14, 28, 42, 0});
    fixture.random.pushCodes({5, 6, 7, 8, 9}, fixture.description.deckSize);
    fixture.control<QAbstractButton>("DrawDeal")->click();
    QCOMPARE(accessibleText(fixture.card(0), QAccessible::Name), "Six of Spades");
    fixture.control<QAbstractButton>("Stand")->click();
    QCOMPARE(fixture.windows.doubleUpRuns, 1);
    for (int slot = 0; slot < 5; ++slot) {
        QCOMPARE(accessibleText(fixture.card(slot), QAccessible::Name), "Card back");
        QCOMPARE(fixture.card(slot)->toolTip(), "Card back");
    }
}

void TestTableAccess::displayBoxesReadTheirTextUnderTheirLabels()
{
    AccessFixture fixture(Game::DeucesWild);
    struct Row
    {
        const char* box;
        QString name;
    };
    const QList<Row> rows = {
        {"Credit", "Credit"},
        {"Bet", "Bet"},
        {"Win", "Win"},
        {"Last", "Last"},
        {"TotPurchased", "Credits Purchased"},
        {"TotWinGame", "Winnings"},
        {"ProfLoss", "Net Winnings"},
        // The paytable rows without the dots that lead to their boxes.
        {"NRoyal", "Natural Royal"},
        {"FourDeuces", "Four Deuces"},
        {"FullHouse", "Full House"},
        {"Flush", "Flush/Straight"},
    };
    for (const Row& row : rows) {
        auto* box = fixture.control<QLineEdit>(row.box);
        QCOMPARE(accessibleText(box, QAccessible::Name), row.name);
        QCOMPARE(accessibleText(box, QAccessible::Value), box->text());
        QVERIFY2(!box->text().isEmpty(), row.box);
    }

    // Texts that change are read as they stand; the net's name follows its caption.
    fixture.control<QAbstractButton>("Purchase")->click();
    auto* credit = fixture.control<QLineEdit>("Credit");
    QCOMPARE(accessibleText(credit, QAccessible::Value), "$40.00");
    auto* net = fixture.control<QLineEdit>("ProfLoss");
    QCOMPARE(fixture.control<QLabel>("PLTitle")->text(), "Net Losses");
    QCOMPARE(accessibleText(net, QAccessible::Name), "Net Losses");
    QCOMPARE(accessibleText(net, QAccessible::Value), net->text());
}

void TestTableAccess::digitKeysToggleHoldsOnlyWhileDealt_data()
{
    QTest::addColumn<QString>("before"); // D deals, R draws, before the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("holds");

    // clang-format off
    QTest::newRow("before a deal nothing is held")       << ""   << "1"     << ".....";
    QTest::newRow("dealt: 1 and 3 hold")                 << "D"  << "13"    << "H.H..";
    QTest::newRow("dealt: every key holds its card")     << "D"  << "54321" << "HHHHH";
    QTest::newRow("dealt: a second press releases")      << "D"  << "252"   << "....H";
    QTest::newRow("keys other than 1 to 5 hold nothing") << "D"  << "06a"   << ".....";
    QTest::newRow("after the draw nothing is held")      << "DR" << "12"    << ".....";
    // clang-format on
}

void TestTableAccess::digitKeysToggleHoldsOnlyWhileDealt()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, holds);
    AccessFixture fixture(Game::JacksOrBetter);
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    for (QChar step : before) {
        if (step == u'D')
            fixture.deal({0, 1, 2, 3, 4});
        else
            fixture.deal({5, 6, 7, 8, 9});
    }
    fixture.press(keys);
    QCOMPARE(fixture.holdLabels(), holds);
    QCOMPARE(fixture.heldFlags(), holds);
    QVERIFY(fixture.random.empty());
}

void TestTableAccess::digitKeysWaitUnderAModalWindow()
{
    AccessFixture fixture(Game::JacksOrBetter);
    fixture.deal({0, 1, 2, 3, 4});
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    {
        QDialog over(fixture.window.get());
        over.setModal(true);
        over.show();
        over.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&over));
        // Neither the keys a player types into the window on top nor those that reach
        // the table behind it.
        fixture.press("12", &over);
        fixture.press("34");
        QCOMPARE(fixture.holdLabels(), ".....");
    }
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    fixture.press("2");
    QCOMPARE(fixture.holdLabels(), ".H...");
}

// The window system repeats a key held down; the repeats toggle nothing more.
void TestTableAccess::holdingADigitKeyDownTogglesOnce()
{
    AccessFixture fixture(Game::JacksOrBetter);
    fixture.deal({0, 1, 2, 3, 4});
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    QWindow* window = fixture.window->windowHandle();
    const QString one = QStringLiteral("1");
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, one);
    for (int repeat = 0; repeat < 3; ++repeat)
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, one, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, one);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.holdLabels(), "H....");
    QCOMPARE(fixture.heldFlags(), "H....");
}

QTEST_MAIN(TestTableAccess)
#include "test_tableaccess.moc"
