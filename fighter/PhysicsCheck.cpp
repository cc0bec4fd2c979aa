/*
 * Each frame tests whether a circle around the object's offset position touches a collider and
 * stores the answer; without bit 0 in the mask it is false.
 */
#include "fighter/PhysicsCheck.h"

#include "engine/ComponentRegistry.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(PhysicsCheck);

void PhysicsCheck::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("落地检测半径", 落地检测半径);
    v.Field("地面检测层", 地面检测层);
    v.Field("底座偏差", 底座偏差);
}

void PhysicsCheck::Update() {
    Component::Update();
    engine::Vec2 centre = transform()->position().xy() + 底座偏差;
    是否落地 = (地面检测层 & 1) != 0 && engine::Physics2D::OverlapCircle(centre, 落地检测半径) != nullptr;
}
