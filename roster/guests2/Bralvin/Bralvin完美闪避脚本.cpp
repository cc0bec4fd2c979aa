/*
 * Turns a box entering this sensor into a dodge on the owning fighter, after the owner's timers
 * and the box's side have been checked.
 */
#include "roster/guests2/Bralvin/Bralvin完美闪避脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "roster/guests2/Bralvin/Bralvin.h"

ENGINE_REGISTER_COMPONENT(Bralvin完美闪避脚本);

void Bralvin完美闪避脚本::Awake() {
    Component::Awake();
    // A fighter bound beforehand is kept; otherwise the climb starts at this object itself and
    // stops at the nearest one.
    if (绑定Bralvin) return;
    for (engine::Transform* t = transform(); t && !绑定Bralvin; t = t->parent())
        绑定Bralvin = t->gameObject()->GetComponent<Bralvin>();
}

void Bralvin完美闪避脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Bralvin* owner = 绑定Bralvin.Get();
    if (!owner || !other) return;
    if (!(owner->完美闪避触发计时 > 0) || owner->是否完美闪避 || owner->扫码空间计时 > 0 || owner->替身无敌计时 > 0) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == owner->角色归属) return;
    owner->触发完美闪避();
}
