#include "bonus/treasurehunt.h"

#include "app/sharedstate.h"
#include "cards/randomsource.h"

#include <algorithm>
#include <cmath>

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
    // min() guards against a source that ever hands out 1.0 itself.
    const int chest = std::min(static_cast<int>(std::floor(random.nextUniform() * 10 + 1)), 10);
    return chest * 3;
}
