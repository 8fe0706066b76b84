// Cards as players write them: ranks and suits, the joker and plain codes, and the short
// names vpcalc prints.
#include "cards/cardname.h"
#include "cards/cardnotation.h"

#include <QMap>
#include <QTest>

#include <string>

// The two tests cover both directions: the first feeds tokens to CardNotation::parse from a table,
// the second sends each card's printed name back through it and checks the wording against
// cardName.
class TestCardNotation : public QObject
{
    Q_OBJECT

private slots:
    void readsACard_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<int>("code"); // -100: no card

        // A token may parse to -1, so the marker for a refused token has to lie outside the codes
        // in the table.
        constexpr int none = -100;
        QTest::newRow("Ace of Spades") << QByteArray("As") << 0;
        QTest::newRow("Ace of Hearts is code 13") << QByteArray("Ah") << 13;
        // A code is 13 times the suit index plus the rank index, with the Ace as 0. Hearts are
        // suit 1 and the King is rank 12, so 13 + 12 = 25.
        QTest::newRow("King of Hearts is code 25") << QByteArray("Kh") << 25;
        QTest::newRow("Queen of Hearts in any case") << QByteArray("qH") << 24;
        QTest::newRow("Ten as T") << QByteArray("Ts") << 9;
        QTest::newRow("Ten as 10") << QByteArray("10s") << 9;
        QTest::newRow("Two of Clubs") << QByteArray("2c") << 27;
        QTest::newRow("King of Diamonds, the last card") << QByteArray("Kd") << 51;
        QTest::newRow("suit symbol spade") << QByteArray("A\xE2\x99\xA0") << 0;
        QTest::newRow("suit symbol heart") << QByteArray("10\xE2\x99\xA5") << 22;
        QTest::newRow("suit symbol club") << QByteArray("J\xE2\x99\xA3") << 36;
        QTest::newRow("suit symbol diamond") << QByteArray("Q\xE2\x99\xA6") << 50;
        QTest::newRow("the joker") << QByteArray("Jk") << int(Card::kJoker);
        QTest::newRow("the joker in capitals") << QByteArray("JK") << int(Card::kJoker);
        QTest::newRow("a code") << QByteArray("13") << 13;
        QTest::newRow("a code with zeros") << QByteArray("007") << 7;
        QTest::newRow("a negative code, for the deck check") << QByteArray("-1") << -1;
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("a rank alone") << QByteArray("A") << none;
        QTest::newRow("one is no rank") << QByteArray("1h") << none;
        QTest::newRow("eleven is no rank") << QByteArray("11h") << none;
        QTest::newRow("unknown suit") << QByteArray("Ax") << none;
        QTest::newRow("two suits") << QByteArray("Ahh") << none;
        QTest::newRow("suit first") << QByteArray("hA") << none;
        QTest::newRow("a cut suit symbol") << QByteArray("A\xE2\x99") << none;
        // The explicit length keeps the bytes from the NUL on. Without it the array would end at
        // the NUL and hold "2", a plain code.
        QTest::newRow("a NUL byte inside") << QByteArray("2\0x", 3) << none;
        QTest::newRow("a NUL byte after a code") << QByteArray("2\0", 2) << none;
        // This number still fits a 32-bit int, so a check for overflow alone would let it through.
        QTest::newRow("a code too long") << QByteArray("1234567890") << none;
        QTest::newRow("a sign alone") << QByteArray("-") << none;
    }
    void readsACard()
    {
        QFETCH(QByteArray, token);
        QFETCH(int, code);
        // The view is built from pointer and size, so that a NUL inside the token reaches the
        // parser instead of ending the text early.
        const std::optional<CardCode> card =
            CardNotation::parse(std::string_view(token.constData(), std::size_t(token.size())));
        if (code == -100)
            QVERIFY(!card);
        else
            QCOMPARE(card, std::optional<CardCode>(code));
    }

    // Every card's short name reads back as the card, and names the rank and the suit that
    // the screen reader says (so the suit the picture shows).
    void shortNamesReadBack()
    {
        for (CardCode code = 0; code <= Card::kJoker; ++code) {
            const std::string name = CardNotation::shortName(code);
            // Two characters for each card means that the ten must be written with one letter,
            // although parse also takes "10".
            QCOMPARE(name.size(), std::size_t(2));
            QCOMPARE(CardNotation::parse(name), std::optional<CardCode>(code));
            QCOMPARE(CardNotation::shortText(code), QString::fromStdString(name));
            if (code == Card::kJoker)
                continue;
            // "Qh" is the "Queen of Hearts".
            const QString ranks = QStringLiteral("A23456789TJQK");
            const QMap<char, QString> suits = {
                {'s', "Spades"}, {'h', "Hearts"}, {'c', "Clubs"}, {'d', "Diamonds"}};
            // The expected name is built from the two letters alone, not from the code. For "Th"
            // the T is at index 9, which gives "Ten", and h gives "Hearts".
            const QString expected = rankName(int(ranks.indexOf(QChar(name[0])))) +
                                     QStringLiteral(" of ") + suits.value(name[1]);
            QCOMPARE(cardName(code), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestCardNotation)
#include "test_cardnotation.moc"
