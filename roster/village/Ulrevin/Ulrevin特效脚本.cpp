/*
 * Moves a pooled effect and one of its children while its clip plays. Awake resolves the authored
 * child names and records where the children stand, and OnEnable uses that record to undo the
 * previous use. Update then applies the follow flag and the child motion, so both must be set
 * after the effect is enabled or they are lost.
 */
#include "roster/village/Ulrevin/Ulrevin特效脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(Ulrevin特效脚本);

void Ulrevin特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("子物体", 子物体名称);
}

void Ulrevin特效脚本::Awake() {
    攻击特效脚本::Awake();
    if (子物体.empty()) {
        for (const std::string& name : 子物体名称) {
            engine::Transform* child = transform()->Find(name);
            if (!child) engine::Log::Warning("Ulrevin特效：找不到子物体 " + name);
            // A name that isn't found still takes a slot, as null, so index n keeps meaning the
            // nth authored name.
            子物体.push_back(child ? child->gameObject() : nullptr);
        }
    }
    子物体初始位置.clear();
    for (const auto& child : 子物体) {
        engine::GameObject* object = child.Get();
        // Kept parallel to 子物体, with a zero vector for a null child, because OnEnable pairs the
        // two lists by index.
        子物体初始位置.push_back(object ? object->transform()->localPosition : engine::Vec3());
    }
}

void Ulrevin特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    是否跟随角色 = false;
    是否上升 = false;
    上升子物体 = nullptr;
    上升速度 = 0;
    是否设置界限 = false;
    界限 = 0;
    for (size_t i = 0; i < 子物体.size() && i < 子物体初始位置.size(); ++i)
        if (engine::GameObject* child = 子物体[i].Get()) child->transform()->localPosition = 子物体初始位置[i];
}

void Ulrevin特效脚本::Update() {
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 own = transform()->position();

    // The sinking child: it moves while it is above this object (down to the limit when one is
    // set); the moment it has gone below, the effect's travel stops.
    if (engine::GameObject* child = 上升子物体.Get(); child && 是否上升) {
        engine::Transform* t = child->transform();
        if (t->position().y > own.y) {
            // The limit is tested before the step, so the child can pass it by one step: with this
            // object at y 0, limit 1 and steps of -1, a child at 1.5 goes to 0.5 and stays there.
            if (!(是否设置界限 && t->position().y <= own.y + 界限))
                t->SetPosition({own.x, t->position().y + 上升速度 * dt, 0});
            // Once below, the child fails the outer height test on later frames, so the stop isn't
            // repeated while it stays there.
            if (t->position().y < own.y) 停止移动();
        }
    }

    if (是否跟随角色) {
        Character* owner = 绑定角色.Get();
        if (owner && owner->底座位置) {
            const engine::Vec3 base = owner->底座位置->position();
            transform()->SetPosition({base.x + static_cast<float>(攻击方向) * 3, base.y, 0});
        }
    }
}

// The boxes of this effect pass the key "Ulrevin2a" (second hit of normal stage 2) and "暂无";
// neither does anything here.
void Ulrevin特效脚本::命中回调(const std::string&, Character*, Character*) {}
void Ulrevin特效脚本::抓取回调(const std::string&, Character*, Character*) {}

void Ulrevin特效脚本::子物体竖直位移(engine::GameObject* 子物体_, float 速度, bool 是否设置界限_, float 界限_) {
    // There is one slot for a moving child: a second call takes it over and leaves the earlier
    // child where it is.
    上升子物体 = 子物体_;
    是否上升 = true;
    上升速度 = 速度;
    是否设置界限 = 是否设置界限_;
    界限 = 是否设置界限_ ? 界限_ : 0;
}

void Ulrevin特效脚本::Ulrevin动画转(const std::string& 动画, int a) { 特效转阶段(动画, a); }

engine::GameObject* Ulrevin特效脚本::子物体of(int 序号) const {
    if (序号 < 0 || 序号 >= static_cast<int>(子物体.size())) return nullptr;
    return 子物体[序号].Get();
}
