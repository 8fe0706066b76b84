#pragma once

#include <QRandomGenerator64>

// The program's one stream of uniform numbers in [0, 1). Dealing, the Double Up card and
// the treasure chest all draw from the same instance; tests hand in a stacked one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double nextUniform() = 0;
    // One of 0 to n - 1, each equally likely: floor(nextUniform() * n), from one number.
    int nextBelow(int n);
};

// Seeded once from the operating system's entropy and never re-seeded, so two deals in
// the same clock tick still differ and no deal can be predicted from the time.
class SystemRandomSource final : public RandomSource
{
public:
    SystemRandomSource();
    double nextUniform() override;

private:
    QRandomGenerator64 m_generator;
};
