#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

// The texts a GPU renderer draws, copied side by side into one texture, with a white block that
// shapes sample: texts and shapes then go to the renderer as one geometry call instead of a draw
// call (and a texture switch) per text. Each text keeps its own pixels, so it looks as its own
// texture does; a transparent pixel around each keeps smooth scaling from reaching a neighbour.
// When the texture is full it starts again empty (after the caller drew what used it).
class TextAtlas {
public:
    static constexpr int kSize = 2048;

    explicit TextAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // The texture, made on first use (nullptr when the renderer cannot make it).
    SDL_Texture* Texture();
    // The texture coordinates of the middle of the white block.
    SDL_FPoint White() const;
    // Where the text `id` (its pixels in `surface`, 32-bit ARGB) lies in the texture, in texture
    // coordinates, copying it in when it is not there yet. False when it is not there and there
    // is no room left (or no texture, or it cannot go in at all: see Takes).
    bool Place(uint64_t id, SDL_Surface* surface, SDL_FRect& uv);
    // Whether a text of these pixels can go into an empty texture.
    bool Takes(const SDL_Surface* surface) const;
    // Empties the texture (but for the white block). Whatever was gathered from its contents must
    // have been drawn first.
    void Clear();

private:
    struct Spot {
        int x = 0, y = 0, w = 0, h = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool failed_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<uint64_t, Spot> spots_;
};

}  // namespace engine
