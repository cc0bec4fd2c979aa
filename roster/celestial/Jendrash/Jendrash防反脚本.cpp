/*
 * Turns an attack box entering the trigger into at most one 触发防反 call on the fighter found up the
 * parent chain. A box first has to pass the stance, invulnerability and side checks; the effect
 * bound to it then decides the kind. Effects are answered with an absorb visual before the call,
 * blows go straight to it.
 */
#include "roster/celestial/Jendrash/Jendrash防反脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "roster/celestial/Jendrash/Jendrash.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Jendrash防反脚本);

void Jendrash防反脚本::Awake() {
    Component::Awake();
    // Starts at this object itself and stops at the nearest ancestor carrying the fighter; a
    // reference already set skips the walk.
    for (engine::Transform* t = transform(); t && !绑定Jendrash; t = t->parent())
        绑定Jendrash = t->gameObject()->GetComponent<Jendrash>();
}

void Jendrash防反脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Jendrash* j = 绑定Jendrash.Get();
    if (!j || !other || !j->虚化中() || j->替身无敌计时 > 0) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == j->角色归属) return;
    攻击特效脚本* fx = box->当前特效();
    const int facing = static_cast<int>(j->攻击方向.x);
    if (!fx) {
        // This gate covers blows alone: projectiles and techniques are still absorbed at a high
        // 霸体等级 or during 一技能强化.
        if (j->霸体等级 > 2 || j->攻击状态 == "一技能强化") return;
        j->触发防反("体术");
        return;
    }
    if (fx->是否飞行物) {
        // The visual appears at the projectile, slightly scattered, whereas a technique's appears
        // around the fighter.
        const engine::Vec3 p = fx->底座变换()->position();
        j->生成纯特效({.特效 = j->技能特效(2),
                  .生成位置 = {p.x + static_cast<float>(MyTools::生成随机数(-1, 0)), p.y + static_cast<float>(MyTools::生成随机数(-1, 0))},
                  .水平方向 = facing, .动画 = "防反吸收", .绑定角色 = j});
        // The projectile plays its clip out at once.
        if (engine::Animator* a = fx->特效动画.Get(); a && !a->CurrentStateName().empty())
            a->Play(a->CurrentStateName(), 0, 0.99f);
        j->触发防反("飞行物");
        return;
    }
    const engine::Vec3 s = j->角色位置 ? j->角色位置->position() : engine::Vec3{};
    j->生成纯特效({.特效 = j->技能特效(2),
              .生成位置 = {s.x + static_cast<float>(MyTools::生成随机数(-2, 1)), s.y + 1.5f + engine::Random::Range(-1.5f, 1.5f)},
              .水平方向 = facing, .动画 = "防反吸收", .绑定角色 = j});
    j->触发防反("忍术");
}
