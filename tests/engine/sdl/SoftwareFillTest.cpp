// The software renderer's scanline fills: which pixels each shape covers, clipping, blending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/sdl/SoftwareFill.h"

using namespace engine;

namespace {

constexpr uint32_t kBelow = 0xFF102030;  // what the picture holds before a shape
constexpr uint32_t kGuard = 0xDEADBEEF;  // words around the picture that nothing may touch
constexpr Rgba8 kRed{255, 0, 0, 255};

// A width x height picture inside a larger block of guard words (a margin of 3 on every side).
struct Picture {
    static constexpr int kMargin = 3;
    int width, height, pitch;
    std::vector<uint32_t> block;
    PixelTarget target;

    Picture(int w, int h) : width(w), height(h), pitch(w + 2 * kMargin), block(static_cast<size_t>(pitch) * (h + 2 * kMargin), kGuard) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) At(x, y) = kBelow;
        target.pixels = &At(0, 0);
        target.width = w;
        target.height = h;
        target.pitch = pitch;
        target.SetClip(0, 0, -1, -1);
    }
    uint32_t& At(int x, int y) { return block[static_cast<size_t>(y + kMargin) * pitch + x + kMargin]; }
    bool GuardsIntact() const {
        for (int y = -kMargin; y < height + kMargin; ++y)
            for (int x = -kMargin; x < width + kMargin; ++x)
                if ((x < 0 || y < 0 || x >= width || y >= height) &&
                    block[static_cast<size_t>(y + kMargin) * pitch + x + kMargin] != kGuard)
                    return false;
        return true;
    }
};

// Checks every pixel against `inside(x, y)` at its centre; pixels whose centre lies within a
// thousandth of a pixel of the outline (`near`) may go either way.
void ExpectCoverage(Picture& pic, const std::function<double(double, double)>& signedDistance,
                    const std::string& what) {
    int wrong = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const double d = signedDistance(x + 0.5, y + 0.5);  // negative inside
            if (std::fabs(d) < 1e-3) continue;
            const bool drawn = pic.At(x, y) != kBelow;
            if (drawn != (d < 0) && ++wrong <= 5)
                ADD_FAILURE() << what << ": pixel " << x << "," << y << (drawn ? " drawn" : " left") << " (distance " << d << ")";
        }
    EXPECT_EQ(wrong, 0) << what;
    EXPECT_TRUE(pic.GuardsIntact()) << what << ": wrote outside the picture";
}

// Signed distances (negative inside; only the sign and the zero set matter).
double ConvexDistance(const std::vector<Vec2>& p, double x, double y) {
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    double worst = -1e9;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        if (len < 1e-9) continue;
        const double cross = (ex * (y - a.y) - ey * (x - a.x)) / len;  // > 0 left of the edge
        worst = std::max(worst, area > 0 ? -cross : cross);
    }
    return worst;
}

double EllipseDistance(Vec2 c, Vec2 ax, Vec2 ay, double x, double y) {
    const double det = static_cast<double>(ax.x) * ay.y - static_cast<double>(ay.x) * ax.y;
    const double dx = x - c.x, dy = y - c.y;
    const double u = (dx * ay.y - ay.x * dy) / det, v = (ax.x * dy - ax.y * dx) / det;
    return (std::sqrt(u * u + v * v) - 1) * std::min(Vec2{ax}.Length(), Vec2{ay}.Length());
}

double CapsuleDistance(Vec2 a, Vec2 b, double r, double x, double y) {
    const double ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
    double t = len2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x + t * ex), y - (a.y + t * ey)) - r;
}

}  // namespace

