/*
 * Feeds what Ostellan's effect objects and counter detector notice back into the fighter's own
 * state. Strike hits and the banish overlay reach the fighter through the bound character, the
 * detector through its parent chain, and both then write its timers and targets directly. Ultimate
 * grabs are gathered on the effect object itself, in a list emptied at each enable.
 */
#include "roster/masked/Ostellan/Ostellan特效脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TriggerArea.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "roster/masked/Ostellan/Ostellan.h"

ENGINE_REGISTER_COMPONENT(Ostellan攻击特效);
ENGINE_REGISTER_COMPONENT(Ostellan放逐);
ENGINE_DECLARE_EVENT_FUNCTION(Ostellan放逐音效, "放逐音效");
ENGINE_DECLARE_EVENT_FUNCTION(Ostellan放逐伤害, "放逐伤害");
ENGINE_REGISTER_COMPONENT(Ostellan完美虚化);

void Ostellan攻击特效::OnEnable() {
    攻击特效脚本::OnEnable();
    奥义抓取目标.clear();
}

Ostellan* Ostellan攻击特效::主人() const {
    Character* c = 绑定角色.Get();
    return c ? c->gameObject()->GetComponent<Ostellan>() : nullptr;
}

// A hit with the fire effect adds its target to the owner's tracking list and restarts one shared
// 2.5 s timer, so a late hit extends the tracking of earlier targets too.
void Ostellan攻击特效::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Ostellan火" || !命中目标) return;
    if (Ostellan* o = 主人()) {
        o->普攻追踪.push_back(命中目标);
        o->普攻追踪时长 = 2.5f;
    }
}

void Ostellan攻击特效::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Ostellan奥义抓取" && 命中目标) 奥义抓取目标.push_back(命中目标);
}

bool Ostellan放逐::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "放逐音效") {
        放逐音效();
        return true;
    }
    if (function == "放逐伤害") {
        放逐伤害();
        return true;
    }
    return 纯特效脚本::OnAnimationEvent(function, arg);
}

void Ostellan放逐::放逐音效() { 播放音效(engine::Random::Range(0, 2)); }

void Ostellan放逐::放逐伤害() {
    Character* c = 绑定角色.Get();
    Ostellan* o = c ? c->gameObject()->GetComponent<Ostellan>() : nullptr;
    if (!o) return;
    o->界隐抓取计时 = 0;
    if (Character* t = o->放逐目标.Get()) t->当前血量 = 0;
}

void Ostellan完美虚化::Awake() {
    Component::Awake();
    if (绑定Ostellan) return;
    // Climbs from this object itself and stops at the nearest ancestor carrying the component; a
    // reference set beforehand is kept.
    for (engine::Transform* t = transform(); t && !绑定Ostellan; t = t->parent())
        绑定Ostellan = t->gameObject()->GetComponent<Ostellan>();
}

void Ostellan完美虚化::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Ostellan* o = 绑定Ostellan.Get();
    if (!o || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == o->角色归属) return;
    if (o->完美虚化计时 > 0 && o->替身无敌计时 <= 0 &&
        (o->虚化时间 > 0 || Character::属于(o->攻击状态, {"一技能虚化", "一技能虚化2", "一技能3段"}))) {
        o->触发完美防反();
        // Spends the window, so a second box entering in the same window cannot trigger the
        // counter again.
        o->完美虚化计时 = 0;
    }
    if (o->幻术计时 > 0 && o->攻击状态 == "反弹1") {
        o->攻击转阶段("反弹2", "反弹2", 0, false);
        o->时停(0.8f);
        o->定时无敌(0.8f);
        o->技能冷却("秘卷", 18);
        o->幻术计时 = 0;
    }
}
