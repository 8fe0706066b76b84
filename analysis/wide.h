#pragma once

// Exact sums of squared pays and products of pays and draw counts outgrow 64 bits.
__extension__ typedef __int128 Wide;
