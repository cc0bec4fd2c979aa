#include "engine/SpriteView.h"

#include <algorithm>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteView);

ShapeKind SpriteView::shapeKind() const {
    if (shape == "rect" || shape.empty()) return ShapeKind::Rectangle;
    if (shape == "ellipse") return ShapeKind::Ellipse;
    if (shape == "outline") return ShapeKind::Outline;
    static std::set<std::string> reported;
    if (reported.insert(shape).second)
        Log::Warning("sprite shape '" + shape + "' is unknown; drawing a rectangle (" + name() + ")");
    return ShapeKind::Rectangle;
}

std::string SpriteView::DisplayLabel() const { return label.empty() ? name() : label; }

Color SpriteView::DrawColor() const {
    if (!material.HasColor("_Color")) return color;
    Color tint = material.GetColor("_Color");
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void SpriteView::WorldCorners(Vec2 out[4]) const {
    float hx = size.x / 2 * (flipX ? -1.0f : 1.0f);
    float hy = size.y / 2 * (flipY ? -1.0f : 1.0f);
    const Vec3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    const Transform* t = transform();
    for (int i = 0; i < 4; ++i) out[i] = t ? t->TransformPoint(local[i]).xy() : local[i].xy();
}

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
}

}  // namespace engine
