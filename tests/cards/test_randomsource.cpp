// The program's own random source, as the game uses it: each run draws its own stream.
#include "cards/randomsource.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

class TestRandomSource : public QObject
{
    Q_OBJECT

    static constexpr int kDraws = 100'000;

    static std::vector<double> streamOf(SystemRandomSource& source, int count)
    {
        std::vector<double> values(static_cast<std::size_t>(count));
        for (double& value : values)
            value = source.nextUniform();
        return values;
    }

private slots:
    // Two sources, as two runs of the program make them, share no stretch of their
    // streams: a source seeded alike (or not at all) would deal the same hands each run.
    void twoSourcesDrawDifferentStreams()
    {
        SystemRandomSource first;
        SystemRandomSource second;
        const std::vector<double> a = streamOf(first, 64);
        const std::vector<double> b = streamOf(second, 64);
        int equal = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            equal += a[i] == b[i];
        QCOMPARE(equal, 0);
    }

    // Every value lies in [0, 1), and they spread over the whole of it: a tenth of them in
    // each tenth, give or take six standard deviations, with values close to both ends.
    void valuesFillTheUnitInterval()
    {
        SystemRandomSource source;
        const std::vector<double> values = streamOf(source, kDraws);
        std::array<int, 10> tenths{};
        for (double value : values) {
            QVERIFY2(value >= 0.0 && value < 1.0, qPrintable(QString::number(value, 'g', 17)));
            ++tenths[static_cast<std::size_t>(value * 10)];
        }
        const double expected = kDraws / 10.0;
        const double spread = 6 * std::sqrt(kDraws * 0.1 * 0.9);
        for (int count : tenths)
            QVERIFY2(std::abs(count - expected) < spread, qPrintable(QString::number(count)));
        QVERIFY(*std::min_element(values.begin(), values.end()) < 1e-3);
        QVERIFY(*std::max_element(values.begin(), values.end()) > 1 - 1e-3);
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_randomsource.moc"