TEST(SoftwareFillTest, ShapesCoverThePixelsWhoseCentresLieInside) {
    // Shapes inside the picture and across its borders (clipped there), at fractional positions.
    const std::vector<Vec2> quad{{3.3f, 2.7f}, {21.6f, 6.2f}, {17.1f, 19.9f}, {1.2f, 14.4f}};
    const std::vector<Vec2> crossing{{-6.5f, 4.25f}, {14.75f, -3.5f}, {31.2f, 25.5f}, {5.5f, 29.1f}};
    const std::vector<Vec2> triangle{{12.5f, 3.5f}, {2.25f, 20.75f}, {22.8f, 20.75f}};  // a flat bottom
    for (const auto& [name, corners] : {std::pair{"quad", quad}, std::pair{"crossing the borders", crossing},
                                        std::pair{"triangle", triangle}}) {
        Picture pic(24, 24);
        software_fill::FillConvex(pic.target, corners.data(), static_cast<int>(corners.size()), kRed);
        ExpectCoverage(pic, [&](double x, double y) { return ConvexDistance(corners, x, y); }, name);
    }
    struct EllipseCase {
        const char* name;
        Vec2 centre, axisX, axisY;
    };
    for (const EllipseCase& e : {EllipseCase{"round", {12.3f, 11.8f}, {7.6f, 0}, {0, 7.6f}},
                                 EllipseCase{"turned and flat", {11.5f, 12.5f}, {8.1f, 4.3f}, {-1.4f, 2.6f}},
                                 EllipseCase{"skewed, past the corner", {22.2f, 1.5f}, {6, 2}, {3, 5}}}) {
        Picture pic(24, 24);
        software_fill::FillEllipse(pic.target, e.centre, e.axisX, e.axisY, kRed);
        ExpectCoverage(pic, [&](double x, double y) { return EllipseDistance(e.centre, e.axisX, e.axisY, x, y); }, e.name);
    }
    struct CapsuleCase {
        const char* name;
        Vec2 a, b;
        float radius;
    };
    for (const CapsuleCase& c : {CapsuleCase{"level", {6.4f, 12.2f}, {17.7f, 12.2f}, 4.3f},
                                 CapsuleCase{"slanted", {4.1f, 19.6f}, {19.2f, 5.3f}, 3.1f},
                                 CapsuleCase{"a disc", {11.6f, 11.1f}, {11.6f, 11.1f}, 6.2f},
                                 CapsuleCase{"off the left edge", {-5, 8}, {9, 15}, 5}}) {
        Picture pic(24, 24);
        software_fill::FillCapsule(pic.target, c.a, c.b, c.radius, kRed);
        ExpectCoverage(pic, [&](double x, double y) { return CapsuleDistance(c.a, c.b, c.radius, x, y); }, c.name);
    }
}

TEST(SoftwareFillTest, RectanglesTakeWholePixelsAsFilledRectanglesDo) {
    struct Case {
        float x, y, w, h;
        int left, top, right, bottom;  // the pixels expected, right and bottom excluded
    };
    for (const Case& c : {Case{2.7f, 3.2f, 5.9f, 2.99f, 2, 3, 7, 5},    // each cut to a whole pixel
                          Case{5, 5, 0, 0, 5, 5, 6, 6},                  // no size: still one pixel
                          Case{-3.5f, -2, 6, 4, 0, 0, 3, 2},             // off the top left: clipped
                          Case{10, 7, 50, 50, 10, 7, 16, 12}}) {         // past the bottom right
        Picture pic(16, 12);
        software_fill::FillRect(pic.target, c.x, c.y, c.w, c.h, kRed);
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const bool expected = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                ASSERT_EQ(pic.At(x, y) != kBelow, expected) << c.x << "," << c.y << " " << c.w << "x" << c.h << " at " << x << "," << y;
            }
        EXPECT_TRUE(pic.GuardsIntact());
    }
}

