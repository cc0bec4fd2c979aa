#include "engine/TextMesh.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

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

}  // namespace engine
