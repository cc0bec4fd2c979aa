#include "engine/sdl/SoftwareFill.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void PixelTarget::SetClip(int x, int y, int w, int h) {
    if (w < 0 || h < 0) {
        clipLeft = clipTop = 0;
        clipRight = width;
        clipBottom = height;
        return;
    }
    clipLeft = std::clamp(x, 0, width);
    clipTop = std::clamp(y, 0, height);
    clipRight = std::clamp(x + w, clipLeft, width);
    clipBottom = std::clamp(y + h, clipTop, height);
}

namespace software_fill {

namespace {

uint32_t Pack(Rgba8 c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

// round(v / 255) for 0 <= v <= 255 * 255, given v + 128.
constexpr uint32_t DivideRounded(uint32_t v128) { return (v128 + (v128 >> 8)) >> 8; }

// One colour drawn over runs of pixels: each channel becomes round((c * a + below * (255 - a)) / 255),
// the alpha round((255 * a + below * (255 - a)) / 255).
struct Painter {
    uint32_t packed = 0;
    bool opaque = false;
    uint32_t keep = 255;        // 255 - a
    uint32_t add[4] = {128, 128, 128, 128};  // b, g, r, alpha terms times a, plus 128 for the rounding

    Painter() = default;  // draws nothing
    explicit Painter(Rgba8 c)
        : packed(Pack(c)), opaque(c.a == 255), keep(255u - c.a),
          add{c.b * uint32_t{c.a} + 128, c.g * uint32_t{c.a} + 128, c.r * uint32_t{c.a} + 128, 255u * c.a + 128} {}

    uint32_t Over(uint32_t below) const {
        uint32_t out = 0;
        for (int ch = 0; ch < 4; ++ch) {
            const uint32_t d = (below >> (8 * ch)) & 0xFF;
            out |= DivideRounded(d * keep + add[ch]) << (8 * ch);
        }
        return out;
    }

    void Run(uint32_t* p, int n) const {
        int i = 0;
        if (opaque) {
#if defined(__SSE2__)
            // Sixteen pixels a step: a backdrop is millions of them.
            const __m128i v = _mm_set1_epi32(static_cast<int>(packed));
            for (; i + 16 <= n; i += 16) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), v);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), v);
            }
#endif
            std::fill(p + i, p + n, packed);
            return;
        }
#if defined(__SSE2__)
        // Four pixels to a register in 16-bit lanes (the products stay below 65,536), eight at a
        // time; round(v / 255) of DivideRounded is (v * 257) >> 16 for every such v.
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
        const __m128i by257 = _mm_set1_epi16(static_cast<short>(257));
        const __m128i add16 = _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]),
                                             static_cast<short>(add[2]), static_cast<short>(add[3]),
                                             static_cast<short>(add[0]), static_cast<short>(add[1]),
                                             static_cast<short>(add[2]), static_cast<short>(add[3]));
        auto blend = [&](__m128i half) {
            return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(half, keep16), add16), by257);
        };
        auto four = [&](__m128i d) { return _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)), blend(_mm_unpackhi_epi8(d, zero))); };
        for (; i + 8 <= n; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four(a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), four(b));
        }
        for (; i + 4 <= n; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four(d));
        }
#endif
        for (; i < n; ++i) p[i] = Over(p[i]);
    }
};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The first whole pixel whose centre is at or past `edge` (pixels, within [lo, hi]).
int FirstCentreFrom(double edge, int lo, int hi) {
    if (!(edge > lo - 1.0)) return lo;
    if (!(edge < hi + 1.0)) return hi;
    return std::clamp(static_cast<int>(std::ceil(edge - 0.5)), lo, hi);
}

// Fills the rows whose centres lie in [top, bottom): `span(yCentre, left, right)` gives the part of
// that row inside the shape (false: none), and the pixels whose centres lie in [left, right) are drawn.
template <class Span>
void FillRows(PixelTarget& t, double top, double bottom, Rgba8 colour, Span&& span) {
    if (!t.pixels || colour.a == 0) return;
    const int y0 = FirstCentreFrom(top, t.clipTop, t.clipBottom), y1 = FirstCentreFrom(bottom, t.clipTop, t.clipBottom);
    if (y1 <= y0 || t.clipRight <= t.clipLeft) return;
    const Painter painter(colour);
    for (int y = y0; y < y1; ++y) {
        double left = 0, right = 0;
        if (!span(y + 0.5, left, right)) continue;
        const int x0 = FirstCentreFrom(left, t.clipLeft, t.clipRight), x1 = FirstCentreFrom(right, t.clipLeft, t.clipRight);
        if (x1 > x0) painter.Run(t.pixels + static_cast<size_t>(y) * t.pitch + x0, x1 - x0);
    }
}

