#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderList.h"
#include "engine/sdl/SdlTextCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a RenderList with an SDL_Renderer into a texture of its own:
//   1. the camera's background, then sprites and world texts merged by sorting order (a sprite's
//      label right after its shape; ties: sprites first),
//   2. the full-screen passes, each reading the picture so far (approximations: wave shifts
//      strips, hue split adds red, green and blue copies apart, radial blur blends enlarged
//      copies, greyscale and invert work on pixels read back, flash blends a colour over it),
//   3. the UI on top: the 1920x1080 canvas is scaled to the height of the picture and centred
//      horizontally (on a narrow picture its sides are cut, on a wide one there are margins).
// Without render-target support it draws straight to the renderer's output and skips the passes.
class SdlFrameRenderer {
public:
    static constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

    explicit SdlFrameRenderer(SDL_Renderer* renderer);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    // Draws `frame` at width x height pixels; `seconds` drives the moving passes. Returns the
    // texture that holds the picture (nullptr when drawn straight to the output).
    SDL_Texture* Draw(const RenderList& frame, int width, int height, double seconds);
    // The last picture as RGBA rows, top row first.
    bool ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height);

    SdlTextCache& texts() { return texts_; }

private:
    bool EnsureTargets(int width, int height);
    void ReleaseTargets();
    void DrawWorld(const RenderList& frame);
    void DrawSprite(const SpriteDraw& sprite);
    void DrawOutline(const Vec2 (&corners)[4], Color color, float thickness);
    // Text centred vertically on `anchor`; align -1 puts its left edge there, 0 its centre,
    // 1 its right edge (pixels, y down).
    void DrawText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color, bool shadow);
    void DrawPass(const ScreenPassDraw& pass, double seconds);
    void ApplyPixelPass(ScreenPassKind kind, float strength);
    void DrawUI(const std::vector<UIDraw>& items);
    Vec2 ToPixels(Vec2 world) const;
    SDL_Texture* Current() const { return targets_[current_]; }
    SDL_Texture* Other() const { return targets_[1 - current_]; }
    void Swap() { current_ = 1 - current_; }

    SDL_Renderer* renderer_ = nullptr;
    SdlTextCache texts_;
    bool targetsSupported_ = false;
    SDL_Texture* targets_[2] = {nullptr, nullptr};
    SDL_Texture* pixelScratch_ = nullptr;  // streaming texture for the read-back passes
    int current_ = 0;
    int width_ = 0, height_ = 0;
    bool drewToTarget_ = false;
    CameraView view_;
    float pixelsPerUnit_ = 1;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
