// The drill's records in vpstats.json: they round-trip beside the figures, an older file
// without them still reads and is written back as it was, one with confusions in a tier's
// words reads with them in shapes (those that cannot be, left out and told of), the largest
// file the writer can make reads back, and a damaged record is kept as vpstats.json.bad.
#include "analysis/rulelanguage.h"
#include "coach/drill/drillschedule.h"
#include "coach/lifetimestats.h"
#include "coach/statsfile.h"
#include "support/confusionof.h"
#include "support/filecontent.h"
#include "table/gamedescription.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QByteArray kOlder = R"({"format": "Vandrel Poker coach figures", "version": 1, "games": {
    "jacks": {"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
              "playedBets": 3.5, "bestBets": 3.75}}})";

const QByteArray kWithDrill = R"({"format": "Vandrel Poker coach figures", "version": 1,
  "games": {},
  "drills": {"deuces": {"hands": 9, "right": 7, "costBets": 0.5, "serial": 2,
    "rounds": [{"hands": 20, "right": 18, "costBets": 0.25}],
    "confusions": [{"tier": "any", "best": "Four to a Flush with no Deuce",
                    "played": "Pair of Aces with no Deuce",
                    "box": 2, "due": 10, "added": 1, "learned": false}]}}})";

// A file of the version before confusions were kept in shapes: in the words of the rules
// of the tier the coach taught, the schedule written where it was not the game's own. At
// the game's own table "Four to a Flush" over "Low Pair" twice, of two tiers (the one in
// the lower box stays), "Low Pair" over a hold of no rule, a rule of no card, and at 9/6
// "Two Suited High Cards" over "One High Card".
const QByteArray kBefore = R"({"format": "Vandrel Poker coach figures", "version": 1,
  "games": {"jacks": {"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
              "playedBets": 3.5, "bestBets": 3.75, "wageredCents": 100, "paidCents": 75}},
  "drills": {"jacks": {"hands": 40, "right": 30, "costBets": 1.5, "serial": 5,
    "rounds": [{"hands": 20, "right": 15, "costBets": 0.75}],
    "confusions": [
      {"tier": "intermediate", "best": "Four to a Flush", "played": "Low Pair",
       "box": 3, "due": 44, "added": 1, "learned": false},
      {"tier": "beginner", "best": "Low Pair", "played": "",
       "box": 2, "due": 41, "added": 2, "learned": false},
      {"tier": "expert", "best": "Rule 7", "played": "Low Pair",
       "box": 1, "due": 40, "added": 3, "learned": false},
      {"tier": "beginner", "best": "Four to a Flush", "played": "Low Pair",
       "box": 2, "due": 42, "added": 4, "learned": false},
      {"tier": "expert", "best": "Two Suited High Cards", "played": "One High Card",
       "box": 5, "due": 56, "added": 5, "learned": true,
       "schedule": "800,50,25,9,6,4,3,2,1"}],
    "waiting": [{"dealt": [0, 1, 2, 3, 51], "held": 31, "tier": "expert",
                 "schedule": "own"}]}}})";

DrillRecord someRecord(int confusions)
{
    DrillRecord record;
    DrillSchedule schedule(record);
    for (int i = 0; i < confusions; ++i)
        schedule.mistake(QStringLiteral("Rule %1").arg(i),
                         i % 3 ? QStringLiteral("Pair of Fives") : QString());
    schedule.answered(record.confusions.front(), true, 0);
    schedule.answered(std::nullopt, false, 1.0 / 3);
    schedule.finishRound({20, 13, 0.1 + 0.2});
    return record;
}

} // namespace

class TestDrillFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    void roundTrip()
    {
        StatsFile::Stored stored;
        stored.figures["jacks"].hands = 3;
        stored.drills["jacks"] = someRecord(5);
        // The same confusion at 9/6 is a confusion of its own, kept with its schedule.
        DrillSchedule(stored.drills["jacks"], QStringLiteral("800,50,25,9,6,4,3,2,1"))
            .mistake(QStringLiteral("Rule 1"), QStringLiteral("Pair of Fives"));
        QCOMPARE(stored.drills["jacks"].confusions.size(), std::size_t(6));
        stored.drills["joker"] = someRecord(1);
        // Mistakes that wait for their card, the joker's with the joker.
        stored.drills["joker"].waiting = {{{52, 0, 13, 26, 39}, 0b00001, "beginner", "own"},
                                          {{1, 2, 3, 4, 5}, 0, "expert", "9/6"}};
        stored.drills["treasure"].waiting = {{{12, 11, 10, 9, 8}, 0b11111, "intermediate"}};
        QVERIFY(StatsFile().write(stored.figures, stored.drills));
        QCOMPARE(StatsFile().readStored(), stored);
        QVERIFY(contentOf("vpstats.json").contains("\"schedule\": \"own\""));

        const std::optional<StatsFile::Stored> parsed = StatsFile::parseStored(kWithDrill);
        QVERIFY(parsed);
        const DrillRecord& deuces = parsed->drills.at("deuces");
        QCOMPARE(deuces.hands, std::int64_t{9});
        QCOMPARE(deuces.rounds.front().right, 18);
        QCOMPARE(deuces.confusions.front().played, QStringLiteral("Pair of Aces with no Deuce"));
        QCOMPARE(deuces.confusions.front().box, 2);
        QCOMPARE(deuces.confusions.front().schedule, QStringLiteral("own")); // not written
    }

    // A file of the build before the drill reads, and with no drill played it is written
    // back byte for byte as that build wrote it.
    void olderFileReadsAndStays()
    {
        const std::optional<StatsFile::Figures> older = StatsFile::parse(kOlder);
        QVERIFY(older);
        putContent("vpstats.json", StatsFile::serialize(*older));
        const QByteArray before = contentOf("vpstats.json");
        QVERIFY(!before.contains("drills"));
        LifetimeStats stats;
        QCOMPARE(stats.of("jacks").hands, std::int64_t{4});
        QVERIFY(stats.drill("jacks").isEmpty());
        QVERIFY(stats.save());
        QCOMPARE(contentOf("vpstats.json"), before);

        // A drill's record is then kept beside the figures, which stay.
        DrillSchedule(stats.drill("jacks")).mistake("Ace alone", QString());
        QVERIFY(stats.save());
        LifetimeStats again;
        QCOMPARE(again.of("jacks").hands, std::int64_t{4});
        QCOMPARE(again.drill("jacks").confusions.size(), std::size_t(1));
    }

    // A file of the version before confusions were kept in shapes reads: each confusion in
    // the shapes that its rules' holds have in the most deals together (the two of one pair
    // of words merged), a rule of no card left out with one line on standard error, the
    // figures, the rounds, the waiting mistake and the counts as they were. Written back, it
    // reads again as it was read, and says nothing.
    void confusionsInATiersWordsReadInShapes()
    {
        putContent("vpstats.json", kBefore);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QTest::ignoreMessage(QtWarningMsg, "vpstats.json: 1 of the drill's mistakes kept by an "
                                           "earlier version could not be carried over and is "
                                           "left out.");
        LifetimeStats stats;
        QVERIFY(!QFile::exists("vpstats.json.bad"));
        QCOMPARE(stats.of("jacks").hands, std::int64_t{4});
        QCOMPARE(stats.of("jacks").wagered, Money::fromCents(100));
        const DrillRecord& record = stats.drill("jacks");
        QCOMPARE(record.hands, std::int64_t{40});
        QCOMPARE(record.right, std::int64_t{30});
        QCOMPARE(record.serial, std::int64_t{5});
        QCOMPARE(record.rounds, (std::vector<DrillRound>{{20, 15, 0.75}}));
        QCOMPARE(record.waiting,
                 (std::vector<WaitingMistake>{{{0, 1, 2, 3, 51}, 31, "expert", "own"}}));
        Confusion nineSix = confusionOf("Suited A-K, with a Flush penalty, with a Straight penalty",
                                        "Ace alone, with a Straight penalty", 5, 56, 5);
        nineSix.schedule = QStringLiteral("800,50,25,9,6,4,3,2,1");
        nineSix.learned = true;
        const std::vector<Confusion> expected = {
            confusionOf("Four to a Flush, one high card", "Pair of Sixes", 2, 42, 1),
            confusionOf("Pair of Tens", QString(), 2, 41, 2), nineSix};
        QCOMPARE(record.confusions, expected);

        // The shapes are those of the holds the older rules pick: K♥ 6♥ 6♣ 8♥ 2♥ has the four
        // to a flush and the low pair, A♠ K♠ 2♠ Q♦ 9♣ the two suited high cards and the Ace
        // (the Queen thrown away makes a straight with them).
        const StrategyGame words = StrategyGame::of(gameDescription(Game::JacksOrBetter));
        const RuleLanguage& language = RuleLanguage::of(words);
        const auto shapeOf = [&](const Hand& hand, int held) {
            return language.shapeOf(hand, held)->text(words);
        };
        const Hand flushAndPair = {Card::codeOf(Card::kKing, 1), Card::codeOf(5, 1),
                                   Card::codeOf(5, 2), Card::codeOf(7, 1), Card::codeOf(1, 1)};
        QCOMPARE(shapeOf(flushAndPair, 0b11011), expected[0].best);
        QCOMPARE(shapeOf(flushAndPair, 0b00110), expected[0].played);
        const Hand suitedAceKing = {Card::codeOf(Card::kAce, 0), Card::codeOf(Card::kKing, 0),
                                    Card::codeOf(1, 0), Card::codeOf(Card::kQueen, 3),
                                    Card::codeOf(8, 2)};
        QCOMPARE(shapeOf(suitedAceKing, 0b00011), nineSix.best);
        QCOMPARE(shapeOf(suitedAceKing, 0b00001), nineSix.played);

        QVERIFY(stats.save());
        const QByteArray written = contentOf("vpstats.json");
        QVERIFY(written.contains(R"("tier": "any")"));
        QVERIFY(!written.contains("intermediate"));
        QCOMPARE(LifetimeStats().drill("jacks"), record);
    }

    // Every game with the most confusions, each with words at their longest in the widest
    // characters the writer keeps, and every number at its largest: within the bound.
    void largestFileReadsBack()
    {
        StatsFile::Stored stored;
        CoachFigures largest;
        largest.hands = largest.mistakes = CoachFigures::kLargestCount;
        largest.costBets = largest.playedBets = largest.bestBets = 1.2345678901234567e300;
        largest.cost = largest.wagered = largest.paid = Money::fromCents(Money::kMaxCents);
        const QString wideRule(Confusion::kLongestRule, QChar(0x2665)); // three bytes each
        const QString wideTier(Confusion::kLongestTier, QChar(0x2666));
        for (const Game& game : allGames()) {
            const QString name = gameDescription(game).commandName;
            stored.figures[name] = largest;
            DrillRecord& record = stored.drills[name];
            record.hands = record.right = record.serial = CoachFigures::kLargestCount;
            record.costBets = 1.2345678901234567e300;
            for (int i = 0; i < DrillRecord::kKeptRounds; ++i)
                record.rounds.push_back({20, 20, 1.2345678901234567e300});
            for (int i = 0; i < DrillRecord::kMostConfusions; ++i) {
                Confusion c;
                c.best = wideRule;
                c.played = wideRule;
                c.played[0] = QChar('0' + i % 10); // each a confusion of its own
                c.box = Confusion::kBoxes;
                c.due = c.added = CoachFigures::kLargestCount;
                c.learned = true;
                QVERIFY(c.isWritable());
                record.confusions.push_back(c);
            }
            for (int i = 0; i < DrillRecord::kMostWaiting; ++i) {
                WaitingMistake w{{47, 48, 49, 50, 51}, 31, wideTier, wideTier};
                QVERIFY(w.isWritable(gameDescription(game).deckSize));
                record.waiting.push_back(w);
            }
        }
        const QByteArray bytes = StatsFile::serialize(stored.figures, stored.drills);
        qInfo() << "largest file" << bytes.size() << "bytes, bound" << StatsFile::kReadLimit;
        QVERIFY(bytes.size() <= StatsFile::kReadLimit);
        QVERIFY(StatsFile().write(stored.figures, stored.drills));
        QCOMPARE(StatsFile().readStored(), stored);
    }

    // A record at the top of what the reader takes (2^53 hands, right answers and age
    // stamps, a confusion due there) stays there as the drill goes on, so that what is
    // written reads back; 2^53 + 2 hands made the next start call the file damaged.
    void countsStopAtTheLargestValueRead()
    {
        constexpr std::int64_t top = CoachFigures::kLargestCount;
        StatsFile::Drills stored;
        DrillRecord& atTop = stored["jacks"];
        atTop.hands = top;
        atTop.right = top - 1;
        atTop.serial = top;
        atTop.costBets = 0.5;
        Confusion confusion;
        confusion.best = QStringLiteral("Four to a Flush, one high card");
        confusion.box = 4;
        confusion.due = confusion.added = top;
        atTop.confusions.push_back(confusion);
        QVERIFY(StatsFile().write({}, stored));

        LifetimeStats stats;
        DrillRecord& record = stats.drill("jacks");
        QCOMPARE(record, atTop);
        DrillSchedule schedule(record);
        schedule.answered(record.confusions.front(), true, 0); // to box 5, due 15 hands on
        schedule.answered(std::nullopt, true, 0);
        schedule.answered(std::nullopt, false, 0.25);
        schedule.mistake(QStringLiteral("Two Pair"), QStringLiteral("Pair of Fives"));
        QCOMPARE(record.hands, top);
        QCOMPARE(record.right, top);
        QCOMPARE(record.costBets, 0.75);
        QCOMPARE(record.serial, top);
        QCOMPARE(record.confusions.front().box, 5);
        QCOMPARE(record.confusions.front().due, top);
        QCOMPARE(record.confusions.back().added, top);
        QVERIFY(stats.save());

        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(StatsFile().readStored().drills.at("jacks"), record);
        QVERIFY(!QFile::exists("vpstats.json.bad"));
    }

    void damagedRecordIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        const auto with = [](const char* from, const char* to) {
            return QByteArray(kWithDrill).replace(from, to);
        };
        QTest::newRow("drills not an object")
            << with(R"("drills": {"deuces")", R"("drills": [{"deuces")").replace("}}}", "}}]}");
        QTest::newRow("a game the program does not have") << with("deuces", "bingo");
        QTest::newRow("box 0") << with(R"("box": 2)", R"("box": 0)");
        QTest::newRow("box 6") << with(R"("box": 2)", R"("box": 6)");
        QTest::newRow("more right than hands") << with(R"("right": 7)", R"("right": 10)");
        QTest::newRow("a round of 21 hands") << with(R"("hands": 20)", R"("hands": 21)");
        QTest::newRow("a rule given as a number") << with(R"("Pair of Aces with no Deuce")", "14");
        QTest::newRow("a rule too long") << with(
            "Pair of Aces with no Deuce", QByteArray(Confusion::kLongestRule + 1, 'x').constData());
        QTest::newRow("a confusion of no tier") << with(R"("tier": "any")", R"("tier": "")");
        QTest::newRow("a confusion's figure missing") << with(R"("added": 1, )", "");
        QTest::newRow("a figure too many") << with(R"("serial": 2,)", R"("serial": 2, "x": 1,)");
        const auto waiting = [](const char* mistake) {
            return QByteArray(kWithDrill)
                .replace(R"("serial": 2,)",
                         QByteArray(R"("serial": 2, "waiting": [)") + mistake + "],");
        };
        QVERIFY(StatsFile::parseStored(
            waiting(R"({"dealt": [0, 1, 2, 3, 51], "held": 31, "tier": "expert",
                        "schedule": "own"})")));
        QTest::newRow("no mistake waiting, written out") << waiting("");
        QTest::newRow("a waiting hand of four cards") << waiting(
            R"({"dealt": [0, 1, 2, 3], "held": 1, "tier": "expert", "schedule": "own"})");
        QTest::newRow("a card twice in a waiting hand") << waiting(
            R"({"dealt": [0, 1, 2, 3, 3], "held": 1, "tier": "expert", "schedule": "own"})");
        QTest::newRow("the joker waiting in a deck without it") << waiting(
            R"({"dealt": [0, 1, 2, 3, 52], "held": 1, "tier": "expert", "schedule": "own"})");
        QTest::newRow("a hold of six slots") << waiting(
            R"({"dealt": [0, 1, 2, 3, 4], "held": 32, "tier": "expert", "schedule": "own"})");
        QTest::newRow("a waiting mistake without its schedule")
            << waiting(R"({"dealt": [0, 1, 2, 3, 4], "held": 1, "tier": "expert"})");
        QTest::newRow("a waiting mistake of no tier")
            << waiting(R"({"dealt": [0, 1, 2, 3, 4], "held": 1, "tier": "", "schedule": "own"})");
    }
    void damagedRecordIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QVERIFY(StatsFile::parseStored(kWithDrill));
        putContent("vpstats.json", content);
        QTest::ignoreMessage(QtWarningMsg, "vpstats.json is damaged or not the coach's: kept as "
                                           "vpstats.json.bad, the lifetime figures start afresh.");
        QVERIFY(StatsFile().readStored() == StatsFile::Stored());
        QCOMPARE(contentOf("vpstats.json.bad"), content);
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestDrillFile)
#include "test_drillfile.moc"
