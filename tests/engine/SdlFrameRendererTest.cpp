// The SDL renderer's drawing of materials, masks and second views, read back from a software
// renderer (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlFrameRenderer.h"

using namespace engine;

namespace {

constexpr int kSize = 100;  // pixels; the default view is 10 world units high: 10 pixels per unit

class SdlFrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        frames_ = std::make_unique<SdlFrameRenderer>(renderer_);
    }
    void TearDown() override {
        frames_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Draws `list` and returns the colour at pixel (x, y), y down.
    void Draw(const RenderList& list) {
        frames_->Draw(list, kSize, kSize, 0);
        ASSERT_TRUE(frames_->ReadLastFrame(pixels_, width_, height_));
    }
    Color At(int x, int y) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFrameRenderer> frames_;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

SpriteDraw Square(Vec2 center, float half, Color color) {
    SpriteDraw s;
    s.corners[0] = center + Vec2{-half, -half};
    s.corners[1] = center + Vec2{half, -half};
    s.corners[2] = center + Vec2{half, half};
    s.corners[3] = center + Vec2{-half, half};
    s.color = color;
    return s;
}

MaskDraw MaskSquare(Vec2 center, float half) {
    MaskDraw m;
    SpriteDraw s = Square(center, half, {});
    for (int i = 0; i < 4; ++i) m.corners[i] = s.corners[i];
    return m;
}

void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

UIDraw TextItem(Rect rect, const std::string& text, float fontSize, Color color) {
    UIDraw d;
    d.kind = UIDrawKind::Text;
    d.rect = rect;
    d.text = text;
    d.fontSize = fontSize;
    d.color = color;
    return d;
}

RenderList BlackFrame() {
    RenderList list;
    list.camera.background = {0, 0, 0, 1};
    return list;
}

// Compares two kSize x kSize RGBA pictures: they may differ (by more than 3 of 255) only beside a
// colour change in one of them, an edge placed a pixel apart.
void ExpectSameButForEdges(const std::vector<uint8_t>& own, const std::vector<uint8_t>& sdl, const std::string& what) {
    auto differ = [](const std::vector<uint8_t>& a, size_t i, const std::vector<uint8_t>& b, size_t j) {
        for (int ch = 0; ch < 3; ++ch)
            if (std::abs(a[i * 4 + ch] - b[j * 4 + ch]) > 3) return true;
        return false;
    };
    int changed = 0, away = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = static_cast<size_t>(y) * kSize + x;
            if (!differ(own, i, sdl, i)) continue;
            ++changed;
            // The pixel differs: one of the two pictures must change colour right beside it.
            bool nearEdge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kSize || ny >= kSize) continue;
                    const size_t n = static_cast<size_t>(ny) * kSize + nx;
                    nearEdge = nearEdge || differ(sdl, i, sdl, n) || differ(own, i, own, n);
                }
            if (!nearEdge && ++away <= 5) ADD_FAILURE() << what << ": pixel " << x << "," << y << " differs away from any edge";
        }
    EXPECT_EQ(away, 0) << what;
    EXPECT_LT(changed, kSize * kSize / 10) << what << ": only edge pixels may differ";
}

}  // namespace

TEST(SdlMaskRegionsTest, CellsCoverTheMasksOrTheRestWithoutOverlaps) {
    using R = SdlFrameRenderer::PixelRect;
    const std::vector<R> masks{{10, 10, 20, 20}, {20, 20, 20, 20}};  // two overlapping squares
    for (bool inside : {true, false}) {
        std::vector<R> regions = SdlFrameRenderer::MaskRegions(masks, 50, 50, inside);
        std::vector<int> cover(50 * 50, 0);
        for (const R& r : regions)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++cover[y * 50 + x];
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                bool inMask = false;
                for (const R& m : masks) inMask |= x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
                ASSERT_EQ(cover[y * 50 + x], inMask == inside ? 1 : 0) << x << "," << y << " inside=" << inside;
            }
    }
    EXPECT_TRUE(SdlFrameRenderer::MaskRegions({}, 50, 50, true).empty()) << "no mask: nothing is inside";
    EXPECT_EQ(SdlFrameRenderer::MaskRegions({}, 50, 50, false), (std::vector<R>{{0, 0, 50, 50}}));
}

