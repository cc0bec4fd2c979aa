/*
 * Appends each shape's vertices and indices to two shared lists, which Flush draws in one call and
 * empties. The texture is read at Flush for the whole batch, so flush before SetTexture changes
 * it.
 */
#include "engine/sdl/ShapeBatch.h"

namespace engine {

void ShapeBatch::Add(const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    // Overwrites the caller's texture coordinates, so the shape samples the white texel and keeps
    // its vertex colours.
    if (texture_)
        for (size_t i = base; i < vertices_.size(); ++i) vertices_[i].tex_coord = white_;
    // Indices count from the shape's own first vertex: with 4 vertices already gathered, index 2
    // becomes 6.
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void ShapeBatch::AddImage(const SDL_FRect& r, const SDL_FRect& uv, SDL_Color c) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{r.x, r.y}, c, {uv.x, uv.y}});
    vertices_.push_back({{r.x + r.w, r.y}, c, {uv.x + uv.w, uv.y}});
    vertices_.push_back({{r.x + r.w, r.y + r.h}, c, {uv.x + uv.w, uv.y + uv.h}});
    vertices_.push_back({{r.x, r.y + r.h}, c, {uv.x, uv.y + uv.h}});
    // Corners run round from the top left; both triangles share the diagonal 0-2.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void ShapeBatch::AddRect(const SDL_FRect& r, SDL_Color c) {
    const SDL_Vertex v[4] = {{{r.x, r.y}, c, {0, 0}},
                             {{r.x + r.w, r.y}, c, {0, 0}},
                             {{r.x + r.w, r.y + r.h}, c, {0, 0}},
                             {{r.x, r.y + r.h}, c, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Add(v, 4, indices, 6);
}

void ShapeBatch::Flush(SDL_Renderer* renderer) {
    if (indices_.empty()) return;
    // Governs only the untextured case; with a texture, SDL uses that texture's own blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
