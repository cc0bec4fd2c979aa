/*
 * Turns a text component into a draw item and works out how large a text must be to stay readable.
 * ReadableSize asks FieldUnitsForCss for the smallest world height and converts it to the object's
 * own units.
 */
#include "engine/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/WebHost.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh);

TextDraw TextMesh::MakeDraw() const {
    TextDraw draw;
    const Transform* t = transform();
    draw.position = t ? t->position().xy() : Vec2{};
    draw.text = text;
    draw.size = size * (t ? std::fabs(t->lossyScale().y) : 1.0f);
    draw.color = color;
    draw.sortingOrder = sortingOrder;
    draw.outerRim = outerRim;
    return draw;
}

void TextMesh::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("text", text);
    v.Field("size", size);
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
    v.Field("outerRim", outerRim);
}

float FieldUnitsForCss(const World& world, float css, float ratio) {
    const Camera* camera = Camera::FirstActive(world);
    if (!camera) return 0;
    if (ratio <= 0) ratio = WebHost::PixelRatio();
    const Rect field = Camera::FieldArea(camera->ScreenSize());
    // The field shows the camera's view height (twice its orthographic size) over its band.
    const float cssPerUnit = field.height / (2 * std::max(camera->orthographicSize, 1e-3f)) / (ratio > 0 ? ratio : 1);
    return cssPerUnit > 0 ? css / cssPerUnit : 0;
}

float TextMesh::ReadableSize(float wanted, float ratio) const {
    const World* w = world();
    if (!w) return wanted;
    const Transform* t = transform();
    const float scale = t ? std::fabs(t->lossyScale().y) : 1.0f;
    if (!(scale > 1e-6f)) return wanted;
    // Dividing undoes the scale MakeDraw applies: 0.3 units at scale 0.5 need size 0.6. Without a
    // camera the minimum is 0.
    return std::max(wanted, FieldUnitsForCss(*w, kMinFieldTextCss, ratio) / scale);
}

}  // namespace engine
