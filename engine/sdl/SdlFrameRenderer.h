#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderList.h"
#include "engine/sdl/ShapeBatch.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SoftwareFill.h"
#include "engine/sdl/TextAtlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws a RenderList with an SDL_Renderer into a texture of its own:
//   1. the main camera's picture: its background, then sprites and world texts merged by sorting
//      order (a sprite's label right after its shape; ties: sprites first),
//   2. that picture's full-screen passes, each reading the picture so far (approximations: wave
//      shifts strips, hue split adds red, green and blue copies apart, radial blur blends
//      enlarged copies, greyscale and invert work on pixels read back, flash blends a colour
//      over it),
//   3. each second camera's picture, drawn the same way into a texture the size of its viewport
//      (starting from what lies there when it does not clear its background) with its own passes,
//      then copied into its viewport,
//   4. the UI on top: the 1920x1080 canvas is scaled to the height of the picture and centred
//      horizontally (on a narrow picture its sides are cut, on a wide one there are margins).
// Sprites: an outline material draws a border of its colour behind the shape, a wave sways the
// shape's horizontal strips along a travelling sine, and a sprite with a mask mode is clipped to
// the rectangles covered by the masks' bounding boxes (inside) or to the rest of the picture
// (outside). Without render-target support it draws straight to the renderer's output and skips
// the passes (second views are clipped to their viewports).
// On a software renderer each camera's picture (background, shapes and world texts, in the same
// order) is drawn by the scanline fills of SoftwareFill.h straight into the pixels of a streaming
// texture, and so is the UI: SDL's software triangles, blended rectangle fills and texture copies
// cost far more. A main picture without passes or second views is drawn there whole (world, then
// UI) and that texture is the frame; otherwise the world is copied into the picture's target for
// the passes and second views, and what they leave is read back for the UI. The background is not
// cleared when the first shape is an opaque rectangle over the whole picture. Other renderers draw
// the shapes as SDL geometry and the UI with SDL's fills and copies. A GPU renderer draws a frame
// without passes or second views that clears its background straight to the output; its shapes,
// fills and texts go as one geometry call until the clip changes or a pass runs (ShapeBatch.h),
// the texts copied into one texture beside each other (TextAtlas.h).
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

    // Whether world pictures are filled by the renderer's own scanline fills (on by default for a
    // software renderer; only a software renderer can have them). Off, they go through SDL's geometry.
    bool softwareFills() const { return softwareFills_; }
    void SetSoftwareFills(bool on) { softwareFills_ = on && softwareRenderer_; }
    // Whether shapes and texts drawn through SDL are gathered into one geometry call per run (on by
    // default for a GPU renderer, where each call is a draw call; a software renderer draws them
    // one by one).
    bool batchedShapes() const { return batchedShapes_; }
    void SetBatchedShapes(bool on) { batchedShapes_ = on; }

    // The rectangles (pixels, y down) that cover the union of `masks` within a width x height
    // picture (inside) or the rest of it (outside), without overlaps.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelRect&) const = default;
    };
    static std::vector<PixelRect> MaskRegions(const std::vector<PixelRect>& masks, int width, int height, bool inside);

    // Texts on the field and on the HUD are drawn with a rim one or more pixels wide in this
    // colour (its alpha the text's), so they read on any background: black round a light text,
    // white round a dark one, at least 4.5:1 against the text either way.
    static Color TextRimColor(Color text);

