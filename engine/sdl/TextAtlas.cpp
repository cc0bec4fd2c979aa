/*
 * Packs text pictures into one square texture shelf by shelf: cells go left to right, and a new
 * shelf starts below the tallest cell of the last. Place does the packing; it gets the texture
 * from Texture, which makes it on first need and has Clear lay down the white block. spots_ keeps
 * each text's place by id until Clear forgets them all, so coordinates handed out before a Clear
 * no longer hold after it.
 */
#include "engine/sdl/TextAtlas.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kWhite = 4;  // the white block's side, in the upper-left corner
constexpr int kGap = 1;    // transparent pixels around each text

}  // namespace

TextAtlas::~TextAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* TextAtlas::Texture() {
    // A failure is remembered, so the warning is logged once and creation is not tried again.
    if (texture_ || failed_) return texture_;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (!texture_) {
        Log::Warning(std::string("cannot make the text atlas, drawing texts one by one: ") + SDL_GetError());
        failed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    Clear();
    return texture_;
}

// The middle, texel (2, 2), is a corner shared by four white texels, so smooth sampling reads
// white alone.
SDL_FPoint TextAtlas::White() const { return {kWhite * 0.5f / kSize, kWhite * 0.5f / kSize}; }

void TextAtlas::Clear() {
    if (!texture_) return;
    spots_.clear();
    // The white block, and the transparent pixels beside it.
    std::vector<uint32_t> white((kWhite + kGap) * (kWhite + kGap), 0);
    for (int y = 0; y < kWhite; ++y)
        for (int x = 0; x < kWhite; ++x) white[y * (kWhite + kGap) + x] = 0xFFFFFFFFu;
    const SDL_Rect corner{0, 0, kWhite + kGap, kWhite + kGap};
    SDL_UpdateTexture(texture_, &corner, white.data(), (kWhite + kGap) * 4);
    // The first shelf starts right of the block, and its height begins at 5 so the next shelf
    // clears the block even under lower texts.
    shelfX_ = kWhite + kGap;
    shelfY_ = 0;
    shelfHeight_ = kWhite + kGap;
}

bool TextAtlas::Takes(const SDL_Surface* surface) const {
    // With its frame a text may be 2048 wide and 512 high, so at most 2046 x 510 itself.
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface) && surface->w > 0 &&
           surface->h > 0 && surface->w + 2 * kGap <= kSize && surface->h + 2 * kGap <= kSize / 4;
}

bool TextAtlas::Place(uint64_t id, SDL_Surface* surface, SDL_FRect& uv) {
    if (!Takes(surface) || !Texture()) return false;
    const int w = surface->w, h = surface->h;
    // A known id returns its stored place without reading the pixels again; changed pixels need a
    // new id.
    auto found = spots_.find(id);
    if (found == spots_.end()) {
        const int cellW = w + 2 * kGap, cellH = h + 2 * kGap;
        if (shelfX_ + cellW > kSize) {  // the next shelf
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + cellH > kSize) return false;  // full
        // The text with its transparent frame, so smooth scaling reads nothing of its neighbours.
        std::vector<uint32_t> cell(static_cast<size_t>(cellW) * cellH, 0);
        for (int y = 0; y < h; ++y) {
            // The pitch is in bytes, hence the step through a byte pointer.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            std::copy(row, row + w, cell.begin() + static_cast<size_t>(y + kGap) * cellW + kGap);
        }
        const SDL_Rect to{shelfX_, shelfY_, cellW, cellH};
        if (SDL_UpdateTexture(texture_, &to, cell.data(), cellW * 4) != 0) return false;
        // Recorded only after the upload worked, so a failed one leaves the place free.
        found = spots_.emplace(id, Spot{shelfX_ + kGap, shelfY_ + kGap, w, h}).first;
        shelfX_ += cellW;
        shelfHeight_ = std::max(shelfHeight_, cellH);
    }
    const Spot& s = found->second;
    constexpr float k = 1.0f / kSize;
    uv = {s.x * k, s.y * k, s.w * k, s.h * k};
    return true;
}

}  // namespace engine
