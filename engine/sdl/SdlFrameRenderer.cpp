#include "engine/sdl/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Vertex Vertex(Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; }

void SetDrawColor(SDL_Renderer* r, Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer) {
    targetsSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    if (!targetsSupported_) Log::Warning("the SDL renderer cannot draw into textures: screen passes are off");
}

SdlFrameRenderer::~SdlFrameRenderer() { ReleaseTargets(); }

void SdlFrameRenderer::ReleaseTargets() {
    for (SDL_Texture*& t : targets_) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (pixelScratch_) SDL_DestroyTexture(pixelScratch_);
    pixelScratch_ = nullptr;
}

bool SdlFrameRenderer::EnsureTargets(int width, int height) {
    if (!targetsSupported_) return false;
    if (targets_[0] && width == width_ && height == height_) return true;
    ReleaseTargets();
    for (SDL_Texture*& t : targets_) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) {
            Log::Warning(std::string("cannot make a frame texture, drawing without passes: ") + SDL_GetError());
            ReleaseTargets();
            targetsSupported_ = false;
            return false;
        }
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    current_ = 0;
    return true;
}

Vec2 SdlFrameRenderer::ToPixels(Vec2 world) const {
    return {(world.x - view_.center.x) * pixelsPerUnit_ + width_ / 2.0f,
            height_ / 2.0f - (world.y - view_.center.y) * pixelsPerUnit_};
}

SDL_Texture* SdlFrameRenderer::Draw(const RenderList& frame, int width, int height, double seconds) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    drewToTarget_ = EnsureTargets(width, height);
    width_ = width;
    height_ = height;
    view_ = frame.camera;
    pixelsPerUnit_ = height_ / (2 * std::max(view_.orthographicSize, 1e-3f));

    SDL_SetRenderTarget(renderer_, drewToTarget_ ? Current() : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SetDrawColor(renderer_, {view_.background.r, view_.background.g, view_.background.b, 1});
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawWorld(frame);

    if (drewToTarget_)
        for (const ScreenPassDraw& pass : frame.passes) DrawPass(pass, seconds);

    SDL_SetRenderTarget(renderer_, drewToTarget_ ? Current() : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawUI(frame.ui);
    return drewToTarget_ ? Current() : nullptr;
}

// ---- world --------------------------------------------------------------------------------------

void SdlFrameRenderer::DrawWorld(const RenderList& frame) {
    size_t s = 0, t = 0;
    while (s < frame.sprites.size() || t < frame.texts.size()) {
        bool spriteNext = t >= frame.texts.size() ||
                          (s < frame.sprites.size() && frame.sprites[s].sortingOrder <= frame.texts[t].sortingOrder);
        if (spriteNext) {
            DrawSprite(frame.sprites[s++]);
        } else {
            const TextDraw& text = frame.texts[t++];
            DrawText(text.text, text.size * pixelsPerUnit_, ToPixels(text.position), 0, text.color, false);
        }
    }
}

void SdlFrameRenderer::DrawSprite(const SpriteDraw& sprite) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = ToPixels(sprite.corners[i]);
    SDL_Color color = ToSdl(sprite.color);
    switch (sprite.shape) {
        case ShapeKind::Rectangle: {
            SDL_Vertex v[4] = {Vertex(p[0], color), Vertex(p[1], color), Vertex(p[2], color), Vertex(p[3], color)};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
            break;
        }
        case ShapeKind::Ellipse: {
            // Inscribed in the quad: a fan around its centre along the quad's two half axes.
            constexpr int kRim = 40;
            Vec2 center = (p[0] + p[2]) / 2;
            Vec2 axisX = (p[1] - p[0]) / 2, axisY = (p[3] - p[0]) / 2;
            SDL_Vertex v[kRim + 1];
            int indices[kRim * 3];
            v[0] = Vertex(center, color);
            for (int i = 0; i < kRim; ++i) {
                float a = 2 * kPi * i / kRim;
                v[i + 1] = Vertex(center + axisX * std::cos(a) + axisY * std::sin(a), color);
                indices[i * 3] = 0;
                indices[i * 3 + 1] = i + 1;
                indices[i * 3 + 2] = (i + 1) % kRim + 1;
            }
            SDL_RenderGeometry(renderer_, nullptr, v, kRim + 1, indices, kRim * 3);
            break;
        }
        case ShapeKind::Outline: DrawOutline(p, sprite.color, 2); break;
    }
    if (sprite.label.empty()) return;
    float size = std::max(sprite.labelSize * pixelsPerUnit_, 11.0f);
    if (sprite.shape == ShapeKind::Outline) {
        // Outlines mark areas over other shapes: their name goes inside the upper-left corner, in
        // their own colour, out of the way of the label of what they cover.
        Vec2 corner{std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y})};
        DrawText(sprite.label, size * 0.8f, corner + Vec2{4, size * 0.5f + 2}, -1, sprite.color, true);
    } else {
        DrawText(sprite.label, size, (p[0] + p[2]) / 2, 0, {1, 1, 1, std::max(sprite.color.a, 0.6f)}, true);
    }
}

