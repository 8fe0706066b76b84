/*
 * Checks the double-up rules without a window: which cards win for which call, how the factor
 * moves, and how Eights are skipped. A case picks a card code, turns it into the random value that
 * draws it from 52 codes, and pushes that value before the call that will consume it. The game
 * reads the source only while a call runs, so values may also be pushed after it is built. Checks
 * that the source ends empty prove that a call drew as many values as were stacked.
 */
#include "bonus/doubleupgame.h"

#include "support/stackedrandom.h"

#include <QTest>

namespace {
// Has to match the range the game draws from. That range is all 52 codes, Eights included, because
// they are redrawn and not left out of the range.
constexpr int kDeck = 52;

// Suit 1 (codes 13..25), so a slip between code and rank index shows.
CardCode cardOfRank(int rank)
{
    // Rank 6, a Seven, gives code 13 + 6 = 19 here.
    return Card::codeOf(rank, 1);
}
} // namespace

class TestDoubleUpGame : public QObject
{
    Q_OBJECT

private slots:
    // Every rank but the Eight against both calls: each call wins with half of them.
    void winTestByRank_data()
    {
        // The rank column holds the zero-based rank index, not the face value: 2 is a Three and 8
        // is a Nine. Index 7, the Eight, has no row because it never reaches the win test.
        QTest::addColumn<int>("rank");
        QTest::addColumn<bool>("lowWins");
        QTest::addColumn<bool>("highWins");

        // The Ace has the lowest index, 0, yet counts as high, so comparing the index with the
        // Eight's would judge it wrongly.
        QTest::newRow("ace is high") << int(Card::kAce) << false << true;
        QTest::newRow("two is low") << int(Card::kTwo) << true << false;
        QTest::newRow("three is low") << 2 << true << false;
        QTest::newRow("four is low") << 3 << true << false;
        QTest::newRow("five is low") << 4 << true << false;
        QTest::newRow("six is low") << 5 << true << false;
        QTest::newRow("seven is low") << 6 << true << false;
        QTest::newRow("nine is high") << 8 << false << true;
        QTest::newRow("ten is high") << int(Card::kTen) << false << true;
        QTest::newRow("jack is high") << int(Card::kJack) << false << true;
        QTest::newRow("queen is high") << int(Card::kQueen) << false << true;
        QTest::newRow("king is high") << int(Card::kKing) << false << true;
    }
    void winTestByRank()
    {
        QFETCH(int, rank);
        QFETCH(bool, lowWins);
        QFETCH(bool, highWins);
        // The suit must not matter: twelve ranks in four suits cover the 48 cards that can be
        // drawn, each against both calls.
        for (int suit = 0; suit < 4; ++suit) {
            const CardCode card = Card::codeOf(rank, suit);
            QCOMPARE(DoubleUpGame::wins(DoubleUpGame::Call::Low, card), lowWins);
            QCOMPARE(DoubleUpGame::wins(DoubleUpGame::Call::High, card), highWins);
        }
    }

    // A stacked call through the game: the factor doubles on a win and drops to 0 on a loss.
    void callChangesFactor_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<int>("rank");
        QTest::addColumn<bool>("won");

