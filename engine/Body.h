#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Body settings that scripts read and write. The engine integrates nothing: the game moves its
// fighters itself, and triggers need no body.
class Body : public Component {
    ENGINE_COMPONENT(Body)
public:
    Vec2 velocity;
    float gravityScale = 1;
    std::string bodyType = "Dynamic";  // "Dynamic", "Kinematic" or "Static"

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