// The x range a convex outline covers on the line at height y; false when the line misses it.
// Each edge is taken from its upper end, so two outlines that share an edge agree on it.
bool ConvexSpan(const Vec2* p, int count, double y, double& left, double& right) {
    bool any = false;
    for (int i = 0; i < count; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % count];
        if (a.y > b.y) std::swap(a, b);
        if (!(y >= a.y && y < b.y)) continue;
        const double x = a.x + (y - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
        if (!any) left = right = x;
        left = std::min(left, x);
        right = std::max(right, x);
        any = true;
    }
    return any && right > left;
}

// The x range of the disc of `radius` around `centre` on the line at height y.
bool DiscSpan(Vec2 centre, double radius, double y, double& left, double& right) {
    const double dy = y - centre.y, h = radius * radius - dy * dy;
    if (!(h > 0)) return false;
    const double half = std::sqrt(h);
    left = centre.x - half;
    right = centre.x + half;
    return true;
}

}  // namespace

uint32_t Blend(uint32_t below, Rgba8 colour) { return colour.a == 255 ? Pack(colour) : Painter(colour).Over(below); }

void Clear(PixelTarget& t, Rgba8 colour) {
    if (!t.pixels) return;
    const uint32_t packed = Pack(colour);
    for (int y = t.clipTop; y < t.clipBottom; ++y) {
        uint32_t* row = t.pixels + static_cast<size_t>(y) * t.pitch;
        std::fill(row + t.clipLeft, row + t.clipRight, packed);
    }
}

namespace {

// The whole pixels [left, right) x [top, bottom) of a filled rectangle, before clipping; false when
// a coordinate is not a number.
bool RectPixels(float x, float y, float w, float h, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return false;
    constexpr float kFar = 1 << 24;  // beyond any picture, within an int
    auto whole = [&](float v) { return static_cast<int64_t>(std::clamp(v, -kFar, kFar)); };
    left = whole(x), top = whole(y);
    right = left + std::max<int64_t>(whole(w), 1), bottom = top + std::max<int64_t>(whole(h), 1);
    return true;
}

}  // namespace

bool CoversClip(const PixelTarget& t, float x, float y, float w, float h) {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    return RectPixels(x, y, w, h, left, top, right, bottom) && left <= t.clipLeft && top <= t.clipTop &&
           right >= t.clipRight && bottom >= t.clipBottom;
}

void FillRect(PixelTarget& t, float x, float y, float w, float h, Rgba8 colour) {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    if (!t.pixels || colour.a == 0 || !RectPixels(x, y, w, h, left, top, right, bottom)) return;
    const int x0 = static_cast<int>(std::clamp<int64_t>(left, t.clipLeft, t.clipRight));
    const int x1 = static_cast<int>(std::clamp<int64_t>(right, t.clipLeft, t.clipRight));
    const int y0 = static_cast<int>(std::clamp<int64_t>(top, t.clipTop, t.clipBottom));
    const int y1 = static_cast<int>(std::clamp<int64_t>(bottom, t.clipTop, t.clipBottom));
    if (x1 <= x0) return;
    const Painter painter(colour);
    for (int row = y0; row < y1; ++row) painter.Run(t.pixels + static_cast<size_t>(row) * t.pitch + x0, x1 - x0);
}

void BlendCoverage(PixelTarget& t, int x, int y, const uint32_t* coverage, int w, int h, int pitch, Rgba8 colour) {
    if (!t.pixels || !coverage || colour.a == 0) return;
    const int x0 = std::clamp(x, t.clipLeft, t.clipRight), x1 = static_cast<int>(std::clamp<int64_t>(int64_t{x} + w, x0, t.clipRight));
    const int y0 = std::clamp(y, t.clipTop, t.clipBottom), y1 = static_cast<int>(std::clamp<int64_t>(int64_t{y} + h, y0, t.clipBottom));
    // The colour at each of the 256 coverages, made when first met.
    Painter painters[256];
    bool made[256] = {};
    for (int row = y0; row < y1; ++row) {
        const uint32_t* from = coverage + static_cast<size_t>(row - y) * pitch + (x0 - x);
        uint32_t* to = t.pixels + static_cast<size_t>(row) * t.pitch + x0;
        for (int i = 0; i < x1 - x0; ++i) {
            const uint32_t c = from[i] >> 24;
            if (c == 0) continue;
            if (!made[c]) {
                const auto alpha = static_cast<uint8_t>(DivideRounded(c * colour.a + 128));
                painters[c] = Painter(Rgba8{colour.r, colour.g, colour.b, alpha});
                made[c] = true;
            }
            to[i] = painters[c].opaque ? painters[c].packed : painters[c].Over(to[i]);
        }
    }
}

