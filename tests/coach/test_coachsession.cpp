// The coach's model on chosen hands of each game: the verdict on a played hold and its
// cost, the best holds of a deal, the session's figures, hands played before the draw
// tables are built. The values are the analysis engine's (vpcalc hold GAME C1 ... C5
// prints them to six decimals).
#include "analysis/testtables.h"

#include "coach/coachsession.h"
#include "coach/coachtext.h"
#include "table/gamedescription.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Hand)
Q_DECLARE_METATYPE(Money)

namespace {

// Six decimals, as vpcalc prints them.
constexpr double kPrinted = 1e-6;

std::shared_ptr<const DrawTable> tableOf(Game game)
{
    const GameDescription& description = gameDescription(game);
    const DrawTable& table = TestTables::tableFor(description.deckSize, description.evaluate);
    // The tables live as long as the test; the session only borrows them.
    return std::shared_ptr<const DrawTable>(&table, [](const DrawTable*) {});
}

// "HH..H": H for a held slot.
HoldFlags holds(const QString& marks)
{
    HoldFlags held{};
    for (std::size_t slot = 0; slot < held.size(); ++slot)
        held[slot] = marks.at(static_cast<qsizetype>(slot)) == u'H';
    return held;
}

int maskOf(const QString& marks)
{
    int mask = 0;
    for (int slot = 0; slot < 5; ++slot)
        mask |= marks.at(slot) == u'H' ? 1 << slot : 0;
    return mask;
}

// Deals `dealt`, holds `held` card by card as the table reports clicks, and draws (or
// stands, for "HHHHH") to a final hand of `code`.
void playHand(CoachSession& session, const Hand& dealt, const QString& held, Money bet,
              HandResult result = {})
{
    session.dealt(dealt, bet);
    HoldFlags flags{};
    for (std::size_t slot = 0; slot < flags.size(); ++slot) {
        if (held.at(static_cast<qsizetype>(slot)) == u'H') {
            flags[slot] = true;
            session.holdsChanged(flags);
        }
    }
    session.played(holds(held), dealt, result);
}

const Hand kRoyalDrawOrFives = {25, 24, 23, 30, 43}; // K♥ Q♥ J♥ 5♣ 5♦, Jacks or Better
const Hand kFourAces = {0, 13, 26, 39, 12};          // A♠ A♥ A♣ A♦ K♠, Jacks or Better
const Hand kJokerAceKing = {52, 0, 12, 20, 27};      // Joker A♠ K♠ 8♥ 2♣, Joker Wild
const Hand kDeuceToStraight = {1, 21, 22, 23, 38};   // 2♠ 9♥ 10♥ J♥ K♣, Deuces Wild
const Hand kThreeThrees = {2, 15, 28, 7, 12};        // 3♠ 3♥ 3♣ 8♠ K♠, Treasure Trips

} // namespace

class TestCoachSession : public QObject
{
    Q_OBJECT

private slots:
    // The verdict on the hold played, with its cost in bets and at the bet.
    void judgesThePlayedHold_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<Hand>("dealt");
        QTest::addColumn<QString>("held");
        QTest::addColumn<Money>("bet");
        QTest::addColumn<double>("played");
        QTest::addColumn<double>("best");
        QTest::addColumn<QString>("verdict");

