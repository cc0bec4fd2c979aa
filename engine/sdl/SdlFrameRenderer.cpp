/*
 * Draws a RenderList through an SDL renderer: the main picture, then the second views, then the
 * UI. A GPU renderer draws simple frames straight to the output and others into texture targets; a
 * software renderer paints into the locked pixels of a streaming texture, the canvas, with
 * software_fill. painting_ tells the drawing methods that the canvas is open, and batchedShapes_
 * that shapes wait in batch_, which must be flushed before the clip changes or something is drawn
 * outside it. DrawPicture sets area_, view_ and pixelsPerUnit_, on which ToPixels and Clip depend.
 */
#include "engine/sdl/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest step instead of cutting: 0.5 is 127.5 and becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Vertex Vertex(Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; }

Rgba8 ToRgba8(SDL_Color c) { return {c.r, c.g, c.b, c.a}; }

void SetDrawColor(SDL_Renderer* r, Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

// Shapes of an opaque colour replace what lies below (the same pixels as blending them), which the
// software renderer fills in place; translucent ones it blends through a scratch surface per triangle.
void SetFillBlend(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Triangles that fill the convex outline of vertices 0 .. count - 1 (in order around it),
// zigzagging from one end to the other: thin triangles with small bounding boxes, which the
// software renderer walks (a fan from the centre has large, overlapping ones). Returns the index
// count, 3 * (count - 2).
int FillConvex(int count, int* indices) {
    // Takes the next corner from the high end and the low end in turn. For 5 corners: (0,1,4),
    // (1,4,2), (4,2,3), which is 9 indices. Fewer than 3 corners give none.
    int n = 0, lo = 1, hi = count - 1, a = 0, b = lo++;
    for (int k = 2; k < count; ++k) {
        const int c = k % 2 ? lo++ : hi--;
        indices[n++] = a, indices[n++] = b, indices[n++] = c;
        a = b, b = c;
    }
    return n;
}

// A still rectangle that lies square to the picture (centre and half axes in pixels): the filled
// rectangle it covers, which software renderers fill much faster than the two triangles of the quad.
bool SquareRect(Vec2 center, Vec2 axisX, Vec2 axisY, float sway, SDL_FRect& r) {
    // A swaying rectangle has bent sides and is refused. The negated comparisons also refuse axes
    // that are not numbers. Centre (50,40) with half axes (10,0) and (0,-5) gives x 40, y 35, w
    // 20, h 10; fabs makes the direction of the axes irrelevant.
    if (sway > 0 || !(std::fabs(axisX.y) < 1e-3f) || !(std::fabs(axisY.x) < 1e-3f)) return false;
    const float w = std::fabs(axisX.x), h = std::fabs(axisY.y);
    r = {center.x - w, center.y - h, 2 * w, 2 * h};
    return true;
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer), atlas_(renderer) {
    targetsSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    SDL_RendererInfo info;
    softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A software renderer starts out painting its own pixels. StartCanvas clears softwareFills_
    // when that fails, and shapes then go through SDL.
    softwareFills_ = softwareRenderer_;
    batchedShapes_ = !softwareRenderer_;
    // A GPU renderer draws texts from the atlas of their surfaces; a text's own texture is made
    // only for one the atlas cannot take.
    texts_.MakeTexturesOnDemand(!softwareRenderer_);
    if (!targetsSupported_) Log::Warning("the SDL renderer cannot draw into textures: screen passes are off");
}

SdlFrameRenderer::~SdlFrameRenderer() { ReleaseTargets(); }

// Frees one set of targets and nulls what it freed, so calling it again does no harm and
// EnsureTargets can build the set anew.
void SdlFrameRenderer::Release(Targets& targets) {
    for (SDL_Texture*& t : targets.textures) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (targets.scratch) SDL_DestroyTexture(targets.scratch);
    targets.scratch = nullptr;
    // The surface borrows the painted texture's pixels, so it goes before the texture does.
    if (targets.canvas) SDL_FreeSurface(targets.canvas);
    targets.canvas = nullptr;
    if (targets.painted) {
        // shown_ may still name this texture; left as it is, ReadLastFrame would lock a destroyed
        // one.
        if (shown_ == targets.painted) shown_ = nullptr;
        SDL_DestroyTexture(targets.painted);
    }
    targets.painted = nullptr;
    targets.width = targets.height = 0;
}

void SdlFrameRenderer::ReleaseTargets() {
    Release(main_);
    Release(second_);
}

// Keeps the textures while the size is unchanged and makes them anew otherwise. False means
// drawing without targets. A failed creation releases both sets and clears targetsSupported_, so
// later frames do not try again.
bool SdlFrameRenderer::EnsureTargets(Targets& targets, int width, int height) {
    if (!targetsSupported_) return false;
    if (targets.textures[0] && width == targets.width && height == targets.height) return true;
    Release(targets);
    for (SDL_Texture*& t : targets.textures) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) {
            Log::Warning(std::string("cannot make a frame texture, drawing without passes: ") + SDL_GetError());
            ReleaseTargets();
            targetsSupported_ = false;
            return false;
        }
        // The passes draw enlarged copies and copies shifted by fractions of a pixel, which linear
        // scaling smooths.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    targets.width = width;
    targets.height = height;
    targets.current = 0;
    return true;
}

// The world's y points up and the picture's down, hence the minus. In an 800 x 600 area at 60
// pixels a unit, with the view centred on (0,0), world (1,1) lands on (460,240). A target starts
// at its own corner, so area_'s offset is added only when drawing on the output.
Vec2 SdlFrameRenderer::ToPixels(Vec2 world) const {
    return {(world.x - view_.center.x) * pixelsPerUnit_ + area_.w / 2.0f + (drewToTarget_ ? 0 : area_.x),
            area_.h / 2.0f - (world.y - view_.center.y) * pixelsPerUnit_ + (drewToTarget_ ? 0 : area_.y)};
}

// Takes a rectangle relative to the picture's area, or null for the whole area. Shapes waiting in
// the batch belong to the old clip, so they are drawn first. SDL and the canvas clip separately
// and must be given the same rectangle.
void SdlFrameRenderer::Clip(const PixelRect* rect) {
    FlushShapes();
    int dx = drewToTarget_ ? 0 : area_.x, dy = drewToTarget_ ? 0 : area_.y;
    SDL_Rect r = rect ? SDL_Rect{rect->x + dx, rect->y + dy, rect->w, rect->h} : SDL_Rect{dx, dy, area_.w, area_.h};
    SDL_RenderSetClipRect(renderer_, &r);
    if (painting_) canvas_.SetClip(r.x, r.y, r.w, r.h);
}

// Opens the pixels of targets.painted as canvas_. With readBack they first receive what the
// current render target shows, so that target must be set beforehand. drawing_ must point at the
// same targets, because FinishCanvas unlocks drawing_->painted. On false painting_ stays off and
// the callers draw through SDL.
bool SdlFrameRenderer::StartCanvas(Targets& targets, bool readBack) {
    auto fail = [this](const char* what) {
        Log::Warning(std::string(what) + ", drawing shapes through SDL: " + SDL_GetError());
        // Keeps later pictures from trying again.
        softwareFills_ = false;
        return false;
    };
    // The streaming texture is as large as the targets (they are made again when the size changes).
    if (!targets.painted) {
        targets.painted = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, area_.w, area_.h);
        if (!targets.painted) return fail("cannot make the picture's pixels");
        SDL_SetTextureBlendMode(targets.painted, SDL_BLENDMODE_NONE);
    }
    // A software renderer's streaming texture locks in place: its own pixels, as last drawn.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(targets.painted, nullptr, &pixels, &pitch) != 0) return fail("cannot open the picture's pixels");
    SDL_Surface*& canvas = targets.canvas;
    // A lock may return other memory than the last one, so the surface around the pixels is made
    // again when the address, pitch or size differs.
    if (canvas && (canvas->pixels != pixels || canvas->pitch != pitch || canvas->w != area_.w || canvas->h != area_.h)) {
        SDL_FreeSurface(canvas);
        canvas = nullptr;
    }
    if (!canvas) canvas = SDL_CreateRGBSurfaceWithFormatFrom(pixels, area_.w, area_.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas || (readBack && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0)) {
        SDL_UnlockTexture(targets.painted);
        // A failed read-back gives up the canvas for this picture alone; a surface that could not
        // be made turns software painting off.
        return canvas ? false : fail("cannot open the picture's pixels");
    }
    canvas_.pixels = static_cast<uint32_t*>(canvas->pixels);
    canvas_.width = canvas->w;
    canvas_.height = canvas->h;
    // From bytes to 32-bit pixels: a pitch of 3200 bytes is 800 pixels.
    canvas_.pitch = canvas->pitch / 4;
    canvas_.SetClip(0, 0, -1, -1);
    painting_ = true;
    return true;
}

