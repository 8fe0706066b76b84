#pragma once

#include "cards/randomsource.h"

#include <QtGlobal>

#include <deque>
#include <initializer_list>
#include <stdexcept>

// A random source that hands out prepared numbers, so a test can stack the deck or fix
// the Double Up card. Runs dry loudly: a test that draws more than it stacked is wrong.
class StackedRandom final : public RandomSource
{
public:
    StackedRandom() = default;
    StackedRandom(std::initializer_list<double> values) : m_values(values) {}

    // The number that makes floor(r * deckSize) yield `code`.
    static double forCode(int code, int deckSize) { return (code + 0.5) / deckSize; }

    void push(double value) { m_values.push_back(value); }
    // Stacks the candidates `codes` for a deck of `deckSize` cards, in order.
    void pushCodes(std::initializer_list<int> codes, int deckSize)
    {
        for (int code : codes)
            push(forCode(code, deckSize));
    }
    bool empty() const { return m_values.empty(); }
    std::size_t remaining() const { return m_values.size(); }

    double nextUniform() override
    {
        if (m_values.empty())
            throw std::logic_error("StackedRandom ran dry");
        const double value = m_values.front();
        m_values.pop_front();
        return value;
    }

private:
    std::deque<double> m_values;
};