void BlendTinted(PixelTarget& t, int x, int y, const uint32_t* picture, int w, int h, int pitch, Rgba8 tint) {
    if (!t.pixels || !picture || tint.a == 0) return;
    const int x0 = std::clamp(x, t.clipLeft, t.clipRight), x1 = static_cast<int>(std::clamp<int64_t>(int64_t{x} + w, x0, t.clipRight));
    const int y0 = std::clamp(y, t.clipTop, t.clipBottom), y1 = static_cast<int>(std::clamp<int64_t>(int64_t{y} + h, y0, t.clipBottom));
    auto scaled = [](uint32_t v, uint8_t by) { return static_cast<uint8_t>(DivideRounded(v * by + 128)); };
    for (int row = y0; row < y1; ++row) {
        const uint32_t* from = picture + static_cast<size_t>(row - y) * pitch + (x0 - x);
        uint32_t* to = t.pixels + static_cast<size_t>(row) * t.pitch + x0;
        uint32_t last = 0;  // a run of one colour (the glyphs' insides, the rim) reuses its painter
        Painter painter;
        for (int i = 0; i < x1 - x0; ++i) {
            const uint32_t p = from[i];
            if ((p >> 24) == 0) continue;
            if (p != last) {
                painter = Painter(Rgba8{scaled((p >> 16) & 0xFF, tint.r), scaled((p >> 8) & 0xFF, tint.g),
                                        scaled(p & 0xFF, tint.b), scaled(p >> 24, tint.a)});
                last = p;
            }
            to[i] = painter.opaque ? painter.packed : painter.Over(to[i]);
        }
    }
}

void FillConvex(PixelTarget& t, const Vec2* p, int count, Rgba8 colour) {
    if (count < 3) return;
    float top = p[0].y, bottom = p[0].y;
    for (int i = 0; i < count; ++i) {
        if (!Finite(p[i])) return;
        top = std::min(top, p[i].y);
        bottom = std::max(bottom, p[i].y);
    }
    FillRows(t, top, bottom, colour, [&](double y, double& l, double& r) { return ConvexSpan(p, count, y, l, r); });
}

void FillEllipse(PixelTarget& t, Vec2 centre, Vec2 axisX, Vec2 axisY, Rgba8 colour) {
    if (!Finite(centre) || !Finite(axisX) || !Finite(axisY)) return;
    // A point c + d is inside when (u, v), with d = axisX u + axisY v, has u² + v² <= 1. Along a
    // row d.y is fixed, u and v are linear in d.x and the condition a quadratic in d.x.
    const double det = static_cast<double>(axisX.x) * axisY.y - static_cast<double>(axisY.x) * axisX.y;
    if (!(std::fabs(det) > 1e-9)) return;
    const double ux = axisY.y / det, uy = -axisY.x / det;   // u = ux d.x + uy d.y
    const double vx = -axisX.y / det, vy = axisX.x / det;   // v = vx d.x + vy d.y
    const double a = ux * ux + vx * vx;
    const double half = std::sqrt(static_cast<double>(axisX.y) * axisX.y + static_cast<double>(axisY.y) * axisY.y);
    FillRows(t, centre.y - half, centre.y + half, colour, [&](double y, double& l, double& r) {
        const double dy = y - centre.y, u0 = uy * dy, v0 = vy * dy;
        const double b = ux * u0 + vx * v0, c = u0 * u0 + v0 * v0 - 1;  // a x² + 2 b x + c <= 0
        const double disc = b * b - a * c;
        if (!(disc > 0)) return false;
        const double root = std::sqrt(disc);
        l = centre.x + (-b - root) / a;
        r = centre.x + (-b + root) / a;
        return true;
    });
}

void FillCapsule(PixelTarget& t, Vec2 a, Vec2 b, float radius, Rgba8 colour) {
    if (!Finite(a) || !Finite(b) || !(radius > 0) || !std::isfinite(radius)) return;
    const Vec2 along = b - a;
    const float length = along.Length();
    // The band between the two end discs.
    Vec2 band[4];
    const bool hasBand = length > 1e-6f;
    if (hasBand) {
        const Vec2 side = Vec2{-along.y, along.x} * (radius / length);
        band[0] = a + side, band[1] = b + side, band[2] = b - side, band[3] = a - side;
    }
    const double top = std::min(a.y, b.y) - static_cast<double>(radius);
    const double bottom = std::max(a.y, b.y) + static_cast<double>(radius);
    // The shape is convex, so each row's part is the hull of the parts of the discs and the band.
    FillRows(t, top, bottom, colour, [&](double y, double& l, double& r) {
        bool any = false;
        auto take = [&](bool hit, double pl, double pr) {
            if (!hit) return;
            l = any ? std::min(l, pl) : pl;
            r = any ? std::max(r, pr) : pr;
            any = true;
        };
        double pl = 0, pr = 0;
        bool hit = DiscSpan(a, radius, y, pl, pr);
        take(hit, pl, pr);
        hit = DiscSpan(b, radius, y, pl, pr);
        take(hit, pl, pr);
        hit = hasBand && ConvexSpan(band, 4, y, pl, pr);
        take(hit, pl, pr);
        return any;
    });
}

}  // namespace software_fill

}  // namespace engine