TEST(SoftwareFillTest, ClipRectangleKeepsEveryShapeInside) {
    Picture pic(20, 20);
    pic.target.SetClip(4, 5, 9, 7);  // x 4..12, y 5..11
    const Vec2 big[4] = {{-50, -50}, {70, -50}, {70, 70}, {-50, 70}};
    software_fill::FillConvex(pic.target, big, 4, kRed);
    software_fill::FillEllipse(pic.target, {10, 10}, {40, 0}, {0, 40}, kRed);
    software_fill::FillCapsule(pic.target, {-10, 8}, {30, 8}, 30, kRed);
    software_fill::FillRect(pic.target, -5, -5, 40, 40, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(pic.At(x, y) != kBelow, x >= 4 && x < 13 && y >= 5 && y < 12) << x << "," << y;
    // A clip reaching past the picture is cut to it.
    pic.target.SetClip(-4, 15, 100, 100);
    EXPECT_EQ(pic.target.clipLeft, 0);
    EXPECT_EQ(pic.target.clipRight, 20);
    EXPECT_EQ(pic.target.clipBottom, 20);
    software_fill::FillConvex(pic.target, big, 4, kRed);
    EXPECT_NE(pic.At(0, 19), kBelow);
    EXPECT_TRUE(pic.GuardsIntact());
}

TEST(SoftwareFillTest, TranslucentShapesBlendEachPixelOnceToTheExactColour) {
    // Over every kind of pixel below: exact source-over to within one step.
    for (int a : {1, 64, 127, 128, 200, 254}) {
        for (uint32_t below : {0xFF000000u, 0xFFFFFFFFu, 0xFF7F3A01u, 0x80102030u, 0x00000000u}) {
            const Rgba8 c{250, 17, 128, static_cast<uint8_t>(a)};
            const uint32_t out = software_fill::Blend(below, c);
            const int src[4] = {c.b, c.g, c.r, 255};
            for (int ch = 0; ch < 4; ++ch) {
                const double d = (below >> (8 * ch)) & 0xFF;
                const double expected = (src[ch] * a + d * (255 - a)) / 255.0;
                EXPECT_NEAR(static_cast<double>((out >> (8 * ch)) & 0xFF), expected, 0.5 + 1e-9)
                    << "alpha " << a << " below " << std::hex << below << " channel " << ch;
            }
        }
    }
    // A row of varied pixels (the eight- and four-at-a-time parts and the rest) blends as single
    // pixels do, at every alpha (opaque: sixteen at a time and the rest).
    for (int a = 1; a <= 255; ++a) {
        Picture pic(23, 1);
        for (int x = 0; x < 23; ++x) pic.At(x, 0) = (static_cast<uint32_t>(x) * 0x0B1D07u + static_cast<uint32_t>(a) * 0x01030507u) | (x % 3 ? 0xFF000000u : 0);
        std::vector<uint32_t> before(23);
        for (int x = 0; x < 23; ++x) before[x] = pic.At(x, 0);
        const Rgba8 glass{40, 200, static_cast<uint8_t>(255 - a), static_cast<uint8_t>(a)};
        software_fill::FillRect(pic.target, 0, 0, 23, 1, glass);
        for (int x = 0; x < 23; ++x) ASSERT_EQ(pic.At(x, 0), software_fill::Blend(before[x], glass)) << "alpha " << a << " at " << x;
    }
    const Rgba8 glass{40, 200, 90, 77};

    // Two triangles sharing a slanted edge, and a band of strips sharing theirs, cover each pixel
    // once: no seam is blended twice or left out.
    Picture halves(20, 20);
    const Vec2 upper[3] = {{1.3f, 1.6f}, {18.7f, 2.2f}, {2.1f, 18.4f}};
    const Vec2 lower[3] = {{18.7f, 2.2f}, {17.9f, 18.8f}, {2.1f, 18.4f}};
    software_fill::FillConvex(halves.target, upper, 3, glass);
    software_fill::FillConvex(halves.target, lower, 3, glass);
    const Vec2 quad[4] = {{1.3f, 1.6f}, {18.7f, 2.2f}, {17.9f, 18.8f}, {2.1f, 18.4f}};
    Picture whole(20, 20);
    software_fill::FillConvex(whole.target, quad, 4, glass);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(halves.At(x, y), whole.At(x, y)) << x << "," << y;
}

TEST(SoftwareFillTest, EmptyFarAndBrokenShapesDrawNothing) {
    Picture pic(16, 16);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Vec2 line[4] = {{2, 2}, {12, 12}, {12, 12}, {2, 2}};
    const Vec2 point[3] = {{5, 5}, {5, 5}, {5, 5}};
    const Vec2 far[4] = {{1e30f, 1e30f}, {2e30f, 1e30f}, {2e30f, 2e30f}, {1e30f, 2e30f}};
    const Vec2 away[4] = {{-40, 3}, {-20, 3}, {-20, 9}, {-40, 9}};
    const Vec2 broken[4] = {{nan, 1}, {10, 1}, {10, 10}, {1, inf}};
    software_fill::FillConvex(pic.target, line, 4, kRed);
    software_fill::FillConvex(pic.target, point, 3, kRed);
    software_fill::FillConvex(pic.target, far, 4, kRed);
    software_fill::FillConvex(pic.target, away, 4, kRed);
    software_fill::FillConvex(pic.target, broken, 4, kRed);
    software_fill::FillConvex(pic.target, line, 2, kRed);
    software_fill::FillEllipse(pic.target, {8, 8}, {0, 0}, {0, 0}, kRed);
    software_fill::FillEllipse(pic.target, {8, 8}, {5, 5}, {2.5f, 2.5f}, kRed);  // flat: both axes one way
    software_fill::FillEllipse(pic.target, {nan, 8}, {5, 0}, {0, 5}, kRed);
    software_fill::FillEllipse(pic.target, {1e30f, 1e30f}, {5, 0}, {0, 5}, kRed);
    software_fill::FillEllipse(pic.target, {-1e20f, 8}, {30, 0}, {0, 1e20f}, kRed);
    software_fill::FillCapsule(pic.target, {4, 4}, {12, 12}, 0, kRed);
    software_fill::FillCapsule(pic.target, {4, 4}, {12, 12}, -3, kRed);
    software_fill::FillCapsule(pic.target, {4, inf}, {12, 12}, 3, kRed);
    software_fill::FillCapsule(pic.target, {60, 60}, {80, 90}, 5, kRed);
    software_fill::FillRect(pic.target, nan, 2, 3, 3, kRed);
    software_fill::FillRect(pic.target, 1e30f, 1e30f, 3, 3, kRed);
    software_fill::FillRect(pic.target, -1e30f, -1e30f, 3, 3, kRed);
    software_fill::FillRect(pic.target, 2, 2, 8, 8, {255, 0, 0, 0});  // fully transparent
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(pic.At(x, y), kBelow) << x << "," << y;
    EXPECT_TRUE(pic.GuardsIntact());

    // A picture with no pixels, or an empty clip, takes any shape.
    PixelTarget none;
    software_fill::FillConvex(none, line, 4, kRed);
    software_fill::FillRect(none, 0, 0, 5, 5, kRed);
    software_fill::Clear(none, kRed);
    pic.target.SetClip(5, 5, 0, 0);
    software_fill::FillEllipse(pic.target, {8, 8}, {6, 0}, {0, 6}, kRed);
    software_fill::Clear(pic.target, kRed);
    EXPECT_EQ(pic.At(8, 8), kBelow);
}

TEST(SoftwareFillTest, CoverageBlendsItsColourByEachPixelsCoverageWithinTheClip) {
    // A 4 x 3 coverage picture (its colour channels are ignored) placed at each spot: partly off
    // every side of the clip, and inside it.
    const uint32_t coverage[3][4] = {{0x00FFFFFF, 0x40FFFFFF, 0x80123456, 0xFFFFFFFF},
                                     {0xFF000000, 0x00000000, 0xC0FFFFFF, 0x01FFFFFF},
                                     {0x7FFFFFFF, 0xFFFFFFFF, 0x00FFFFFF, 0x20FFFFFF}};
    const Rgba8 ink{250, 17, 128, 200};
    const struct {
        int x, y;
    } spots[] = {{2, 2}, {-2, 3}, {7, 2}, {3, -1}, {4, 7}, {-3, -2}, {9, 9}};
    for (const auto& spot : spots) {
        Picture pic(12, 10);
        pic.target.SetClip(1, 1, 9, 7);  // x 1..9, y 1..7
        software_fill::BlendCoverage(pic.target, spot.x, spot.y, &coverage[0][0], 4, 3, 4, ink);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const int cx = x - spot.x, cy = y - spot.y;
                const bool inClip = x >= 1 && x < 10 && y >= 1 && y < 8;
                const uint32_t c = cx >= 0 && cx < 4 && cy >= 0 && cy < 3 && inClip ? coverage[cy][cx] >> 24 : 0;
                const uint8_t alpha = static_cast<uint8_t>(std::lround(c * ink.a / 255.0));
                const uint32_t expected = c == 0 ? kBelow : software_fill::Blend(kBelow, {ink.r, ink.g, ink.b, alpha});
                ASSERT_EQ(pic.At(x, y), expected) << "at " << spot.x << "," << spot.y << ": pixel " << x << "," << y;
            }
        EXPECT_TRUE(pic.GuardsIntact());
    }
}

