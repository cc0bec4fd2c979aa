/*
 * Turns a text component's fields into one draw item, placed by its object's canvas rect, with the
 * font size multiplied by the size of the object's vertical canvas scale.
 */
#include "engine/UIText.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIText);

void UIText::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
}

Rect UIText::CanvasRect() const { return gameObject() ? RectTransform::CanvasRectOf(*gameObject()) : Rect{}; }

UIDraw UIText::Draw() const {
    UIDraw draw;
    draw.kind = UIDrawKind::Text;
    draw.rect = CanvasRect();
    draw.color = color;
    draw.text = text;
    float scale = gameObject() ? std::fabs(RectTransform::CanvasScaleOf(*gameObject()).y) : 1.0f;
    draw.fontSize = fontSize * scale;
    // Just the sign counts, so a loaded 5 draws as 1 and -3 as -1.
    draw.alignment = alignment < 0 ? -1 : (alignment > 0 ? 1 : 0);
    draw.outerRim = outerRim;
    return draw;
}

}  // namespace engine
