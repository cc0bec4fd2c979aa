/*
 * Shifts a layer against the view: with parallaxFactor 0.5 and delta 2, local x drops by 1.
 */
#include "state/ParallaxLayer.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(ParallaxLayer);

void ParallaxLayer::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("parallaxFactor", parallaxFactor);
}

void ParallaxLayer::Move(float delta) { transform()->localPosition.x -= parallaxFactor * delta; }
