/*
 * Turns a stake into a bonus by one random multiplier; m_bonus holds first the one, then the
 * other.
 */
#include "bonus/treasurehunt.h"

#include "cards/randomsource.h"

TreasureHunt::TreasureHunt(Money stake, RandomSource& random) : m_bonus(stake), m_random(random)
{
}

TreasureHunt::Outcome TreasureHunt::pick()
{
    Q_ASSERT(!m_picked);
    m_picked = true;
    Outcome outcome;
    outcome.multiplier = drawMultiplier(m_random);
    outcome.bonus = m_bonus * outcome.multiplier;
    m_bonus = outcome.bonus;
    return outcome;
}

bool TreasureHunt::picked() const
{
    return m_picked;
}

int TreasureHunt::drawMultiplier(RandomSource& random)
{
    // A draw of 0 gives 3, a draw of 9 gives kMaxMultiplier, 30.
    return (random.nextBelow(10) + 1) * 3;
}