// Closes the canvas. With toTarget its pixels are also copied into the current target, where the
// passes and second views read the picture. The painted texture does not blend, so the copy
// replaces what the target held.
void SdlFrameRenderer::FinishCanvas(bool toTarget) {
    if (!painting_) return;
    painting_ = false;
    SDL_UnlockTexture(drawing_->painted);
    if (!toTarget) return;
    SDL_SetRenderTarget(renderer_, Current());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, drawing_->painted, nullptr, nullptr);
}

// Tells whether the first thing drawn is an opaque, unmasked, still rectangle over the whole clip,
// in which case clearing beforehand would be wasted work. A text sorted below that sprite rules it
// out. Relies on area_, view_ and the canvas clip being set for this picture.
bool SdlFrameRenderer::BackdropCoversPicture(const WorldPicture& picture) const {
    if (!painting_ || picture.sprites.empty()) return false;
    const SpriteDraw& first = picture.sprites.front();
    if (!picture.texts.empty() && picture.texts.front().sortingOrder < first.sortingOrder) return false;
    if (first.shape != ShapeKind::Rectangle || first.mask != MaskMode::None || ToSdl(first.color).a != 255) return false;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToPixels(first.corners[i]);
    SDL_FRect r;
    // Uses the same centre and half axes as DrawShape, so the rectangle tested is the one that
    // will be filled.
    return SquareRect((p[0] + p[2]) / 2, (p[1] - p[0]) / 2, (p[3] - p[0]) / 2, first.wave * pixelsPerUnit_, r) &&
           software_fill::CoversClip(canvas_, r.x, r.y, r.w, r.h);
}

