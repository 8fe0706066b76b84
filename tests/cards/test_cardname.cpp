// Cards in words: the names a screen reader says, with the suit the picture shows.
#include "cards/cardname.h"
#include "cards/suit.h"

#include <QSet>
#include <QTest>

class TestCardName : public QObject
{
    Q_OBJECT

private slots:
    void namesACard_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");

        // Every rank once, every suit index in turn.
        QTest::newRow("Ace, suit index 0") << 0 << "Ace of Spades";
        QTest::newRow("Two, suit index 1") << 14 << "Two of Hearts";
        QTest::newRow("Three, suit index 2") << 28 << "Three of Clubs";
        QTest::newRow("Four, suit index 3") << 42 << "Four of Diamonds";
        QTest::newRow("Five") << 4 << "Five of Spades";
        QTest::newRow("Six") << 18 << "Six of Hearts";
        QTest::newRow("Seven") << 32 << "Seven of Clubs";
        QTest::newRow("Eight") << 46 << "Eight of Diamonds";
        QTest::newRow("Nine") << 8 << "Nine of Spades";
        QTest::newRow("Ten") << 22 << "Ten of Hearts";
        QTest::newRow("Jack") << 36 << "Jack of Clubs";
        QTest::newRow("Queen") << 50 << "Queen of Diamonds";
        QTest::newRow("King") << 12 << "King of Spades";
        QTest::newRow("last card of the deck") << 51 << "King of Diamonds";
        QTest::newRow("the joker") << Card::kJoker << "Joker";
        QTest::newRow("below the deck") << -1 << "";
        QTest::newRow("beyond the joker") << 53 << "";
    }

    void namesACard()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(cardName(code), name);
    }

    // The name says the suit that the picture shows, for every card of the deck, and no
    // two cards share a name.
    void everyCardNamedAfterItsPicture()
    {
        QSet<QString> names;
        for (CardCode code = 0; code < Card::kJoker; ++code) {
            const QString name = cardName(code);
            const Suit suit = suitOfIndex(Card::suitOf(code));
            QCOMPARE(name, rankName(Card::rankOf(code)) + " of " + suitName(suit));
            QCOMPARE(name.endsWith("Hearts") || name.endsWith("Diamonds"), isRed(suit));
            names.insert(name);
        }
        QCOMPARE(names.size(), 52);
        QVERIFY(!names.contains(cardName(Card::kJoker)));
        QVERIFY(!names.contains(kCardBackName));
    }

    // The short names of the coach's lists: rank, then the suit's symbol.
    void shortNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Queen of Hearts") << 24 << "Q\u2665";
        QTest::newRow("a ten takes two digits") << 22 << "10\u2665";
        QTest::newRow("Ace of Spades") << 0 << "A\u2660";
        QTest::newRow("Two of Clubs") << 27 << "2\u2663";
        QTest::newRow("King of Diamonds") << 51 << "K\u2666";
        QTest::newRow("the joker") << Card::kJoker << "Joker";
        QTest::newRow("below the deck") << -1 << "";
        QTest::newRow("beyond the joker") << 53 << "";
    }
    void shortNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(shortCardName(code), name);
    }

    // Every card's short name is its own and shows the suit of its long name.
    void shortNamesMatchTheLongOnes()
    {
        QSet<QString> names;
        for (CardCode code = 0; code < Card::kJoker; ++code) {
            const Suit suit = suitOfIndex(Card::suitOf(code));
            const std::string_view symbol = suitSymbol(suit);
            QVERIFY(shortCardName(code).endsWith(
                QString::fromUtf8(symbol.data(), qsizetype(symbol.size()))));
            QVERIFY(cardName(code).endsWith(suitName(suit)));
            names.insert(shortCardName(code));
        }
        QCOMPARE(names.size(), 52);
    }
};

QTEST_GUILESS_MAIN(TestCardName)
#include "test_cardname.moc"
