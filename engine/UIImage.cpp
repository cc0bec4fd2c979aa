/*
 * Packs an image's rect, colour, fill, label and sketch into one UIDraw, with the sketch corners
 * converted to canvas units.
 */
#include "engine/UIImage.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIImage);

namespace {
// NaN fails every comparison, so testing >= 0 first sends it to the 0 branch; testing < 0 first
// would let it through.
float ClampFill(float amount) { return amount >= 0 ? (amount <= 1 ? amount : 1) : 0; }  // NaN -> 0
}  // namespace

// Clamped on reading too, because VisitFields hands out the raw field, past SetFillAmount.
float UIImage::fillAmount() const { return ClampFill(fillAmount_); }

void UIImage::SetFillAmount(float amount) { fillAmount_ = ClampFill(amount); }

void UIImage::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("label", label);
    v.Field("color", color);
    v.Field("fillAmount", fillAmount_);
    v.Field("raycastTarget", raycastTarget);
}

Rect UIImage::CanvasRect() const { return gameObject() ? RectTransform::CanvasRectOf(*gameObject()) : Rect{}; }

UIDraw UIImage::Draw() const {
    UIDraw draw;
    draw.kind = UIDrawKind::Image;
    draw.rect = CanvasRect();
    draw.color = color;
    draw.fillAmount = fillAmount();
    draw.label = label;  // a sprite's name is no text for a player
    const Vec2 centre{draw.rect.x + draw.rect.width / 2, draw.rect.y + draw.rect.height / 2};
    for (const SketchPart& part : sketch) {
        UIShape shape;
        shape.shape = part.shape;
        // With x 100 and width 200 the centre is 200, so corners at -0.5 and 0.5 land on 100 and
        // 300.
        for (int i = 0; i < 4; ++i)
            shape.corners[i] = {centre.x + part.corners[i].x * draw.rect.width, centre.y + part.corners[i].y * draw.rect.height};
        shape.color = part.color;
        // Only alpha is multiplied, so fading the image fades its sketch without tinting it: 0.5
        // times 0.5 gives 0.25.
        shape.color.a *= color.a;
        draw.shapes.push_back(shape);
    }
    return draw;
}

}  // namespace engine
