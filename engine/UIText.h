#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

// A line of UTF-8 text (Chinese included) in its object's rect. The font size is in canvas units
// and grows with the object's scale. Texts never catch pointers.
class UIText : public Component {
    ENGINE_COMPONENT(UIText)
public:
    std::string text;
    float fontSize = 36;
    Color color = Color::White();
    int alignment = 0;  // -1 left, 0 centre, 1 right
    bool outerRim = false;  // drawn with a second rim round the first (UIDraw::outerRim)

    void VisitFields(FieldVisitor& v) override;

    Rect CanvasRect() const;
    UIDraw Draw() const;
};

}  // namespace engine
