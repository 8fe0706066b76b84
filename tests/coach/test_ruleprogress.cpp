// The progress by rule: hands filed under the words of the rule that decided them, sessions
// opened by the session's serial and kept to the last ten, the pace from the time between
// hands, and the rows as the Progress tab and its CSV show them.
#include "coach/judgedhand.h"
#include "coach/progresstable.h"
#include "coach/ruleprogress.h"
#include "coach/statsfile.h"
#include "support/smallstrategycards.h"
#include "table/gamedescription.h"

#include <QTest>

#include <vector>

namespace {

// A judged hand: a mistake of `costBets` at a bet of $1, or none.
JudgedHand handCosting(double costBets)
{
    JudgedHand hand;
    hand.bet = Money::dollars(1);
    hand.bestBets = 1.0;
    hand.playedBets = 1.0 - costBets;
    hand.verdict = costBets > 0 ? Verdict::Mistake : Verdict::BestPlay;
    return hand;
}

} // namespace

class TestRuleProgress : public QObject
{
    Q_OBJECT

private slots:
    // Each serial opens a session; the last ten are kept, the totals count every hand, with
    // or without a card.
    void sessionsByTheirSerial()
    {
        RuleProgress progress;
        std::int64_t clock = 0;
        for (std::uint64_t serial = 1; serial <= 12; ++serial) {
            progress.add(serial, QStringLiteral("Low Pair"), handCosting(0.25), clock += 5000);
            progress.add(serial, QStringLiteral("High Pair"), handCosting(0), clock += 5000);
            progress.add(serial, QString(), handCosting(0), clock += 5000);
        }
        QCOMPARE(progress.hands(), 36);
        QCOMPARE(progress.sessions().size(), RuleProgress::kSessions);
        QCOMPARE(progress.rules().at("Low Pair"), (RuleTally{12, 12, 3.0, Money::dollars(3)}));
        QCOMPARE(progress.rules().at("High Pair").mistakes, 0);
        const ProgressSession& newest = progress.sessions().back();
        QCOMPARE(newest.hands, 3);
        QCOMPARE(newest.msecs, 10000); // the gap before a session's first hand is not its own
        QCOMPARE(newest.rules.size(), 2u);
        QCOMPARE(newest.rules.at("Low Pair").costPerHand(), 0.25);
    }

    // Hands an hour over the sessions kept, a long pause counted as two minutes.
    void paceOfPlay_data()
    {
        QTest::addColumn<std::vector<std::int64_t>>("times"); // of one session's hands
        QTest::addColumn<double>("handsPerHour");             // 0: none yet
        QTest::newRow("ten seconds a hand")
            << std::vector<std::int64_t>{0, 10000, 20000, 30000} << 360.0;
        QTest::newRow("an hour away counts two minutes")
            << std::vector<std::int64_t>{0, 10000, 3'610'000} << 2 * 3600.0 / 130;
        QTest::newRow("one hand: no pace") << std::vector<std::int64_t>{5000} << 0.0;
        QTest::newRow("a clock that went back counts nothing")
            << std::vector<std::int64_t>{10000, 0, 10000} << 3600.0 / 5;
    }
    void paceOfPlay()
    {
        QFETCH(std::vector<std::int64_t>, times);
        QFETCH(double, handsPerHour);
        RuleProgress progress;
        for (std::int64_t at : times)
            progress.add(7, QStringLiteral("Low Pair"), handCosting(0), at);
        QCOMPARE(progress.handsPerHour().value_or(0.0), handsPerHour);
    }

    // Past the bound, the rule that decided the fewest hands goes, from every session; the
    // rule of the hand just played stays.
    void rulesStayWithinTheBound()
    {
        RuleProgress progress;
        for (std::size_t rule = 0; rule < RuleProgress::kMostRules; ++rule)
            for (std::size_t hand = 0; hand <= rule % 3; ++hand)
                progress.add(1, QStringLiteral("rule %1").arg(rule), handCosting(0), 0);
        QCOMPARE(progress.rules().size(), RuleProgress::kMostRules);
        progress.add(1, QStringLiteral("a new rule"), handCosting(0.5), 0);
        QCOMPARE(progress.rules().size(), RuleProgress::kMostRules);
        QVERIFY(progress.rules().contains("a new rule"));
        QVERIFY(!progress.rules().contains("rule 0")); // the first of those with one hand
        QVERIFY(progress.rules().contains("rule 1"));
        QVERIFY(!progress.sessions().back().rules.contains("rule 0"));
        // What the bound leaves reads back as sound.
        QVERIFY(RuleProgress::of(progress.hands(), progress.rules(), progress.sessions()));
    }