TEST_F(SdlFrameRendererTest, MaskedSpritesShowOnlyInsideOrOutsideTheMask) {
    RenderList list = BlackFrame();
    SpriteDraw inside = Square({-2.5f, 0}, 2.5f, {1, 0, 0, 1});  // left half, red
    inside.mask = MaskMode::Inside;
    SpriteDraw outside = Square({2.5f, 0}, 2.5f, {0, 1, 0, 1});  // right half, green
    outside.mask = MaskMode::Outside;
    list.sprites = {inside, outside};
    list.masks = {MaskSquare({0, 0}, 1)};  // pixels 40..60 both ways
    Draw(list);
    ExpectColor(At(45, 50), {1, 0, 0, 1}, "red inside the mask");
    ExpectColor(At(30, 50), {0, 0, 0, 1}, "red hidden outside the mask");
    ExpectColor(At(55, 50), {0, 0, 0, 1}, "green hidden inside the mask");
    ExpectColor(At(70, 50), {0, 1, 0, 1}, "green outside the mask");
}

TEST_F(SdlFrameRendererTest, OutlineMaterialDrawsABorderBehindTheShape) {
    RenderList list = BlackFrame();
    SpriteDraw s = Square({0, 0}, 2, {0, 0, 1, 1});  // pixels 30..70
    s.outlineWidth = 0.5f;                            // 5 pixels
    s.outlineColor = {1, 1, 0, 1};
    list.sprites = {s};
    Draw(list);
    ExpectColor(At(50, 50), {0, 0, 1, 1}, "the shape");
    ExpectColor(At(27, 50), {1, 1, 0, 1}, "the border beside it");
    ExpectColor(At(50, 72), {1, 1, 0, 1}, "the border below it");
    ExpectColor(At(20, 50), {0, 0, 0, 1}, "nothing beyond the border");
}

TEST_F(SdlFrameRendererTest, WaveMovesTheShapeSideways) {
    RenderList list = BlackFrame();
    SpriteDraw s = Square({0, 0}, 2, {1, 1, 1, 1});
    list.sprites = {s};
    Draw(list);
    std::vector<uint8_t> still = pixels_;
    list.sprites[0].wave = 1;  // 10 pixels
    Draw(list);
    EXPECT_NE(pixels_, still);
}

TEST_F(SdlFrameRendererTest, SecondViewFillsItsViewportWithItsOwnPicture) {
    RenderList list = BlackFrame();
    list.sprites = {Square({0, 0}, 10, {1, 0, 0, 1})};  // the main view: all red
    WorldPicture second;
    second.camera.center = {0, 100};
    second.camera.background = {0, 0, 1, 1};
    second.camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the upper-right quarter
    second.sprites = list.sprites;
    second.passes = {{ScreenPassKind::Invert, 1}};
    list.overlays = {second};
    Draw(list);
    ExpectColor(At(20, 70), {1, 0, 0, 1}, "main view outside the viewport");
    ExpectColor(At(75, 25), {1, 1, 0, 1}, "the second view's blue background, inverted by its own pass");

    list.overlays[0].camera.clearBackground = false;
    list.overlays[0].camera.center = {0, 0};
    list.overlays[0].passes.clear();
    list.overlays[0].sprites = {Square({0, 0}, 1, {0, 1, 0, 1})};  // the quarter's centre, 5 px a unit there
    Draw(list);
    ExpectColor(At(75, 25), {0, 1, 0, 1}, "the second view's sprite");
    ExpectColor(At(60, 10), {1, 0, 0, 1}, "the main picture shows through where it draws nothing");
}

