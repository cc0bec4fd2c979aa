/*
 * Spawns an attack effect at the bound fighter's base on a fixed interval until the count is used
 * up. 初始化 arms the timer; a copied component removes itself instead.
 */
#include "summon/沸蒸脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(沸蒸脚本);

沸蒸脚本::沸蒸脚本(const 沸蒸脚本& other) : engine::Component(other), 是否副本(true) {}

void 沸蒸脚本::初始化(Character* 角色) {
    绑定角色 = 角色;
    是否启用 = true;
    是否副本 = false;  // bound on purpose: a real continuation
}

void 沸蒸脚本::Update() {
    engine::Component::Update();
    if (是否副本) {
        // Cleared first so removal is requested once; the copy is still idle, so later updates do
        // nothing.
        是否副本 = false;
        if (engine::World* w = engine::World::Current()) w->Destroy(this);
        return;
    }
    if (!是否启用) return;
    Character* c = 绑定角色.Get();
    if (!c) return;  // the fighter is gone; this component goes with its object
    if (持续计时 < 持续间隔 && 持续计数 <= 最多次数 - 1) {
        持续计时 += engine::Time::deltaTime();
        if (持续计时 >= 持续间隔) {
            持续计时 = 0;
            // Counted before the template lookup, so a missing template uses up ticks too and the
            // component still ends after about 7 × 0.7 = 4.9 s.
            持续计数 += 1;
            if (engine::Resources::Has("沸蒸")) {
                engine::Vec3 base = c->底座位置 ? c->底座位置->position() : c->gameObject()->transform()->position();
                c->生成攻击特效(engine::Resources::Load("沸蒸"), {base.x, base.y}, {1, 1},
                                static_cast<int>(c->攻击方向.x), "沸蒸持续", c, c->角色归属, "暂无", 0);
            } else {
                engine::Log::Warning("沸蒸脚本：找不到特效模板 沸蒸，跳过");
            }
        }
    }
    if (持续计数 >= 最多次数) {
        是否启用 = false;
        if (engine::World* w = engine::World::Current()) w->Destroy(this);
    }
}