        QTest::newRow("low with a seven wins") << false << 6 << true;
        QTest::newRow("low with an ace loses") << false << int(Card::kAce) << false;
        QTest::newRow("low with a king loses") << false << int(Card::kKing) << false;
        QTest::newRow("high with an ace wins") << true << int(Card::kAce) << true;
        QTest::newRow("high with a nine wins") << true << 8 << true;
        QTest::newRow("high with a seven loses") << true << 6 << false;
        QTest::newRow("high with a two loses") << true << int(Card::kTwo) << false;
    }
    void callChangesFactor()
    {
        QFETCH(bool, high);
        QFETCH(int, rank);
        QFETCH(bool, won);

        StackedRandom random;
        // Stacked first, as the draw happens inside call().
        random.push(StackedRandom::forCode(cardOfRank(rank), kDeck));
        DoubleUpGame game(random);
        game.open();
        QCOMPARE(game.factor(), 1);

        const auto outcome = game.call(high ? DoubleUpGame::Call::High : DoubleUpGame::Call::Low);
        QCOMPARE(outcome.card, cardOfRank(rank));
        QCOMPARE(outcome.won, won);
        // From 1, a win gives 1 * 2 = 2 and a loss gives 0.
        QCOMPARE(game.factor(), won ? 2 : 0);
        QCOMPARE(game.lost(), !won);
        // After a single call, being able to go on is the opposite of having lost; at the limit of
        // fourteen wins the two part.
        QCOMPARE(game.canCall(), won);
        QVERIFY(random.empty());
    }

    // Eights are redrawn, however many come in a row; at least one draw is always made.
    void eightsAreRedrawn_data()
    {
        QTest::addColumn<QList<int>>("stacked");
        QTest::addColumn<int>("drawn");

        QTest::newRow("first draw stands") << QList<int>{0} << 0;
        QTest::newRow("an eight then a nine") << QList<int>{7, 8} << 8;
        // The four Eights are 7 + 13 * suit, so 7, 20, 33 and 46; the King of the last suit, 51,
        // ends the run. One drawCard() has to consume five values.
        QTest::newRow("every eight then a king") << QList<int>{7, 20, 33, 46, 51} << 51;
    }
    void eightsAreRedrawn()
    {
        QFETCH(QList<int>, stacked);
        QFETCH(int, drawn);
        StackedRandom random;
        for (int code : stacked)
            random.push(StackedRandom::forCode(code, kDeck));
        QCOMPARE(DoubleUpGame::drawCard(random), drawn);
        QVERIFY(random.empty());
    }

    void drawCoversTheEdgesOfTheRange()
    {
        // The lowest value and the largest double below 1. The second must give 51, the last card,
        // and not round up to 52, which is no card.
        StackedRandom random{0.0, 1.0 - 0x1.0p-53};
        QCOMPARE(DoubleUpGame::drawCard(random), 0);
        QCOMPARE(DoubleUpGame::drawCard(random), 51);
    }

    void winsInARowDouble()
    {
        StackedRandom random;
        // The second Ten is 9 + 13 = 22: the rank that wins the high call then loses the low one,
        // and the factor runs 1, 2, 4, 0.
        random.pushCodes({1, 9, 22}, kDeck); // a Two, a Ten, a Ten
        DoubleUpGame game(random);
        game.open();
        QVERIFY(game.call(DoubleUpGame::Call::Low).won);
        QCOMPARE(game.factor(), 2);
        QVERIFY(game.call(DoubleUpGame::Call::High).won);
        QCOMPARE(game.factor(), 4);
        QVERIFY(!game.call(DoubleUpGame::Call::Low).won);
        // A loss takes everything won so far, not just the last doubling.
        QCOMPARE(game.factor(), 0);
        QVERIFY(!game.canCall());
    }

    // Fourteen wins reach 16384; there the calls end and the factor stays.
    void factorStopsAtFourteenWins()
    {
        StackedRandom random;
        DoubleUpGame game(random);
        game.open();
        int expected = 1;
        for (int win = 1; win <= 14; ++win) {
            // Asked before each call, so the fourteenth, made at a factor of 8192, must still be
            // allowed.
            QVERIFY2(game.canCall(), qPrintable(QString("before win %1").arg(win)));
            random.push(StackedRandom::forCode(0, kDeck));
            QVERIFY(game.call(DoubleUpGame::Call::High).won);
            expected *= 2;
            QCOMPARE(game.factor(), expected);
        }
        QCOMPARE(game.factor(), 16384);
        // Calls are barred here although nothing was lost, so canCall() can't rest on lost()
        // alone.
        QVERIFY(!game.canCall());
        QVERIFY(!game.lost());
    }

    // Opening again starts over at 1, after a loss as after a win.
    void openStartsAtOne()
    {
        StackedRandom random;
        random.pushCodes({0}, kDeck); // an Ace loses a low call
        DoubleUpGame game(random);
        game.open();
        QVERIFY(!game.call(DoubleUpGame::Call::Low).won);
        QVERIFY(game.lost());
        // The same game object is reused, so open() has to clear the loss as well as reset the
        // factor.
        game.open();
        QCOMPARE(game.factor(), 1);
        QVERIFY(game.canCall());
        QVERIFY(random.empty());
    }
};

QTEST_GUILESS_MAIN(TestDoubleUpGame)
#include "test_doubleupgame.moc"
