// Many random hands at every game: after every action no amount is negative and the
// money balances to the cent: win/loss + credit + winnings - purchases equals what the
// player started with, less the bets, plus the wins. The same holds with the coach
// watching, which hears of every hand played, with the coach in practice, whose stops
// leave the hand, its holds and the credit as they were until drawn anyway or taken back,
// with other paytables chosen at any moment, a hand paid by the one of its deal, and with the
// number of hands chosen at any moment, a round playing the count of its deal, each hand paid
// by its own cards, and a deal refused where the credit is short of a bet per hand.
#include "otherpaytables.h"
#include "tablefixture.h"

#include "analysis/testtables.h"
#include "app/moneyformat.h"
#include "coach/coachsession.h"
#include "support/seededrandom.h"

#include <QTest>

#include <memory>
#include <random>
#include <vector>

namespace {

int g_highestCode = 9;

// About one hand in three wins, with any code of the game; every third hand holds 3s.
HandResult evaluateByCards(const Hand& hand)
{
    const int mix = hand[0] * 7 + hand[2] * 3 + hand[4];
    HandResult result;
    result.code = mix % 3 == 0 ? 1 + (mix / 3) % g_highestCode : 0;
    result.pairRank = Card::rankOf(hand[3]);
    result.pairOfAces = hand[1] % 2 == 0;
    result.treasure = hand[1] % 3 == 0;
    return result;
}

// What each game's result codes pay, times the bet, from code 1 up: the paytables as the
// player reads them, written out apart from the game descriptions.
const std::vector<int>& multipliers(Game game)
{
    static const std::vector<int> deuces = {1, 2, 2, 3, 4, 12, 16, 25, 200, 250};
    static const std::vector<int> jacks = {1, 2, 3, 4, 5, 8, 25, 100, 250};
    static const std::vector<int> joker = {1, 2, 3, 5, 10, 15, 50, 100, 200};
    static const std::vector<int> treasure = {1, 1, 3, 5, 8, 15, 50, 100, 250};
    switch (game) {
    case Game::DeucesWild:
        return deuces;
    case Game::JacksOrBetter:
        return jacks;
    case Game::JokerWild:
        return joker;
    default: // Treasure Trips; the bonus poker family is no table's game of its own
        break;
    }
    return treasure;
}

// Treasure Trips runs the hunt after the classes that can hold three 3s: Three of a Kind,
// Full House, Four and Five of a Kind.
bool runsTheHunt(Game game, int code)
{
    return game == Game::TreasureTrips && (code == 2 || code == 5 || code == 6 || code == 9);
}

// The coach in practice: it stops every hold that costs more than a tenth of a bet, as the
// coach's window does, and hears the play through its session.
class PractisingCoach final : public TableObserver
{
public:
    explicit PractisingCoach(CoachSession& session) : m_session(session) {}

    void dealt(const Hand& hand, Money bet) override { m_session.dealt(hand, bet); }
    void holdsChanged(const HoldFlags& held) override { m_session.holdsChanged(held); }
    void played(const HoldFlags& held, const Hand& final, const HandResult& result) override
    {
        m_session.played(held, final, result);
    }
    void bonusPaid(Money bonus) override { m_session.bonusPaid(bonus); }
    bool mayPlay(const HoldFlags& held) override
    {
        const bool stopped = m_session.stopsHold(held, 0.1);
        if (stopped)
            m_session.holdStopped(held);
        stops += stopped ? 1 : 0;
        return !stopped;
    }

    int stops = 0;

private:
    CoachSession& m_session;
};

// Hears the rounds of several hands, and holds each to the win the table shows.
class RoundListener final : public TableObserver
{
public:
    explicit RoundListener(const SharedState& state) : m_state(state) {}

    void dealt(const Hand&, Money) override {}
    void holdsChanged(const HoldFlags&) override {}
    void played(const HoldFlags&, const Hand& final, const HandResult&) override
    {
        lastFinal = final;
    }
    void bonusPaid(Money) override {}
    void roundPlayed(const std::vector<PlayedHand>& hands, Money total) override
    {
        ++rounds;
        Money sum;
        for (const PlayedHand& hand : hands)
            sum += hand.win;
        agrees =
            agrees && sum == total && total == m_state.gWin && hands.front().cards == lastFinal;
    }