// Draws a whole frame and returns the texture that holds it, or null when it went straight to the
// output.
SDL_Texture* SdlFrameRenderer::Draw(const RenderList& frame, int width, int height, double seconds) {
    // A size of 0 becomes 1, as a texture needs at least one pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A GPU renderer draws a frame that reads no picture of its own (no passes, no second views,
    // a cleared background) straight to the output: in a browser each switch to a texture target
    // waits for the GPU to check it.
    const bool direct = !softwareRenderer_ && frame.passes.empty() && frame.overlays.empty() && frame.camera.clearBackground;
    drewToTarget_ = !direct && EnsureTargets(main_, width, height);
    width_ = width;
    height_ = height;
    seconds_ = seconds;
    // DrawTextPicture uses the batch only once it has a texture, so the atlas is set before the
    // first picture; while there is none, the next frame asks again.
    if (batchedShapes_ && !batch_.texture()) batch_.SetTexture(atlas_.Texture(), atlas_.White());
    // Painted in software, a frame without passes or second views keeps its pixels open for the UI.
    keepCanvas_ = drewToTarget_ && frame.passes.empty() && frame.overlays.empty();

    DrawPicture(frame, drewToTarget_ ? &main_ : nullptr, {0, 0, width, height}, seconds);
    for (const WorldPicture& overlay : frame.overlays) {
        // The viewport in pixels, y down, within the frame.
        const Rect& vp = overlay.camera.viewport;
        // The edges are rounded, not the size, so views that share an edge meet without a gap. In
        // 800 x 600 a viewport at (0.5,0.5) of size 0.5 x 0.5 gives left 400, right 800, top 0,
        // bottom 300: the upper right quarter.
        int left = static_cast<int>(std::lround(Clamp01(vp.x) * width));
        int right = static_cast<int>(std::lround(Clamp01(vp.x + vp.width) * width));
        int top = static_cast<int>(std::lround((1 - Clamp01(vp.y + vp.height)) * height));
        int bottom = static_cast<int>(std::lround((1 - Clamp01(vp.y)) * height));
        PixelRect area{left, top, right - left, bottom - top};
        if (area.w < 1 || area.h < 1) continue;
        // Without targets the view goes straight onto the output at its place; with drewToTarget_
        // false, ToPixels and Clip add the area's offset.
        if (!drewToTarget_ || !EnsureTargets(second_, area.w, area.h)) {
            drewToTarget_ = false;
            DrawPicture(overlay, nullptr, area, seconds);
            continue;
        }
        if (!overlay.camera.clearBackground) {
            // Start from what the main picture shows there.
            SDL_SetRenderTarget(renderer_, second_.textures[second_.current]);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_Texture* below = main_.textures[main_.current];
            // No blending, so the pixels are copied as they are, whatever their alpha.
            SDL_SetTextureBlendMode(below, SDL_BLENDMODE_NONE);
            SDL_Rect src{area.x, area.y, area.w, area.h};
            SDL_RenderCopy(renderer_, below, &src, nullptr);
        }
        DrawPicture(overlay, &second_, area, seconds);
        SDL_SetRenderTarget(renderer_, main_.textures[main_.current]);
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Read after DrawPicture, because a pass may have swapped which of the two textures is
        // current.
        SDL_Texture* picture = second_.textures[second_.current];
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect dst{area.x, area.y, area.w, area.h};
        SDL_RenderCopy(renderer_, picture, nullptr, &dst);
    }

    // The second views moved drawing_ and area_; the UI needs the whole frame again.
    drawing_ = &main_;
    area_ = {0, 0, width_, height_};
    SDL_SetRenderTarget(renderer_, drewToTarget_ ? Current() : nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // In software the UI goes into the picture's pixels too, read back after passes and second views.
    if (drewToTarget_ && softwareFills_ && !painting_) StartCanvas(main_, true);
    if (painting_) canvas_.SetClip(0, 0, -1, -1);
    DrawUI(frame.ui);
    shown_ = drewToTarget_ ? Current() : nullptr;
    // A canvas still open here holds the finished frame, UI included. It is not copied to the
    // target: the painted texture itself is what the caller shows and ReadLastFrame reads.
    if (painting_) {
        FinishCanvas(false);
        shown_ = main_.painted;
    }
    return shown_;
}

// Sets up the state for one picture, fills its background, works out its mask regions, draws the
// world and then runs the passes. Null targets means drawing at `area` on the output itself.
void SdlFrameRenderer::DrawPicture(const WorldPicture& picture, Targets* targets, PixelRect area, double seconds) {
    drawing_ = targets ? targets : &main_;
    area_ = area;
    view_ = picture.camera;
    // orthographicSize is half the view's height in world units: 600 pixels at size 5 make 600 /
    // 10 = 60 pixels a unit. The lower bound avoids a division by zero.
    pixelsPerUnit_ = area.h / (2 * std::max(view_.orthographicSize, 1e-3f));

    SDL_SetRenderTarget(renderer_, targets ? Current() : nullptr);
    // Without a clear the picture starts from what its target holds, or from the last frame where
    // that was painted.
    if (targets && softwareFills_)
        StartCanvas(*targets, !view_.clearBackground && !(targets == &main_ && shown_ && shown_ == main_.painted));
    // Comes after StartCanvas so that the canvas gets the clip as well; BackdropCoversPicture
    // tests against it.
    Clip(nullptr);
    if (view_.clearBackground && painting_) {
        if (!BackdropCoversPicture(picture))
            software_fill::Clear(canvas_, ToRgba8(ToSdl({view_.background.r, view_.background.g, view_.background.b, 1})));
    } else if (view_.clearBackground) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SetDrawColor(renderer_, {view_.background.r, view_.background.g, view_.background.b, 1});
        // A filled rectangle and not SDL_RenderClear, which ignores the clip and would wipe the
        // whole output when the picture covers part of it.
        SDL_Rect all{drewToTarget_ ? 0 : area.x, drewToTarget_ ? 0 : area.y, area.w, area.h};
        SDL_RenderFillRect(renderer_, &all);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // The masks' bounding rectangles in this picture's pixels.
    std::vector<PixelRect> masks;
    for (const MaskDraw& mask : picture.masks) {
        // Start beyond any real coordinate, so the first corner replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vec2& corner : mask.corners) {
            Vec2 p = ToPixels(corner);
            // ToPixels added the area's offset here, but the regions are kept relative to the
            // area, since Clip adds that offset itself.
            if (!drewToTarget_) p -= Vec2{static_cast<float>(area.x), static_cast<float>(area.y)};
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Rounded outwards, so a pixel the mask partly covers belongs to it: 10.3 to 20.2 becomes
        // 10 to 21. Clamping first keeps the conversion to int in range.
        int left = static_cast<int>(std::floor(std::clamp(x0, 0.0f, static_cast<float>(area.w))));
        int top = static_cast<int>(std::floor(std::clamp(y0, 0.0f, static_cast<float>(area.h))));
        int right = static_cast<int>(std::ceil(std::clamp(x1, 0.0f, static_cast<float>(area.w))));
        int bottom = static_cast<int>(std::ceil(std::clamp(y1, 0.0f, static_cast<float>(area.h))));
        // A mask wholly outside the picture ends up empty and is dropped.
        if (right > left && bottom > top) masks.push_back({left, top, right - left, bottom - top});
    }
    insideMasks_ = MaskRegions(masks, area.w, area.h, true);
    outsideMasks_ = MaskRegions(masks, area.w, area.h, false);

    DrawWorld(picture);
    if (!(keepCanvas_ && targets == &main_)) FinishCanvas(true);
    Clip(nullptr);
    // Passes read the picture from a texture, so one drawn on the output skips them.
    if (targets) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        for (const ScreenPassDraw& pass : picture.passes) DrawPass(pass, seconds);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Splits the picture into rectangles that lie inside the masks or outside them. They do not
// overlap, so a translucent sprite drawn once per rectangle is not blended twice. A mask
// {20,30,40,50} in 100 x 100 gives itself for inside, and {0,0,100,30}, {0,30,20,50},
// {60,30,40,50}, {0,80,100,20} for outside. Without masks, inside is an empty list and outside the
// whole picture.
std::vector<SdlFrameRenderer::PixelRect> SdlFrameRenderer::MaskRegions(const std::vector<PixelRect>& masks, int width,
                                                                       int height, bool inside) {
    std::vector<PixelRect> regions;
    if (width <= 0 || height <= 0) return regions;
    // Cut the picture along every mask edge; each cell is wholly inside some mask or outside all.
    std::vector<int> xs{0, width}, ys{0, height};
    for (const PixelRect& m : masks) {
        xs.push_back(std::clamp(m.x, 0, width));
        xs.push_back(std::clamp(m.x + m.w, 0, width));
        ys.push_back(std::clamp(m.y, 0, height));
        ys.push_back(std::clamp(m.y + m.h, 0, height));
    }
    // Shared edges and edges on the border appear twice; sorted and made unique, they leave no
    // cell of zero width or height.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        int y = ys[j], h = ys[j + 1] - ys[j];
        int runStart = -1;
        // Runs one step past the last cell, where `take` stays false, so a run that reaches the
        // right edge is closed too. Joining neighbouring cells into runs keeps the number of
        // redraws down.
        for (size_t i = 0; i + 1 <= xs.size(); ++i) {
            bool take = false;
            if (i + 1 < xs.size()) {
                // Doubling avoids halves: the centre of a cell from 20 to 61 is 40.5, here 81.
                int cx2 = xs[i] + xs[i + 1], cy2 = 2 * y + h;  // twice the cell's centre
                bool covered = false;
                for (const PixelRect& m : masks)
                    if (cx2 > 2 * m.x && cx2 < 2 * (m.x + m.w) && cy2 > 2 * m.y && cy2 < 2 * (m.y + m.h)) covered = true;
                take = covered == inside;
            }
            if (take && runStart < 0) runStart = xs[i];
            if (!take && runStart >= 0) {
                regions.push_back({runStart, y, xs[i] - runStart, h});
                runStart = -1;
            }
        }
    }
    return regions;
}

// ---- world --------------------------------------------------------------------------------------

void SdlFrameRenderer::DrawWorld(const WorldPicture& frame) {
    // Merges two lists that must each already be sorted by sortingOrder. At equal order the sprite
    // goes first, so the text lies on top of it.
    size_t s = 0, t = 0;
    while (s < frame.sprites.size() || t < frame.texts.size()) {
        bool spriteNext = t >= frame.texts.size() ||
                          (s < frame.sprites.size() && frame.sprites[s].sortingOrder <= frame.texts[t].sortingOrder);
        if (spriteNext) {
            DrawSprite(frame.sprites[s++]);
        } else {
            const TextDraw& text = frame.texts[t++];
            DrawRimmedText(text.text, text.size * pixelsPerUnit_, ToPixels(text.position), 0, text.color, text.outerRim);
        }
    }
    // The caller goes on to change the clip and the target, so nothing may stay waiting in the
    // batch.
    FlushShapes();
}

// Draws one shape in one colour. DrawSprite calls it with the outline's colour and width as
// `grow`, then with the sprite's own colour on top; DrawUI calls it for the parts of an image.
// Each case has a canvas branch and one that ends in Geometry or FillRect.
void SdlFrameRenderer::DrawShape(const SpriteDraw& sprite, const Vec2 (&p)[4], Color colour, float grow) {
    SDL_Color color = ToSdl(colour);
    const Rgba8 fill = ToRgba8(color);
    if (!painting_) SetFillBlend(renderer_, color);
    // The corners run around the quad, so 0 and 2 are opposite and 0-1 and 0-3 are its sides.
    // Corners (10,10), (30,10), (30,20), (10,20) give centre (20,15) and half axes (10,0) and
    // (0,5).
    Vec2 center = (p[0] + p[2]) / 2;
    Vec2 axisX = (p[1] - p[0]) / 2, axisY = (p[3] - p[0]) / 2;
    // An outline grows the shape by `grow` pixels on every side.
    auto grown = [grow](Vec2 axis) {
        float length = axis.Length();
        // A half axis of length 10 with a grow of 2 becomes 12. One of almost no length has no
        // direction to grow in and would divide by zero.
        return length > 1e-4f ? axis * ((length + grow) / length) : axis;
    };
    axisX = grown(axisX);
    axisY = grown(axisY);
    // A wave moves each height of the shape sideways along a sine that travels up it.
    const float sway = sprite.wave * pixelsPerUnit_;
    // Of length 1, so the sway is measured in pixels however wide the shape is.
    const Vec2 side = axisX.Normalized();
    const float t = static_cast<float>(seconds_);
    auto at = [&](float u, float v) {
        Vec2 q = center + axisX * u + axisY * v;
        // v runs from -1 to 1 over the height, which is two full periods of the sine; the time
        // term moves them on by 6 radians a second.
        if (sway > 0) q += side * (sway * std::sin(v * 2 * kPi + t * 6));
        return q;
    };
    switch (sprite.shape) {
        case ShapeKind::Rectangle: {
            if (SDL_FRect r; SquareRect(center, axisX, axisY, sway, r)) {
                if (painting_) {
                    software_fill::FillRect(canvas_, r.x, r.y, r.w, r.h, fill);
                    break;
                }
                FillRect(r, color);
                break;
            }
            constexpr int kStrips = 12;  // enough for a wave; a still rectangle is the same quad
            const int strips = sway > 0 ? kStrips : 1;
            if (painting_) {
                for (int i = 0; i < strips; ++i) {
                    const float y0 = -1 + 2.0f * i / strips, y1 = -1 + 2.0f * (i + 1) / strips;
                    const Vec2 strip[4] = {at(-1, y0), at(1, y0), at(1, y1), at(-1, y1)};
                    // Filled strip by strip, because the outline of a waving rectangle as a whole
                    // is not convex.
                    software_fill::FillConvex(canvas_, strip, 4, fill);
                }
                break;
            }
            SDL_Vertex v[2 * (kStrips + 1)];
            int indices[6 * kStrips];
            // Two vertices, left and right, for each strip edge; neighbouring strips share theirs,
            // so no seam opens between them.
            for (int i = 0; i <= strips; ++i) {
                float y = -1 + 2.0f * i / strips;
                v[2 * i] = Vertex(at(-1, y), color);
                v[2 * i + 1] = Vertex(at(1, y), color);
            }
            for (int i = 0; i < strips; ++i) {
                // Two triangles per strip: for strip 1, b is 2 and the indices are 2, 3, 5 and 2,
                // 5, 4.
                const int b = i * 2, quad[6] = {b, b + 1, b + 3, b, b + 3, b + 2};
                for (int k = 0; k < 6; ++k) indices[i * 6 + k] = quad[k];
            }
            Geometry(v, 2 * (strips + 1), indices, 6 * strips);
            break;
        }
        case ShapeKind::Ellipse: {
            // Inscribed in the quad: rim points along the quad's two half axes, fewer for a small
            // ellipse (its rim stays within half a pixel or so).
            constexpr int kMaxRim = 40;
            const float radius = std::max(axisX.Length(), axisY.Length());
            // A radius of 10 gives 6 and is raised to 12 points, 50 gives 30, and 100 gives 60,
            // cut to the 40 that the arrays hold.
            const int rim = std::clamp(static_cast<int>(radius * 0.6f), 12, kMaxRim);
            if (painting_ && !(sway > 0)) {
                software_fill::FillEllipse(canvas_, center, axisX, axisY, fill);
                break;
            }
            if (painting_) {
                // A swaying rim, filled row by row between its outermost crossings.
                Vec2 q[kMaxRim];
                for (int i = 0; i < rim; ++i) {
                    float a = 2 * kPi * i / rim;
                    q[i] = at(std::cos(a), std::sin(a));
                }
                software_fill::FillConvex(canvas_, q, rim, fill);
                break;
            }
            SDL_Vertex v[kMaxRim];
            int indices[kMaxRim * 3];
            for (int i = 0; i < rim; ++i) {
                float a = 2 * kPi * i / rim;
                v[i] = Vertex(at(std::cos(a), std::sin(a)), color);
            }
            // FillConvex writes the indices while the arguments are worked out, and its result is
            // their count: 12 rim points give 30.
            Geometry(v, rim, indices, FillConvex(rim, indices));
            break;
        }
        case ShapeKind::Outline: {
            const Vec2 q[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
            // The line is 2 pixels thick and grows on both of its sides: a grow of 3 makes it 8,
            // which leaves 3 pixels showing beyond the line drawn over it.
            DrawOutline(q, colour, 2 + grow * 2);
            break;
        }
        case ShapeKind::Polygon: {
            // The corners as given, grown from their centre for an outline (no sway).
            SDL_Vertex v[4];
            Vec2 q[4];
            for (int i = 0; i < 4; ++i) {
                // Moves each corner itself: the half axes come from corners 0, 1 and 3 and could
                // not reproduce a quad that is not a parallelogram.
                Vec2 from = p[i] - center;
                float length = from.Length();
                q[i] = center + (length > 1e-4f ? from * ((length + grow) / length) : from);
                v[i] = Vertex(q[i], color);
            }
            if (painting_) {
                software_fill::FillConvex(canvas_, q, 4, fill);
                break;
            }
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            Geometry(v, 4, indices, 6);
            break;
        }
        case ShapeKind::Capsule: {
            // A band along axisX with half-discs on both ends, as wide as the quad is tall (no sway).
            constexpr int kMaxCap = 10;
            const float radius = axisY.Length();
            // Segments per cap: a radius of 5 gives 1 and is raised to 3, 20 gives 6, and 40 gives
            // 12, cut to the 10 that the arrays hold.
            const int kCap = std::clamp(static_cast<int>(radius * 0.3f), 3, kMaxCap);  // fewer when small
            const Vec2 up = radius > 1e-4f ? axisY / radius : Vec2{0, 1};
            // A quad without length still needs a direction, so it takes the one square to `up`;
            // both hubs then coincide and the capsule is a disc.
            const Vec2 along = axisX.Length() > 1e-4f ? axisX.Normalized() : Vec2{up.y, -up.x};
            // Measured on the corners as given, not the grown axis: the caps already have the
            // grown radius, and growing this as well would push the ends out twice. A 20 x 10 quad
            // gives half 10 and radius 5, a capsule 30 long.
            const float half = Vec2::Distance(p[0], p[1]) / 2;
            if (painting_) {
                software_fill::FillCapsule(canvas_, center + along * half, center - along * half, radius, fill);
                break;
            }
            SDL_Vertex v[2 * (kMaxCap + 1)];
            int indices[2 * (kMaxCap + 1) * 3];
            // The rim: the cap at the far end of `along` from -90° to 90°, then the other cap.
            for (int end = 0; end < 2; ++end) {
                const Vec2 hub = center + along * (end == 0 ? half : -half);
                for (int i = 0; i <= kCap; ++i) {
                    // The second cap goes on from 90° to 270°, so the vertices run once around the
                    // outline in the order that FillConvex needs.
                    float a = -kPi / 2 + kPi * i / kCap + (end == 0 ? 0 : kPi);
                    v[end * (kCap + 1) + i] = Vertex(hub + (along * std::cos(a) + up * std::sin(a)) * radius, color);
                }
            }
            // With 3 segments a cap this is 8 vertices and 18 indices.
            const int kRim = 2 * (kCap + 1);
            Geometry(v, kRim, indices, FillConvex(kRim, indices));
            break;
        }
    }
}

// Draws the outline, the shape and the label, in that order, so later parts cover earlier ones. A
// masked sprite is drawn whole once per mask region with the clip set to that region.
void SdlFrameRenderer::DrawSprite(const SpriteDraw& sprite) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToPixels(sprite.corners[i]);
    const std::vector<PixelRect>* regions = nullptr;
    if (sprite.mask == MaskMode::Inside) regions = &insideMasks_;
    if (sprite.mask == MaskMode::Outside) regions = &outsideMasks_;
    // A sprite that shows inside masks is not drawn at all when the picture has no masks, as its
    // list of regions is then empty.
    const size_t passes = regions ? regions->size() : 1;
    for (size_t r = 0; r < passes; ++r) {
        if (regions) Clip(&(*regions)[r]);
        if (sprite.outlineWidth > 0)
            DrawShape(sprite, p, sprite.outlineColor, std::max(sprite.outlineWidth * pixelsPerUnit_, 1.0f));
        DrawShape(sprite, p, sprite.color, 0);
        if (sprite.label.empty()) continue;
        // Keeps a label at 11 pixels or more when the view is far out.
        float size = std::max(sprite.labelSize * pixelsPerUnit_, 11.0f);
        if (sprite.shape == ShapeKind::Outline) {
            // Outlines mark areas over other shapes: their name goes inside the upper-left corner, in
            // their own colour, out of the way of the label of what they cover.
            Vec2 corner{std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y})};
            DrawText(sprite.label, size * 0.8f, corner + Vec2{4, size * 0.5f + 2}, -1, sprite.color, true);
        } else {
            // The label is white with an alpha of at least 0.6, so it stays readable on a faint
            // sprite.
            DrawText(sprite.label, size, (p[0] + p[2]) / 2, 0, {1, 1, 1, std::max(sprite.color.a, 0.6f)}, true);
        }
    }
    // The next sprite may be unmasked, so the whole area is opened again.
    if (regions) Clip(nullptr);
}

