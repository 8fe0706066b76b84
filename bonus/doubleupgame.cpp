/*
 * Keeps a doubling factor that open() sets to 1 and call() doubles or clears, while the static
 * drawCard() and wins() hold the card rules apart from that state.
 */
#include "bonus/doubleupgame.h"

#include "cards/randomsource.h"

DoubleUpGame::DoubleUpGame(RandomSource& random) : m_random(random)
{
}

void DoubleUpGame::open()
{
    m_factor = 1;
}

DoubleUpGame::Outcome DoubleUpGame::call(Call call)
{
    Q_ASSERT(canCall());
    Outcome outcome;
    outcome.card = drawCard(m_random);
    outcome.won = wins(call, outcome.card);
    m_factor = outcome.won ? m_factor * 2 : 0;
    return outcome;
}

bool DoubleUpGame::canCall() const
{
    return m_factor > 0 && m_factor < kMaxFactor;
}

bool DoubleUpGame::lost() const
{
    return m_factor == 0;
}

CardCode DoubleUpGame::drawCard(RandomSource& random)
{
    CardCode card = Card::codeOf(Card::kEight, 0);
    // Redrawing on an Eight leaves the other ranks' chances equal to one another.
    while (Card::rankOf(card) == Card::kEight) {
        card = random.nextBelow(52);
    }
    return card;
}

bool DoubleUpGame::wins(Call call, CardCode card)
{
    const int rank = Card::rankOf(card);
    if (call == Call::Low)
        return rank >= Card::kTwo && rank < Card::kEight;
    // The Ace has rank index 0, below the Eight's 7, so it is named apart to count as high.
    return rank == Card::kAce || rank > Card::kEight;
}
