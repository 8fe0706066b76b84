#pragma once

#include "app/sharedstate.h"
#include "cards/randomsource.h"
#include "table/tablewindows.h"

#include <random>

// What the coach's benchmarks play a table with: no modal windows (Double Up keeps the
// win, the hunt pays its stake) and one fixed stream of cards, so that runs compare.
class NoWindows final : public TableWindows
{
public:
    void showHelp(QWidget*) override {}
    int runDoubleUp(QWidget*) override { return 1; }
    Money runTreasureHunt(QWidget*, Money stake) override { return stake; }
};

class BenchRandom final : public RandomSource
{
public:
    double nextUniform() override { return m_uniform(m_engine); }

private:
    std::mt19937_64 m_engine{2024};
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// What a benchmark plays a table with: a quarter bet, a million dollars to play, the coach
// on or off, the fixed cards and no modal windows.
struct BenchPlay
{
    explicit BenchPlay(bool coachOn)
    {
        shared.gBetUnit = Money::fromCents(25);
        shared.gWinLoss = Money::dollars(1'000'000);
        shared.gCoachOn = coachOn;
    }

    SharedState shared;
    BenchRandom random;
    NoWindows windows;
};