// Draws the four edges as separate quads centred on the lines between the corners. An edge from
// (10,10) to (30,10) at thickness 2 becomes the rectangle from (9,9) to (31,11).
void SdlFrameRenderer::DrawOutline(const Vec2 (&p)[4], Color color, float thickness) {
    SDL_Color c = ToSdl(color);
    if (!painting_) SetFillBlend(renderer_, c);
    SDL_Vertex v[16];
    int indices[24];
    for (int e = 0; e < 4; ++e) {
        Vec2 a = p[e], b = p[(e + 1) % 4];
        Vec2 along = (b - a).Normalized();
        // The edge's direction turned by 90 degrees, half the thickness long.
        Vec2 n = Vec2{-along.y, along.x} * (thickness / 2);
        // Extend each edge by half the thickness so the corners close.
        a -= along * (thickness / 2);
        b += along * (thickness / 2);
        v[e * 4 + 0] = Vertex(a + n, c);
        v[e * 4 + 1] = Vertex(b + n, c);
        v[e * 4 + 2] = Vertex(b - n, c);
        v[e * 4 + 3] = Vertex(a - n, c);
        if (painting_) {
            const Vec2 side[4] = {a + n, b + n, b - n, a - n};
            software_fill::FillConvex(canvas_, side, 4, ToRgba8(c));
            continue;
        }
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) indices[e * 6 + i] = e * 4 + quad[i];
    }
    // On the canvas the edges were filled inside the loop, and the index array is not set.
    if (!painting_) Geometry(v, 16, indices, 24);
}

