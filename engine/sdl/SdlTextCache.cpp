#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!FontLibrary::Open()) return;  // logged as no text
    if (TTF_Init() != 0) {
        Log::Warning(std::string("SDL_ttf did not start, no text will show: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const char* env = std::getenv("INKSTORM_FONT");
    std::string path = env && *env ? env : kDefaultFont;
    // The font's file is taken in once; each size opens a face of its own on those bytes, so the
    // glyphs rendered at one size stay cached while texts of another size are made.
    if (!font_.Open(path)) {
        Log::Warning("cannot open font " + path + ", no text will show: " + SDL_GetError());
        return;
    }
    constexpr int kMeasuredPoints = 32;
    TTF_Font* measured = FontAt(kMeasuredPoints);
    if (!measured) {
        font_.Close();
        Log::Warning("cannot open font " + path + ", no text will show: " + TTF_GetError());
        return;
    }
    hasFont_ = true;
    lineHeightPerPoint_ = std::max(0.5f, static_cast<float>(TTF_FontHeight(measured)) / kMeasuredPoints);
}

SdlTextCache::FontFile::~FontFile() { Close(); }

bool SdlTextCache::FontFile::Open(const std::string& path) {
    Close();
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    // Mapped, not copied: the pages FreeType reads (the tables, the glyphs drawn) are all that
    // is brought in, and they are the system's file cache rather than the game's own memory.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT32_MAX) {
        void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            mapped_ = static_cast<const uint8_t*>(mapped);
            size_ = static_cast<size_t>(info.st_size);
        } else {
            SDL_SetError("%s", std::strerror(errno));
        }
    } else {
        SDL_SetError("the file is empty or cannot be sized");
    }
    ::close(fd);
    return mapped_ != nullptr;
#else
    // The browser's file system holds the file in memory already; its bytes are read once, so
    // no glyph is read through it.
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        const Sint64 length = SDL_RWsize(file);
        if (length > 0 && length <= INT32_MAX) {
            copy_.resize(static_cast<size_t>(length));
            if (SDL_RWread(file, copy_.data(), 1, copy_.size()) != copy_.size()) copy_.clear();
        }
        SDL_RWclose(file);
    }
    size_ = copy_.size();
    return size_ > 0;
#endif
}

void SdlTextCache::FontFile::Close() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    if (mapped_) munmap(const_cast<uint8_t*>(mapped_), size_);
#endif
    mapped_ = nullptr;
    copy_.clear();
    copy_.shrink_to_fit();
    size_ = 0;
}

