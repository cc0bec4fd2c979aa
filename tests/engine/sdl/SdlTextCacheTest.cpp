// The text cache's surfaces for drawing in software, on a software renderer (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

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