TEST_F(SdlFrameRendererTest, CapsulesHaveRoundEndsAndPolygonsFillTheirOwnCorners) {
    RenderList list = BlackFrame();
    // A bar from x -2 to 2 at y 0, 2 units across: pixels 30..70 with round ends out to 20 and 80.
    SpriteDraw bar;
    bar.shape = ShapeKind::Capsule;
    bar.corners[0] = {-2, -1};
    bar.corners[1] = {2, -1};
    bar.corners[2] = {2, 1};
    bar.corners[3] = {-2, 1};
    bar.color = {1, 0, 0, 1};
    // A triangle in the upper left corner of the view: (-5, 5), (-1, 5), (-5, 1).
    SpriteDraw triangle;
    triangle.shape = ShapeKind::Polygon;
    triangle.corners[0] = {-5, 5};
    triangle.corners[1] = {-1, 5};
    triangle.corners[2] = {-5, 1};
    triangle.corners[3] = {-5, 1};
    triangle.color = {0, 1, 0, 1};
    list.sprites = {bar, triangle};
    Draw(list);
    ExpectColor(At(50, 50), {1, 0, 0, 1}, "the middle of the bar");
    ExpectColor(At(75, 50), {1, 0, 0, 1}, "the round end past the bar's own length");
    ExpectColor(At(78, 42), {0, 0, 0, 1}, "the corner the round end cuts off");
    ExpectColor(At(15, 50), {0, 0, 0, 1}, "past the round end");
    ExpectColor(At(3, 3), {0, 1, 0, 1}, "inside the triangle");
    ExpectColor(At(35, 35), {0, 0, 0, 1}, "beyond the triangle's long side");
}

TEST_F(SdlFrameRendererTest, OpaqueShapesCoverAndTranslucentOnesBlendWhateverCameBefore) {
    // Each kind over a blue square: an opaque red one replaces it, a half-transparent red one after
    // it (the draw before it opaque) mixes the two.
    struct Case {
        ShapeKind shape;
        bool turned;  // a quarter of a right angle off square (drawn as triangles, not a filled box)
    };
    for (Case c : {Case{ShapeKind::Rectangle, false}, Case{ShapeKind::Rectangle, true}, Case{ShapeKind::Ellipse, false},
                   Case{ShapeKind::Polygon, true}, Case{ShapeKind::Capsule, false}}) {
        const std::string what = "shape " + std::to_string(static_cast<int>(c.shape)) + (c.turned ? " turned" : "");
        RenderList list = BlackFrame();
        auto shape = [&](Vec2 center, Color color) {
            SpriteDraw s = Square(center, 2, color);
            s.shape = c.shape;
            if (c.turned)
                for (Vec2& corner : s.corners) {
                    Vec2 d = corner - center;
                    corner = center + Vec2{d.x * 0.924f - d.y * 0.383f, d.x * 0.383f + d.y * 0.924f};
                }
            return s;
        };
        list.sprites = {Square({-2.5f, 0}, 2.4f, {0, 0, 1, 1}), shape({-2.5f, 0}, {1, 0, 0, 1}),
                        Square({2.5f, 0}, 2.4f, {0, 0, 1, 1}), shape({2.5f, 0}, {1, 0, 0, 0.5f})};
        Draw(list);
        ExpectColor(At(25, 50), {1, 0, 0, 1}, what + ": opaque");
        // Everywhere well inside, once: no triangle seam blends twice or leaves a gap.
        int uneven = 0;
        for (int y = 40; y <= 60; ++y)
            for (int x = 65; x <= 85; ++x)
                if (std::abs(At(x, y).r - 0.5f) > 0.02f || std::abs(At(x, y).b - 0.5f) > 0.02f) ++uneven;
        EXPECT_EQ(uneven, 0) << what << ": half transparent";
        ExpectColor(At(53, 28), {0, 0, 1, 1}, what + ": the square past its corner");
    }
}

