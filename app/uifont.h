#pragma once

#include <QFont>

// The windows' fonts. The layouts were drawn for a small bitmap sans; Liberation Sans is
// metric-close and ships with Debian. Sizes are given in points at 96 dpi and set as
// pixel sizes, so the texts fit their twip-sized controls whatever the screen's dpi.
namespace UiFont {
QFont sans(double points, bool bold, bool italic = false);
// 8.25 pt bold, the size of most captions.
inline QFont smallBold()
{
    return sans(8.25, true);
}
} // namespace UiFont
