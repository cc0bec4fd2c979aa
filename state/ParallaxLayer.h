#pragma once
#include "engine/Component.h"

// One background layer of a stage that moves against the camera for a parallax effect. The
// stage's parallax driver calls Move with how far the view moved.
class ParallaxLayer : public engine::Component {
    ENGINE_COMPONENT(ParallaxLayer)
public:
    float parallaxFactor = 0;  // how far the layer moves per unit of delta

    void VisitFields(engine::FieldVisitor& v) override;
    // Moves the layer's local x by -parallaxFactor x delta.
    void Move(float delta);
};