// Every kind of shape, opaque and translucent, turned, with a border, a sway, a mask and a
// world text between them.
RenderList EveryKindOfShape() {
    RenderList list = BlackFrame();
    list.camera.background = {0.2f, 0.25f, 0.3f, 1};
    auto turned = [](SpriteDraw s, float angle) {
        const Vec2 c = (s.corners[0] + s.corners[2]) / 2;
        for (Vec2& corner : s.corners) {
            const Vec2 d = corner - c;
            corner = c + Vec2{d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle)};
        }
        return s;
    };
    SpriteDraw ground = Square({0, -4}, 3, {0.4f, 0.3f, 0.2f, 1});
    SpriteDraw field = turned(Square({-2.2f, 1.3f}, 2.3f, {0.3f, 0.8f, 1, 0.45f}), 0.4f);
    SpriteDraw ball = Square({1.7f, 1.1f}, 2.1f, {1, 0.9f, 0.2f, 0.6f});
    ball.shape = ShapeKind::Ellipse;
    ball.corners[1].x += 1.3f, ball.corners[2].x += 1.3f;  // wider than tall
    SpriteDraw limb = turned(Square({0.6f, -1.4f}, 0.6f, {0.9f, 0.2f, 0.4f, 1}), 0.9f);
    limb.shape = ShapeKind::Capsule;
    limb.corners[1] = limb.corners[0] + (limb.corners[1] - limb.corners[0]) * 4;
    limb.corners[2] = limb.corners[3] + (limb.corners[2] - limb.corners[3]) * 4;
    limb.outlineWidth = 0.2f;
    limb.outlineColor = {0.05f, 0.05f, 0.1f, 1};
    SpriteDraw spike = Square({-3, -2}, 1.2f, {0.6f, 1, 0.4f, 0.7f});
    spike.shape = ShapeKind::Polygon;
    spike.corners[3] = spike.corners[2];
    SpriteDraw frame = turned(Square({2.5f, -2.5f}, 1.5f, {1, 1, 1, 0.8f}), 0.2f);
    frame.shape = ShapeKind::Outline;
    SpriteDraw banner = Square({-2.6f, 3.6f}, 1.1f, {0.9f, 0.5f, 0.9f, 0.75f});
    banner.wave = 0.3f;
    SpriteDraw masked = Square({3.5f, 3.5f}, 1.4f, {0.1f, 1, 0.6f, 0.5f});
    masked.mask = MaskMode::Inside;
    list.masks = {MaskSquare({3.5f, 3.5f}, 0.8f)};
    list.sprites = {ground, field, ball, limb, spike, frame, banner, masked};
    for (int i = 0; i < static_cast<int>(list.sprites.size()); ++i) list.sprites[i].sortingOrder = i;
    TextDraw text;  // over the field, under the ball
    text.position = {-0.5f, 1.5f};
    text.text = "Inkstorm 墨";
    text.size = 1.2f;
    text.color = {1, 1, 1, 0.9f};
    text.sortingOrder = 1;
    list.texts = {text};
    return list;
}

TEST_F(SdlFrameRendererTest, SoftwareFillsShowThePictureSdlGeometryShows) {
    // The renderer's own fills against SDL's triangles. They may place an edge a pixel apart (SDL
    // cuts corners to whole pixels, round shapes are exact here), nowhere else.
    ASSERT_TRUE(frames_->softwareFills()) << "a software renderer fills with its own scanlines";
    const RenderList list = EveryKindOfShape();
    Draw(list);
    const std::vector<uint8_t> own = pixels_;
    frames_->SetSoftwareFills(false);
    Draw(list);
    ExpectSameButForEdges(own, pixels_, "every kind of shape");
}

// EveryKindOfShape with UI fills, shapes and texts over it, the last fill over a text, hiding a
// band of it (pixels 16-31 x 18-22).
RenderList ShapesUnderAndOverTexts() {
    RenderList list = EveryKindOfShape();
    UIDraw bar;
    bar.kind = UIDrawKind::Image;
    bar.rect = {100, 800, 800, 150};
    bar.color = {0.2f, 0.85f, 0.3f, 1};
    bar.fillAmount = 0.6f;
    bar.label = "像";
    UIShape face;
    face.shape = ShapeKind::Ellipse;
    face.corners[0] = {150, 820}, face.corners[1] = {350, 820}, face.corners[2] = {350, 930}, face.corners[3] = {150, 930};
    face.color = {0.95f, 0.8f, 0.65f, 0.7f};
    bar.shapes = {face};
    const UIDraw timer = TextItem({500, 780, 400, 200}, "95 墨", 160, {1, 1, 1, 0.9f});
    UIDraw cover = bar;
    cover.rect = {600, 820, 300, 60};
    cover.color = {0.1f, 0.1f, 0.6f, 1};
    cover.label.clear();
    cover.shapes.clear();
    list.ui = {bar, timer, cover};
    return list;
}

