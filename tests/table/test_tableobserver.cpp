// What a table tells its observer: every deal, every hold change, every draw or stand with
// the holds as they stood, every Treasure Hunt bonus, and nothing for a refused press.
#include "tablefixture.h"

#include "app/moneyformat.h"
#include "table/tableobserver.h"

#include <QTest>

// Drives a real table through scripted presses and compares, line for line, what its observer was
// told. Two observers serve the tests: one writes each call into a text log, the other refuses all
// holds but one, which puts the table into its stopped state until an answer, a card click or the
// loss of the observer ends it. Expected logs and presses come from data rows, and the deck is
// stacked so that card codes are known beforehand. Where the table itself matters more than the
// log, its visible and inner state is reduced to a list of strings and compared before and after,
// or with a table nobody watches.
Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(HandResult)
Q_DECLARE_METATYPE(Money)

namespace {

// Gives the codes in slot order, separated by spaces: a hand of 0, 6, 7, 8, 9 becomes "0 6 7 8 9".
QString codes(const Hand& hand)
{
    QStringList list;
    for (CardCode card : hand)
        list << QString::number(card);
    return list.join(u' ');
}

// One character for each slot, in slot order, so a hold on the first and third cards reads
// "H.H..". The data rows write holds in the same form.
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
    // The bet logged is that of one hand, even when several hands are played in the round.
    void dealt(const Hand& hand, Money bet) override
    {
        log << QStringLiteral("dealt %1 at %2")
                   .arg(codes(hand), MoneyFormat::format(bet, MoneyFormat::kHundreds));
    }
    // The + binds tighter than the <<, so the call adds one entry to the log and not two.
    void holdsChanged(const HoldFlags& held) override { log << "holds " + flags(held); }
    // `held` gives the holds that were played and `final` the cards after the draw, so one line
    // shows both what was kept and what came. The treasure suffix appears only when the result
    // carries that flag.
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
    // Joins all hands into a single entry, in the order the table passes them, each with its
    // cards, code and own win. The total is logged as received and not added up here, so a wrong
    // total from the table shows up in the comparison.
    void roundPlayed(const std::vector<PlayedHand>& hands, Money total) override
    {
        QStringList each;
        for (const PlayedHand& hand : hands) {
            each << QStringLiteral("%1 code %2 %3")
                        .arg(codes(hand.cards), QString::number(hand.result.code),
                             MoneyFormat::format(hand.win, MoneyFormat::kHundreds));
        }
        log << QStringLiteral("round %1, total %2")
                   .arg(each.join(QStringLiteral("; ")),
                        MoneyFormat::format(total, MoneyFormat::kHundreds));
    }

    QStringList log;
};

// Stops every play but that of `wanted`, as the coach in practice stops a costly hold.
class StoppingObserver final : public TableObserver
{
public:
    explicit StoppingObserver(const HoldFlags& wanted) : m_wanted(wanted) {}

    void dealt(const Hand&, Money) override {}
    void holdsChanged(const HoldFlags&) override {}
    // Logged after the question in mayPlay, so a play that was let through reads "asked H....",
    // "played H....", while a stopped one leaves only the first of the two.
    void played(const HoldFlags& held, const Hand&, const HandResult&) override
    {
        log << "played " + flags(held);
    }
    void bonusPaid(Money) override {}
    // Returning false is what stops the play. All slots must match the wanted holds; a stand asks
    // with all five held, so it is refused unless "HHHHH" is wanted.
    bool mayPlay(const HoldFlags& held) override
    {
        log << "asked " + flags(held);
        return held == m_wanted;
    }
    // The parentheses are needed: << binds tighter than the conditional operator. True stands for
    // playing on regardless, false for going back to the choice of holds.
    void stopAnswered(bool played) override { log << (played ? "anyway" : "back"); }

    QStringList log;

private:
    HoldFlags m_wanted;
};