// A tinted picture blends each pixel as its own colour scaled by the tint: in runs of one colour
// (a glyph's inside, a rim) as in pixels that differ from their neighbours, within the clip.
TEST(SoftwareFillTest, TintedPictureBlendsEachPixelScaledByTheTint) {
    constexpr int kW = 21, kH = 3;
    uint32_t picture[kH][kW];
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool run = x >= 2 && x < 15;  // a long run, then pixels that change each step
            picture[y][x] = x < 2 ? 0u : run ? (y == 1 ? 0xFFFFFFFFu : 0xC0204080u) : 0x11223344u * static_cast<uint32_t>(x + y);
        }
    for (const Rgba8 tint : {Rgba8{255, 255, 255, 255}, Rgba8{250, 17, 128, 200}, Rgba8{255, 255, 255, 90}}) {
        Picture pic(26, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 26; ++x) pic.At(x, y) = 0xFF000000u | static_cast<uint32_t>(x * 37 + y * 101) * 0x010203u;
        Picture below = pic;  // its pixels only
        pic.target.SetClip(1, 0, 23, 5);  // x 1..23, y 0..4
        software_fill::BlendTinted(pic.target, -1, 1, &picture[0][0], kW, kH, kW, tint);
        auto scaled = [](uint32_t v, uint8_t by) { return static_cast<uint8_t>(std::lround(v * by / 255.0)); };
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 26; ++x) {
                const int px = x + 1, py = y - 1;
                const bool inClip = x >= 1 && x < 24 && y < 5;
                const uint32_t p = px >= 0 && px < kW && py >= 0 && py < kH && inClip ? picture[py][px] : 0;
                const Rgba8 c{scaled((p >> 16) & 0xFF, tint.r), scaled((p >> 8) & 0xFF, tint.g), scaled(p & 0xFF, tint.b),
                              scaled(p >> 24, tint.a)};
                const uint32_t expected = c.a == 0 ? below.At(x, y) : software_fill::Blend(below.At(x, y), c);
                ASSERT_EQ(pic.At(x, y), expected) << "pixel " << x << "," << y;
            }
        EXPECT_TRUE(pic.GuardsIntact());
    }
}