TEST_F(SdlFrameRendererTest, BatchedShapesAndTextsShowWhatTheyShowDrawnOneByOne) {
    // Shapes and texts gathered into one geometry call until the clip changes, as on a GPU
    // renderer, against one call per shape and text: the world's shapes under and over a text and
    // a masked one, and the UI's fills and shapes under and over its texts, in the same order.
    EXPECT_FALSE(frames_->batchedShapes()) << "a software renderer draws its shapes one by one";
    const RenderList list = ShapesUnderAndOverTexts();
    const Color cover = list.ui.back().color;

    frames_->SetSoftwareFills(false);
    Draw(list);
    const std::vector<uint8_t> oneByOne = pixels_;
    frames_->SetBatchedShapes(true);
    for (int frame = 0; frame < 2; ++frame) {  // the texts copied into the atlas, then found there
        Draw(list);
        // SDL's software triangles sample a text a little apart from its copy of the text: only
        // beside an edge may they differ.
        ExpectSameButForEdges(oneByOne, pixels_, "batched, frame " + std::to_string(frame));
        for (int x = 17; x < 31; x += 3) ExpectColor(At(x, 20), cover, "the fill drawn after the text");
    }
}

TEST(SdlGpuFrameTest, BatchedFramesShowWhatShapesAndTextsDrawnOneByOneShow) {
    // On an accelerated renderer (a hidden window; skipped where there is none, as under the
    // dummy video driver): the frame batched and drawn straight to the output, as a browser draws
    // it, against one call per shape and text.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    std::vector<uint8_t> batched, oneByOne;
    int width = 0, height = 0;
    if (renderer) {
        SdlFrameRenderer frames(renderer);
        EXPECT_TRUE(frames.batchedShapes()) << "a GPU renderer batches";
        const RenderList list = ShapesUnderAndOverTexts();
        for (int frame = 0; frame < 2; ++frame) {
            frames.Draw(list, kSize, kSize, 0);
            EXPECT_TRUE(frames.ReadLastFrame(batched, width, height));
        }
        frames.SetBatchedShapes(false);
        frames.Draw(list, kSize, kSize, 0);
        EXPECT_TRUE(frames.ReadLastFrame(oneByOne, width, height));
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!renderer) GTEST_SKIP() << "no accelerated renderer";
    ASSERT_EQ(batched.size(), oneByOne.size());
    ExpectSameButForEdges(oneByOne, batched, "a GPU renderer");
}

