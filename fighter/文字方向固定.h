#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

// Keeps a text sprite readable on a mirrored effect: while the effect root is turned half a turn
// about the vertical axis (how spawners face an effect left), the text child is turned back.
class 文字方向固定 : public engine::Component {
    ENGINE_COMPONENT(文字方向固定)
public:
    // The effect root whose facing is watched; at creation, when not assigned, the template copy
    // this component belongs to.
    engine::Ref<engine::Transform> 特效底座;
    // The text sprite; at creation, when not assigned, the object at 文字贴图路径 below this one.
    engine::Ref<engine::Transform> 文字贴图;
    std::string 文字贴图路径 = "文字";
    bool 是否翻转 = false;  // the text is currently turned

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The y component of the rotation quaternion of a world rotation given as Euler degrees
    // (applied z, then x, then y): ±1 exactly for a half turn about the vertical axis.
    static float 旋转四元数y(float x, float y, float z);
};