private:
    // Two textures a picture is drawn into and passes flip between, and the pixel pass's scratch.
    struct Targets {
        SDL_Texture* textures[2] = {nullptr, nullptr};
        SDL_Texture* scratch = nullptr;
        SDL_Texture* painted = nullptr;  // streaming: the pixels the software fills draw into
        SDL_Surface* canvas = nullptr;   // those pixels as a surface, for blitting texts (not owning them)
        int width = 0, height = 0;
        int current = 0;
    };

    bool EnsureTargets(Targets& targets, int width, int height);
    void Release(Targets& targets);
    void ReleaseTargets();
    // Draws `picture` at width x height into the current texture of `targets` (or, without
    // targets, straight to the output at `origin`, clipped to its size).
    void DrawPicture(const WorldPicture& picture, Targets* targets, PixelRect area, double seconds);
    void DrawWorld(const WorldPicture& picture);
    void DrawSprite(const SpriteDraw& sprite);
    void DrawShape(const SpriteDraw& sprite, const Vec2 (&p)[4], Color color, float grow);
    void DrawOutline(const Vec2 (&corners)[4], Color color, float thickness);
    // A shape's triangles, and a filled rectangle, through SDL: into the batch when shapes are
    // batched, else drawn at once. FlushShapes draws the batch (before anything else is drawn).
    void Geometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    void FillRect(const SDL_FRect& rect, SDL_Color color);
    void FlushShapes() { batch_.Flush(renderer_); }
    // Starts drawing the picture into the canvas of `targets` (false: no canvas, draw through SDL);
    // with `readBack` the canvas starts from what the picture's current target holds, else from
    // what it held itself. FinishCanvas closes it and, with `toTarget`, copies it into that target.
    bool StartCanvas(Targets& targets, bool readBack);
    void FinishCanvas(bool toTarget);
    // Whether the first thing the picture draws is an opaque rectangle over all of it.
    bool BackdropCoversPicture(const WorldPicture& picture) const;
    // Text centred vertically on `anchor`; align -1 puts its left edge there, 0 its centre,
    // 1 its right edge (pixels, y down).
    void DrawText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color, bool shadow);
    // DrawText over a rim of TextRimColor round every glyph (the cache's rimmed picture, one copy).
    // With `outerRim`, a second rim of TextOuterRimColorOf round the first.
    void DrawRimmedText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color,
                        bool outerRim = false);
    // A picture of the text cache placed as DrawText places its text (its pad round the text's
    // box), drawn tinted by `color`.
    void DrawTextPicture(const SdlTextCache::Text& t, float pixelSize, Vec2 anchor, int align, Color color, bool shadow);
    void DrawPass(const ScreenPassDraw& pass, double seconds);
    void ApplyPixelPass(ScreenPassKind kind, float strength);
    void DrawUI(const std::vector<UIDraw>& items);
    Vec2 ToPixels(Vec2 world) const;
    SDL_Texture* Current() const { return drawing_->textures[drawing_->current]; }
    SDL_Texture* Other() const { return drawing_->textures[1 - drawing_->current]; }
    void Swap() { drawing_->current = 1 - drawing_->current; }
    // Sets the clip rectangle (pixels of the picture being drawn), or the picture's own area.
    void Clip(const PixelRect* rect);

    SDL_Renderer* renderer_ = nullptr;
    SdlTextCache texts_;
    bool targetsSupported_ = false;
    bool softwareRenderer_ = false;
    bool softwareFills_ = false;
    bool batchedShapes_ = false;
    ShapeBatch batch_;
    TextAtlas atlas_;
    bool painting_ = false;  // the picture being drawn goes into canvas_
    bool keepCanvas_ = false;  // the main picture's canvas stays open for the UI
    PixelTarget canvas_;
    Targets main_;      // the whole frame
    Targets second_;    // a second camera's picture
    Targets* drawing_ = &main_;  // the targets the picture being drawn uses
    int width_ = 0, height_ = 0;  // the frame
    PixelRect area_;              // the picture being drawn: its size, and where it sits without targets
    bool drewToTarget_ = false;
    SDL_Texture* shown_ = nullptr;  // the texture that holds the last frame (nullptr: the output)
    CameraView view_;
    float pixelsPerUnit_ = 1;
    double seconds_ = 0;
    std::vector<PixelRect> insideMasks_, outsideMasks_;  // the picture's mask regions
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