TEST_F(SdlFrameRendererTest, SoftwareUIShowsWhatSdlDrawsOverEveryKindOfPicture) {
    // The HUD's kinds of UI draw (translucent and opaque bars, a part fill, a fully transparent
    // frame, a portrait's shapes, texts and an image's label) over a plain picture, one with a
    // screen pass and one with a second view: painted in software as SDL draws them, frame after frame.
    RenderList base = BlackFrame();
    base.camera.background = {0.2f, 0.25f, 0.3f, 1};
    base.sprites = {Square({0, 0}, 3, {0.8f, 0.4f, 0.1f, 1})};
    auto image = [](Rect rect, Color color, float fill) {
        UIDraw d;
        d.kind = UIDrawKind::Image;
        d.rect = rect;
        d.color = color;
        d.fillAmount = fill;
        return d;
    };
    UIDraw frame = image({100, 800, 800, 150}, {0, 0, 0, 0}, 1);
    UIDraw back = image({120, 820, 760, 110}, {0.08f, 0.08f, 0.1f, 0.85f}, 1);
    UIDraw health = image({140, 840, 720, 70}, {0.2f, 0.85f, 0.3f, 1}, 0.6f);
    UIDraw portrait = image({1300, 500, 400, 400}, {0.55f, 0.5f, 0.62f, 1}, 1);
    portrait.label = "像";
    UIShape face;
    face.shape = ShapeKind::Ellipse;
    face.corners[0] = {1400, 600}, face.corners[1] = {1600, 600}, face.corners[2] = {1600, 800}, face.corners[3] = {1400, 800};
    face.color = {0.95f, 0.8f, 0.65f, 1};
    UIShape band = face;
    band.shape = ShapeKind::Capsule;
    band.corners[0] = {1380, 760}, band.corners[1] = {1620, 760}, band.corners[2] = {1620, 790}, band.corners[3] = {1380, 790};
    band.color = {1, 0.85f, 0.2f, 0.8f};
    portrait.shapes = {face, band};
    UIDraw timer = TextItem({760, 100, 400, 200}, "95 墨", 160, {1, 1, 1, 0.9f});
    UIDraw name = timer;
    name.rect = {300, 500, 600, 120};
    name.text = "Inkstorm";
    name.fontSize = 100;
    name.alignment = -1;
    name.color = {1, 0.9f, 0.3f, 1};
    base.ui = {frame, back, health, portrait, timer, name};

    RenderList passed = base;
    passed.passes = {{ScreenPassKind::Invert, 1}};
    RenderList viewed = base;
    WorldPicture second;
    second.camera.background = {0, 0, 1, 1};
    second.camera.viewport = {0, 0, 0.5f, 0.5f};
    second.sprites = base.sprites;
    viewed.overlays = {second};
    RenderList over = base;  // drawn over the last frame, UI and all
    over.camera.clearBackground = false;
    over.sprites = {Square({-3, 3}, 1, {0.1f, 0.9f, 0.9f, 0.7f})};
    over.ui = {health};
    const struct {
        const char* what;
        const RenderList* list;
    } cases[] = {{"a plain picture", &base},
                 {"a picture with a pass", &passed},
                 {"a picture with a second view", &viewed},
                 {"a picture that does not clear, after one with a second view", &over},
                 {"a plain picture again", &base},
                 {"a picture that does not clear, after a plain one", &over}};
    // Texts scale to the size asked for as their textures do: to the nearest pixel, or smoothly.
    for (const char* quality : {"0", "1"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality);
        frames_ = std::make_unique<SdlFrameRenderer>(renderer_);
        std::vector<std::vector<uint8_t>> own;
        for (const auto& c : cases) {
            Draw(*c.list);
            own.push_back(pixels_);
        }
        frames_->SetSoftwareFills(false);
        for (size_t i = 0; i < own.size(); ++i) {
            Draw(*cases[i].list);
            ExpectSameButForEdges(own[i], pixels_, std::string(cases[i].what) + ", scale quality " + quality);
        }
        EXPECT_NE(own[0], own[1]) << "the pass shows";
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

TEST_F(SdlFrameRendererTest, TheBackgroundIsClearedWhereverTheFirstShapeLeavesTheLastFrameShowing) {
    // Each case draws over a frame that was all white; the first shape covers the whole picture
    // only in the first case, which may leave the clear out.
    const struct {
        const char* what;
        Vec2 center;
        float half;
        Color color;
        MaskMode mask;
        float wave;
        int x, y;         // a pixel near the picture's edge
        Color expected;   // its colour
    } cases[] = {
        {"opaque over the whole picture", {0, 0}, 6, {1, 0, 0, 1}, MaskMode::None, 0, 0, 0, {1, 0, 0, 1}},
        {"opaque, a pixel short of the left edge", {0.1f, 0}, 4.95f, {1, 0, 0, 1}, MaskMode::None, 0, 0, 0, {0, 0, 0, 1}},
        {"translucent over the whole picture", {0, 0}, 6, {1, 0, 0, 0.5f}, MaskMode::None, 0, 0, 0, {0.5f, 0, 0, 1}},
        {"opaque but masked", {0, 0}, 6, {1, 0, 0, 1}, MaskMode::Inside, 0, 0, 0, {0, 0, 0, 1}},
        // Swayed 20 pixels right an eighth of the way up.
        {"opaque but swaying", {0, 0}, 5, {1, 0, 0, 1}, MaskMode::None, 2, 2, 87, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        RenderList white = BlackFrame();
        white.sprites = {Square({0, 0}, 6, {1, 1, 1, 1})};
        Draw(white);
        ExpectColor(At(c.x, c.y), {1, 1, 1, 1}, std::string(c.what) + ": the frame before");
        RenderList list = BlackFrame();
        SpriteDraw first = Square(c.center, c.half, c.color);
        first.mask = c.mask;
        first.wave = c.wave;
        list.sprites = {first};
        Draw(list);
        ExpectColor(At(c.x, c.y), c.expected, c.what);
        ExpectColor(At(50, 50), c.mask == MaskMode::Inside ? Color{0, 0, 0, 1} : c.color.a < 1 ? Color{0.5f, 0, 0, 1} : Color{1, 0, 0, 1},
                    std::string(c.what) + ": the middle");
    }
}

// The shapes of a UI image (a generated portrait) are drawn over its fill, in canvas units.
TEST_F(SdlFrameRendererTest, TheShapesOfAUIImageDrawOverItsFill) {
    RenderList list = BlackFrame();
    // The canvas (1920 x 1080) maps by height onto the 100 x 100 frame: 1080 canvas units are 100
    // pixels, its centre (960, 540) the frame's centre.
    UIDraw image;
    image.kind = UIDrawKind::Image;
    image.rect = {760, 340, 400, 400};
    image.color = {0, 0, 1, 1};
    image.label = " ";
    UIShape disc;
    disc.shape = ShapeKind::Ellipse;
    const float r = 108;  // 10 pixels
    disc.corners[0] = {960 - r, 540 - r};
    disc.corners[1] = {960 + r, 540 - r};
    disc.corners[2] = {960 + r, 540 + r};
    disc.corners[3] = {960 - r, 540 + r};
    disc.color = {1, 0, 0, 1};
    image.shapes.push_back(disc);
    list.ui.push_back(image);
    Draw(list);
    ExpectColor(At(50, 50), {1, 0, 0, 1}, "the middle of the shape");
    ExpectColor(At(50, 44), {1, 0, 0, 1}, "inside the shape, above the middle");
    ExpectColor(At(50, 64), {0, 0, 1, 1}, "the image's fill beyond the shape");
    ExpectColor(At(5, 5), {0, 0, 0, 1}, "outside the image");
}

using engine::ContrastRatio;
using engine::RelativeLuminance;

// Every text colour gets a rim it stands off by at least 4.5:1, whatever the colour.
TEST(SdlTextRimTest, EveryTextColourStandsOffItsRim) {
    const Color colours[] = {{1, 1, 1, 1},       {1, 0.92f, 0.02f, 1}, {1, 0, 0, 1},    {0, 1, 0, 1},
                             {0.3f, 1, 0.4f, 1}, {1, 0.35f, 0.3f, 1},  {0.5f, 0.5f, 0.5f, 1}, {0.46f, 0.46f, 0.46f, 1},
                             {0, 0, 0, 1},       {0.2f, 0.3f, 0.9f, 1}, {1, 0.88f, 0.3f, 0.5f}};
    for (const Color& c : colours) {
        const Color rim = SdlFrameRenderer::TextRimColor(c);
        EXPECT_GE(ContrastRatio(c, rim), 4.5f) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(rim.a, c.a);
    }
}

// A white HUD text on the snow stage's backdrop (about 1.8:1 on its own) is rimmed in black: the
// glyphs' pixels have rim pixels beside them, and the rim stands off the backdrop.
TEST_F(SdlFrameRendererTest, AHudTextIsRimmedSoItReadsOnALightBackdrop) {
    RenderList list = BlackFrame();
    const Color snow{184 / 255.0f, 196 / 255.0f, 208 / 255.0f, 1};
    list.camera.background = snow;
    list.ui = {TextItem({200, 300, 1520, 480}, "Ulrevin 名", 300, {1, 1, 1, 1})};
    Draw(list);
    int glyph = 0, rimmed = 0;
    for (int y = 1; y < kSize - 1; ++y)
        for (int x = 1; x < kSize - 1; ++x) {
            if (RelativeLuminance(At(x, y)) < 0.9f) continue;
            ++glyph;
            bool beside = false;
            for (int dy = -2; dy <= 2 && !beside; ++dy)
                for (int dx = -2; dx <= 2 && !beside; ++dx) {
                    const int nx = std::clamp(x + dx, 0, kSize - 1), ny = std::clamp(y + dy, 0, kSize - 1);
                    beside = ContrastRatio(At(nx, ny), snow) >= 4.5f;
                }
            if (beside) ++rimmed;
        }
    ASSERT_GT(glyph, 20);
    EXPECT_GE(rimmed, glyph * 9 / 10);
}

// A dark text takes a white rim and keeps its own colour inside it, drawn as one picture: on a
// black frame there are white rim pixels, pixels of the text's blue, and the blue lies inside the
// white (beside it within the rim's reach).
TEST_F(SdlFrameRendererTest, ADarkTextIsRimmedInWhiteAndKeepsItsColour) {
    RenderList list = BlackFrame();
    const Color blue{0.05f, 0.1f, 0.7f, 1};
    list.ui = {TextItem({200, 300, 1520, 480}, "Ulrevin 名", 300, blue)};
    Draw(list);
    int white = 0, text = 0, inside = 0;
    for (int y = 3; y < kSize - 3; ++y)
        for (int x = 3; x < kSize - 3; ++x) {
            const Color c = At(x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
            if (!(c.b > 0.6f && c.r < 0.15f && c.g < 0.2f)) continue;
            ++text;
            bool rimmed = false;
            for (int dy = -3; dy <= 3 && !rimmed; ++dy)
                for (int dx = -3; dx <= 3 && !rimmed; ++dx) {
                    const Color n = At(x + dx, y + dy);
                    rimmed = n.r > 0.9f && n.g > 0.9f && n.b > 0.9f;
                }
            if (rimmed) ++inside;
        }
    EXPECT_GT(white, 20);
    ASSERT_GT(text, 5);
    EXPECT_GE(inside, text * 9 / 10);
}

// A number over the field (damage numbers, the combo counter) has two rims, black and white, so
// that over every stage's colour each of its glyphs has ink that stands at least 3:1 off the stage
// within the rims' reach: a glyph pixel that does not stand off the stage itself has such a pixel
// beside it. The stage colours are the stages' backdrops and ground; the texts' the numbers'.
TEST_F(SdlFrameRendererTest, ANumberWithTwoRimsStandsOffEveryStage) {
    auto hex = [](uint32_t rgb) {
        return Color{static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                     static_cast<float>(rgb & 0xFF) / 255, 1};
    };
    const uint32_t stages[] = {0x705848, 0x5a2a2a, 0x2a2622, 0x2f5a32, 0x30304a, 0x36484f, 0x4a3a5a, 0x4a5a48, 0x4a7a3a,
                               0x505a70, 0x555048, 0x5a5048, 0x607078, 0x6a5a48, 0x6a5f50, 0x7a6a40, 0xb8c4d0};
    const uint32_t inks[] = {0xffffff, 0xffd21a, 0xff5a4c, 0xff1a1a, 0x4cff66, 0xff0000, 0xffeb04, 0x00ff00};
    for (const uint32_t stageRgb : stages)
        for (const uint32_t inkRgb : inks) {
            const Color stage = hex(stageRgb), ink = hex(inkRgb);
            SCOPED_TRACE(::testing::Message() << std::hex << "ink " << inkRgb << " on " << stageRgb);
            RenderList list = BlackFrame();
            list.camera.background = stage;
            UIDraw number = TextItem({200, 300, 1520, 480}, "56", 400, ink);
            number.outerRim = true;
            list.ui = {number};
            Draw(list);
            int glyph = 0, unread = 0;
            for (int y = 4; y < kSize - 4; ++y)
                for (int x = 4; x < kSize - 4; ++x) {
                    const Color c = At(x, y);
                    if (std::fabs(c.r - ink.r) + std::fabs(c.g - ink.g) + std::fabs(c.b - ink.b) > 0.1f) continue;
                    ++glyph;
                    bool reads = false;
                    for (int dy = -4; dy <= 4 && !reads; ++dy)
                        for (int dx = -4; dx <= 4 && !reads; ++dx) reads = ContrastRatio(At(x + dx, y + dy), stage) >= 3;
                    if (!reads) ++unread;
                }
            ASSERT_GT(glyph, 10);
            EXPECT_EQ(unread, 0) << "of " << glyph << " glyph pixels";
        }
}
