#include "engine/SpriteView.h"

#include <algorithm>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteView);

ShapeKind ShapeKindFromName(const std::string& shape, const std::string& who) {
    if (shape == "rect" || shape.empty()) return ShapeKind::Rectangle;
    if (shape == "ellipse") return ShapeKind::Ellipse;
    if (shape == "outline") return ShapeKind::Outline;
    static std::set<std::string> reported;
    if (reported.insert(shape).second)
        Log::Warning("sprite shape '" + shape + "' is unknown; drawing a rectangle (" + who + ")");
    return ShapeKind::Rectangle;
}

void QuadCorners(const Transform* t, Vec2 size, bool flipX, bool flipY, Vec2 out[4]) {
    float hx = size.x / 2 * (flipX ? -1.0f : 1.0f);
    float hy = size.y / 2 * (flipY ? -1.0f : 1.0f);
    const Vec3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    for (int i = 0; i < 4; ++i) out[i] = t ? t->TransformPoint(local[i]).xy() : local[i].xy();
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
    materialName_ = appliedMaterialName_ = material.name();
}

void SpriteView::Awake() {
    Component::Awake();
    // Content names the material; the renderer wears a copy of it from then on.
    if (materialName_ != appliedMaterialName_) SetMaterial(materialName_);
}

std::string SpriteView::DisplayLabel() const { return label.empty() ? name() : label; }

Color SpriteView::DrawColor() const {
    Color c = color;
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
    draw.labelSize = std::clamp(height * 0.25f, 0.12f, 0.3f);
    draw.mask = maskModeKind();
    if (material.look() == MaterialLook::Outline) {
        draw.outlineWidth = std::max(material.GetFloat("_OutlineWidth"), 0.0f);
        draw.outlineColor = material.GetColor("_OutlineColor");
    }
    draw.wave = std::max(material.GetFloat("_WaveStrength"), 0.0f);
    return draw;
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
    v.Field("material", materialName_);
}

}  // namespace engine
