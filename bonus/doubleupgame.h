#pragma once

#include "cards/card.h"

class RandomSource;

// The double-or-nothing gamble: one card is drawn, the player has called it low (Two to
// Seven) or high (Nine to Ace). Every right call doubles the factor, a wrong one sets it
// to 0. Eights are never drawn, so each call wins with 24 of the 48 cards.
class DoubleUpGame
{
public:
    enum class Call
    {
        Low,
        High
    };

    // The factor after fourteen wins in a row. A further doubling would leave the range
    // the factor is kept in, so the calls end there and only the take remains.
    static constexpr int kMaxFactor = 16384;

    struct Outcome
    {
        CardCode card = 0;
        bool won = false;
    };

    explicit DoubleUpGame(RandomSource& random);

    // A fresh gamble: factor 1.
    void open();
    // Draws the card for `call` and doubles or clears the factor. Only while canCall().
    Outcome call(Call call);

    bool canCall() const;
    bool lost() const;
    // What the gamble hands back to the table: 0 before open().
    int factor() const { return m_factor; }

    // Starts from an Eight and redraws floor(r * 52) while the card is an Eight.
    static CardCode drawCard(RandomSource& random);
    static bool wins(Call call, CardCode card);

private:
    RandomSource& m_random;
    int m_factor = 0;
};
