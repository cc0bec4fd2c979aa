#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("SDL_ttf did not start, no text will show: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const char* env = std::getenv("INKSTORM_FONT");
    std::string path = env && *env ? env : kDefaultFont;
    fontSize_ = 32;
    font_ = TTF_OpenFontIndex(path.c_str(), fontSize_, 0);
    if (!font_) {
        Log::Warning("cannot open font " + path + ", no text will show: " + TTF_GetError());
        return;
    }
    lineHeightPerPoint_ = std::max(0.5f, static_cast<float>(TTF_FontHeight(font_)) / fontSize_);
}

void SdlTextCache::Free(Entry& e) {
    SDL_DestroyTexture(e.text.texture);
    SDL_FreeSurface(e.text.surface);
    if (e.placed) SDL_FreeSurface(e.placed);
}

SDL_Surface* SdlTextCache::Placed(Entry& e, int w, int h) {
    SDL_Surface* surface = e.text.surface;
    if (w <= 0 || h <= 0) return nullptr;
    if (w == surface->w && h == surface->h) return surface;
    if (e.placed && e.placed->w == w && e.placed->h == h) return e.placed;
    if (e.placed) SDL_FreeSurface(e.placed);
    e.placed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (!e.placed) return nullptr;
    // Stretched as a copy of the texture is: smoothly when it scales smoothly.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(e.text.texture, &mode);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const bool ok = mode == SDL_ScaleModeNearest ? SDL_BlitScaled(surface, nullptr, e.placed, nullptr) == 0
                                                 : SDL_SoftStretchLinear(surface, nullptr, e.placed, nullptr) == 0;
    if (!ok) {
        SDL_FreeSurface(e.placed);
        e.placed = nullptr;
    }
    return e.placed;
}

SdlTextCache::~SdlTextCache() {
    for (Entry& e : entries_) Free(e);
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

int SdlTextCache::RimPad(const Rim& rim) { return rim.radius > 0 ? static_cast<int>(std::ceil(rim.radius)) + 1 : 0; }

SDL_Surface* SdlTextCache::BakeRim(SDL_Surface* glyphs, const Rim& rim, int pad) {
    if (!glyphs || glyphs->format->format != SDL_PIXELFORMAT_ARGB8888 || pad < 0) return nullptr;
    const int w = glyphs->w, h = glyphs->h, outW = w + 2 * pad, outH = h + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const float r = std::clamp(rim.radius, 0.0f, static_cast<float>(std::max(pad - 1, 0)));
    // The glyphs' coverage with a margin of nothing round the picture, wide enough for every shift.
    const int margin = static_cast<int>(std::ceil(r)) + 2, stride = outW + 2 * margin;
    std::vector<float> coverage(static_cast<size_t>(stride) * (outH + 2 * margin), 0.0f);
    auto cell = [&](int x, int y) { return static_cast<size_t>(y + margin) * stride + (x + margin); };  // picture pixels
    if (SDL_MUSTLOCK(glyphs)) SDL_LockSurface(glyphs);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        float* to = &coverage[cell(pad, pad + y)];
        for (int x = 0; x < w; ++x) to[x] = static_cast<float>(row[x] >> 24) / 255;
    }
    if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
    // The rim's eight copies laid over each other: each the coverage shifted by (dx, dy), sampled
    // between pixels as a smoothly scaled copy samples them (the same four weights everywhere).
    std::vector<float> under(static_cast<size_t>(outW) * outH, 0.0f);
    static constexpr float kAround[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& d : kAround) {
        const float sx = -d[0] * r, sy = -d[1] * r;  // where a pixel of the copy reads the glyphs
        const float fx = std::floor(sx), fy = std::floor(sy);
        const float u = sx - fx, v = sy - fy;
        const float w00 = (1 - u) * (1 - v), w10 = u * (1 - v), w01 = (1 - u) * v, w11 = u * v;
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        for (int y = 0; y < outH; ++y) {
            const float* a = &coverage[cell(ix, y + iy)];
            const float* b = a + stride;
            float* o = &under[static_cast<size_t>(y) * outW];
            for (int x = 0; x < outW; ++x) {
                const float c = w00 * a[x] + w10 * a[x + 1] + w01 * b[x] + w11 * b[x + 1];
                o[x] += c * (1 - o[x]);
            }
        }
    }
    const float text[3] = {rim.white ? rim.r / 255.0f : 1, rim.white ? rim.g / 255.0f : 1, rim.white ? rim.b / 255.0f : 1};
    const float edge = rim.white ? 1.0f : 0.0f;
    for (int y = 0; y < outH; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        const float* glyph = &coverage[cell(0, y)];
        const float* below = &under[static_cast<size_t>(y) * outW];
        for (int x = 0; x < outW; ++x) {
            const float t = glyph[x], rimShare = below[x] * (1 - t), alpha = t + rimShare;
            uint32_t pixel = 0;
            if (alpha > 0) {
                auto channel = [&](float c) {
                    return static_cast<uint32_t>(std::clamp((c * t + edge * rimShare) / alpha, 0.0f, 1.0f) * 255 + 0.5f);
                };
                pixel = static_cast<uint32_t>(alpha * 255 + 0.5f) << 24 | channel(text[0]) << 16 | channel(text[1]) << 8 |
                        channel(text[2]);
            }
            row[x] = pixel;
        }
    }
    return out;
}

