#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A ground test: every frame `是否落地` tells whether a circle of `落地检测半径` at the object's
// position plus `底座偏差` overlaps a collider on the layers of `地面检测层`. The engine has no
// collision layers: every collider is on the default layer, bit 0 of the mask.
class PhysicsCheck : public engine::Component {
    ENGINE_COMPONENT(PhysicsCheck)
public:
    bool 是否落地 = false;
    float 落地检测半径 = 0;
    int 地面检测层 = 1;
    engine::Vec2 底座偏差;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
};
