#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

// Left, top, width, height in twips (1/1440 inch), relative to the containing window,
// frame or panel.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Window layouts are given in twips; the windows use 15 twips per logical pixel.
namespace Twips {
inline constexpr int kPerPixel = 15;

inline int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(kPerPixel)));
}
inline QRect toRect(const TwipsRect& r)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}
inline QRect toRect(int left, int top, int width, int height)
{
    return toRect(TwipsRect{left, top, width, height});
}
inline QSize toSize(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
inline int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}
} // namespace Twips
