#pragma once

#include "table/gamedescription.h"

#include <array>

// The bonus poker family's descriptions (bonusFamily()'s order), each made from Jacks or
// Better's: its deck, its table and its hands below four of a kind, with four of a kind
// paid by rank, and in Double and Triple Double Bonus by kicker too, at the pays of the
// schedule players know the game by (9/6 Double Double Bonus).
std::array<GameDescription, 5> makeBonusFamily(const GameDescription& jacks);