void SdlFrameRenderer::DrawOutline(const Vec2 (&p)[4], Color color, float thickness) {
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[16];
    int indices[24];
    for (int e = 0; e < 4; ++e) {
        Vec2 a = p[e], b = p[(e + 1) % 4];
        Vec2 along = (b - a).Normalized();
        Vec2 n = Vec2{-along.y, along.x} * (thickness / 2);
        // Extend each edge by half the thickness so the corners close.
        a -= along * (thickness / 2);
        b += along * (thickness / 2);
        v[e * 4 + 0] = Vertex(a + n, c);
        v[e * 4 + 1] = Vertex(b + n, c);
        v[e * 4 + 2] = Vertex(b - n, c);
        v[e * 4 + 3] = Vertex(a - n, c);
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) indices[e * 6 + i] = e * 4 + quad[i];
    }
    SDL_RenderGeometry(renderer_, nullptr, v, 16, indices, 24);
}

void SdlFrameRenderer::DrawText(const std::string& text, float pixelSize, Vec2 anchor, int align, Color color,
                                bool shadow) {
    SdlTextCache::Text t = texts_.Get(text, pixelSize);
    if (!t.texture) return;
    float w = t.width * t.scale, h = t.height * t.scale;
    float left = align < 0 ? anchor.x : (align > 0 ? anchor.x - w : anchor.x - w / 2);
    SDL_FRect dst{left, anchor.y - h / 2, w, h};
    if (shadow) {
        float offset = std::max(1.0f, pixelSize / 16);
        SDL_FRect behind{dst.x + offset, dst.y + offset, w, h};
        SDL_SetTextureColorMod(t.texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(t.texture, ToByte(color.a * 0.8f));
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &behind);
    }
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

// ---- screen passes ------------------------------------------------------------------------------

void SdlFrameRenderer::DrawPass(const ScreenPassDraw& pass, double seconds) {
    float s = Clamp01(pass.strength);
    if (s <= 0) return;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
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
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    switch (pass.kind) {
        case ScreenPassKind::Wave: {
            // Horizontal strips shifted along a sine that travels down the screen.
            constexpr int kStrip = 4;
            float amplitude = 0.025f * w * s;
            for (int y = 0; y < height_; y += kStrip) {
                float shift = amplitude * std::sin(y / h * 6 * kPi + static_cast<float>(seconds) * 5);
                SDL_Rect src{0, y, width_, kStrip};
                SDL_FRect dst{shift, static_cast<float>(y), w, static_cast<float>(kStrip)};
                SDL_RenderCopyF(renderer_, source, &src, &dst);
            }
            break;
        }
        case ScreenPassKind::HueSplit: {
            // Red shifted left, blue right, green in place, added together on black.
            SDL_RenderClear(renderer_);
            float d = 0.012f * w * s;
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_ADD);
            const Uint8 channels[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
            const float shifts[3] = {-d, 0, d};
            for (int i = 0; i < 3; ++i) {
                SDL_SetTextureColorMod(source, channels[i][0], channels[i][1], channels[i][2]);
                SDL_FRect dst{shifts[i], 0, w, h};
                SDL_RenderCopyF(renderer_, source, nullptr, &dst);
            }
            SDL_SetTextureColorMod(source, 255, 255, 255);
            break;
        }
        case ScreenPassKind::RadialBlur: {
            // Enlarged, fainter copies around the centre (viewport units, origin lower-left).
            Vec2 c{pass.center.x * w, (1 - pass.center.y) * h};
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
            constexpr int kCopies = 5;
            for (int i = 1; i <= kCopies; ++i) {
                float k = 1 + 0.03f * s * i;
                SDL_SetTextureAlphaMod(source, ToByte(0.45f * s * (1 - (i - 1) / static_cast<float>(kCopies))));
                SDL_FRect dst{c.x - c.x * k, c.y - c.y * k, w * k, h * k};
                SDL_RenderCopyF(renderer_, source, nullptr, &dst);
            }
            SDL_SetTextureAlphaMod(source, 255);
            break;
        }
        default: break;
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    Swap();
}

void SdlFrameRenderer::ApplyPixelPass(ScreenPassKind kind, float strength) {
    if (!pixelScratch_) {
        pixelScratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!pixelScratch_) {
            Log::Warning(std::string("cannot make a pixel texture for a screen pass: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(pixelScratch_, SDL_BLENDMODE_NONE);
    }
    const int stride = width_ * 4;
    pixels_.resize(static_cast<size_t>(stride) * height_);
    SDL_SetRenderTarget(renderer_, Current());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), stride) != 0) return;
    const int keep = static_cast<int>(std::lround((1 - strength) * 256));
    const int take = 256 - keep;
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        uint8_t* px = &pixels_[i];
        if (kind == ScreenPassKind::Greyscale) {
            int grey = (px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8;
            for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint8_t>((px[ch] * keep + grey * take) >> 8);
        } else {
            for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint8_t>((px[ch] * keep + (255 - px[ch]) * take) >> 8);
        }
    }
    SDL_UpdateTexture(pixelScratch_, nullptr, pixels_.data(), stride);
    SDL_RenderCopy(renderer_, pixelScratch_, nullptr, nullptr);
}

// ---- UI -----------------------------------------------------------------------------------------

void SdlFrameRenderer::DrawUI(const std::vector<UIDraw>& items) {
    const float scale = height_ / kCanvasHeight;
    const float offsetX = (width_ - kCanvasWidth * scale) / 2;
    for (const UIDraw& item : items) {
        // Canvas units, origin lower-left, to pixels with y down.
        float left = offsetX + item.rect.x * scale;
        float top = height_ - (item.rect.y + item.rect.height) * scale;
        float w = item.rect.width * scale, h = item.rect.height * scale;
        if (item.kind == UIDrawKind::Image) {
            float fill = Clamp01(item.fillAmount);
            if (fill > 0) {
                SetDrawColor(renderer_, item.color);
                SDL_FRect r{left, top, w * fill, h};
                SDL_RenderFillRectF(renderer_, &r);
            }
            if (!item.label.empty()) {
                float size = std::min(h * 0.4f, 24 * scale);
                DrawText(item.label, size, {left + w / 2, top + h / 2}, 0, {1, 1, 1, 0.7f}, false);
            }
        } else {
            float x = item.alignment < 0 ? left : (item.alignment > 0 ? left + w : left + w / 2);
            DrawText(item.text, item.fontSize * scale, {x, top + h / 2}, item.alignment, item.color, false);
        }
    }
}

// ---- read-back ----------------------------------------------------------------------------------

bool SdlFrameRenderer::ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("no frame has been drawn yet");
        return false;
    }
    width = width_;
    height = height_;
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    SDL_Texture* saved = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, drewToTarget_ ? Current() : nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) == 0;
    if (!ok) Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, saved);
    return ok;
}

}  // namespace engine
