#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

// Draws a quad centred on the object's transform: `size` world units before the object's scale,
// turned and mirrored with it (a half turn about y faces it left). There is no art yet, so the
// quad is placeholder art: a coloured shape with `label` (or the object's name) printed on it.
//
// The drawn colour is `color` times the material's "_Color" colour when the material has one,
// inverted by a negative-image material, then blended toward "_FlashColor" (default white) by
// "_FlashAmount" (0..1). An outline material adds a border, "_WaveStrength" a sideways sway (see
// Material). `material` names a material of the library in content; SetMaterial swaps it at run
// time. `maskMode` ("none", "inside", "outside") shows the sprite only inside or only outside the
// frame's masks (ShapeMask).
// One shape of a drawing made of parts (see SpriteView::sketch): corners in the object's local
// units (before the transform, mirrored with flipX/flipY), a colour multiplied with the view's.
struct SketchPart {
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 corners[4];
    Color color = Color::White();

    // A bar from `from` to `to`, `width` across (a capsule unless `shape` says otherwise).
    static SketchPart Bar(Vec2 from, Vec2 to, float width, Color color, ShapeKind shape = ShapeKind::Capsule);
    // An ellipse (or rectangle) centred on `centre` with half extents `radii`, turned by `angle`
    // radians.
    static SketchPart Disc(Vec2 centre, Vec2 radii, Color color, float angle = 0,
                           ShapeKind shape = ShapeKind::Ellipse);
    static SketchPart Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
};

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
    std::string maskMode = "none";  // "none", "inside" or "outside"
    Material material;            // this renderer's own parameters
    // When not empty, the view draws these parts, in order, instead of its one quad (no label):
    // generated figures and effects rebuild it as they move. Colour, material, mask and sorting
    // order apply to every part.
    std::vector<SketchPart> sketch;

    // Puts a copy of the named material of the library on this renderer (its old parameters go
    // with the old material), or the given material.
    void SetMaterial(const std::string& materialName);
    void SetMaterial(const Material& replacement);

    ShapeKind shapeKind() const;  // an unknown shape name draws a rectangle (logged once per name)
    MaskMode maskModeKind() const;  // an unknown name shows everywhere (logged once per name)
    std::string DisplayLabel() const;
    Color DrawColor() const;  // Shade(color)
    // `base` after the material: its "_Color" tint, negative image and flash.
    Color Shade(Color base) const;

    // The quad in world space: lower-left, lower-right, upper-right, upper-left of the sprite's own
    // corners after flipX/flipY, so a mirrored sprite lists its corners right to left.
    void WorldCorners(Vec2 out[4]) const;
    // The corners, colour, shape and label as the frame's draw item.
    SpriteDraw MakeDraw() const;
    // What the frame draws for this view: MakeDraw, or one item per sketch part.
    void AppendDraws(std::vector<SpriteDraw>& out) const;

    void Awake() override;
    void VisitFields(FieldVisitor& v) override;

private:
    // The content field "material", and the name last put on the renderer: Awake puts on a
    // material that content named and nothing put on yet.
    std::string materialName_ = Material::kDefault;
    std::string appliedMaterialName_ = Material::kDefault;
};

// The quad of `size` centred on `t` (nullptr: on the origin), as SpriteView::WorldCorners.
void QuadCorners(const Transform* t, Vec2 size, bool flipX, bool flipY, Vec2 out[4]);
// A shape name ("rect", "ellipse", "outline") as a kind; an unknown one is a rectangle, logged
// once per name with `who`.
ShapeKind ShapeKindFromName(const std::string& shape, const std::string& who);

}  // namespace engine
