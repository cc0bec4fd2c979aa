/*
 * Turns an enemy box that enters the trigger into a parry by the Rolvane on this object or its
 * nearest ancestor that has one. Without that link, outside the 主动替身 window, or for a box of the
 * fighter's own side, nothing happens.
 */
#include "roster/organisation/Rolvane/Rolvane防反脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "roster/organisation/Rolvane/Rolvane.h"

ENGINE_REGISTER_COMPONENT(Rolvane防反脚本);

void Rolvane防反脚本::Awake() {
    Component::Awake();
    for (engine::Transform* t = transform(); t && !绑定Rolvane; t = t->parent())
        绑定Rolvane = t->gameObject()->GetComponent<Rolvane>();
}

void Rolvane防反脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Rolvane* r = 绑定Rolvane.Get();
    if (!r || !other || r->攻击状态 != "主动替身" || r->防反可触发计时 <= 0 || r->替身无敌计时 > 0) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == r->角色归属) return;
    攻击特效脚本* fx = box->当前特效();
    // Only an effect that flies is taken over; pits, clones and ultimate objects are parried like a
    // blow, at their owner.
    if (!fx || !fx->是否飞行物) {
        r->触发防反(box->绑定角色.Get(), false);
        return;
    }
    // The window is closed before the parry is called. Box and effect change sides together, 敌方
    // becoming 己方, while 绑定角色 still names the shooter that 触发防反 receives.
    r->防反可触发计时 = 0;
    auto turn = [](const std::string& side) { return side == "敌方" ? std::string("己方") : std::string("敌方"); };
    box->归属 = turn(box->归属);
    fx->归属 = turn(fx->归属);
    r->触发防反(box->绑定角色.Get(), true);
}
