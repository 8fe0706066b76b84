#pragma once

#include "cards/suit.h"

#include <QPainterPath>

// The outline of a suit mark, centred on the origin in a box one unit wide and one unit
// high, point up for hearts and spades as on an upright card. Drawn as a path so that the
// marks look the same everywhere, whatever fonts are installed.
namespace SuitShape {
QPainterPath path(Suit suit);
} // namespace SuitShape
