// What a table tells its observer: every deal, every hold change, every draw or stand with
// the holds as they stood, every Treasure Hunt bonus, and nothing for a refused press.
#include "tablefixture.h"

#include "app/moneyformat.h"
#include "table/tableobserver.h"

#include <QTest>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(HandResult)
Q_DECLARE_METATYPE(Money)

namespace {

QString codes(const Hand& hand)
{
    QStringList list;
    for (CardCode card : hand)
        list << QString::number(card);
    return list.join(u' ');
}

QString flags(const HoldFlags& held)
{
    QString text;
    for (bool slot : held)
        text += slot ? u'H' : u'.';
    return text;
}

// Writes each call as one line, as the tests below expect them.
class RecordingObserver final : public TableObserver
{
public:
    void dealt(const Hand& hand, Money bet) override
    {
        log << QStringLiteral("dealt %1 at %2")
                   .arg(codes(hand), MoneyFormat::format(bet, MoneyFormat::kHundreds));
    }
    void holdsChanged(const HoldFlags& held) override { log << "holds " + flags(held); }
    void played(const HoldFlags& held, const Hand& final, const HandResult& result) override
    {
        log << QStringLiteral("played %1 to %2, code %3%4")
                   .arg(flags(held), codes(final), QString::number(result.code),
                        result.treasure ? QStringLiteral(", treasure") : QString());
    }
    void bonusPaid(Money bonus) override
    {
        log << "bonus " + MoneyFormat::format(bonus, MoneyFormat::kHundreds);
    }

    QStringList log;
};

} // namespace

class TestTableObserver : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhatHappened_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<HandResult>("result");
        QTest::addColumn<Money>("winLoss");
        QTest::addColumn<bool>("doubleUpOn");
        QTest::addColumn<QString>("presses"); // D DrawDeal, S Stand, 0 to 4 a card
        QTest::addColumn<QStringList>("log");

        const Game jb = Game::JacksOrBetter;
        const Game tt = Game::TreasureTrips;
        const HandResult noWin{};
        const HandResult trips{.code = 2, .treasure = true};
        const Money hundred = Money::dollars(100);

        QTest::newRow("holds as clicked, then the draw with the holds as they stood")
            << jb << noWin << hundred << false << "D022D"
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds H....", "holds H.H..", "holds H....",
                           "played H.... to 0 6 7 8 9, code 0"};
        QTest::newRow("stand plays all five, whatever was held")
            << jb << noWin << hundred << false << "D1S"
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds .H...",
                           "played HHHHH to 0 1 2 3 4, code 0"};
        QTest::newRow("clicks between hands and a refused deal tell nothing")
            << jb << noWin << Money() << false << "0D1S" << QStringList{};
        QTest::newRow("the hunt's chest after the draw")
            << tt << trips << hundred << false << "DD"
            << QStringList{"dealt 0 1 2 3 4 at $1.00",
                           "played ..... to 5 6 7 8 9, code 2, treasure", "bonus $3.00"};
        QTest::newRow("the hunt's chest after Double Up")
            << tt << trips << hundred << true << "DSS"
            << QStringList{"dealt 0 1 2 3 4 at $1.00",
                           "played HHHHH to 0 1 2 3 4, code 2, treasure", "bonus $3.00"};
        QTest::newRow("a win taken without Double Up, then the next deal")
            << jb << HandResult{.code = 6} << hundred << true << "DDDD"
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "played ..... to 5 6 7 8 9, code 6",
                           "dealt 0 1 2 3 4 at $1.00"};
    }

    void tellsWhatHappened()
    {
        QFETCH(Game, game);
        QFETCH(HandResult, result);
        QFETCH(Money, winLoss);
        QFETCH(bool, doubleUpOn);
        QFETCH(QString, presses);
        QFETCH(QStringList, log);

        TableFixture fixture(game, result, winLoss, Money::dollars(1), doubleUpOn);
        RecordingObserver observer;
        fixture.table.setObserver(&observer);
        fixture.press(presses);
        QCOMPARE(observer.log, log);
    }

    // The observer reads: the same presses leave the same table with or without it.
    void watchingChangesNothing()
    {
        const auto play = [](bool watched) {
            TableFixture fixture(Game::TreasureTrips, {.code = 2, .treasure = true},
                                 Money::dollars(100), Money::dollars(1), true);
            RecordingObserver observer;
            if (watched)
                fixture.table.setObserver(&observer);
            fixture.press("D13DDD2SSUD4S");
            const TableDisplay& shown = fixture.table.display();
            return QStringList{shown.credit,
                               shown.win,
                               shown.last,
                               shown.output2,
                               fixture.holdLabels(),
                               fixture.heldFlags(),
                               QString::number(int(fixture.state.gDrawPhase)),
                               QString::number(fixture.random.remaining())};
        };
        QCOMPARE(play(true), play(false));
    }
};

QTEST_GUILESS_MAIN(TestTableObserver)
#include "test_tableobserver.moc"