// What a player sees of the table and what is left of the stacked deck.
QStringList snapshot(const TableFixture& fixture)
{
    // The strings are copied into the list, so an earlier snapshot keeps its values while the
    // table plays on. The count of numbers left in the stacked deck is part of it: two equal
    // snapshots also mean that no number was drawn between them.
    const TableDisplay& shown = fixture.table.display();
    QStringList seen = {shown.credit,
                        shown.win,
                        shown.last,
                        shown.output2,
                        shown.drawDealCaption,
                        shown.standCaption,
                        fixture.holdLabels(),
                        fixture.heldFlags(),
                        QString::number(int(fixture.state.gDrawPhase)),
                        QString::number(fixture.random.remaining()),
                        QString::number(fixture.state.gCredit.cents()),
                        QString::number(fixture.host.treasureHuntRuns)};
    for (const QString& picture : shown.cardPictures)
        seen << picture;
    return seen;
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data first, to supply the rows for
// the slot of the same name. Each run builds its own fixture, so no row depends on another.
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

        // The second click on card 2 releases it, which is told as a change like any other. The
        // draw is stacked with 5 to 9, one code for each slot; slot 0 is held, so its 5 is not
        // used and the hand ends as 0 6 7 8 9.
        QTest::newRow("holds as clicked, then the draw with the holds as they stood")
            << jb << noWin << hundred << false << "D022D"
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds H....", "holds H.H..", "holds H....",
                           "played H.... to 0 6 7 8 9, code 0"};
        // Only card 1 was held, yet the stand is told as HHHHH and the dealt cards stay as they
        // are.
        QTest::newRow("stand plays all five, whatever was held")
            << jb << noWin << hundred << false << "D1S"
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds .H...",
                           "played HHHHH to 0 1 2 3 4, code 0"};
        // The default Money stands where the other rows have $100, and the deal is refused. The 1
        // and the S after it then find no hand to act on, so the log stays empty.
        QTest::newRow("clicks between hands and a refused deal tell nothing")
            << jb << noWin << Money() << false << "0D1S" << QStringList{};
        QTest::newRow("the hunt's chest after the draw")
            << tt << trips << hundred << false << "DD"
            << QStringList{"dealt 0 1 2 3 4 at $1.00",
                           "played ..... to 5 6 7 8 9, code 2, treasure", "bonus $3.00"};
        // The first S stands on the dealt cards and the second is the Double Up press. The bonus
        // is told once here too, after the hand.
        QTest::newRow("the hunt's chest after Double Up")
            << tt << trips << hundred << true << "DSS"
            << QStringList{"dealt 0 1 2 3 4 at $1.00",
                           "played HHHHH to 0 1 2 3 4, code 2, treasure", "bonus $3.00"};
        // The third D only takes the win and is not told, so four presses leave three lines.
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
        // Set before the first press, so that the first deal is in the log as well.
        fixture.table.setObserver(&observer);
        fixture.press(presses);
        // Whole lists are compared: an extra call fails the row just as a lost one does.
        QCOMPARE(observer.log, log);
    }

    // A round of several hands is told as one hand is, with the bet of one, and then whole,
    // once paid: every hand, the table's first, with its win, and the total; a count chosen
    // during a round is told from the next deal on.
    void tellsTheRound_data()
    {
        QTest::addColumn<int>("hands");
        QTest::addColumn<bool>("stand");
        QTest::addColumn<QStringList>("log");
        // Card 0 is held in all three hands, so each starts with 0 and takes its other four cards
        // from its own stacked group. Three wins of $8.00 make the total of $24.00.
        QTest::newRow("three hands drawn")
            << 3 << false
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds H....",
                           "played H.... to 0 6 7 8 9, code 6",
                           "round 0 6 7 8 9 code 6 $8.00; 0 11 12 13 14 code 6 $8.00; "
                           "0 16 17 18 19 code 6 $8.00, total $24.00",
                           "dealt 0 1 2 3 4 at $1.00"};
        // Nothing is drawn on a stand, so all five hands are the dealt one, and five wins of $8.00
        // make $40.00.
        QTest::newRow("five hands stood on")
            << 5 << true
            << QStringList{"dealt 0 1 2 3 4 at $1.00", "holds H....",
                           "played HHHHH to 0 1 2 3 4, code 6",
                           "round 0 1 2 3 4 code 6 $8.00; 0 1 2 3 4 code 6 $8.00; 0 1 2 3 4 code 6 "
                           "$8.00; 0 1 2 3 4 code 6 $8.00; 0 1 2 3 4 code 6 $8.00, total $40.00",
                           "dealt 0 1 2 3 4 at $1.00"};
    }

    void tellsTheRound()
    {
        QFETCH(int, hands);
        QFETCH(bool, stand);
        TableFixture fixture(Game::JacksOrBetter, HandResult{.code = 6}, Money::dollars(100),
                             Money::dollars(1), true);
        RecordingObserver observer;
        fixture.table.setObserver(&observer);
        fixture.table.setHandCount(hands);
        fixture.press("D0");
        // Changed while the round is on: the running round must still be played and told with the
        // old count.
        fixture.table.setHandCount(1);
        if (stand) {
            fixture.table.Stand_Click();
        } else {
            // One group of five codes for each of the three hands, in the order they are drawn.
            // The groups are stacked by hand and the draw is called directly, since this round
            // needs more than the codes for a single hand. Only the row with three hands comes
            // through here.
            for (int first : {5, 10, 15})
                fixture.random.pushCodes({first, first + 1, first + 2, first + 3, first + 4}, 52);
            fixture.table.DrawDeal_Click();
        }
        // One hand from here on: no round to tell.
        fixture.press("DS");
        // The D before it deals at once although Double Up is on and the round won, as the last
        // expected line shows. Should a round be told for the single hand, it would be the entry
        // removed here, and the "played" line left behind would fail the comparison.
        observer.log.removeLast(); // the stand of that hand
        QTEST(observer.log, "log");
    }

    // A stopped play changes nothing and draws no number; what follows it leaves the table as
    // the hold finally played leaves it with nobody watching.
    void stoppedPlay_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<HandResult>("result");
        QTest::addColumn<bool>("doubleUpOn");
        QTest::addColumn<QString>("wanted"); // the one hold the observer lets through
        QTest::addColumn<QString>("before"); // the presses before the stopped one
        QTest::addColumn<QChar>("stopped");  // D the draw, S the stand
        QTest::addColumn<QChar>("answer");   // C change hold, A play anyway, - a card click
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("unwatched"); // the same play with nobody watching
        QTest::addColumn<QStringList>("log");

        const Game jb = Game::JacksOrBetter;
        const Game tt = Game::TreasureTrips;
        const HandResult noWin{};
        const HandResult trips{.code = 2, .treasure = true};

        // Cards 0 and 1 are held when the draw is stopped. After the answer, the 1 releases card 1
        // and the second draw goes through with H....; unwatched, holding card 0 alone gives the
        // same table.
        QTest::newRow("change hold, then the hold wanted")
            << jb << noWin << false << "H...."
            << "D01" << QChar('D') << QChar('C') << "1D"
            << "D0D" << QStringList{"asked HH...", "back", "asked H....", "played H...."};
        QTest::newRow("draw anyway")
            << jb << noWin << false << "H...."
            << "D01" << QChar('D') << QChar('A') << ""
            << "D01D" << QStringList{"asked HH...", "anyway", "played HH..."};
        // The test gives no answer here. The click on card 1 both ends the stop, told as "back",
        // and releases the card, so the next draw is asked with H.....
        QTest::newRow("a card clicked during the stop chooses again")
            << jb << noWin << false << "H...."
            << "D01" << QChar('D') << QChar('-') << "1D"
            << "D0D" << QStringList{"asked HH...", "back", "asked H....", "played H...."};
        // The last D takes the win instead of doubling it. It plays no hand, so the observer is
        // not asked again.
        QTest::newRow("a stand stopped, then played anyway, Double Up offered")
            << jb << HandResult{.code = 6} << true << "....."
            << "D3" << QChar('S') << QChar('A') << "D"
            << "D3SD" << QStringList{"asked HHHHH", "anyway", "played HHHHH"};
        // The stand is refused because it asks with all five held; the draw with no holds matches
        // the wanted ones and is played without a stop.
        QTest::newRow("a stand taken back, then the draw and the hunt")
            << tt << trips << false << "....."
            << "D" << QChar('S') << QChar('C') << "D"
            << "DD" << QStringList{"asked HHHHH", "back", "asked .....", "played ....."};
    }

    void stoppedPlay()
    {
        QFETCH(Game, game);
        QFETCH(HandResult, result);
        QFETCH(bool, doubleUpOn);
        QFETCH(QString, wanted);
        QFETCH(QString, before);
        QFETCH(QChar, stopped);
        QFETCH(QChar, answer);
        QFETCH(QString, after);
        QFETCH(QString, unwatched);
        QFETCH(QStringList, log);

        HoldFlags wantedFlags{};
        // Needs one character in `wanted` for each slot, since the string is read at every slot's
        // index.
        for (std::size_t slot = 0; slot < wantedFlags.size(); ++slot)
            wantedFlags[slot] = wanted[static_cast<qsizetype>(slot)] == u'H';
        StoppingObserver observer(wantedFlags);
        TableFixture watched(game, result, Money::dollars(100), Money::dollars(1), doubleUpOn);
        watched.table.setObserver(&observer);
        watched.press(before);

        // Taken before the stopped press, so the comparison after it covers the press itself:
        // credit, phase, holds, pictures and deck.
        const QStringList atTheStop = snapshot(watched);
        if (stopped == u'D')
            watched.table.DrawDeal_Click(); // nothing stacked: a drawn number would fail
        else
            watched.table.Stand_Click();
        QVERIFY(watched.table.playStopped());
        QCOMPARE(snapshot(watched), atTheStop);

        if (answer == u'A') {
            // Codes are stacked only once the draw will really happen, and after the snapshots are
            // compared, because stacking changes the count they contain. A stand needs none.
            if (stopped == u'D')
                stackNextDrawDeal(watched.random, watched.state, watched.description.deckSize);
            watched.table.answerStop(true);
        } else if (answer == u'C') {
            watched.table.answerStop(false);
            QCOMPARE(snapshot(watched), atTheStop);
        }
        // With "-" the stop is still on at this point; the first press of `after` ends it.
        QVERIFY(!watched.table.playStopped() || answer == u'-');
        watched.press(after);
        QVERIFY(!watched.table.playStopped());
        QCOMPARE(observer.log, log);

        TableFixture alone(game, result, Money::dollars(100), Money::dollars(1), doubleUpOn);
        alone.press(unwatched);
        // The refused attempt must leave no trace: credit, last win, deck and hunt runs all have
        // to match a table that played the final hold straight away.
        QCOMPARE(snapshot(watched), snapshot(alone));
    }

    // An observer gone during a stop leaves the table to play on as it is.
    void stopEndsWithItsObserver()
    {
        TableFixture fixture(Game::JacksOrBetter, {}, Money::dollars(100), Money::dollars(1),
                             false);
        // Lets through only a play with no holds, so the draw after holding card 0 is sure to be
        // stopped.
        StoppingObserver observer(HoldFlags{});
        fixture.table.setObserver(&observer);
        fixture.press("D0");
        fixture.table.DrawDeal_Click();
        QVERIFY(fixture.table.playStopped());
        fixture.table.setObserver(nullptr);
        QVERIFY(!fixture.table.playStopped());
        fixture.table.answerStop(true); // no stop: nothing
        // Still dealt: losing the observer ended the stop without playing the hand, and the late
        // answer did not play it either. The next D therefore draws.
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Dealt);
        fixture.press("D");
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
    }

    // The observer reads: the same presses leave the same table with or without it.
    void watchingChangesNothing()
    {
        // Each call has its own fixture and deck, so the two runs share nothing and can differ
        // only through the observer.
        const auto play = [](bool watched) {
            TableFixture fixture(Game::TreasureTrips, {.code = 2, .treasure = true},
                                 Money::dollars(100), Money::dollars(1), true);
            RecordingObserver observer;
            if (watched)
                fixture.table.setObserver(&observer);
            fixture.press("D13DDD2SSUD4S");
            const TableDisplay& shown = fixture.table.display();
            // `shown` refers into the fixture, which ends with the lambda, so the values are
            // gathered into a list of their own before returning.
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

// Runs with a QCoreApplication and no GUI, which is enough because the tests call the table
// directly and create no windows.
QTEST_GUILESS_MAIN(TestTableObserver)
#include "test_tableobserver.moc"
