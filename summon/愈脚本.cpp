/*
 * Counts game time towards each tick, then spawns an effect and heals the bound fighter. 初始化 must
 * run first, and a copied component takes a separate path that only removes itself.
 */
#include "summon/愈脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(愈脚本);

愈脚本::愈脚本(const 愈脚本& other) : engine::Component(other), 是否副本(true) {}

void 愈脚本::初始化(Character* 角色) {
    绑定角色 = 角色;
    是否启用 = true;
    是否副本 = false;  // bound on purpose: a real continuation
}

void 愈脚本::Update() {
    engine::Component::Update();
    if (是否副本) {
        是否副本 = false;
        if (engine::World* w = engine::World::Current()) w->Destroy(this);
        return;
    }
    if (!是否启用) return;
    Character* c = 绑定角色.Get();
    if (!c) return;  // the fighter is gone; this component goes with its object
    if (回血计时 < 回血间隔 && 回血计数 <= 最多次数 - 1) {
        回血计时 += engine::Time::deltaTime();
        if (回血计时 >= 回血间隔) {
            // Restarting from zero drops the overshoot, so one long frame still gives a single
            // tick.
            回血计时 = 0;
            回血计数 += 1;
            if (engine::Resources::Has("灵能")) {
                engine::Vec3 base = c->底座位置 ? c->底座位置->position() : c->gameObject()->transform()->position();
                c->生成纯特效({.特效 = engine::Resources::Load("灵能"), .生成位置 = {base.x, base.y},
                          .水平方向 = static_cast<int>(c->攻击方向.x), .动画 = "愈", .跟随类型 = "跟随角色", .绑定角色 = c});
            } else {
                engine::Log::Warning("愈脚本：找不到特效模板 灵能，跳过");
            }
            // Truncated to whole points: a maximum of 1000 heals 8, one of 100 heals 0.
            c->血量回复(static_cast<int>(static_cast<float>(c->总血量) * 0.008f));
        }
    }
    // Tested after the tick, so a hit noticed in the same frame does not cancel that heal.
    if (c->受击状态 != "无" || 回血计数 >= 最多次数) {
        是否启用 = false;
        if (engine::World* w = engine::World::Current()) w->Destroy(this);
    }
}
