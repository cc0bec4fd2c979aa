#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// Filled shapes written straight into 32-bit ARGB pixels (0xAARRGGBB words), for renderers that
// draw in software: one scanline pass per shape, each covered pixel blended once (source over,
// exact to the nearest step of 1/255). A pixel is covered when its centre lies inside the shape;
// points on a left or top edge count as inside, on a right or bottom edge as outside, so shapes
// that share an edge cover each pixel along it exactly once. Everything is clipped to the target's
// clip rectangle; shapes with no area, off the target or with coordinates that are not numbers
// draw nothing.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // 32-bit words from one row to the next
    // Pixels x in [clipLeft, clipRight), y in [clipTop, clipBottom) are drawn; kept within the target.
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;

    // Clips to the rectangle at (x, y) of w x h pixels within the target (the whole target when
    // w or h is negative).
    void SetClip(int x, int y, int w, int h);
};

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

namespace software_fill {

// The colour of one pixel after drawing `colour` over `below` (0xAARRGGBB).
uint32_t Blend(uint32_t below, Rgba8 colour);

// Fills the clip rectangle with `colour` as it is (no blending).
void Clear(PixelTarget& target, Rgba8 colour);
// A rectangle square to the pixels as filled rectangles are placed: the corner at the whole pixel
// of (x, y) rounded towards zero, then (int) w x (int) h pixels, at least one each way.
void FillRect(PixelTarget& target, float x, float y, float w, float h, Rgba8 colour);
// A coverage picture (w x h 0xAARRGGBB words, `pitch` words a row, only their alpha read) drawn
// with its upper-left corner at pixel (x, y): each pixel blended with `colour`, its alpha scaled by
// the coverage there (white text, tinted).
void BlendCoverage(PixelTarget& target, int x, int y, const uint32_t* coverage, int w, int h, int pitch, Rgba8 colour);
// A picture (w x h 0xAARRGGBB words of straight alpha, `pitch` words a row) drawn with its
// upper-left corner at pixel (x, y), each pixel's channels scaled by `tint`'s (tinted as a
// texture's colour and alpha modulation tints it), then blended.
void BlendTinted(PixelTarget& target, int x, int y, const uint32_t* picture, int w, int h, int pitch, Rgba8 tint);
// Whether FillRect with that rectangle covers the whole clip rectangle.
bool CoversClip(const PixelTarget& target, float x, float y, float w, float h);
// A convex polygon of `count` corners in order around it (either way round); a repeated corner is fine.
void FillConvex(PixelTarget& target, const Vec2* corners, int count, Rgba8 colour);
// The ellipse centre + axisX cos t + axisY sin t (the axes need not be square to each other).
void FillEllipse(PixelTarget& target, Vec2 centre, Vec2 axisX, Vec2 axisY, Rgba8 colour);
// The points within `radius` of the segment from a to b (a disc when a and b meet).
void FillCapsule(PixelTarget& target, Vec2 a, Vec2 b, float radius, Rgba8 colour);

}  // namespace software_fill

}  // namespace engine
