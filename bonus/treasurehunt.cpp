#include "bonus/treasurehunt.h"

#include "app/sharedstate.h"
#include "cards/randomsource.h"

TreasureHunt::TreasureHunt(SharedState& state, RandomSource& random)
    : m_state(state), m_random(random)
{
}

TreasureHunt::Outcome TreasureHunt::pick()
{
    Q_ASSERT(!m_picked);
    m_picked = true;
    Outcome outcome;
    outcome.multiplier = drawMultiplier(m_random);
    outcome.bonus = m_state.gBonus * outcome.multiplier;
    m_state.gBonus = outcome.bonus;
    return outcome;
}

bool TreasureHunt::picked() const
{
    return m_picked;
}

int TreasureHunt::drawMultiplier(RandomSource& random)
{
    return (random.nextBelow(10) + 1) * 3;
}