    // The largest progress of a schedule the writer can make, its rules' words long and in
    // wide characters, every figure at its longest, takes no more than the file's bound
    // allows for it.
    void largestProgressWithinItsBound()
    {
        RuleProgress progress;
        JudgedHand widest = handCosting(1.0 / 3);
        widest.bet = Money::fromCents(Money::kMaxCents / 4);
        for (std::uint64_t session = 1; session <= RuleProgress::kSessions; ++session)
            for (std::size_t rule = 0; rule < RuleProgress::kMostRules; ++rule)
                progress.add(session, QString(120, QChar(0x20ac)) + QString::number(rule), widest,
                             std::int64_t{1} << 52);
        // The counts at their largest as the reader takes them.
        std::map<QString, RuleTally> rules = progress.rules();
        for (auto& [words, tally] : rules)
            tally = {CoachFigures::kLargestCount, CoachFigures::kLargestCount, 1.0 / 3,
                     Money::fromCents(Money::kMaxCents)};
        std::deque<ProgressSession> sessions = progress.sessions();
        for (ProgressSession& session : sessions) {
            session.hands = session.msecs = CoachFigures::kLargestCount;
            for (auto& [words, tally] : session.rules)
                tally = rules.at(words);
        }
        const std::optional<RuleProgress> largest =
            RuleProgress::of(CoachFigures::kLargestCount, rules, sessions);
        QVERIFY(largest);
        const QByteArray empty = StatsFile::serialize({});
        const QByteArray written = StatsFile::serialize({}, {}, {}, {{"jacks", *largest}});
        QVERIFY2(written.size() - empty.size() <= ProgressJson::kMostBytes,
                 qPrintable(QString::number(written.size() - empty.size())));
        QCOMPARE(StatsFile::parseStored(written)->progress.at("jacks"), *largest);
    }

    // The card's rules, the costliest first (in bets; the card's order among equals), each
    // with its trend over the sessions and its cost an hour at the player's pace.
    void rowsCostliestFirstWithTheirTrend()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const std::shared_ptr<const StrategyCard> card =
            smallStrategyCard(jacks, PayScale::ofGame(jacks), 12);
        RuleProgress progress;
        std::int64_t clock = 0;
        // Low pairs: 0.30, then nothing, then 0.10 a hand, falling. High pairs: rising.
        const auto play = [&](std::uint64_t session, const char* words, double cost) {
            progress.add(session, QString::fromLatin1(words), handCosting(cost), clock += 10000);
        };
        play(1, "Low Pair", 0.3);
        play(1, "High Pair (Jacks or Better)", 0.0);
        play(2, "Full House or better", 0.0);
        play(2, "High Pair (Jacks or Better)", 0.0);
        play(3, "Low Pair", 0.1);
        play(3, "Low Pair", 0.1);
        play(3, "High Pair (Jacks or Better)", 0.05);

        const ProgressTable table(card.get(), progress);
        QCOMPARE(table.rows().size(), card->lines().size());
        QStringList order;
        for (const ProgressTable::Row& row : table.rows())
            order << QString::number(row.rule + 1);
        QCOMPARE(order.join(u' '), QStringLiteral("8 6 1 2 3 4 5 7 9 10 11 12"));
        const ProgressTable::Row& low = table.rows()[0];
        QCOMPARE(low.whole, (RuleTally{3, 3, 0.5, Money::fromCents(50)}));
        QCOMPARE(low.trend, ProgressTable::Trend::Falling);
        QCOMPARE(ProgressTable::sparkline(low), QStringLiteral("\u2588\u00b7\u2583"));
        QCOMPARE(ProgressTable::sessionCosts(low), QStringLiteral("0.3000, \u2013, 0.1000 bets"));
        const ProgressTable::Row& high = table.rows()[1];
        QCOMPARE(high.trend, ProgressTable::Trend::Rising);
        QCOMPARE(ProgressTable::sparkline(high), QStringLiteral("\u2581\u2581\u2588"));
        QCOMPARE(table.rows()[2].trend, ProgressTable::Trend::Unknown); // one session only
        // Three sessions of 10 s a hand: 360 hands an hour. Low pairs cost $0.50 in 7 hands.
        QCOMPARE(table.handsPerHour().value_or(0), 360.0);
        QCOMPARE(low.costPerHour, Money::fromCents(std::llround(50.0 / 7 * 360)));
        QCOMPARE(table.costPerHour(),
                 Money::fromCents(std::llround(50.0 / 7 * 360) + std::llround(5.0 / 7 * 360)));
    }

    // A field with a comma, a quote or a line break is quoted, its quotes doubled.
    void csvFields_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"8", "Low Pair", "0.2170"}
                               << QStringLiteral("8,Low Pair,0.2170\r\n");
        QTest::newRow("money with a comma")
            << QStringList{"$1,234.56", ""} << QStringLiteral("\"$1,234.56\",\r\n");
        QTest::newRow("a quote") << QStringList{"say \"no\""}
                                 << QStringLiteral("\"say \"\"no\"\"\"\r\n");
        QTest::newRow("a line break")
            << QStringList{"two\nlines"} << QStringLiteral("\"two\nlines\"\r\n");
    }
    void csvFields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(ProgressTable::csvLine(fields), line);
    }
};

QTEST_GUILESS_MAIN(TestRuleProgress)
#include "test_ruleprogress.moc"
