#pragma once

#include "app/money.h"

#include <array>

// The bet units of the main menu's Play Settings, PSettings(1) to PSettings(4). A run
// starts with the first.
namespace BetUnits {
inline constexpr std::array<Money, 4> kUnits = {Money::fromCents(25), Money::dollars(1),
                                                Money::dollars(5), Money::dollars(10)};
inline constexpr Money kFirst = kUnits.front();
} // namespace BetUnits