    Hand lastFinal{};
    int rounds = 0;
    bool agrees = true;

private:
    const SharedState& m_state;
};

// What POption(0) to POption(7) buy.
constexpr std::array<int, 8> kPurchaseDollars = {1000, 500, 100, 50, 20, 10, 5, 1};

} // namespace

class TestMoneyAccounting : public QObject
{
    Q_OBJECT

private slots:
    void randomPlayBalances_data();
    void randomPlayBalances();
};

Q_DECLARE_METATYPE(Game)

void TestMoneyAccounting::randomPlayBalances_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("coached");
    QTest::addColumn<bool>("practising"); // the coach stops costly holds
    QTest::addColumn<bool>("paytables");  // other paytables chosen now and then
    QTest::addColumn<bool>("rounds");     // other numbers of hands chosen now and then
    for (Game game : allGames()) {
        const QByteArray board = gameDescription(game).windowName.toLatin1();
        for (quint64 seed : {1u, 2u, 3u}) {
            const QByteArray name = board + " seed " + QByteArray::number(seed);
            QTest::newRow(name.constData()) << game << seed << false << false << false << false;
            QTest::newRow((name + ", coached").constData())
                << game << seed << true << false << false << false;
        }
        for (quint64 seed : {4u, 5u, 6u}) {
            const QByteArray name = board + " seed " + QByteArray::number(seed) + ", practising";
            QTest::newRow(name.constData()) << game << seed << true << true << false << false;
        }
        for (quint64 seed : {7u, 8u, 9u}) {
            const QByteArray name = board + " seed " + QByteArray::number(seed) + ", paytables";
            QTest::newRow(name.constData()) << game << seed << true << false << true << false;
        }
        for (quint64 seed : {10u, 11u, 12u}) {
            const QByteArray name = board + " seed " + QByteArray::number(seed) + ", rounds";
            QTest::newRow(name.constData()) << game << seed << false << false << true << true;
        }
    }
}

