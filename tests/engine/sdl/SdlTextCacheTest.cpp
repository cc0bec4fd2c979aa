// The text cache's surfaces for drawing in software, on a software renderer (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/SdlTextCache.h"

using namespace engine;

namespace {
// A software renderer drawing into a small surface of its own.
class SdlTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(target_, nullptr) << SDL_GetError();
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target_{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
};
}  // namespace

TEST_F(SdlTextCacheTest, KeepsEachTextStretchedToTheWholePixelsItIsPlacedAt) {
    {
        SdlTextCache texts(renderer());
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
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}
}  // namespace

// Each size has a face of its own, the least recently used closed past kMaxFonts: texts of many
// sizes in turn, with sizes coming back after theirs was closed, come out as one cache that
// renders only that text at that size makes them.
TEST_F(SdlTextCacheTest, TextsOfManySizesInTurnComeOutAsEachAloneAtItsSize) {
    SdlTextCache texts(renderer());
    if (!texts.HasFont()) GTEST_SKIP() << "no font";
    const int sizes = static_cast<int>(SdlTextCache::kMaxFonts) + 6;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < sizes; ++i) {
            const float size = static_cast<float>(10 + 2 * i);
            const std::string text = "墨" + std::to_string(round * 100 + i) + (i % 2 ? " 风暴" : " ink");
            const SdlTextCache::Text got = texts.Get(text, size, false, {round ? 1.5f : 0.0f});
            SdlTextCache alone(renderer());
            const SdlTextCache::Text expected = alone.Get(text, size, false, {round ? 1.5f : 0.0f});
            ASSERT_NE(got.surface, nullptr) << text;
            EXPECT_TRUE(SamePixels(got.surface, expected.surface)) << text << " at " << size;
        }
    }
}

// With textures made on demand (a renderer drawing texts from an atlas of their surfaces), a new
// text comes as its surface alone; TextureOf makes its texture once, the next Get hands that on,
// and a text dropped from the cache has none to give.
TEST_F(SdlTextCacheTest, ATextureMadeOnDemandIsMadeOnceAndGoesWithItsText) {
    SdlTextCache texts(renderer());
    if (!texts.HasFont()) GTEST_SKIP() << "no font";
    texts.MakeTexturesOnDemand(true);
    const SdlTextCache::Text first = texts.Get("墨 12", 20, false, {2});
    ASSERT_NE(first.surface, nullptr);
    EXPECT_EQ(first.texture, nullptr);
    SDL_Texture* made = texts.TextureOf(first.id);
    ASSERT_NE(made, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, first.width);
    EXPECT_EQ(h, first.height);
    EXPECT_EQ(texts.TextureOf(first.id), made);
    EXPECT_EQ(texts.Get("墨 12", 20, false, {2}).texture, made);
    for (size_t i = 0; i < SdlTextCache::kMaxEntries; ++i) texts.Get(std::to_string(i), 12);
    EXPECT_EQ(texts.TextureOf(first.id), nullptr);
    // Asked for its placed surface, a text gets its texture too (its scale mode stretches it).
    const SdlTextCache::Text placed = texts.Get("墨 34", 20.5f, true);
    EXPECT_NE(placed.placed, nullptr);
    EXPECT_NE(placed.texture, nullptr);
}

namespace {
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

// A rimmed text is one picture: the glyphs over their coverage shifted by the rim's radius in eight
// directions. One opaque glyph pixel, a rim of 2: the pixel keeps its colour, the four straight
// shifts are solid rim, the diagonal ones (1.4 pixels off) partly covered, and nothing lies beyond.
TEST_F(SdlTextCacheTest, ARimIsBakedRoundTheGlyphsInItsColour) {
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