SdlTextCache::Text SdlTextCache::Get(const std::string& text, float pixelSize, bool placed) {
    return Get(text, pixelSize, placed, Rim{});
}

SdlTextCache::Text SdlTextCache::Get(const std::string& text, float pixelSize, bool placed, const Rim& rim) {
    if (!font_ || text.empty() || !(pixelSize > 0)) return {};
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
    float scale = pixelSize / static_cast<float>(size);
    // A rim is kept in the texture's own pixels, to the eighth of one.
    Rim baked = rim;
    baked.radius = std::round(rim.radius / scale * 8) / 8;
    const bool rimmed = baked.radius > 0;
    // The size, the rim (its radius in eighths, its colour) and the text, the numbers as raw bytes.
    std::string key;
    key.reserve(text.size() + 9);
    key += {static_cast<char>(size & 0xFF), static_cast<char>(size >> 8)};
    if (rimmed) {
        const int eighths = static_cast<int>(baked.radius * 8);
        key += {'r', static_cast<char>(eighths & 0xFF), static_cast<char>(eighths >> 8), baked.white ? 'w' : 'k'};
        if (baked.white) key += {static_cast<char>(baked.r), static_cast<char>(baked.g), static_cast<char>(baked.b)};
    }
    key += '\x1f';
    key += text;
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        Text found = it->second->text;
        found.scale = scale;
        if (placed) found.placed = Placed(*it->second, found.PlacedWidth(), found.PlacedHeight());
        return found;
    }
    if (failed_.count(key)) return {};

    int points = std::max(1, static_cast<int>(std::lround(size / lineHeightPerPoint_)));
    if (points != fontSize_) {
        TTF_SetFontSize(font_, points);
        fontSize_ = points;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    const int pad = rimmed ? RimPad(baked) : 0;
    if (surface && rimmed) {
        SDL_Surface* glyphs = surface;
        surface = BakeRim(glyphs, baked, pad);
        SDL_FreeSurface(glyphs);
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Warning("cannot render the text '" + text + "': " + (surface ? SDL_GetError() : TTF_GetError()));
        if (surface) SDL_FreeSurface(surface);
        if (failed_.size() > kMaxEntries) failed_.clear();
        failed_[key] = true;
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Text made{texture, surface, nullptr, surface->w, surface->h, 1, ++made_, pad, !rimmed};

    entries_.push_front({key, made});
    index_[key] = entries_.begin();
    while (entries_.size() > kMaxEntries) {
        Free(entries_.back());
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    made.scale = scale;
    if (placed) made.placed = Placed(entries_.front(), made.PlacedWidth(), made.PlacedHeight());
    return made;
}

}  // namespace engine
