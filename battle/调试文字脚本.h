#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
class Character;

// The status text over a fighter in the test mode: its armour level, float height and attack
// state, in the invincible colour while the fighter is invincible. It destroys itself (it is not
// returned to the pool) once its fighter is gone or dead.
class 调试文字脚本 : public engine::Component {
    ENGINE_COMPONENT(调试文字脚本)
public:
    engine::Ref<Character> 绑定角色;
    bool 是否启用 = false;
    engine::Ref<engine::TextMesh> 文本;      // found on the same object when left empty
    engine::Ref<engine::Transform> 位置;     // this object's transform when left empty
    bool 跟随角色 = false;                   // measure from the raised sprite, not the base
    engine::Color 正常颜色 = engine::Color::White();
    engine::Color 无敌颜色{1, 0.85f, 0.2f, 1};

    void 初始化(Character* 角色);

    // The text shown for a fighter.
    static std::string 状态文本(const Character& 角色);

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