// Shapes reach the renderer through here or FillRect. In the batch they keep their order against
// other drawing only because whatever draws outside the batch flushes it first.
void SdlFrameRenderer::Geometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    if (batchedShapes_) batch_.Add(vertices, count, indices, indexCount);
    else SDL_RenderGeometry(renderer_, nullptr, vertices, count, indices, indexCount);
}

void SdlFrameRenderer::FillRect(const SDL_FRect& rect, SDL_Color color) {
    if (batchedShapes_) {
        batch_.AddRect(rect, color);
        return;
    }
    // Uses the renderer's current draw blend mode, so SetFillBlend must have run for this colour,
    // as DrawShape and DrawUI do.
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlFrameRenderer::DrawText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color,
                                bool shadow) {
    DrawTextPicture(texts_.Get(text, pixelSize, painting_), pixelSize, anchor, align, color, shadow);
}

// Places a cached text picture and blends it in one of three ways: into the canvas from its
// surface, into the batch from the atlas, or as an SDL copy of its own texture. The shadow is the
// same picture in black at 0.8 of the alpha, drawn first and shifted by a sixteenth of the text
// size, at least 1 pixel: size 48 shifts it by 3.
void SdlFrameRenderer::DrawTextPicture(const SdlTextCache::Text& t, float pixelSize, Vec2 anchor, int align, Color color,
                                       bool shadow) {
    if (!t.texture && !t.surface) return;
    float w = t.width * t.scale, h = t.height * t.scale;
    // Aligned by the text's own box; the picture reaches `pad` beyond it.
    const float pad = t.pad * t.scale, boxW = w - 2 * pad;
    // For a picture 60 wide with pad 2 the box is 56. At anchor 100 the picture starts at 98 when
    // left-aligned, 70 when centred and 42 when right-aligned, so it is the box that meets the
    // anchor.
    float left = (align < 0 ? anchor.x : (align > 0 ? anchor.x - boxW : anchor.x - boxW / 2)) - pad;
    SDL_FRect dst{left, anchor.y - h / 2, w, h};
    if (painting_ && t.surface) {
        // Placed as the software renderer places a copy: each of x, y, w and h cut to a whole pixel,
        // the text stretched to that size first (kept so by the cache), then blended.
        const int tw = t.PlacedWidth(), th = t.PlacedHeight();
        if (tw <= 0 || th <= 0) return;
        SDL_Surface* source = t.placed ? t.placed : t.surface;
        // A plain text is white with its coverage in alpha (blended as that, tinted); a rimmed one
        // carries its colours (blended tinted).
        const bool direct = source->w == tw && source->h == th && !SDL_MUSTLOCK(source) &&
                            source->format->format == SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* canvas = drawing_->canvas;
        // SDL's blits do not know canvas_'s clip, so it is carried over to the surface that wraps
        // the same pixels.
        if (!direct) {
            const SDL_Rect clip{canvas_.clipLeft, canvas_.clipTop, canvas_.clipRight - canvas_.clipLeft,
                                canvas_.clipBottom - canvas_.clipTop};
            SDL_SetClipRect(canvas, &clip);
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        }
        auto copy = [&](float x, float y, SDL_Color c) {
            SDL_Rect to{static_cast<int>(x), static_cast<int>(y), tw, th};
            if (direct) {
                const auto* pixels = static_cast<const uint32_t*>(source->pixels);
                if (t.coverage) software_fill::BlendCoverage(canvas_, to.x, to.y, pixels, tw, th, source->pitch / 4, ToRgba8(c));
                else software_fill::BlendTinted(canvas_, to.x, to.y, pixels, tw, th, source->pitch / 4, ToRgba8(c));
                return;
            }
            SDL_SetSurfaceColorMod(source, c.r, c.g, c.b);
            SDL_SetSurfaceAlphaMod(source, c.a);
            if (source->w == tw && source->h == th) SDL_BlitSurface(source, nullptr, canvas, &to);
            else SDL_BlitScaled(source, nullptr, canvas, &to);
        };
        if (shadow) {
            float offset = std::max(1.0f, pixelSize / 16);
            copy(dst.x + offset, dst.y + offset, {0, 0, 0, ToByte(color.a * 0.8f)});
        }
        copy(dst.x, dst.y, ToSdl(color));
        return;
    }
    if (batchedShapes_ && batch_.texture() && t.surface) {
        // Into the batch from the atlas (emptied first when full, after drawing what it held).
        SDL_FRect uv;
        bool placed = atlas_.Place(t.id, t.surface, uv);
        if (!placed && atlas_.Takes(t.surface)) {
            // Triangles waiting in the batch still point at pictures in the atlas, so they must be
            // drawn before it is emptied.
            FlushShapes();
            atlas_.Clear();
            placed = atlas_.Place(t.id, t.surface, uv);
        }
        if (placed) {
            if (shadow) {
                float offset = std::max(1.0f, pixelSize / 16);
                batch_.AddImage({dst.x + offset, dst.y + offset, w, h}, uv, {0, 0, 0, ToByte(color.a * 0.8f)});
            }
            batch_.AddImage(dst, uv, ToSdl(color));
            return;
        }
    }
    SDL_Texture* texture = t.texture ? t.texture : texts_.TextureOf(t.id);
    if (!texture) return;
    // What waits in the batch was drawn earlier and has to end up below this text.
    FlushShapes();
    if (shadow) {
        float offset = std::max(1.0f, pixelSize / 16);
        SDL_FRect behind{dst.x + offset, dst.y + offset, w, h};
        SDL_SetTextureColorMod(texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(texture, ToByte(color.a * 0.8f));
        SDL_RenderCopyF(renderer_, texture, nullptr, &behind);
    }
    SDL_Color c = ToSdl(color);
    // The texture is kept in the cache and used again with other colours, so both modulations are
    // set anew before each copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

Color SdlFrameRenderer::TextRimColor(Color text) { return TextRimColorOf(text); }

// Draws a text with a rim that is part of its cached picture, so no shadow is asked for. Empty or
// fully transparent text returns before the cache is asked.
void SdlFrameRenderer::DrawRimmedText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color,
                                     bool outerRim) {
    if (text.empty() || color.a <= 0) return;
    SdlTextCache::Rim rim;
    // One pixel of rim for each 18 of text size, rounded: size 36 gives 2, and small texts keep 1.
    rim.radius = std::max(1.0f, std::round(pixelSize / 18));
    rim.white = TextRimColor(color).r > 0.5f;
    rim.outer = outerRim;
    Color tint = color;
    if (rim.white || rim.outer) {
        // The text's colour is in the picture, beside the white rim.
        const SDL_Color c = ToSdl(color);
        rim.r = c.r, rim.g = c.g, rim.b = c.b;
        // Tinting multiplies the whole picture, which would colour a white rim as well. With the
        // colour already inside, the tint is white and passes on the alpha alone; otherwise the
        // text's colour is applied as the tint.
        tint = {1, 1, 1, color.a};
    }
    DrawTextPicture(texts_.Get(text, pixelSize, painting_, rim), pixelSize, anchor, align, tint, false);
}

// ---- screen passes ------------------------------------------------------------------------------

void SdlFrameRenderer::DrawPass(const ScreenPassDraw& pass, double seconds) {
    FlushShapes();
    float s = Clamp01(pass.strength);
    if (s <= 0) return;
    const int width = area_.w, height = area_.h;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    SDL_Texture* source = Current();
    switch (pass.kind) {
        case ScreenPassKind::Flash: {
            SDL_SetRenderTarget(renderer_, source);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SetDrawColor(renderer_, {pass.color.r, pass.color.g, pass.color.b, pass.color.a * s});
            SDL_RenderFillRect(renderer_, nullptr);
            return;
        }
        case ScreenPassKind::Invert:
        case ScreenPassKind::Greyscale: ApplyPixelPass(pass.kind, s); return;
        default: break;
    }

    // The remaining passes redraw the picture into the other target.
    SDL_SetRenderTarget(renderer_, Other());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // A plain copy goes down first, so the picture still shows where the shifted strips of a wave
    // leave an edge free, and the blur has something to blend over.
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    switch (pass.kind) {
        case ScreenPassKind::Wave: {
            // Horizontal strips shifted along a sine that travels down the screen.
            constexpr int kStrip = 4;
            // At full strength a picture 800 wide sways by up to 20 pixels.
            float amplitude = 0.025f * w * s;
            for (int y = 0; y < height; y += kStrip) {
                // 6 * pi over the height makes three full waves; the time term moves them by 5
                // radians a second.
                float shift = amplitude * std::sin(y / h * 6 * kPi + static_cast<float>(seconds) * 5);
                SDL_Rect src{0, y, width, kStrip};
                SDL_FRect dst{shift, static_cast<float>(y), w, static_cast<float>(kStrip)};
                SDL_RenderCopyF(renderer_, source, &src, &dst);
            }
            break;
        }
        case ScreenPassKind::HueSplit: {
            // Red shifted left, blue right, green in place, added together on black.
            SDL_RenderClear(renderer_);
            // At full strength 12 pixels for a width of 1000. The clear above uses the black set
            // earlier, so each channel is added to zero.
            float d = 0.012f * w * s;
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_ADD);
            const Uint8 channels[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
            const float shifts[3] = {-d, 0, d};
            for (int i = 0; i < 3; ++i) {
                SDL_SetTextureColorMod(source, channels[i][0], channels[i][1], channels[i][2]);
                SDL_FRect dst{shifts[i], 0, w, h};
                SDL_RenderCopyF(renderer_, source, nullptr, &dst);
            }
            // The texture is drawn again later, so the last channel's tint must not stay on it.
            SDL_SetTextureColorMod(source, 255, 255, 255);
            break;
        }
        case ScreenPassKind::RadialBlur: {
            // Enlarged, fainter copies around the centre (viewport units, origin lower-left).
            Vec2 c{pass.center.x * w, (1 - pass.center.y) * h};
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
            constexpr int kCopies = 5;
            for (int i = 1; i <= kCopies; ++i) {
                // At full strength the copies are 1.03 to 1.15 times as large.
                float k = 1 + 0.03f * s * i;
                // Fades from copy to copy: at full strength 0.45, 0.36, 0.27, 0.18, 0.09.
                SDL_SetTextureAlphaMod(source, ToByte(0.45f * s * (1 - (i - 1) / static_cast<float>(kCopies))));
                // Keeps the point c in place: with c.x 400 and k 1.1 the copy starts at -40, and
                // its own 400 lands on -40 + 440 = 400.
                SDL_FRect dst{c.x - c.x * k, c.y - c.y * k, w * k, h * k};
                SDL_RenderCopyF(renderer_, source, nullptr, &dst);
            }
            SDL_SetTextureAlphaMod(source, 255);
            break;
        }
        default: break;
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // The redrawn texture becomes the current one, so the next pass builds on this result.
    Swap();
}

// Reads the current target into pixels_, mixes each colour byte with its grey or inverted value,
// and copies the result back over the same target, so no Swap is needed. Alpha is left as it was.
void SdlFrameRenderer::ApplyPixelPass(ScreenPassKind kind, float strength) {
    SDL_Texture*& scratch = drawing_->scratch;
    if (!scratch) {
        // As large as the targets and kept with them; Release frees it when their size changes.
        scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, area_.w, area_.h);
        if (!scratch) {
            Log::Warning(std::string("cannot make a pixel texture for a screen pass: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    }
    const int stride = area_.w * 4;
    pixels_.resize(static_cast<size_t>(stride) * area_.h);
    SDL_SetRenderTarget(renderer_, Current());
    // When the read fails the pass is skipped and the picture stays as it was.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), stride) != 0) return;
    // The two weights add up to 256, so the shift by 8 divides exactly by their sum: strength 0.25
    // gives keep 192 and take 64. Inverting a byte of 200 then gives (200 * 192 + 55 * 64) >> 8 =
    // 163.
    const int keep = static_cast<int>(std::lround((1 - strength) * 256));
    const int take = 256 - keep;
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        uint8_t* px = &pixels_[i];
        if (kind == ScreenPassKind::Greyscale) {
            // The weights 77, 150 and 29 add up to 256, so white stays 255; pure green becomes
            // 38250 >> 8 = 149.
            int grey = (px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8;
            for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint8_t>((px[ch] * keep + grey * take) >> 8);
        } else {
            for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint8_t>((px[ch] * keep + (255 - px[ch]) * take) >> 8);
        }
    }
    SDL_UpdateTexture(scratch, nullptr, pixels_.data(), stride);
    SDL_RenderCopy(renderer_, scratch, nullptr, nullptr);
}

// ---- UI -----------------------------------------------------------------------------------------

void SdlFrameRenderer::DrawUI(const std::vector<UIDraw>& items) {
    const float scale = height_ / kCanvasHeight;
    // The height sets the scale and the canvas is centred across. A wider frame gets equal
    // margins; in a narrower one this is negative and both sides are cut off alike.
    const float offsetX = (width_ - kCanvasWidth * scale) / 2;
    for (const UIDraw& item : items) {
        // Canvas units, origin lower-left, to pixels with y down.
        float left = offsetX + item.rect.x * scale;
        // Measured from the rectangle's upper edge: in a frame 600 high at scale 1, y 20 with
        // height 30 puts the top at 550.
        float top = height_ - (item.rect.y + item.rect.height) * scale;
        float w = item.rect.width * scale, h = item.rect.height * scale;
        if (item.kind == UIDrawKind::Image) {
            float fill = Clamp01(item.fillAmount);
            if (fill > 0 && painting_) {
                // A partly filled image is cut from the right: 200 pixels at 0.25 fill the left
                // 50.
                software_fill::FillRect(canvas_, left, top, w * fill, h, ToRgba8(ToSdl(item.color)));
            } else if (fill > 0) {
                SDL_Color c = ToSdl(item.color);
                SetFillBlend(renderer_, c);
                FillRect({left, top, w * fill, h}, c);
            }
            for (const UIShape& shape : item.shapes) {
                // DrawShape gets its corners separately in pixels, so the sprite here just carries
                // the kind of shape.
                SpriteDraw part;
                part.shape = shape.shape;
                Vec2 p[4];
                for (int i = 0; i < 4; ++i)
                    p[i] = {offsetX + shape.corners[i].x * scale, height_ - shape.corners[i].y * scale};
                DrawShape(part, p, shape.color, 0);
            }
            if (!item.label.empty()) {
                // The label follows the image's height up to a largest size, which scales with the
                // frame.
                float size = std::min(h * UIDraw::kLabelShare, UIDraw::kLabelMax * scale);
                DrawText(item.label, size, {left + w / 2, top + h / 2}, 0, UIDraw::kLabelInk, false);
            }
        } else {
            // The anchor is the edge or middle that the text is aligned to: left edge, right edge
            // or centre.
            float x = item.alignment < 0 ? left : (item.alignment > 0 ? left + w : left + w / 2);
            DrawRimmedText(item.text, item.fontSize * scale, {x, top + h / 2}, item.alignment, item.color, item.outerRim);
        }
    }
    FlushShapes();
}

// ---- read-back ----------------------------------------------------------------------------------

bool SdlFrameRenderer::ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("no frame has been drawn yet");
        return false;
    }
    width = width_;
    height = height_;
    // The cast comes first so that the product is worked out in size_t and not in int.
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    if (shown_ && shown_ == main_.painted) {
        // Painted in software: the streaming texture's own pixels.
        void* pixels = nullptr;
        int pitch = 0;
        bool ok = SDL_LockTexture(shown_, nullptr, &pixels, &pitch) == 0;
        ok = ok && SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_RGBA32,
                                     rgba.data(), width_ * 4) == 0;
        if (pixels) SDL_UnlockTexture(shown_);
        if (!ok) Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return ok;
    }
    SDL_Texture* saved = SDL_GetRenderTarget(renderer_);
    // With shown_ null this selects the output itself, where the frame was drawn directly.
    SDL_SetRenderTarget(renderer_, shown_);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) == 0;
    if (!ok) Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
    // Puts back the caller's render target, whether or not the read worked.
    SDL_SetRenderTarget(renderer_, saved);
    return ok;
}

}  // namespace engine