void TestMoneyAccounting::randomPlayBalances()
{
    QFETCH(Game, game);
    QFETCH(quint64, seed);
    QFETCH(bool, coached);
    QFETCH(bool, practising);
    QFETCH(bool, paytables);
    QFETCH(bool, rounds);

    GameDescription description = gameDescription(game);
    description.evaluate = evaluateByCards;
    g_highestCode = description.highestCode;

    SharedState state;
    SeededRandom deck(seed);
    std::mt19937_64 player(seed * 7919);
    const auto chance = [&](int outOf) { return int(player() % std::uint64_t(outOf)); };
    FakeHost host;

    const std::array<Money, 4> units = {Money::fromCents(25), Money::dollars(1), Money::dollars(5),
                                        Money::dollars(10)};
    state.gWinLoss = Money::fromCents(chance(40000) - 10000);
    Money expected = state.gWinLoss; // what the player has, by the test's own count
    Money purchasedHere;
    int paidHands = 0;

    // The coach judges by the game's own evaluation, whatever the table pays.
    CoachSession coach(gameDescription(game));
    const GameDescription& real = gameDescription(game);
    const DrawTable& drawTable = TestTables::tableFor(real.deckSize, real.evaluate);
    coach.setDrawTable(std::shared_ptr<const DrawTable>(&drawTable, [](const DrawTable*) {}));
    std::size_t playedHands = 0;
    Money playedBets;
    PractisingCoach practice(coach);

    // The pays of the paytable last chosen, and of the one the hand was dealt under, by
    // code in thousandths of the bet.
    ByResultCode<std::int64_t> chosen{};
    ByResultCode<std::int64_t> ofTheHand{};
    const auto ownPays = [&] {
        ByResultCode<std::int64_t> pays{};
        for (std::size_t code = 1; code <= multipliers(game).size(); ++code)
            pays[code] = multipliers(game)[code - 1] * 1000;
        return pays;
    };
    int chosenTimes = 0;

    // The number of hands last chosen and taken, and that of the round in play; how often a
    // round of several hands was refused for the credit, and how many were paid.
    int chosenHands = 1;
    int handsOfTheRound = 1;
    int refusedRounds = 0;
    int paidRounds = 0;
    RoundListener listener(state);

    std::unique_ptr<GameTable> table;
    const auto open = [&] {
        state.gBetUnit = units[std::size_t(chance(4))];
        state.gDoubleUpOn = chance(2) == 0;
        table = std::make_unique<GameTable>(description, state, deck, host);
        if (practising)
            table->setObserver(&practice);
        else if (coached)
            table->setObserver(&coach);
        else if (rounds)
            table->setObserver(&listener);
        table->Form_Load();
        purchasedHere = Money();
        chosen = ownPays();
        chosenHands = 1;
    };
    open();

    for (int step = 0; step < 4000; ++step) {
        const DrawPhase before = state.gDrawPhase;
        const Money bet = state.gBet;
        const int doubleUpRuns = host.doubleUpRuns;
        const int huntRuns = host.treasureHuntRuns;
        const std::array<int, 5> factors = {0, 1, 1, 2, 4};
        host.doubleFactor = factors[std::size_t(chance(5))];
        host.chestMultiplier = 3 + chance(28);

        const Hand handBefore = state.gHand;
        const HoldFlags heldBefore = state.gHeld;
        const Money creditBefore = state.gCredit;
        // Another number of hands now and then, between hands or during one.
        if (rounds && chance(20) == 0) {
            const int count = GameTable::kHandCounts[std::size_t(chance(4))];
            const bool taken = table->setHandCount(count);
            QCOMPARE(taken, count == 1 || game != Game::TreasureTrips);
            chosenHands = taken ? count : chosenHands;
            const bool between = state.gDrawPhase == DrawPhase::Ready;
            QCOMPARE(table->handCount(), between ? chosenHands : handsOfTheRound);
        }
        // A stopped play is answered now and then: drawn anyway, or taken back.
        const bool answering = table->playStopped() && chance(3) != 0;
        const int action = answering ? -1 : chance(100);
        bool handEnded = false;
        if (answering) {
            table->answerStop(chance(2) == 0);
            handEnded = state.gDrawPhase == DrawPhase::Ready;
        } else if (action < 8) {
            const int option = chance(int(kPurchaseDollars.size()));
            table->POption_Click(option);
            if (table->display().purchaseEnabled) {
                table->Purchase_Click();
                purchasedHere += Money::dollars(kPurchaseDollars[std::size_t(option)]);
            }
        } else if (action < 14) {
            if (table->display().betUpEnabled)
                table->BetUp_Click();
        } else if (action < 20) {
            if (table->display().betDnEnabled)
                table->BetDn_Click();
        } else if (action < 50) {
            const Money stake = bet * chosenHands;
            const bool deals = before == DrawPhase::Ready && state.gCredit >= stake;
            if (deals)
                expected -= stake;
            if (before == DrawPhase::Ready && !deals && chosenHands > 1) {
                ++refusedRounds;
                QCOMPARE(table->handCount(), chosenHands);
            }
            table->DrawDeal_Click();
            if (deals && state.gDrawPhase != DrawPhase::Ready) {
                ofTheHand = chosen;
                handsOfTheRound = chosenHands;
            }
            if (before == DrawPhase::Ready && !deals && chosenHands > 1) {
                QCOMPARE(table->display().output2,
                         QStringLiteral("Not Enough Credits For %1 Hands (%2)")
                             .arg(chosenHands)
                             .arg(MoneyFormat::format(stake, MoneyFormat::kWinLoss)));
            }
            handEnded = before != DrawPhase::Ready && state.gDrawPhase == DrawPhase::Ready;
        } else if (action < 65) {
            table->Stand_Click();
            handEnded = before != DrawPhase::Ready && state.gDrawPhase == DrawPhase::Ready;
        } else if (action < 94 || (action < 97 && !paytables)) {
            table->Card_Click(chance(5));
        } else if (action < 97) {
            const std::vector<OtherPaytable>& others = otherPaytables(game);
            const int pick = chance(int(others.size()) + 1);
            const bool own = pick == int(others.size());
            chosen = own ? ownPays() : others[std::size_t(pick)].perCode;
            table->setPaySchedule(own ? PaySchedule::own(description)
                                      : others[std::size_t(pick)].schedule(description));
            ++chosenTimes;
        } else {
            // Closing is allowed between hands by Exit, at any moment by the close box.
            table->Form_Unload();
            QCOMPARE(state.gWinLoss, expected);
            open();
        }

        const bool drawOrStand = answering || (action >= 20 && action < 65);
        if (drawOrStand && before == DrawPhase::Dealt && state.gDrawPhase != DrawPhase::Dealt) {
            ++playedHands;
            playedBets += bet;
        }
        if (table->playStopped()) {
            // Stopped: the hand, its holds and the credit as they were.
            QCOMPARE(state.gDrawPhase, DrawPhase::Dealt);
            QCOMPARE(state.gHand, handBefore);
            QCOMPARE(state.gHeld, heldBefore);
            QCOMPARE(state.gCredit, creditBefore);
        }

        if (handEnded && handsOfTheRound > 1) {
            // Every hand paid by its own cards, none doubled, no hunt.
            QCOMPARE(table->round().size(), std::size_t(handsOfTheRound));
            QCOMPARE(table->round().front().cards, state.gHand);
            Money paid;
            for (const PlayedHand& hand : table->round()) {
                const std::int64_t pays = ofTheHand[std::size_t(evaluateByCards(hand.cards).code)];
                paid += Money::fromCents((bet.cents() * pays + 500) / 1000);
            }
            QCOMPARE(host.doubleUpRuns, doubleUpRuns);
            QCOMPARE(host.treasureHuntRuns, huntRuns);
            QCOMPARE(state.gWin, paid);
            expected += paid;
            ++paidRounds;
        } else if (handEnded) {
            const HandResult result = evaluateByCards(state.gHand);
            Money paid;
            const bool gambled = host.doubleUpRuns > doubleUpRuns;
            const int factor = gambled ? host.doubleFactor : 1;
            if (result.code != 0 && factor > 0) {
                // Half up to the cent, then doubled.
                const std::int64_t pays = ofTheHand[std::size_t(result.code)];
                paid = Money::fromCents((bet.cents() * pays + 500) / 1000) * factor;
            }
            const bool hunt = paid > Money() && result.treasure && runsTheHunt(game, result.code);
            QCOMPARE(host.treasureHuntRuns - huntRuns, hunt ? 1 : 0);
            if (hunt) {
                QCOMPARE(host.bonusStake, bet);
                paid += bet * host.chestMultiplier;
            }
            QCOMPARE(state.gWin, paid);
            expected += paid;
            paidHands += paid > Money() ? 1 : 0;
        }

        for (Money amount : {state.gCredit, state.gBet, state.gWin, state.gLast,
                             state.gTotPurchased, state.gTotWinGame, table->hand().gBonus})
            QVERIFY(amount >= Money());
        QVERIFY(state.gBet >= state.gBetUnit && state.gBet <= state.gBetUnit * 20);
        QCOMPARE(state.gTotPurchased, purchasedHere);
        QCOMPARE(state.gWinLoss + state.gCredit + state.gTotWinGame - state.gTotPurchased,
                 expected);
        QCOMPARE(table->display().credit,
                 MoneyFormat::format(state.gCredit, MoneyFormat::kWinLoss));
        QCOMPARE(table->hand().gDoubleFactor, 0);
    }
    table->Form_Unload();
    QCOMPARE(state.gWinLoss, expected);
    // The walk went through the paths that move money.
    QVERIFY(paidHands > 20);
    QVERIFY(host.doubleUpRuns > 5);
    QCOMPARE(host.treasureHuntRuns > 0, game == Game::TreasureTrips);
    if (coached) {
        QCOMPARE(coach.judged().size(), playedHands);
        QCOMPARE(coach.wagered(), playedBets);
    }
    if (practising)
        QVERIFY(practice.stops > 20);
    if (paytables)
        QVERIFY(chosenTimes > 20);
    if (rounds && game != Game::TreasureTrips) {
        QVERIFY(paidRounds > 20);
        QVERIFY(refusedRounds > 5);
        QCOMPARE(listener.rounds, paidRounds);
        QVERIFY(listener.agrees);
    }
}

QTEST_GUILESS_MAIN(TestMoneyAccounting)
#include "test_moneyaccounting.moc"
