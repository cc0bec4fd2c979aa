#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

// Draws a quad centred on the object's transform: `size` world units before the object's scale,
// turned and mirrored with it (a half turn about y faces it left). There is no art yet, so the
// quad is placeholder art: a coloured shape with `label` (or the object's name) printed on it.
//
// The drawn colour is `color` times the material's "_Color" colour when the material has one.
class SpriteView : public Component {
    ENGINE_COMPONENT(SpriteView)
public:
    std::string sprite;           // sprite name (kept for the day there is art)
    Color color = Color::White();
    Vec2 size{1, 1};              // world units, before the transform's scale
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;         // larger draws later (on top)
    std::string shape = "rect";   // "rect", "ellipse" or "outline"
    std::string label;            // printed on the shape; empty prints the object's name
    Material material;            // this renderer's own parameters

    ShapeKind shapeKind() const;  // an unknown shape name draws a rectangle (logged once per name)
    std::string DisplayLabel() const;
    Color DrawColor() const;

    // The quad in world space: lower-left, lower-right, upper-right, upper-left of the sprite's own
    // corners after flipX/flipY, so a mirrored sprite lists its corners right to left.
    void WorldCorners(Vec2 out[4]) const;
    // The corners, colour, shape and label as the frame's draw item.
    SpriteDraw MakeDraw() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