TTF_Font* SdlTextCache::FontAt(int points) {
    if (!ttfStarted_) return nullptr;  // no SDL_ttf: no faces
    if (auto it = fonts_.find(points); it != fonts_.end()) {
        it->second.used = ++fontUses_;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(font_.bytes(), static_cast<int>(font_.size())), 1,
                                         points, 0);
    if (!font) return nullptr;
    if (fonts_.size() >= kMaxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[points] = {font, ++fontUses_};
    return font;
}

void SdlTextCache::Free(Entry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    SDL_FreeSurface(e.text.surface);
    if (e.placed) SDL_FreeSurface(e.placed);
}

bool SdlTextCache::Textured(Entry& e) {
    if (e.text.texture) return true;
    e.text.texture = SDL_CreateTextureFromSurface(renderer_, e.text.surface);
    if (!e.text.texture) {
        Log::Warning("cannot make the texture of the text '" + e.key.substr(e.key.find('\x1f') + 1) + "': " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(e.text.texture, SDL_BLENDMODE_BLEND);
    return true;
}

SDL_Texture* SdlTextCache::TextureOf(uint64_t id) {
    auto it = byId_.find(id);
    return it != byId_.end() && Textured(*it->second) ? it->second->text.texture : nullptr;
}

SDL_Surface* SdlTextCache::Placed(Entry& e, int w, int h) {
    SDL_Surface* surface = e.text.surface;
    if (w <= 0 || h <= 0) return nullptr;
    if (w == surface->w && h == surface->h) return surface;
    if (e.placed && e.placed->w == w && e.placed->h == h) return e.placed;
    if (!Textured(e)) return nullptr;  // its scale mode tells how to stretch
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
    for (auto& [points, face] : fonts_) TTF_CloseFont(face.font);
    if (ttfStarted_) TTF_Quit();
}

int SdlTextCache::RimPad(const Rim& rim) { return rim.radius > 0 ? static_cast<int>(std::ceil(rim.radius)) + 1 : 0; }

namespace {

// A picture's coverage (the alpha of its pixels, 0 to 1) as it stands in a picture `pad` pixels
// larger on every side, on a grid with a margin of nothing round it wide enough for every shift,
// and what a rim of radius `r` round it covers: the coverage's eight copies shifted by r in eight
// directions, each sampled between pixels as a smoothly scaled copy samples them (the same four
// weights everywhere), laid over each other. A summed-area table of the inked cells tells a pixel
// with no coverage within reach of every shift, which no rim reaches.
class RimCoverage {
public:
    RimCoverage(SDL_Surface* picture, int pad, float r)
        : margin_(static_cast<int>(std::ceil(r)) + 2), reach_(static_cast<int>(std::ceil(r)) + 1),
          stride_(picture->w + 2 * pad + 2 * margin_), rows_(picture->h + 2 * pad + 2 * margin_),
          coverage_(static_cast<size_t>(stride_) * rows_, 0.0f), inked_(static_cast<size_t>(rows_ + 1) * (stride_ + 1), 0) {
        if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
        for (int y = 0; y < picture->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
            float* to = &coverage_[Cell(pad, pad + y)];
            for (int x = 0; x < picture->w; ++x) to[x] = static_cast<float>(row[x] >> 24) / 255;
        }
        if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
        static constexpr float kAround[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (int k = 0; k < 8; ++k) {
            const float sx = -kAround[k][0] * r, sy = -kAround[k][1] * r;  // where a pixel of the copy reads the picture
            const float fx = std::floor(sx), fy = std::floor(sy);
            const float u = sx - fx, v = sy - fy;
            shifts_[k] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v,
                          static_cast<std::ptrdiff_t>(fy) * stride_ + static_cast<std::ptrdiff_t>(fx)};
        }
        for (int y = 0; y < rows_; ++y)
            for (int x = 0, run = 0; x < stride_; ++x) {
                run += coverage_[static_cast<size_t>(y) * stride_ + x] > 0;
                inked_[static_cast<size_t>(y + 1) * (stride_ + 1) + x + 1] = inked_[static_cast<size_t>(y) * (stride_ + 1) + x + 1] + run;
            }
    }

    // The picture's own coverage at output pixel (x, y).
    float Own(int x, int y) const { return coverage_[Cell(x, y)]; }

    // The rim's coverage at output pixel (x, y): none inside the picture's full ink, none far from it.
    float Under(int x, int y) const {
        const float* here = &coverage_[Cell(x, y)];
        if (!(*here < 1) || !InkNear(x, y)) return 0;
        float under = 0;
        for (const Shift& s : shifts_) {
            const float* a = here + s.offset;
            const float* b = a + stride_;
            const float c = s.w00 * a[0] + s.w10 * a[1] + s.w01 * b[0] + s.w11 * b[1];
            under += c * (1 - under);
        }
        return under;
    }

private:
    struct Shift {
        float w00, w10, w01, w11;
        std::ptrdiff_t offset;  // from a pixel's own cell to the top left one its copy reads
    };
    size_t Cell(int x, int y) const { return static_cast<size_t>(y + margin_) * stride_ + (x + margin_); }
    bool InkNear(int x, int y) const {  // any coverage within `reach_` cells of output pixel (x, y)
        const int x0 = std::max(0, x + margin_ - reach_), x1 = std::min(stride_, x + margin_ + reach_ + 1);
        const int y0 = std::max(0, y + margin_ - reach_), y1 = std::min(rows_, y + margin_ + reach_ + 1);
        auto at = [&](int cx, int cy) { return inked_[static_cast<size_t>(cy) * (stride_ + 1) + cx]; };
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    }

    int margin_, reach_, stride_, rows_;
    std::vector<float> coverage_;
    std::vector<int> inked_;  // cells with coverage above and left of each cell
    Shift shifts_[8];
};

// A pixel of `colour` (0 to 1 a channel) with coverage `t`, laid over a rim of coverage `under` in
// grey `edge` (straight alpha).
uint32_t OverRim(const float colour[3], float t, float under, float edge) {
    const float rimShare = under * (1 - t), alpha = t + rimShare;
    if (!(alpha > 0)) return 0;
    auto channel = [&](float c) {
        return static_cast<uint32_t>(std::clamp((c * t + edge * rimShare) / alpha, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return static_cast<uint32_t>(alpha * 255 + 0.5f) << 24 | channel(colour[0]) << 16 | channel(colour[1]) << 8 | channel(colour[2]);
}

}  // namespace

SDL_Surface* SdlTextCache::BakeRim(SDL_Surface* glyphs, const Rim& rim, int pad) {
    if (!glyphs || glyphs->format->format != SDL_PIXELFORMAT_ARGB8888 || pad < 0) return nullptr;
    const int outW = glyphs->w + 2 * pad, outH = glyphs->h + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const RimCoverage field(glyphs, pad, std::clamp(rim.radius, 0.0f, static_cast<float>(std::max(pad - 1, 0))));
    const bool coloured = rim.white || rim.outer;
    const float text[3] = {coloured ? rim.r / 255.0f : 1, coloured ? rim.g / 255.0f : 1, coloured ? rim.b / 255.0f : 1};
    const float edge = rim.white ? 1.0f : 0.0f;
    // The glyphs over their rim, pixel by pixel in one pass.
    for (int y = 0; y < outH; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < outW; ++x) row[x] = OverRim(text, field.Own(x, y), field.Under(x, y), edge);
    }
    return out;
}

SdlTextCache::Text SdlTextCache::Get(const std::string& text, float pixelSize, bool placed) {
    return Get(text, pixelSize, placed, Rim{});
}

SDL_Surface* SdlTextCache::AddOuterRim(SDL_Surface* picture, float radius, float edge, int pad) {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || pad < 0) return nullptr;
    const int w = picture->w, h = picture->h, outW = w + 2 * pad, outH = h + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const RimCoverage field(picture, pad, std::clamp(radius, 0.0f, static_cast<float>(std::max(pad - 1, 0))));
    // The picture, with its own colours, over the rim.
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    for (int y = 0; y < outH; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        const bool inside = y >= pad && y < pad + h;
        const auto* from = inside ? reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + (y - pad) * picture->pitch) : nullptr;
        for (int x = 0; x < outW; ++x) {
            const uint32_t inner = inside && x >= pad && x < pad + w ? from[x - pad] : 0;
            const float colour[3] = {static_cast<float>((inner >> 16) & 0xFF) / 255, static_cast<float>((inner >> 8) & 0xFF) / 255,
                                     static_cast<float>(inner & 0xFF) / 255};
            row[x] = OverRim(colour, field.Own(x, y), field.Under(x, y), edge);
        }
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    return out;
}

SdlTextCache::Text SdlTextCache::Get(const std::string& text, float pixelSize, bool placed, const Rim& rim) {
    if (!hasFont_ || text.empty() || !(pixelSize > 0)) return {};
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
        if (baked.outer) key += 'o';
        if (baked.white || baked.outer) key += {static_cast<char>(baked.r), static_cast<char>(baked.g), static_cast<char>(baked.b)};
    }
    key += '\x1f';
    key += text;
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        Text found = it->second->text;
        found.scale = scale;
        if (placed) {
            found.placed = Placed(*it->second, found.PlacedWidth(), found.PlacedHeight());
            found.texture = it->second->text.texture;
        }
        return found;
    }
    if (failed_.count(key)) return {};

    const int points = std::max(1, static_cast<int>(std::lround(size / lineHeightPerPoint_)));
    TTF_Font* font = FontAt(points);
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0) : nullptr;
    const int innerPad = rimmed ? RimPad(baked) : 0;
    const int outerPad = rimmed && baked.outer ? RimPad(baked) : 0;
    const int pad = innerPad + outerPad;
    if (surface && rimmed) {
        SDL_Surface* glyphs = surface;
        surface = BakeRim(glyphs, baked, innerPad);
        SDL_FreeSurface(glyphs);
    }
    if (surface && outerPad > 0) {
        SDL_Surface* inner = surface;
        surface = AddOuterRim(inner, baked.radius, baked.white ? 0.0f : 1.0f, outerPad);
        SDL_FreeSurface(inner);
    }
    SDL_Texture* texture = surface && !texturesOnDemand_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!surface || (!texture && !texturesOnDemand_)) {
        Log::Warning("cannot render the text '" + text + "': " + (surface ? SDL_GetError() : TTF_GetError()));
        if (surface) SDL_FreeSurface(surface);
        if (failed_.size() > kMaxEntries) failed_.clear();
        failed_[key] = true;
        return {};
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Text made{texture, surface, nullptr, surface->w, surface->h, 1, ++made_, pad, !rimmed};

    entries_.push_front({key, made});
    index_[key] = entries_.begin();
    byId_[made.id] = entries_.begin();
    while (entries_.size() > kMaxEntries) {
        Free(entries_.back());
        index_.erase(entries_.back().key);
        byId_.erase(entries_.back().text.id);
        entries_.pop_back();
    }
    made.scale = scale;
    if (placed) {
        made.placed = Placed(entries_.front(), made.PlacedWidth(), made.PlacedHeight());
        made.texture = entries_.front().text.texture;
    }
    return made;
}

}  // namespace engine
