/*
 * Plays the double-up window through its own buttons and checks what it shows and what factor it
 * leaves behind. Each opening owns a stacked random source and a window drawing from it; a call
 * pushes one card and clicks Low or High, after which the card's picture, the return button and
 * the factor are compared. Pictures are compared as images in one common pixel format. The factor
 * is also read after the window has closed, since that is the result it hands on.
 */
#include "bonus/doubleupwindow.h"

#include "app/twips.h"
#include "app/wrappingbutton.h"
#include "cards/cardpictures.h"
#include "support/stackedrandom.h"
#include "support/textfit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
constexpr int kDeck = 52;
const QString kTake = QStringLiteral("&Take Doubled Winnings");
const QString kReturn = QStringLiteral("Re&turn");

// Renders the button's icon at card size and converts it to ARGB32, the format fileImage() uses
// too, so that a difference in pixel format alone can't make equal pictures compare unequal.
QImage shownImage(QPushButton* card)
{
    return card->icon()
        .pixmap(CardPictures::kCardSize)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Loads the expected picture straight from the card pictures, independently of the window under
// test.
QImage fileImage(const QString& fileName)
{
    return CardPictures().picture(fileName).toImage().convertToFormat(QImage::Format_ARGB32);
}

// One opening of the window, over a stacked card stream, driven through its controls.
struct Opening
{
    // Declared before the window, which draws from it: members are destroyed in reverse order, so
    // the source outlives the window.
    StackedRandom random;
    std::unique_ptr<DoubleUpWindow> window;
    // This and the three buttons below are children of the window, which deletes them; the
    // pointers are good only as long as it lives.
    QPushButton* card = nullptr;
    QPushButton* low = nullptr;
    QPushButton* high = nullptr;
    QPushButton* ret = nullptr;

    // Shows the window first, as later checks of visibility and clicks need it on screen, then
    // finds the buttons by object name.
    Opening()
    {
        window = std::make_unique<DoubleUpWindow>(random);
        window->show();
        card = window->findChild<QPushButton*>("DUCard");
        low = window->findChild<QPushButton*>("Low");
        high = window->findChild<QPushButton*>("High");
        ret = window->findChild<QPushButton*>("RetBtn");
    }

    // The parameter is the card's code and hides the member of the same name, the button. The card
    // is pushed before the click because the click draws it. A disabled button ignores the click
    // and leaves the card on the source, which a later check for an empty source would reveal.
    void call(QPushButton* button, CardCode card)
    {
        random.push(StackedRandom::forCode(card, kDeck));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A failed QCOMPARE or QVERIFY returns from this helper only; the test is marked as failed,
    // but its caller runs on.
    void verifyFresh() const
    {
        QCOMPARE(card->property("pictureFile").toString(), QString("bb.gif"));
        QCOMPARE(shownImage(card), fileImage("bb.gif"));
        QVERIFY(low->isEnabled());
        QVERIFY(high->isEnabled());
        // Before a call there is nothing to take, so the return button is disabled and blank and
        // the close box is the way out.
        QVERIFY(!ret->isEnabled());
        QVERIFY(ret->text().isEmpty());
        QCOMPARE(window->factor(), 1);
    }
};
// Calls in order (L low, H high), each on the card stacked for it, then the way the
// window is closed.
struct CallsThenClose
{
    // One letter for each entry in cards, matched by position.
    QString calls{};
    QList<int> cards{};
    bool byReturn = false; // RetBtn, else the close box
    // Compared on rows that use the close box too; it stays empty when no call was made.
    QString caption{};     // RetBtn's caption when it is pressed
    int factor = 1;        // what the window leaves
};
} // namespace

// Makes the struct known to Qt's meta-type system, so that a test data column can hold it. The
// macro has to stand at global scope, after the full definition and outside the unnamed namespace.
Q_DECLARE_METATYPE(CallsThenClose)

class TestDoubleUpWindow : public QObject
{
    Q_OBJECT

private slots:
    void layoutAsDesigned()
    {
        Opening opening;
        DoubleUpWindow& window = *opening.window;
        QCOMPARE(window.objectName(), QString("frmDup"));
        QCOMPARE(window.size(), Twips::toSize(4680, 3045));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 0));
        // The hint combines the minimize and maximize bits, so this demands that neither is set.
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

        auto* title = window.findChild<QLabel*>("Label1");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("Double Up"));
        QVERIFY(title->font().bold());
        // At 96 dpi a point is 96 / 72 pixels: 18 * 96 / 72 = 24, and likewise 8.25 pt gives 11
        // below.
        QCOMPARE(title->font().pixelSize(), 24); // 18 pt
        QCOMPARE(title->geometry(), Twips::toRect(1440, 120, 1935, 495));

        QCOMPARE(opening.card->geometry(), Twips::toRect(1772, 720, 1150, 1550));
        // The same size in plain pixels, at 15 twips each: 1150 / 15 = 76.7 becomes 77 and 1550 /
        // 15 = 103.3 becomes 103.
        QCOMPARE(opening.card->size(), QSize(77, 103));
        QVERIFY(opening.card->text().isEmpty());
        // The ampersand marks the mnemonic letter and isn't shown. The two blanks after "Card"
        // belong to the caption.
        QCOMPARE(opening.low->text(), QString("&Low Card  2 - 7 Wins"));
        QCOMPARE(opening.low->geometry(), Twips::toRect(240, 960, 1095, 975));
        QCOMPARE(opening.high->text(), QString("&High Card 9 - A Wins"));
        QCOMPARE(opening.high->geometry(), Twips::toRect(3360, 960, 1095, 975));
        QCOMPARE(opening.ret->geometry(), Twips::toRect(360, 2520, 3975, 375));
        for (QPushButton* button : {opening.low, opening.high, opening.ret}) {
            QVERIFY(button->font().bold());
            QCOMPARE(button->font().pixelSize(), 11); // 8.25 pt
        }
    }

    // The call buttons' captions break into two even lines inside the button, at the blank
    // before the numbers; the return's two captions fit on one line.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        // Neither line keeps the blanks at the break, nor the ampersand, so the widths measured
        // are those of the visible text.
        QTest::newRow("low") << "Low"
                             << "Low Card"
                             << "2 - 7 Wins";
        QTest::newRow("high") << "High"
                              << "High Card"
                              << "9 - A Wins";
    }
    void captionsFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        Opening opening;
        // The lookup is by type as well as by name, so it also proves that the button is one that
        // wraps.
        auto* button = opening.window->findChild<WrappingButton*>(name);
        QVERIFY(button);
        const QFontMetrics metrics = button->fontMetrics();
        // The wrap width is held between two limits: wide enough for either line, but too narrow
        // for "Low Card 2", so the break can only fall before the number.
        const int width = button->wrapWidth();
        QVERIFY(width >= metrics.horizontalAdvance(firstLine));
        QVERIFY(width >= metrics.horizontalAdvance(secondLine));
        // Too narrow for the first line to take the next word as well.
        QVERIFY(width < metrics.horizontalAdvance(firstLine + " " + secondLine.section(' ', 0, 0)));
        // At least 4 pixels must remain across the width, and likewise over the height of two
        // lines.
        QVERIFY(width <= button->width() - 4);
        QVERIFY(2 * metrics.lineSpacing() <= button->height() - 4);

        TextFit::verifyCaptionsFit(opening.window.get());
        // The return button is still blank in a fresh window, so both captions it can take later
        // are measured separately.
        for (const QString& caption : {kTake, kReturn})
            TextFit::verifyFits(opening.ret, caption);
    }

    void opensForACall()
    {
        Opening opening;
        opening.verifyFresh();
    }

    // Each call shows the drawn card's plain picture and sets the return button.
    void callShowsCardAndOutcome_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("won");

        // These are card codes, not rank indexes: 27 is 2 * 13 + 1, a Two; 47 is 3 * 13 + 8, a
        // Nine; 13 is the Ace of suit 1.
        QTest::newRow("low with a two of suit 2 wins") << false << 27 << true;
        QTest::newRow("low with a seven wins") << false << 6 << true;
        QTest::newRow("low with an ace loses") << false << 13 << false;
        QTest::newRow("high with a nine wins") << true << 47 << true;
        QTest::newRow("high with an ace wins") << true << 0 << true;
        QTest::newRow("high with a three loses") << true << 2 << false;
    }
    void callShowsCardAndOutcome()
    {
        QFETCH(bool, high);
        QFETCH(int, card);
        QFETCH(bool, won);

        Opening opening;
        opening.call(high ? opening.high : opening.low, card);

        // The picture files are named after the card code, so code 27 shows 27.gif.
        const QString file = QString::number(card) + ".gif";
        QCOMPARE(opening.card->property("pictureFile").toString(), file);
        QCOMPARE(shownImage(opening.card), fileImage(file));
        QVERIFY(opening.ret->isEnabled());
        QCOMPARE(opening.ret->text(), won ? kTake : kReturn);
        // A win leaves both calls open for another doubling, a loss closes both; the return button
        // works either way.
        QCOMPARE(opening.low->isEnabled(), won);
        QCOMPARE(opening.high->isEnabled(), won);
        QCOMPARE(opening.window->factor(), won ? 2 : 0);
        // Even a loss doesn't close the window by itself, so the losing card stays in view.
        QVERIFY(opening.window->isVisible());
    }

    void eightIsNeverShown()
    {
        Opening opening;
        // Pushed by hand because call() adds just one card. Values come out in the order pushed,
        // so the single click below draws 20, rejects it and goes on to 21.
        opening.random.push(StackedRandom::forCode(20, kDeck)); // an Eight, redrawn
        opening.call(opening.high, 21);                         // then a Nine
        QCOMPARE(opening.card->property("pictureFile").toString(), QString("21.gif"));
        QCOMPARE(opening.window->factor(), 2);
    }

    // Calls, then the window closes by its return button or its close box: what it leaves
    // in the factor (1 before a call, so the plain win is paid; doubled per won call; 0
    // after a loss), and the next opening starts afresh.
    void callsThenClose_data()
    {
        QTest::addColumn<CallsThenClose>("row");
        const auto add = [](const char* name, const CallsThenClose& row) {
            QTest::newRow(name) << row;
        };

        // Low wins on the Four and high on the King, so the factor goes 1, 2, 4.
        add("two wins, then Take Doubled Winnings: four", {.calls = "LH",
                                                           .cards = {3, 12}, // a Four, a King
                                                           .byReturn = true,
                                                           .caption = kTake,
                                                           .factor = 4});
        add("a win and a loss, then Return: nothing", {.calls = "LL",
                                                       .cards = {1, 9}, // a Two, a Ten
                                                       .byReturn = true,
                                                       .caption = kReturn,
                                                       .factor = 0});
        // The members left out keep their defaults: no calls, no cards, the close box and an empty
        // caption.
        add("close box before any call: the plain win", {.factor = 1});
        add("close box after two wins", {.calls = "LL",
                                         .cards = {1, 2}, // a Two, a Three
                                         .caption = kTake,
                                         .factor = 4});
        add("close box after a loss", {.calls = "LL",
                                       .cards = {1, 0}, // a Two, an Ace
                                       .caption = kReturn,
                                       .factor = 0});
    }
    void callsThenClose()
    {
        QFETCH(CallsThenClose, row);
        {
            // The inner block destroys this window and its source before the next opening, so that
            // one can only look fresh if nothing is carried over outside them.
            Opening opening;
            for (qsizetype i = 0; i < row.calls.size(); ++i)
                opening.call(row.calls[i] == u'H' ? opening.high : opening.low, row.cards[i]);
            QCOMPARE(opening.ret->text(), row.caption);
            if (row.byReturn)
                QTest::mouseClick(opening.ret, Qt::LeftButton);
            else
                opening.window->close();
            QVERIFY(!opening.window->isVisible());
            // Closing merely hides the window; the object has to survive it for the factor to be
            // read.
            QCOMPARE(opening.window->factor(), row.factor);
            QVERIFY(opening.random.empty());
        }
        Opening again;
        again.verifyFresh();
    }

    // Fourteen wins reach 16384; there only the take remains.
    void callsEndAtFourteenWins()
    {
        Opening opening;
        for (int win = 1; win <= 14; ++win) {
            QVERIFY(opening.high->isEnabled());
            opening.call(opening.high, 0);
            // 1 << win is 2 after the first win and 1 << 14 = 16384 after the last.
            QCOMPARE(opening.window->factor(), 1 << win);
        }
        QVERIFY(!opening.low->isEnabled());
        QVERIFY(!opening.high->isEnabled());
        QVERIFY(opening.ret->isEnabled());
        QCOMPARE(opening.ret->text(), kTake);
        QTest::mouseClick(opening.ret, Qt::LeftButton);
        // Taking the winnings closes the window but must not alter the factor.
        QCOMPARE(opening.window->factor(), 16384);
        QVERIFY(opening.random.empty());
    }
};

QTEST_MAIN(TestDoubleUpWindow)
#include "test_doubleupwindow.moc"
