#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

class World;

// Text in the world, centred on the object's position. `size` is the height of a line in world
// units before the object's vertical scale.
class TextMesh : public Component {
    ENGINE_COMPONENT(TextMesh)
public:
    std::string text;  // UTF-8
    float size = 0.4f;
    Color color = Color::White();
    int sortingOrder = 0;
    bool outerRim = false;  // drawn with a second rim round the first (TextDraw::outerRim)

    TextDraw MakeDraw() const;
    // The `size` to give this text over the field for a line `wanted` high: `wanted`, or where
    // that would show under kMinFieldTextCss CSS px in the main camera's field (its object's
    // scale applied), the size that shows that high. `ratio`: as FieldUnitsForCss.
    float ReadableSize(float wanted, float ratio = 0) const;

    void VisitFields(FieldVisitor& v) override;
};

// The texts over the field (the numbers, the names over the bars and the fighters, the captions
// of the moves) shrink with the field on a small screen, down to this many CSS px and no lower.
inline constexpr float kMinFieldTextCss = 12;
// The world height that shows `css` CSS px high in the field of the main camera of `world` (0
// without one), at `ratio` device pixels per CSS px (0 or less: the page's).
float FieldUnitsForCss(const World& world, float css, float ratio = 0);

}  // namespace engine
