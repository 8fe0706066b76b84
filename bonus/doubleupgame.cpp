#include "bonus/doubleupgame.h"

#include "app/sharedstate.h"
#include "cards/randomsource.h"

DoubleUpGame::DoubleUpGame(SharedState& state, RandomSource& random)
    : m_state(state), m_random(random)
{
}

void DoubleUpGame::open()
{
    m_state.gDoubleFactor = 1;
}

DoubleUpGame::Outcome DoubleUpGame::call(Call call)
{
    Q_ASSERT(canCall());
    Outcome outcome;
    outcome.card = drawCard(m_random);
    outcome.won = wins(call, outcome.card);
    m_state.gDoubleFactor = outcome.won ? m_state.gDoubleFactor * 2 : 0;
    return outcome;
}

bool DoubleUpGame::canCall() const
{
    return m_state.gDoubleFactor > 0 && m_state.gDoubleFactor < kMaxFactor;
}

bool DoubleUpGame::lost() const
{
    return m_state.gDoubleFactor == 0;
}

int DoubleUpGame::factor() const
{
    return m_state.gDoubleFactor;
}

CardCode DoubleUpGame::drawCard(RandomSource& random)
{
    CardCode card = Card::codeOf(Card::kEight, 0);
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
    return rank == Card::kAce || rank > Card::kEight;
}
