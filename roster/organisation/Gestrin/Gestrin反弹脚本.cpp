/*
 * Sends an opposing projectile back when its box enters Gestrin's trigger during the reflect
 * window. OnBoxEnter goes from the trigger to the Attack and on to its effect, then flips side and
 * direction on both, so later hits count for Gestrin.
 */
#include "roster/organisation/Gestrin/Gestrin反弹脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "roster/organisation/Gestrin/Gestrin.h"

ENGINE_REGISTER_COMPONENT(Gestrin反弹脚本);

void Gestrin反弹脚本::Awake() {
    Component::Awake();
    if (!绑定Gestrin) 绑定Gestrin = gameObject()->GetComponentInParent<Gestrin>();
}

void Gestrin反弹脚本::OnBoxEnter(engine::TriggerArea* other) {
    Gestrin* g = 绑定Gestrin.Get();
    if (!g || !other || g->攻击状态 != "奥义1段" || !g->是否可反弹) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == g->角色归属) return;
    攻击特效脚本* projectile = box->当前特效();
    if (!projectile || !projectile->是否飞行物) return;
    box->归属 = box->归属 == "敌方" ? "己方" : "敌方";
    box->击退方向 = box->击退方向 == 1 ? -1 : 1;
    // Reads the direction before it is negated below: a projectile flying at 1 is turned to 180
    // degrees, then gets -1.
    projectile->底座变换()->SetEulerAngles({0, projectile->攻击方向 == 1 ? 180.0f : 0.0f, 0});
    projectile->归属 = projectile->归属 == "敌方" ? "己方" : "敌方";
    projectile->攻击方向 = -projectile->攻击方向;
    projectile->水平移动(18, 50);
    g->播放音效(31);
}
