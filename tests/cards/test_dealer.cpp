#include "cards/dealer.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
// One draw: the holds going in, the candidates stacked, and what the draw leaves.
struct Draw
{
    HoldFlags held{};
    QList<int> candidates{};
    Hand hand{};
    QList<int> dealt{}; // every code marked dealt afterwards
};
} // namespace

Q_DECLARE_METATYPE(Draw)

// Dealing and drawing from a stacked deck, and the picture each game shows for a card.
class TestDealer : public QObject
{
    Q_OBJECT

    static constexpr int kDeck = 52;

    struct Table
    {
        Hand hand{};
        DealtFlags dealt{};
        HoldFlags held{};
    };

    static QList<int> dealtCodes(const DealtFlags& dealt)
    {
        QList<int> codes;
        for (int code = 0; code < static_cast<int>(dealt.size()); ++code) {
            if (dealt[code])
                codes << code;
        }
        return codes;
    }

    // Deals 5 17 30 40 0 from a 52-card deck.
    static Table dealtTable()
    {
        Table table;
        StackedRandom random;
        random.pushCodes({5, 17, 30, 40, 0}, kDeck);
        DealCards(false, kDeck, random, table.hand, table.dealt, table.held);
        return table;
    }

private slots:
    void dealGivesDistinctStackedCards()
    {
        Table table;
        table.dealt.fill(true); // left from the previous hand
        StackedRandom random;
        // The second 17 was dealt a moment ago and is taken again for the same slot.
        random.pushCodes({5, 17, 17, 30, 52, 40}, 53);
        DealCards(false, 53, random, table.hand, table.dealt, table.held);

        QCOMPARE(table.hand, (Hand{5, 17, 30, 52, 40}));
        QCOMPARE(dealtCodes(table.dealt), (QList<int>{5, 17, 30, 40, 52}));
        QVERIFY(random.empty());
    }

    // A draw from the table that dealt 5 17 30 40 0: the slots held, the candidates the
    // random source offers in turn, and the hand and dealt cards after the draw.
    void draw_data()
    {
        QTest::addColumn<Draw>("draw");
        const auto add = [](const char* name, const Draw& draw) { QTest::newRow(name) << draw; };

        add("only the slots not held are replaced",
            {.held = {true, false, true, false, false},
             .candidates =
                 {
                     5,  // slot 0 held: a dealt candidate is retried even here,
                     8,  // and the next one is dropped, not marked dealt
                     8,  // slot 1: so 8 is still there to be drawn
                     9,  // slot 2 held: dropped
                     17, // slot 3: the discard of slot 1 never comes back,
                     30, // nor a held card
                     9,  // but the dropped candidate of slot 2 does
                     51, // slot 4
                 },
             .hand = {5, 8, 30, 9, 51},
             .dealt = {0, 5, 8, 9, 17, 30, 40, 51}});
        add("all held keeps the hand", {.held = {true, true, true, true, true},
                                        .candidates = {1, 2, 3, 4, 6}, // one per slot, dropped
                                        .hand = {5, 17, 30, 40, 0},
                                        .dealt = {0, 5, 17, 30, 40}});
        add("none held replaces all",
            {.candidates = {0, 1, 5, 2, 17, 30, 40, 3, 4, 6}, // each dealt card passed over
             .hand = {1, 2, 3, 4, 6},
             .dealt = {0, 1, 2, 3, 4, 5, 6, 17, 30, 40}});
    }
    void draw()
    {
        QFETCH(Draw, draw);
        Table table = dealtTable();
        table.held = draw.held;
        StackedRandom random;
        for (int code : draw.candidates)
            random.push(StackedRandom::forCode(code, kDeck));
        DealCards(true, kDeck, random, table.hand, table.dealt, table.held);

        QCOMPARE(table.hand, draw.hand);
        QCOMPARE(dealtCodes(table.dealt), draw.dealt);
        QCOMPARE(table.held, HoldFlags{}); // the holds end with the draw
        QVERIFY(random.empty());
    }

    // The one draw of 0 to n - 1 that dealing, Double Up and the chest share: each number
    // covers its n-th of [0, 1), and a faulty 1.0 still lands on n - 1.
    void drawBelow_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("drawn");
        const double belowOne = std::nextafter(1.0, 0.0);
        QTest::newRow("0 of 52") << 0.0 << 52 << 0;
        QTest::newRow("just below 1/52") << std::nextafter(1.0 / 52, 0.0) << 52 << 0;
        QTest::newRow("1/52") << 1.0 / 52 << 52 << 1;
        QTest::newRow("largest below 1 of 53") << belowOne << 53 << 52;
        QTest::newRow("a source handing out 1.0") << 1.0 << 53 << 52;
        QTest::newRow("largest below 0.1 of 10") << std::nextafter(0.1, 0.0) << 10 << 0;
        QTest::newRow("largest below 0.8 of 10") << std::nextafter(0.8, 0.0) << 10 << 7;
        QTest::newRow("0.8 of 10") << 0.8 << 10 << 8;
        QTest::newRow("one choice") << belowOne << 1 << 0;
    }
    void drawBelow()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        StackedRandom random{x};
        QTEST(random.nextBelow(n), "drawn");
        QVERIFY(random.empty());
    }

    void largestNumberBelowOneStaysInTheDeck_data()
    {
        QTest::addColumn<int>("deckSize");
        QTest::newRow("52 cards") << 52;
        QTest::newRow("53 cards") << 53;
    }
    void largestNumberBelowOneStaysInTheDeck()
    {
        QFETCH(int, deckSize);
        Table table;
        StackedRandom random{std::nextafter(1.0, 0.0)};
        random.pushCodes({0, 1, 2, 3}, deckSize);
        DealCards(false, deckSize, random, table.hand, table.dealt, table.held);

        QCOMPARE(table.hand, (Hand{deckSize - 1, 0, 1, 2, 3}));
        QVERIFY(table.dealt[deckSize - 1]);
    }

    void pictureFileNames_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("deuces wild two") << Game::DeucesWild << 27 << "27W.gif";
        QTest::newRow("deuces wild first two") << Game::DeucesWild << 1 << "1W.gif";
        QTest::newRow("deuces wild three") << Game::DeucesWild << 2 << "2.gif";
        QTest::newRow("treasure trips three") << Game::TreasureTrips << 41 << "41T.gif";
        QTest::newRow("treasure trips two") << Game::TreasureTrips << 27 << "27.gif";
        QTest::newRow("treasure trips joker is plain") << Game::TreasureTrips << 52 << "52.gif";
        QTest::newRow("joker wild joker") << Game::JokerWild << 52 << "52.gif";
        QTest::newRow("jacks or better two") << Game::JacksOrBetter << 27 << "27.gif";
        QTest::newRow("jacks or better three") << Game::JacksOrBetter << 41 << "41.gif";
        for (Game game : allGames()) {
            QTest::addRow("ace 13 in %s", qPrintable(gameDescription(game).title))
                << game << 13 << "13.gif";
            QTest::addRow("first card in %s", qPrintable(gameDescription(game).title))
                << game << 0 << "0.gif";
        }
    }
    void pictureFileNames()
    {
        QFETCH(Game, game);
        QFETCH(int, code);
        QFETCH(QString, fileName);
        QCOMPARE(gameDescription(game).pictureFileName(code), fileName);
    }
};

QTEST_GUILESS_MAIN(TestDealer)
#include "test_dealer.moc"
