/*
 * Turns an opponent's projectile back while the reflecting dash is on: it finds its fighter among
 * its parents, checks what enters the box and hands the projectile over to the fighter's side.
 */
#include "roster/heroes/Kolvrin/Kolvrin反弹脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "roster/heroes/Kolvrin/Kolvrin.h"

ENGINE_REGISTER_COMPONENT(Kolvrin反弹脚本);

void Kolvrin反弹脚本::Awake() {
    Component::Awake();
    for (engine::Transform* t = transform(); t && !绑定Kolvrin; t = t->parent())
        绑定Kolvrin = t->gameObject()->GetComponent<Kolvrin>();
}

void Kolvrin反弹脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Kolvrin* k = 绑定Kolvrin.Get();
    if (!k || !other || k->攻击状态 != "二技能反弹" || k->反弹可触发计时 <= 0) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == k->角色归属) return;
    攻击特效脚本* effect = box->当前特效();
    if (!effect || !effect->是否飞行物) return;
    k->Kolvrin触发反弹();
    // Box and effect each keep their own side and direction, so both are switched.
    box->归属 = box->归属 == "敌方" ? "己方" : "敌方";
    box->击退方向 = box->击退方向 == 1 ? -1 : 1;
    // Must come before 攻击方向 is negated below: a projectile flying at 1 is turned to 180 degrees.
    if (engine::Transform* root = effect->底座变换()) root->SetEulerAngles({0, effect->攻击方向 == 1 ? 180.0f : 0.0f, 0});
    effect->归属 = effect->归属 == "敌方" ? "己方" : "敌方";
    effect->攻击方向 = -effect->攻击方向;
    effect->水平移动(15, 50);
}
