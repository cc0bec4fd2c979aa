#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"
#include "engine/SpriteView.h"

namespace engine {

// A coloured rect on a canvas, printed with its label on placeholder art (never its sprite's name). The fill amount
// shows the left part of it (a health bar). With raycastTarget set it catches pointers: the
// nearest widget at or above it gets the events, and nothing below it is hit.
class UIImage : public Component {
    ENGINE_COMPONENT(UIImage)
public:
    std::string sprite;
    std::string label;  // printed on placeholder art; empty prints nothing
    Color color = Color::White();
    bool raycastTarget = true;
    // A drawing over the fill (a generated portrait): corners in the image's own units, the
    // rect's centre at the origin and its edges at -0.5 and 0.5; each part in its own colour,
    // its alpha times the image's.
    std::vector<SketchPart> sketch;

    // 0..1; values outside are clamped (a missing number reads as 0).
    float fillAmount() const;
    void SetFillAmount(float amount);

    void VisitFields(FieldVisitor& v) override;

    Rect CanvasRect() const;
    UIDraw Draw() const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
