/*
 * Turns a component's content fields into items for the frame's draw list. AppendDraws calls
 * MakeDraw, which works out the world corners, shaded colour, shape and mask, and then either
 * emits that one item or uses it as the pattern for the sketch's parts. The quad's corners keep
 * one order, which the mirror test in MakeDraw relies on. A material named by content takes effect
 * in Awake, while SetMaterial acts at once.
 */
#include "engine/SpriteView.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteView);

// An empty name means a rectangle and logs nothing. The set of reported names is shared by all
// callers, so `who` in the log is just the first one to use the bad name. Capsules and polygons
// have no name here and fall back to a rectangle too.
ShapeKind ShapeKindFromName(const std::string& shape, const std::string& who) {
    if (shape == "rect" || shape.empty()) return ShapeKind::Rectangle;
    if (shape == "ellipse") return ShapeKind::Ellipse;
    if (shape == "outline") return ShapeKind::Outline;
    static std::set<std::string> reported;
    if (reported.insert(shape).second)
        Log::Warning("sprite shape '" + shape + "' is unknown; drawing a rectangle (" + who + ")");
    return ShapeKind::Rectangle;
}

// Flipping negates a half extent and leaves the corner order alone: size (2, 1) with flipX puts
// corner 0 at (1, -0.5) and corner 1 at (-1, -0.5).
void QuadCorners(const Transform* t, Vec2 size, bool flipX, bool flipY, Vec2 out[4]) {
    float hx = size.x / 2 * (flipX ? -1.0f : 1.0f);
    float hy = size.y / 2 * (flipY ? -1.0f : 1.0f);
    const Vec3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    for (int i = 0; i < 4; ++i) out[i] = t ? t->TransformPoint(local[i]).xy() : local[i].xy();
}

SketchPart SketchPart::Bar(Vec2 from, Vec2 to, float width, Color color, ShapeKind shape) {
    Vec2 along = to - from;
    float length = along.Length();
    // A perpendicular of half the width. From (0, 0) to (4, 0) with width 1 it is (0, 4) * 0.125 =
    // (0, 0.5). A bar without length has no direction, so it takes a vertical one instead of
    // dividing by zero.
    Vec2 across = length > 1e-6f ? Vec2{-along.y, along.x} * (width / 2 / length) : Vec2{0, width / 2};
    SketchPart part;
    part.shape = shape;
    part.corners[0] = from - across;
    part.corners[1] = to - across;
    part.corners[2] = to + across;
    part.corners[3] = from + across;
    part.color = color;
    return part;
}

SketchPart SketchPart::Disc(Vec2 centre, Vec2 radii, Color color, float angle, ShapeKind shape) {
    // The half axes of the turned shape; adding and subtracting them gives the corners in the same
    // order as QuadCorners.
    Vec2 ax{std::cos(angle) * radii.x, std::sin(angle) * radii.x};
    Vec2 ay{-std::sin(angle) * radii.y, std::cos(angle) * radii.y};
    SketchPart part;
    part.shape = shape;
    part.corners[0] = centre - ax - ay;
    part.corners[1] = centre + ax - ay;
    part.corners[2] = centre + ax + ay;
    part.corners[3] = centre - ax + ay;
    part.color = color;
    return part;
}

SketchPart SketchPart::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    SketchPart part;
    part.shape = ShapeKind::Polygon;
    part.corners[0] = a;
    part.corners[1] = b;
    part.corners[2] = c;
    // A part has four corners, so the last point is repeated and the fourth edge has no length.
    part.corners[3] = c;
    part.color = color;
    return part;
}

ShapeKind SpriteView::shapeKind() const { return ShapeKindFromName(shape, name()); }

MaskMode SpriteView::maskModeKind() const {
    if (maskMode == "none" || maskMode.empty()) return MaskMode::None;
    if (maskMode == "inside") return MaskMode::Inside;
    if (maskMode == "outside") return MaskMode::Outside;
    static std::set<std::string> reported;
    if (reported.insert(maskMode).second)
        Log::Warning("mask mode '" + maskMode + "' is unknown; showing the sprite everywhere (" + name() + ")");
    return MaskMode::None;
}

void SpriteView::SetMaterial(const std::string& materialName) { SetMaterial(Material::Named(materialName)); }

void SpriteView::SetMaterial(const Material& replacement) {
    material = replacement;
    // Both names come from the material now worn, so they match and a later Awake does not replace
    // a material set from code.
    materialName_ = appliedMaterialName_ = material.name();
}

