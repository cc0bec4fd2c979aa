#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// Untextured triangles gathered across shapes and handed to the renderer as one geometry call.
// On a GPU renderer every call is a draw call with its own state changes, which in a browser's
// WebGL costs more than the shape's pixels; one call for a run of shapes keeps a phone's frame
// as cheap as a desktop's. The triangles keep their order, so they cover each other as drawn one
// by one. They are drawn blended: an opaque colour blended is that colour. With a texture that
// has a white block (TextAtlas.h), texts from it join the same call and shapes sample the white.
class ShapeBatch {
public:
    // Draws from `texture` (nullptr: untextured), shapes at the texture coordinates `white`.
    void SetTexture(SDL_Texture* texture, SDL_FPoint white) {
        texture_ = texture;
        white_ = white;
    }
    SDL_Texture* texture() const { return texture_; }
    // Triangles of `vertices` by `indices` (three a triangle, into these vertices).
    void Add(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    // The rectangle as two triangles, as the renderer fills it.
    void AddRect(const SDL_FRect& rect, SDL_Color color);
    // The part `uv` (texture coordinates) of the texture over `rect`, tinted by `color`, as the
    // renderer copies a texture.
    void AddImage(const SDL_FRect& rect, const SDL_FRect& uv, SDL_Color color);
    // Draws what was gathered, if anything, and empties the batch.
    void Flush(SDL_Renderer* renderer);
    bool empty() const { return indices_.empty(); }

private:
    SDL_Texture* texture_ = nullptr;
    SDL_FPoint white_{0, 0};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
