#include "cards/evaluation.h"

// Placeholder until the evaluations land.
HandResult evaluateWithoutWilds(const Hand&)
{
    return {};
}

HandResult evaluateWithJoker(const Hand&, JokerGame)
{
    return {};
}

HandResult evaluateWithDeuces(const Hand&)
{
    return {};
}