        const Game jb = Game::JacksOrBetter;
        const Money quarter = Money::fromCents(25);
        QTest::newRow("jacks: three to the royal is best")
            << jb << kRoyalDrawOrFives << "HHH.." << quarter << 1.030527 << 1.030527 << "Best play";
        QTest::newRow("jacks: the low pair instead costs 0.2170 bets, 5 cents at $0.25")
            << jb << kRoyalDrawOrFives << "...HH" << quarter << 0.813506 << 1.030527
            << "Mistake: cost 0.2170 bets ($0.05)";
        QTest::newRow("joker wild: joker, ace and king suited is best")
            << Game::JokerWild << kJokerAceKing << "HHH.." << Money::dollars(1) << 1.950355
            << 1.950355 << "Best play";
        QTest::newRow("joker wild: the joker alone")
            << Game::JokerWild << kJokerAceKing << "H...." << Money::dollars(1) << 1.232907
            << 1.950355 << "Mistake: cost 0.7174 bets ($0.72)";
        // The deuce and three hearts draw one card of 47: 125 bets of pay over 47 draws.
        QTest::newRow("deuces: the deuce and three to a straight flush is best")
            << Game::DeucesWild << kDeuceToStraight << "HHHH." << Money::dollars(5) << 125.0 / 47
            << 125.0 / 47 << "Best play";
        QTest::newRow("deuces: standing on the straight, at $5.00")
            << Game::DeucesWild << kDeuceToStraight << "HHHHH" << Money::dollars(5) << 2.0
            << 125.0 / 47 << "Mistake: cost 0.6596 bets ($3.30)";
        // Three 3s always end in a hand that earns the hunt: 16.5 bets on top of its pay.
        QTest::newRow("treasure trips: the three 3s with the hunt")
            << Game::TreasureTrips << kThreeThrees << "HHH.." << Money::dollars(1) << 19.272163
            << 19.272163 << "Best play";
        QTest::newRow("treasure trips: standing is three of a kind, 1 bet, and the hunt")
            << Game::TreasureTrips << kThreeThrees << "HHHHH" << Money::dollars(1) << 17.5
            << 19.272163 << "Mistake: cost 1.7722 bets ($1.77)";
    }
    void judgesThePlayedHold()
    {
        QFETCH(Game, game);
        QFETCH(Hand, dealt);
        QFETCH(QString, held);
        QFETCH(Money, bet);
        QFETCH(double, played);
        QFETCH(double, best);
        QFETCH(QString, verdict);

        CoachSession session(gameDescription(game));
        session.setDrawTable(tableOf(game));
        playHand(session, dealt, held, bet);

        QCOMPARE(session.judged().size(), 1u);
        const JudgedHand& hand = session.judged().front();
        QCOMPARE(hand.playedSlots, maskOf(held));
        QVERIFY(std::abs(hand.playedBets - played) < kPrinted);
        QVERIFY(std::abs(hand.bestBets - best) < kPrinted);
        QCOMPARE(CoachText::verdict(hand), verdict);
        QCOMPARE(session.figures().mistakes, verdict.startsWith("Mistake") ? 1 : 0);
    }

    // Four aces: drawing to them always ends in four aces, so holding the four and
    // standing on all five are worth 25 bets alike. Both are best play, whichever the
    // engine lists first.
    void tiedHoldsAreBothBestPlay()
    {
        QStringList verdicts;
        for (const QString& held : {QStringLiteral("HHHH."), QStringLiteral("HHHHH")}) {
            CoachSession session(gameDescription(Game::JacksOrBetter));
            session.setDrawTable(tableOf(Game::JacksOrBetter));
            playHand(session, kFourAces, held, Money::dollars(1));
            const JudgedHand& hand = session.judged().front();
            QCOMPARE(hand.playedBets, 25.0);
            QCOMPARE(hand.bestBets, 25.0);
            QCOMPARE(hand.costBets(), 0.0);
            QVERIFY(hand.bestSlots == maskOf("HHHH.") || hand.bestSlots == maskOf("HHHHH"));
            verdicts << CoachText::verdict(hand);
        }
        verdicts.sort();
        QCOMPARE(verdicts, (QStringList{"Best play", "Best play (equal to the best)"}));
    }

    // The best holds of the deal in order, and where the hold on the table stands among
    // them as it changes.
    void ranksTheHoldsOfTheDeal()
    {
        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.setDrawTable(tableOf(Game::JacksOrBetter));
        QVERIFY(!session.ranked());
        session.dealt(kRoyalDrawOrFives, Money::fromCents(25));
        QVERIFY(session.ranked());

        const auto& ranking = session.ranking();
        QCOMPARE(ranking[0].heldSlots, maskOf("HHH.."));
        QCOMPARE(ranking[1].heldSlots, maskOf("...HH"));
        // Then one heart with the fives, three holds of the same value in some order.
        QList<int> tied;
        for (int place = 2; place < 5; ++place) {
            QVERIFY(std::abs(ranking[std::size_t(place)].expectedReturn() - 0.666975) < kPrinted);
            tied << ranking[std::size_t(place)].heldSlots;
        }
        std::sort(tied.begin(), tied.end());
        QCOMPARE(tied, (QList<int>{maskOf("H..HH"), maskOf(".H.HH"), maskOf("..HHH")}));
        QCOMPARE(CoachText::heldCards(kRoyalDrawOrFives, ranking[0].heldSlots),
                 QStringLiteral("K\u2665 Q\u2665 J\u2665"));
        QCOMPARE(CoachText::spokenRow(kRoyalDrawOrFives, ranking[0].heldSlots,
                                      ranking[0].expectedReturn()),
                 QStringLiteral("King of Hearts, Queen of Hearts, Jack of Hearts: 1.0305 bets"));

        QCOMPARE(session.placeOfHeld(), 14); // nothing held: drawing five, 0.308391
        QCOMPARE(CoachText::heldCards(kRoyalDrawOrFives, session.heldSlots()), "Draw five");
        session.holdsChanged(holds(".HH.."));
        QCOMPARE(session.placeOfHeld(), 5); // Q♥ J♥, 0.537527: below the five listed
        session.holdsChanged(holds("...HH"));
        QCOMPARE(session.placeOfHeld(), 1);

        // After the draw the ranking of the deal just played stays, marked at the hold played.
        session.played(holds("...HH"), kRoyalDrawOrFives, {});
        QVERIFY(!session.dealing());
        QVERIFY(session.ranked());
        QCOMPARE(session.placeOfHeld(), 1);
    }

    // Three hands of Jacks or Better at $0.25: a mistake, four aces paid 25 times the bet,
    // and the best play that missed.
    void addsUpTheSession()
    {
        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.setDrawTable(tableOf(Game::JacksOrBetter));
        const Money bet = Money::fromCents(25);
        playHand(session, kRoyalDrawOrFives, "...HH", bet, {.code = 1});
        playHand(session, kFourAces, "HHHHH", bet, {.code = 7});
        playHand(session, kRoyalDrawOrFives, "HHH..", bet, {.code = 0});

        const CoachFigures& figures = session.figures();
        QCOMPARE(figures.hands, 3);
        QCOMPARE(figures.mistakes, 1);
        QVERIFY(std::abs(figures.costBets - 0.217021) < kPrinted);
        QCOMPARE(figures.cost, Money::fromCents(5));
        QVERIFY(std::abs(figures.playedReturn() - (0.813506 + 25 + 1.030527) / 3) < kPrinted);
        QVERIFY(std::abs(figures.bestReturn() - (1.030527 + 25 + 1.030527) / 3) < kPrinted);
        // Paid: a pair of jacks or better, 1 bet, and four of a kind, 25.
        QCOMPARE(session.wagered(), Money::fromCents(75));
        QCOMPARE(session.paid(), Money::fromCents(650));
        QCOMPARE(CoachText::percent(session.actualReturn()), "866.67%");

        QCOMPARE(session.finalHands()[0], 1);
        QCOMPARE(session.finalHands()[1], 1);
        QCOMPARE(session.finalHands()[7], 1);
        // Best play would hold the hearts twice (a royal 0.000925 of the time, a pair of
        // jacks or better 0.321924) and the four aces once (always four of a kind).
        QVERIFY(std::abs(session.bestPlayHands()[9] - 2 * 0.000925) < kPrinted);
        QVERIFY(std::abs(session.bestPlayHands()[1] - 2 * 0.321924) < kPrinted);
        QCOMPARE(session.bestPlayHands()[7], 1.0);

        QCOMPARE(CoachText::mistakeLog(session.mistakes()),
                 QStringLiteral("Dealt\tHold played\tRule played\tBest hold\tBest rule\tCost in "
                                "bets\tCost\n"
                                "K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666\t5\u2663 5\u2666\t\t"
                                "K\u2665 Q\u2665 J\u2665\t\t0.2170\t$0.05\n"));
    }

    // A round of several hands is one hold judged once: its cost in bets is that of each
    // hand, its cost in money that of every hand, rounded once to the cent.
    void mistakeCostsEveryHandOfTheRound_data()
    {
        QTest::addColumn<int>("hands");
        QTest::addColumn<Money>("bet");
        QTest::addColumn<Money>("cost");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("one hand at $0.25, as ever")
            << 1 << Money::fromCents(25) << Money::fromCents(5)
            << "Mistake: cost 0.2170 bets ($0.05)"
            << "Mistake: cost 0.2170 bets ($0.05).";
        QTest::newRow("3 hands at $0.25: 16.28 cents, not 3 times 5")
            << 3 << Money::fromCents(25) << Money::fromCents(16)
            << "Mistake: cost 3 \u00d7 0.2170 bets ($0.16)"
            << "Mistake: cost 3 times 0.2170 bets ($0.16).";
        QTest::newRow("5 hands at $1.00") << 5 << Money::dollars(1) << Money::fromCents(109)
                                          << "Mistake: cost 5 \u00d7 0.2170 bets ($1.09)"
                                          << "Mistake: cost 5 times 0.2170 bets ($1.09).";
        QTest::newRow("10 hands at $5.00") << 10 << Money::dollars(5) << Money::fromCents(1085)
                                           << "Mistake: cost 10 \u00d7 0.2170 bets ($10.85)"
                                           << "Mistake: cost 10 times 0.2170 bets ($10.85).";
    }
    void mistakeCostsEveryHandOfTheRound()
    {
        QFETCH(int, hands);
        QFETCH(Money, bet);
        QFETCH(Money, cost);
        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.setDrawTable(tableOf(Game::JacksOrBetter));
        session.dealt(kRoyalDrawOrFives, bet, hands);
        QCOMPARE(session.hands(), hands);
        session.played(holds("...HH"), kRoyalDrawOrFives, {});

        const JudgedHand& hand = session.judged().front();
        QVERIFY(std::abs(hand.costBets() - 0.217021) < kPrinted);
        QCOMPARE(hand.cost(), cost);
        QTEST(CoachText::verdict(hand), "verdict");
        QTEST(CoachText::verdictSpoken(hand), "spoken");
        // Practice's stop words the cost alike.
        QCOMPARE(CoachText::stop(hand.costBets(), JudgedHand::atBet(hand.costBets(), bet, hands),
                                 hands, "K\u2665 Q\u2665 J\u2665", ""),
                 "That hold costs " + CoachText::cost(hand.costBets(), cost, hands) +
                     ". Best: K\u2665 Q\u2665 J\u2665");
        QCOMPARE(session.figures().hands, 1);
        QCOMPARE(session.figures().otherHands, hands - 1);
        QVERIFY(std::abs(session.figures().costBets - 0.217021) < kPrinted);
        QCOMPARE(session.figures().cost, cost);
    }

    // Every hand of a round counts in what was wagered and paid and among the final hands,
    // and best play's final hands count once per hand; the hold counts once. A round played
    // before the draw tables are there keeps its count until it is judged, and the other
    // hands of a round whose first hand went unheard are not counted either.
    void countsEveryHandOfARound()
    {
        CoachSession session(gameDescription(Game::JacksOrBetter));
        const Money bet = Money::dollars(1);
        const auto played = [](int code, Money win) {
            return PlayedHand{.cards = kRoyalDrawOrFives, .result = {.code = code}, .win = win};
        };
        // Nothing on the table, then four of a kind, a full house, three of a kind, two pair.
        const std::vector<PlayedHand> round = {
            played(0, Money()), played(7, Money::dollars(25)), played(6, Money::dollars(8)),
            played(3, Money::dollars(3)), played(2, Money::dollars(2))};
        session.dealt(kRoyalDrawOrFives, bet, 5);
        session.played(holds("...HH"), round.front().cards, round.front().result);
        session.roundPlayed(round, Money::dollars(38));
        QCOMPARE(session.figures().hands, 0); // waiting for the tables
        QCOMPARE(session.wagered(), Money::dollars(5));
        QCOMPARE(session.paid(), Money::dollars(38));
        QCOMPARE(session.finalHands(), (ByResultCode<std::int64_t>{1, 0, 1, 1, 0, 0, 1, 1}));

        session.setDrawTable(tableOf(Game::JacksOrBetter));
        const CoachFigures& figures = session.figures();
        QCOMPARE(figures.hands, 1);
        QCOMPARE(figures.otherHands, 4);
        QCOMPARE(figures.allHands(), 5);
        QCOMPARE(figures.mistakes, 1);
        QCOMPARE(figures.cost, Money::fromCents(109));
        QCOMPARE(session.judged().front().hands, 5);
        // Best play holds the hearts: a pair of jacks or better 0.321924 of each hand.
        QVERIFY(std::abs(session.bestPlayHands()[1] - 5 * 0.321924) < 5 * kPrinted);

        playHand(session, kFourAces, "HHHHH", bet, {.code = 7});
        QCOMPARE(figures.hands, 2);
        QCOMPARE(figures.allHands(), 6);
        QCOMPARE(figures.accuracy(), 0.5);
        QCOMPARE(session.wagered(), Money::dollars(6));
        QCOMPARE(session.paid(), Money::dollars(63));
        QCOMPARE(session.finalHands()[7], 2);
        QCOMPARE(session.bestPlayHands()[7], 1.0);

        // Unheard: the coach forgot the deal before its play.
        session.dealt(kRoyalDrawOrFives, bet, 3);
        session.forgetDeal();
        session.played(holds("HHH.."), kRoyalDrawOrFives, {});
        session.roundPlayed({round.begin(), round.begin() + 3}, Money::dollars(33));
        QCOMPARE(figures.allHands(), 6);
        QCOMPARE(session.wagered(), Money::dollars(6));
        QCOMPARE(session.paid(), Money::dollars(63));
    }

    // A long session keeps its newest hands and mistakes, and counts every hand: here
    // 10,003 mistakes of rising bets, then three best plays.
    void keepsTheNewestHandsAndCountsThemAll()
    {
        constexpr std::int64_t kept = CoachSession::kKept;
        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.setDrawTable(tableOf(Game::JacksOrBetter));
        for (std::int64_t hand = 0; hand < kept + 3; ++hand)
            playHand(session, kRoyalDrawOrFives, "...HH", Money::fromCents(hand + 1), {.code = 1});
        for (int hand = 0; hand < 3; ++hand)
            playHand(session, kFourAces, "HHHHH", Money::fromCents(25), {.code = 7});

        QCOMPARE(session.judged().size(), CoachSession::kKept);
        QCOMPARE(session.judged().front().bet, Money::fromCents(7)); // six hands dropped
        QCOMPARE(session.judged().back().verdict, Verdict::BestPlay);
        QCOMPARE(session.mistakes().size(), CoachSession::kKept);
        QCOMPARE(session.mistakes().front().bet, Money::fromCents(4)); // three dropped
        QCOMPARE(session.mistakes().back().bet, Money::fromCents(kept + 3));

        const CoachFigures& figures = session.figures();
        QCOMPARE(figures.hands, kept + 6);
        QCOMPARE(figures.mistakes, kept + 3);
        QVERIFY(std::abs(figures.costBets / static_cast<double>(kept + 3) - 0.217021) < kPrinted);
        // 0.217021 of each bet from 1 to 10,003 cents, to the cent each: about $1,086.
        QVERIFY(std::abs(figures.cost.cents() - 0.217021 * (kept + 3) * (kept + 4) / 2) <
                static_cast<double>(kept));
        QCOMPARE(session.wagered(), Money::fromCents((kept + 3) * (kept + 4) / 2 + 75));
        QCOMPARE(session.finalHands()[1], kept + 3);
        QCOMPARE(session.finalHands()[7], 3);
        QVERIFY(std::abs(session.bestPlayHands()[1] / static_cast<double>(kept + 3) - 0.321924) <
                kPrinted);
        QCOMPARE(session.bestPlayHands()[7], 3.0);
        // What Copy takes: the kept mistakes, newest first.
        const QStringList log = CoachText::mistakeLog(session.mistakes()).split(u'\n');
        QCOMPARE(log.size(), kept + 2); // the header, the mistakes and the last line's end
        QVERIFY(log[1].endsWith(QStringLiteral("\t$21.71"))); // 0.217021 × $100.03
    }

    // The hunt's chest counts in what the hands paid; the gamble of Double Up never
    // reaches the session, which counts the paytable's win.
    void countsTheHuntInWhatWasPaid()
    {
        CoachSession session(gameDescription(Game::TreasureTrips));
        session.setDrawTable(tableOf(Game::TreasureTrips));
        playHand(session, kThreeThrees, "HHH..", Money::dollars(1), {.code = 2, .treasure = true});
        session.bonusPaid(Money::dollars(15));
        QCOMPARE(session.paid(), Money::dollars(16));
        QCOMPARE(session.hunts(), 1);
        QCOMPARE(session.bestPlayHunts(), 1.0);
    }

    // Practice: a hold that costs more than the tolerance stops; the first hold stopped is the
    // hand's mistake at its cost, whatever is then played, and the hold played is judged too.
    void stopsACostlyHold_data()
    {
        QTest::addColumn<QStringList>("tried"); // the holds tried at the draw, in order
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("stops");   // S: that try stopped, . it went on
        QTest::addColumn<QString>("counted"); // the verdict counted
        QTest::addColumn<QString>("drawn");   // the verdict on the hold played

        // K♥ Q♥ J♥ 5♣ 5♦: three to the royal is best; the low pair costs 0.2170 bets and
        // standing 1.0305, at $0.25.
        QTest::newRow("the best hold goes on") << QStringList{"HHH.."} << 0.01 << "."
                                               << "Best play"
                                               << "Best play";
        QTest::newRow("the pair, changed to the best")
            << QStringList{"...HH", "HHH.."} << 0.01 << "S."
            << "Mistake: cost 0.2170 bets ($0.05)"
            << "Best play";
        QTest::newRow("the pair, played anyway") << QStringList{"...HH", "...HH"} << 0.1 << "SS"
                                                 << "Mistake: cost 0.2170 bets ($0.05)"
                                                 << "Mistake: cost 0.2170 bets ($0.05)";
        QTest::newRow("the first stop counts, not the second")
            << QStringList{"HHHHH", "...HH", "HHH.."} << 0.05 << "SS."
            << "Mistake: cost 1.0305 bets ($0.26)"
            << "Best play";
        QTest::newRow("within the tolerance") << QStringList{"...HH"} << 0.25 << "."
                                              << "Mistake: cost 0.2170 bets ($0.05)"
                                              << "Mistake: cost 0.2170 bets ($0.05)";
    }
    void stopsACostlyHold()
    {
        QFETCH(QStringList, tried);
        QFETCH(double, tolerance);
        QFETCH(QString, stops);
        QFETCH(QString, counted);
        QFETCH(QString, drawn);

        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.setDrawTable(tableOf(Game::JacksOrBetter));
        QStringList told;
        session.setJudgedHandler([&](const JudgedHand& hand, const JudgedHand& played) {
            told << CoachText::verdict(hand) << CoachText::verdict(played);
        });
        session.dealt(kRoyalDrawOrFives, Money::fromCents(25));
        QString stopped;
        for (const QString& hold : tried) {
            session.holdsChanged(holds(hold));
            const bool stop = session.stopsHold(holds(hold), tolerance);
            if (stop)
                session.holdStopped(holds(hold));
            stopped += stop ? u'S' : u'.';
        }
        QCOMPARE(stopped, stops);
        session.played(holds(tried.back()), kRoyalDrawOrFives, {});
        QCOMPARE(told, (QStringList{counted, drawn}));
        QCOMPARE(session.figures().hands, 1);
        QCOMPARE(session.figures().mistakes, counted.startsWith(u"Mistake") ? 1 : 0);
        QCOMPARE(session.mistakes().size(), counted.startsWith(u"Mistake") ? 1u : 0u);
        if (!session.mistakes().empty())
            QCOMPARE(session.mistakes().back().playedSlots, maskOf(tried.front()));

        // The next deal starts without a stop.
        playHand(session, kRoyalDrawOrFives, "HHH..", Money::fromCents(25));
        QCOMPARE(told.mid(2), (QStringList{"Best play", "Best play"}));
    }

    // Nothing stops before the deal is ranked: the draw tables are still being built.
    void stopsNothingWhileAnalysing()
    {
        CoachSession session(gameDescription(Game::JacksOrBetter));
        session.dealt(kRoyalDrawOrFives, Money::fromCents(25));
        QVERIFY(!session.stopsHold(holds("....."), 0.0));
        QCOMPARE(session.stoppedSlots(), -1);
    }

    // Hands played before the draw tables are there are judged when they come, in order,
    // with the verdicts they would have had; the deal still on the table is ranked then.
    void judgesWaitingHandsWhenTheTablesCome()
    {
        CoachSession session(gameDescription(Game::JokerWild));
        QList<Verdict> told;
        session.setJudgedHandler(
            [&](const JudgedHand& hand, const JudgedHand&) { told << hand.verdict; });
        QVERIFY(session.analysing());
        playHand(session, kJokerAceKing, "H....", Money::dollars(1), {.code = 1});
        playHand(session, kJokerAceKing, "HHH..", Money::dollars(1), {.code = 2});
        session.dealt(kJokerAceKing, Money::dollars(1));
        QVERIFY(session.judged().empty());
        QCOMPARE(session.figures().hands, 0);
        QCOMPARE(session.finalHands()[2], 1);
        QVERIFY(!session.ranked());

        session.setDrawTable(tableOf(Game::JokerWild));
        QCOMPARE(told, (QList<Verdict>{Verdict::Mistake, Verdict::BestPlay}));
        QCOMPARE(session.figures().hands, 2);
        QVERIFY(std::abs(session.figures().costBets - (1.950355 - 1.232907)) < kPrinted);
        QVERIFY(session.ranked());
        QCOMPARE(session.ranking()[0].heldSlots, maskOf("HHH.."));
    }

    // Clear forgets the session's hands; the deal on the table keeps its ranking.
    void clearKeepsTheDeal()
    {
        CoachSession session(gameDescription(Game::DeucesWild));
        session.setDrawTable(tableOf(Game::DeucesWild));
        playHand(session, kDeuceToStraight, "HHHHH", Money::dollars(1), {.code = 2});
        session.dealt(kDeuceToStraight, Money::dollars(1));
        session.clear();
        QCOMPARE(session.figures(), CoachFigures());
        QVERIFY(session.judged().empty());
        QCOMPARE(session.paid(), Money());
        QCOMPARE(session.finalHands()[2], 0);
        QVERIFY(session.ranked());
        QCOMPARE(session.ranking()[0].heldSlots, maskOf("HHHH."));
    }

    void words_data()
    {
        QTest::addColumn<Hand>("dealt");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a ten keeps its two digits")
            << Hand{24, 23, 22, 30, 43} << "HHH.."
            << "Q\u2665 J\u2665 10\u2665"
            << "Queen of Hearts, Jack of Hearts, Ten of Hearts";
        QTest::newRow("in slot order") << Hand{30, 1, 52, 43, 0} << "H.HH."
                                       << "5\u2663 Joker 5\u2666"
                                       << "Five of Clubs, Joker, Five of Diamonds";
        QTest::newRow("nothing held") << kFourAces << "....."
                                      << "Draw five"
                                      << "Draw five";
    }
    void words()
    {
        QFETCH(Hand, dealt);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(CoachText::heldCards(dealt, maskOf(held)), shown);
        QCOMPARE(CoachText::heldCardsSpoken(dealt, maskOf(held)), spoken);
    }

    // The spoken verdict is the shown one with every hold's cards in words, each hold named
    // whole: the card's hold and the best hold may share cards.
    void spokenVerdictNamesEachHoldInWords_data()
    {
        QTest::addColumn<int>("tierSlots");
        QTest::addColumn<int>("bestSlots");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // K♥ Q♥ J♦ 5♣ 2♠, the player keeping the card's hold.
        QTest::newRow("the card's K-Q against K-Q-J")
            << 0b00011 << 0b00111
            << "Mistake: cost 0.0123 bets ($0.01). You held rule 11, Two Suited High Cards; "
               "best play is rule 14, Three to a Straight. Three to a Straight 1.0123 against "
               "Two Suited High Cards 1.0000. The intermediate strategy holds K♥ "
               "Q♥ here (rule 11, Two Suited High Cards); best play is K♥ Q♥ J♦, 0.0123 bets "
               "more."
            << "Mistake: cost 0.0123 bets ($0.01). You held rule 11, Two Suited High Cards; "
               "best play is rule 14, Three to a Straight. Three to a Straight 1.0123 against "
               "Two Suited High Cards 1.0000. The intermediate strategy holds King "
               "of Hearts, Queen of Hearts here (rule 11, Two Suited High Cards); best play is "
               "King of Hearts, Queen of Hearts, Jack of Diamonds, 0.0123 bets more.";
        QTest::newRow("the card's Queen against K-Q")
            << 0b00010 << 0b00011
            << "Mistake: cost 0.0123 bets ($0.01). You held rule 11, Two Suited High Cards; "
               "best play is rule 14, Three to a Straight. Three to a Straight 1.0123 against "
               "Two Suited High Cards 1.0000. The intermediate strategy holds Q♥ "
               "here (rule 11, Two Suited High Cards); best play is K♥ Q♥, 0.0123 bets more."
            << "Mistake: cost 0.0123 bets ($0.01). You held rule 11, Two Suited High Cards; "
               "best play is rule 14, Three to a Straight. Three to a Straight 1.0123 against "
               "Two Suited High Cards 1.0000. The intermediate strategy holds Queen "
               "of Hearts here (rule 11, Two Suited High Cards); best play is King of Hearts, "
               "Queen of Hearts, 0.0123 bets more.";
    }
    void spokenVerdictNamesEachHoldInWords()
    {
        QFETCH(int, tierSlots);
        QFETCH(int, bestSlots);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        JudgedHand hand;
        hand.dealt = {Card::codeOf(Card::kKing, 1), Card::codeOf(Card::kQueen, 1),
                      Card::codeOf(Card::kJack, 3), Card::codeOf(4, 2), Card::codeOf(1, 0)};
        hand.bet = Money::dollars(1);
        hand.playedSlots = tierSlots;
        hand.bestSlots = bestSlots;
        hand.bestBets = 1.0123;
        hand.playedBets = 1.0;
        hand.verdict = Verdict::Mistake;
        hand.ruled = true;
        hand.playedRule = 10;
        hand.playedRuleText = QStringLiteral("rule 11, Two Suited High Cards");
        hand.bestRule = 13;
        hand.bestRuleText = QStringLiteral("rule 14, Three to a Straight");
        hand.tierSlots = tierSlots;
        hand.tierBets = 1.0;
        hand.tierRuleText = hand.playedRuleText;
        hand.tierName = QStringLiteral("intermediate");
        QCOMPARE(CoachText::verdict(hand), shown);
        QCOMPARE(CoachText::verdictSpoken(hand), spoken);
    }
};

QTEST_GUILESS_MAIN(TestCoachSession)
#include "test_coachsession.moc"
