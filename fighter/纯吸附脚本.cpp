/*
 * Drags opposing fighters toward a point while they are inside a box trigger. Enter and exit
 * events maintain the target list, and each update moves the floor transform of those targets that
 * pass the invincibility, height and armour checks. The owner has to be found before a contact
 * arrives, because the enter handler compares sides with it and ignores contacts while it is null.
 */
#include "fighter/纯吸附脚本.h"

#include <algorithm>

#include "engine/BoxTrigger.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/牵制连线.h"

ENGINE_REGISTER_COMPONENT(纯吸附脚本);

namespace {
// Lands exactly on `to` once the rest of the way fits in one step, so the pull does not overshoot;
// the zero test also keeps the division valid. With 10 units left and a step of 2, delta is scaled
// by 0.2.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 delta = to - from;
    const float distance = delta.Length();
    if (distance <= step || distance == 0) return to;
    return from + delta * (step / distance);
}
}  // namespace

void 纯吸附脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("高度min", 高度min);
    v.Field("高度max", 高度max);
    v.Field("吸附位置", 吸附位置路径);
    v.Field("吸附速度", 吸附速度);
    v.Field("是否y轴", 是否y轴);
    v.Field("是否普攻", 是否普攻);
    v.Field("吸霸体", 吸霸体);
}

void 纯吸附脚本::Awake() {
    Component::Awake();
    if (吸附位置 == nullptr) 吸附位置 = 吸附位置路径.empty() ? transform() : transform()->Find(吸附位置路径);
    if (!GetComponent<牵制连线>()) gameObject()->AddComponent<牵制连线>();
}

void 纯吸附脚本::OnEnable() {
    Component::OnEnable();
    // The search starts at the parent, so a Character on this object itself is not picked from
    // here.
    if (归属 == nullptr)
        if (engine::GameObject* parent = gameObject()->parent()) 归属 = parent->GetComponentInParent<Character>();
    if (box == nullptr) box = GetComponent<engine::BoxTrigger>();
}

Character* 纯吸附脚本::碰撞所属角色(engine::TriggerArea* collider) {
    if (!collider) return nullptr;
    engine::GameObject* object = collider->gameObject();
    if (Character* fighter = object->GetComponent<Character>()) return fighter;
    if (object->children().empty()) return nullptr;
    return object->children().front()->GetComponent<Character>();
}

void 纯吸附脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Character* owner = 归属.Get();
    Character* fighter = 碰撞所属角色(other);
    if (!owner || !fighter || fighter->角色归属 == owner->角色归属) return;
    // Several colliders can resolve to the same fighter, and a second entry would pull it twice in
    // a frame.
    if (std::none_of(target.begin(), target.end(), [&](const engine::Ref<Character>& t) { return t == fighter; }))
        target.push_back(fighter);
}

void 纯吸附脚本::OnBoxExit(engine::TriggerArea* other) {
    Component::OnBoxExit(other);
    Character* fighter = 碰撞所属角色(other);
    if (!fighter) return;
    target.erase(std::remove_if(target.begin(), target.end(),
                                [&](const engine::Ref<Character>& t) { return t == fighter; }),
                 target.end());
}

void 纯吸附脚本::Update() {
    Component::Update();
    engine::BoxTrigger* trigger = box.Get();
    // Switching the trigger off forgets everyone inside; a fighter is pulled again only after a
    // new enter event.
    if (!trigger || !trigger->enabled()) target.clear();
    // Fighters destroyed while inside leave no exit behind them.
    target.erase(std::remove(target.begin(), target.end(), nullptr), target.end());
    if (target.empty()) return;
    engine::Transform* point = 吸附位置.Get();
    if (!point) return;

    const float step = 吸附速度 * engine::Time::deltaTime();
    // Iterates over a copy, so a change to `target` while fighters are being moved cannot
    // invalidate the loop.
    const std::vector<engine::Ref<Character>> snapshot = target;
    for (const engine::Ref<Character>& ref : snapshot) {
        Character* fighter = ref.Get();
        if (!fighter || fighter->是否无敌) continue;
        if (fighter->浮空高度 > 高度max || fighter->浮空高度 < 高度min) continue;
        const int level = fighter->霸体等级;
        // Level 0 or below is pulled, level 1 unless this is a normal attack, level 2 only with
        // 吸霸体, and level 3 or above never.
        const bool pulled = level <= 0 || (level == 1 && !是否普攻) || (level == 2 && 吸霸体);
        if (!pulled) continue;
        engine::Transform* base = fighter->底座位置.Get();
        if (!base) continue;
        const engine::Vec3 at = point->position();
        const engine::Vec3 from = base->position();
        // Without 是否y轴 the fighter keeps its own y and heads for z 0; with it, the goal is the
        // point's full position, z included.
        const engine::Vec3 goal = 是否y轴 ? at : engine::Vec3{at.x, from.y, 0};
        base->SetPosition(MoveTowards(from, goal, step));
    }
}
