#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

SdlTextCache::Text SdlTextCache::Get(const std::string& text, float pixelSize, bool placed) {
    if (!font_ || text.empty() || !(pixelSize > 0)) return {};
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
    float scale = pixelSize / static_cast<float>(size);
    std::string key = std::to_string(size) + '\x1f' + text;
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
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Warning("cannot render the text '" + text + "': " + (surface ? SDL_GetError() : TTF_GetError()));
        if (surface) SDL_FreeSurface(surface);
        if (failed_.size() > kMaxEntries) failed_.clear();
        failed_[key] = true;
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Text made{texture, surface, nullptr, surface->w, surface->h, 1, ++made_};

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
