// The drill's spaced repetition: a scripted learner through the boxes to graduation, the
// due order, the rules a regenerated strategy no longer has, and the bound on confusions.
#include "coach/drill/drillschedule.h"

#include <QTest>

namespace {

const QString kTier = QStringLiteral("intermediate");
const QStringList kRules = {QStringLiteral("Four to a Flush"), QStringLiteral("Low Pair"),
                            QStringLiteral("High Pair"), QStringLiteral("Ace alone")};

Confusion confusionOf(const QString& best, const QString& played, int box, std::int64_t due,
                      std::int64_t added)
{
    Confusion c;
    c.tier = kTier;
    c.best = best;
    c.played = played;
    c.box = box;
    c.due = due;
    c.added = added;
    return c;
}

} // namespace

class TestDrillSchedule : public QObject
{
    Q_OBJECT

private slots:
    // Wrong twice, then always right: box 1 twice, then each box after 2^(n-1) hands, and
    // learned after a right answer in box 5. Between its turns nothing is due.
    void scriptedLearnerGraduates()
    {
        DrillRecord record;
        DrillSchedule schedule(record);
        schedule.mistake(kTier, kRules[0], kRules[1]); // at the table
        QCOMPARE(record.confusions.size(), std::size_t(1));
        QCOMPARE(record.confusions[0].box, 1);

        std::vector<std::int64_t> dealtAt;
        std::vector<int> boxes;
        int wrongLeft = 2;
        for (int hand = 0; hand < 64; ++hand) {
            const std::vector<Confusion> due = schedule.due(kTier, kRules);
            if (due.empty()) {
                schedule.answered(std::nullopt, true, 0);
                continue;
            }
            dealtAt.push_back(record.hands);
            boxes.push_back(due.front().box);
            const bool right = wrongLeft == 0;
            if (!right)
                --wrongLeft;
            schedule.answered(due.front(), right, right ? 0.0 : 0.25);
            if (!right)
                schedule.mistake(kTier, due.front().best, due.front().played);
        }
        QCOMPARE(dealtAt, (std::vector<std::int64_t>{0, 1, 2, 4, 8, 16, 32}));
        QCOMPARE(boxes, (std::vector<int>{1, 1, 1, 2, 3, 4, 5}));
        QVERIFY(record.confusions[0].learned);
        QCOMPARE(DrillSchedule::toLearn(record, kTier), 0);
        QCOMPARE(record.hands, std::int64_t{64});
        QCOMPARE(record.right, std::int64_t{62});
        QCOMPARE(record.costBets, 0.5);

        // The same mistake again: back in box 1, due at once, younger than before.
        const std::int64_t added = record.confusions[0].added;
        schedule.mistake(kTier, kRules[0], kRules[1]);
        QVERIFY(!record.confusions[0].learned);
        QCOMPARE(record.confusions[0].box, 1);
        QVERIFY(record.confusions[0].added > added);
        QCOMPARE(schedule.due(kTier, kRules).size(), std::size_t(1));
    }

    // Earliest due first; due together, the lower box; then the older. Not yet due, learned,
    // of another tier, or of a rule the tier no longer has: not due.
    void dueOrder()
    {
        DrillRecord record;
        record.hands = 10;
        record.confusions = {
            confusionOf(kRules[0], kRules[1], 3, 8, 5),  // c: due 8, box 3
            confusionOf(kRules[2], kRules[1], 1, 9, 1),  // e: due 9
            confusionOf(kRules[0], QString(), 2, 8, 7),  // b: due 8, box 2, younger
            confusionOf(kRules[3], kRules[1], 2, 8, 6),  // a: due 8, box 2, older
            confusionOf(kRules[1], kRules[0], 1, 11, 2), // not yet due
            confusionOf(kRules[3], kRules[0], 1, 3, 3),  // learned
            confusionOf(QStringLiteral("Three to a Royal Flush"), kRules[0], 1, 0, 4),
            confusionOf(kRules[1], QStringLiteral("Two Pair"), 1, 0, 8),
        };
        record.confusions[5].learned = true;
        Confusion otherTier = confusionOf(kRules[1], kRules[3], 1, 0, 9);
        otherTier.tier = QStringLiteral("expert");
        record.confusions.push_back(otherTier);

        const std::vector<Confusion> due = DrillSchedule(record).due(kTier, kRules);
        std::vector<std::int64_t> order;
        for (const Confusion& c : due)
            order.push_back(c.added);
        QCOMPARE(order, (std::vector<std::int64_t>{6, 7, 5, 1}));
        QCOMPARE(DrillSchedule(record).due(QStringLiteral("expert"), kRules).size(),
                 std::size_t(1));
    }

    // At most 300 a game: the learned go first, the oldest of them; then the oldest.
    void boundedLearnedAndOldestFirst()
    {
        DrillRecord record;
        DrillSchedule schedule(record);
        for (int i = 0; i < DrillRecord::kMostConfusions; ++i)
            schedule.mistake(kTier, QStringLiteral("Rule %1").arg(i), QString());
        record.confusions[7].learned = true;
        record.confusions[3].learned = true;
        schedule.mistake(kTier, QStringLiteral("New 1"), QString());
        QCOMPARE(record.confusions.size(), std::size_t(DrillRecord::kMostConfusions));
        QCOMPARE(record.confusions[3].best, QStringLiteral("Rule 4"));
        QVERIFY(record.confusions[6].learned); // Rule 7, the younger learned one, stays
        schedule.mistake(kTier, QStringLiteral("New 2"), QString());
        schedule.mistake(kTier, QStringLiteral("New 3"), QString());
        QCOMPARE(record.confusions.size(), std::size_t(DrillRecord::kMostConfusions));
        QCOMPARE(record.confusions[0].best, QStringLiteral("Rule 1"));
        QVERIFY(std::none_of(record.confusions.begin(), record.confusions.end(),
                             [](const Confusion& c) { return c.learned; }));
        QCOMPARE(record.confusions.back().best, QStringLiteral("New 3"));
    }

    // Words the file would not read back are not kept.
    void unwritableWordsAreNotKept()
    {
        DrillRecord record;
        DrillSchedule schedule(record);
        schedule.mistake(kTier, QString(Confusion::kLongestRule + 1, QChar('x')), QString());
        schedule.mistake(kTier, QStringLiteral("Low\nPair"), QString());
        schedule.mistake(QString(), kRules[0], QString());
        QVERIFY(record.confusions.empty());
    }

    // The last 20 rounds are kept, oldest first.
    void roundsKeepTheLastTwenty()
    {
        DrillRecord record;
        DrillSchedule schedule(record);
        for (int i = 0; i < 25; ++i)
            schedule.finishRound({DrillRecord::kRoundHands, i % 21, 0.5 * i});
        QCOMPARE(record.rounds.size(), std::size_t(DrillRecord::kKeptRounds));
        QCOMPARE(record.rounds.front().costBets, 2.5);
        QCOMPARE(record.rounds.back().right, 24 % 21);
    }
};

QTEST_GUILESS_MAIN(TestDrillSchedule)
#include "test_drillschedule.moc"