void SpriteView::Awake() {
    Component::Awake();
    // Content names the material; the renderer wears a copy of it from then on.
    if (materialName_ != appliedMaterialName_) SetMaterial(materialName_);
}

std::string SpriteView::DisplayLabel() const { return label.empty() ? name() : label; }

Color SpriteView::DrawColor() const { return Shade(color); }

// The order matters: tint, then negative, then flash. A channel of 0.8 tinted by 0.5 is 0.4,
// inverted 0.6, and half flashed to white 0.8. Only the tint touches alpha, so a flash never makes
// a transparent sprite more solid.
Color SpriteView::Shade(Color c) const {
    if (material.HasColor("_Color")) {
        Color tint = material.GetColor("_Color");
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    if (material.look() == MaterialLook::Negative) c = {1 - c.r, 1 - c.g, 1 - c.b, c.a};
    float flash = Clamp01(material.GetFloat("_FlashAmount"));
    if (flash > 0) {
        Color to = material.GetColor("_FlashColor");
        c = {Lerp(c.r, to.r, flash), Lerp(c.g, to.g, flash), Lerp(c.b, to.b, flash), c.a};
    }
    return c;
}

void SpriteView::WorldCorners(Vec2 out[4]) const { QuadCorners(transform(), size, flipX, flipY, out); }

SpriteDraw SpriteView::MakeDraw() const {
    SpriteDraw draw;
    WorldCorners(draw.corners);
    draw.color = DrawColor();
    draw.shape = shapeKind();
    // Mirrored when the quad's bottom edge runs right to left in world space.
    draw.flipX = draw.corners[1].x < draw.corners[0].x;
    draw.sortingOrder = sortingOrder;
    draw.label = DisplayLabel();
    float height = Vec2::Distance(draw.corners[0], draw.corners[3]);
    // A quarter of the sprite's world height within limits: height 1 gives 0.25, height 2 is held
    // at 0.3 and height 0.4 is raised to 0.12.
    draw.labelSize = std::clamp(height * 0.25f, 0.12f, 0.3f);
    draw.mask = maskModeKind();
    if (material.look() == MaterialLook::Outline) {
        draw.outlineWidth = std::max(material.GetFloat("_OutlineWidth"), 0.0f);
        draw.outlineColor = material.GetColor("_OutlineColor");
    }
    draw.wave = std::max(material.GetFloat("_WaveStrength"), 0.0f);
    return draw;
}

void SpriteView::AppendDraws(std::vector<SpriteDraw>& out) const {
    SpriteDraw draw = MakeDraw();
    if (sketch.empty()) {
        out.push_back(std::move(draw));
        return;
    }
    // Cleared before the copies below, or each part would print the label.
    draw.label.clear();
    const Transform* t = transform();
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // The transform is affine: where the origin and the two unit axes land place every corner,
    // so the world matrix is built three times per view rather than four times per part.
    const Vec2 origin = t ? t->TransformPoint({0, 0, 0}).xy() : Vec2{};
    // The flips go into the axes, so parts mirror about the object's origin. With flipX and the
    // object at (5, 0), unturned and unscaled, a part corner (2, 1) lands on (3, 1). `size` plays
    // no role for parts.
    const Vec2 ax = t ? t->TransformPoint({sx, 0, 0}).xy() - origin : Vec2{sx, 0};
    const Vec2 ay = t ? t->TransformPoint({0, sy, 0}).xy() - origin : Vec2{0, sy};
    for (const SketchPart& part : sketch) {
        SpriteDraw item = draw;
        item.shape = part.shape;
        for (int i = 0; i < 4; ++i) item.corners[i] = origin + ax * part.corners[i].x + ay * part.corners[i].y;
        item.flipX = draw.flipX;
        // The two colours are multiplied before shading because the negative is not a product: 0.5
        // times 0.5 inverts to 0.75, while shading the view's colour first would give 0.25.
        item.color = Shade({part.color.r * color.r, part.color.g * color.g, part.color.b * color.b,
                            part.color.a * color.a});
        out.push_back(std::move(item));
    }
}

void SpriteView::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("sortingOrder", sortingOrder);
    v.Field("shape", shape);
    v.Field("label", label);
    v.Field("maskMode", maskMode);
    // Binds the name, not the material itself; Awake compares it with the applied name to see
    // whether there is something to put on.
    v.Field("material", materialName_);
}

}  // namespace engine
