#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace engine {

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

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
