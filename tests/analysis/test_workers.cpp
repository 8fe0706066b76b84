// The workers: every worker of a run runs once and the run waits for all of them, however
// many runs follow one another, nest or come from several threads at once.

#include "analysis/workers.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Runs `count` workers and checks that each ran exactly once before run returned.
bool runsEachOnce(int count, int nested = 0)
{
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    std::atomic<bool> innerFine{true};
    Workers::run(count, [&](int worker) {
        if (nested > 0 && !runsEachOnce(nested))
            innerFine = false;
        ++runs[static_cast<std::size_t>(worker)];
    });
    for (const std::atomic<int>& ran : runs) {
        if (ran != 1)
            return false;
    }
    return innerFine;
}

} // namespace

class TestWorkers : public QObject
{
    Q_OBJECT

private slots:
    void everyWorkerRunsOnce_data();
    void everyWorkerRunsOnce();
    void runsFromSeveralThreads();
};

void TestWorkers::everyWorkerRunsOnce_data()
{
    QTest::addColumn<std::vector<int>>("counts");
    QTest::addColumn<int>("nested");
    QTest::newRow("one") << std::vector<int>{1} << 0;
    QTest::newRow("many short runs") << std::vector<int>(500, 4) << 0;
    QTest::newRow("growing and shrinking") << std::vector<int>{2, 8, 3, 16, 1, 5} << 0;
    QTest::newRow("a run inside a run") << std::vector<int>{4, 6} << 3;
}

void TestWorkers::everyWorkerRunsOnce()
{
    QFETCH(std::vector<int>, counts);
    QFETCH(int, nested);
    for (int count : counts)
        QVERIFY2(runsEachOnce(count, nested), qPrintable(QString::number(count)));
}

void TestWorkers::runsFromSeveralThreads()
{
    // Runs that meet the pool busy start threads of their own, and all finish.
    std::atomic<int> fine{0};
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 4; ++caller) {
        callers.emplace_back([&] {
            bool all = true;
            for (int round = 0; round < 100; ++round)
                all = runsEachOnce(3 + round % 4) && all;
            fine += all ? 1 : 0;
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    QCOMPARE(fine.load(), 4);
}

QTEST_APPLESS_MAIN(TestWorkers)
#include "test_workers.moc"
