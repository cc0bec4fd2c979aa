// The text cache's surfaces for drawing in software, on a software renderer (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/SdlTextCache.h"

using namespace engine;

TEST(SdlTextCacheTest, KeepsEachTextStretchedToTheWholePixelsItIsPlacedAt) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(target.get()),
                                                                          SDL_DestroyRenderer);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        SdlTextCache texts(renderer.get());
        if (!texts.HasFont()) GTEST_SKIP() << "no font";
        // Below the smallest size a text is rendered at, it is drawn smaller than rendered.
        const struct {
            float size;
            bool stretched;  // the size asked for is not the one the text was rendered at
        } cases[] = {{3, true}, {3, true}, {SdlTextCache::kMinPixelSize, false}, {4, true}, {3, true}};
        SDL_Surface* kept = nullptr;
        float last = 0;
        for (const auto& c : cases) {
            const SdlTextCache::Text t = texts.Get("墨 ink", c.size, true);
            ASSERT_NE(t.placed, nullptr) << c.size;
            EXPECT_EQ(t.placed->w, t.PlacedWidth()) << c.size;
            EXPECT_EQ(t.placed->h, t.PlacedHeight()) << c.size;
            EXPECT_EQ(t.placed != t.surface, c.stretched) << c.size;
            if (c.size == last) { EXPECT_EQ(t.placed, kept) << "stretched once for a size asked again"; }
            kept = t.placed;
            last = c.size;
        }
        EXPECT_EQ(texts.Get("墨 ink", 3).placed, nullptr) << "not asked for";
        // Texts dropped from the cache take their stretched surfaces with them.
        for (size_t i = 0; i < SdlTextCache::kMaxEntries + 20; ++i) texts.Get(std::to_string(i), 9.6f, true);
        EXPECT_EQ(texts.size(), SdlTextCache::kMaxEntries);
    }
}

namespace {
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

// A rimmed text is one picture: the glyphs over their coverage shifted by the rim's radius in eight
// directions. One opaque glyph pixel, a rim of 2: the pixel keeps its colour, the four straight
// shifts are solid rim, the diagonal ones (1.4 pixels off) partly covered, and nothing lies beyond.
TEST(SdlTextCacheTest, ARimIsBakedRoundTheGlyphsInItsColour) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyph(
        SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_NE(glyph, nullptr) << SDL_GetError();
    SDL_FillRect(glyph.get(), nullptr, 0x00FFFFFF);
    const SDL_Rect dot{2, 2, 1, 1};
    SDL_FillRect(glyph.get(), &dot, 0xFFFFFFFF);
    const struct {
        bool white;
        uint32_t text, rim;  // RGB
    } cases[] = {{false, 0xFFFFFF, 0x000000}, {true, 0x1020C0, 0xFFFFFF}};
    for (const auto& c : cases) {
        SdlTextCache::Rim rim;
        rim.radius = 2;
        rim.white = c.white;
        rim.r = (c.text >> 16) & 0xFF, rim.g = (c.text >> 8) & 0xFF, rim.b = c.text & 0xFF;
        const int pad = SdlTextCache::RimPad(rim);
        EXPECT_EQ(pad, 3);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> baked(SdlTextCache::BakeRim(glyph.get(), rim, pad),
                                                                          SDL_FreeSurface);
        ASSERT_NE(baked, nullptr);
        ASSERT_EQ(baked->w, 11);
        ASSERT_EQ(baked->h, 11);
        const int mid = 5;
        EXPECT_EQ(PixelAt(baked.get(), mid, mid), 0xFF000000 | c.text) << c.white;
        for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
            EXPECT_EQ(PixelAt(baked.get(), mid + dx, mid + dy), 0xFF000000 | c.rim) << dx << "," << dy;
        for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const uint32_t p = PixelAt(baked.get(), mid + dx, mid + dy);
            EXPECT_EQ(p & 0xFFFFFF, c.rim) << dx << "," << dy;
            EXPECT_GT(p >> 24, 40u);
            EXPECT_LT(p >> 24, 255u);
        }
        for (const auto& [x, y] : {std::pair{0, 0}, {10, 10}, {mid + 4, mid}, {mid, mid - 4}})
            EXPECT_EQ(PixelAt(baked.get(), x, y) >> 24, 0u) << x << "," << y;
    }
}
