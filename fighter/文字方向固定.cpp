#include "fighter/文字方向固定.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(文字方向固定);

namespace {
// The nearest object at or above `object` that is a template copy, else its top ancestor.
engine::GameObject* EffectRootOf(engine::GameObject* object) {
    for (engine::GameObject* o = object; o; o = o->parent())
        if (o->name.find("(Clone)") != std::string::npos) return o;
    engine::GameObject* top = object;
    while (top && top->parent()) top = top->parent();
    return top;
}
}  // namespace

void 文字方向固定::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("文字贴图", 文字贴图路径);
}

void 文字方向固定::Awake() {
    Component::Awake();
    if (特效底座 == nullptr) 特效底座 = EffectRootOf(gameObject())->transform();
    if (文字贴图 == nullptr && !文字贴图路径.empty()) 文字贴图 = transform()->Find(文字贴图路径);
}

float 文字方向固定::旋转四元数y(float x, float y, float z) {
    const float hx = x * engine::kDegToRad / 2, hy = y * engine::kDegToRad / 2, hz = z * engine::kDegToRad / 2;
    // q = qy * qx * qz
    return std::cos(hx) * std::sin(hy) * std::cos(hz) - std::sin(hx) * std::cos(hy) * std::sin(hz);
}

void 文字方向固定::Update() {
    Component::Update();
    engine::Transform* root = 特效底座.Get();
    engine::Transform* text = 文字贴图.Get();
    if (!root || !text) return;
    const engine::Vec3 euler = root->eulerAngles();
    // A turn of -180 degrees is the same facing as +180: both count as turned.
    const bool turned = std::fabs(std::fabs(旋转四元数y(euler.x, euler.y, euler.z)) - 1) < 1e-6f;
    if (turned && !是否翻转) {
        text->localEulerAngles = {0, 180, 0};
        是否翻转 = true;
    } else if (!turned && 是否翻转) {
        text->localEulerAngles = {0, 0, 0};
        是否翻转 = false;
    }
}
