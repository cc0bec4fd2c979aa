#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class BoxTrigger;
class TriggerArea;
class Transform;
}  // namespace engine

class Character;

// A trigger area on a child of a fighter (typically switched on and off by the fighter's clip)
// that drags the opposing fighters inside it toward a point every frame. The pull changes no
// state of the target: no reaction, no damage.
class 纯吸附脚本 : public engine::Component {
    ENGINE_COMPONENT(纯吸附脚本)
public:
    float 高度min = 0;  // lowest 浮空高度 a target may have to be pulled
    float 高度max = 0;  // highest
    // The pull point; at creation, when not assigned, the object at 吸附位置路径 below this one,
    // or this object when the path is empty.
    engine::Ref<engine::Transform> 吸附位置;
    std::string 吸附位置路径;
    float 吸附速度 = 0;     // units per second
    bool 是否y轴 = false;   // pull along both floor axes (else along x only)
    bool 是否普攻 = false;  // a normal attack's pull: armour level 1 is then not pulled
    bool 吸霸体 = false;    // armour level 2 is pulled too
    // Opposing fighters inside the trigger, in the order they entered (no duplicates).
    std::vector<engine::Ref<Character>> target;
    engine::Ref<Character> 归属;             // the owner: the fighter above this object
    engine::Ref<engine::BoxTrigger> box;  // the trigger on this object

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnBoxEnter(engine::TriggerArea* other) override;
    void OnBoxExit(engine::TriggerArea* other) override;
    void Update() override;

    // The fighter a collider belongs to: the Character on the collider's object (the body
    // collider of a fighter), else on that object's first child.
    static Character* 碰撞所属角色(engine::TriggerArea* collider);
};
