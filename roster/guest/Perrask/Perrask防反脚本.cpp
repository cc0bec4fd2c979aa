/*
 * Lets a trigger area answer an opposing attack box by calling back into the owning fighter, which
 * Awake looks up among the parents and whose state and timers are read on each entry.
 */
#include "roster/guest/Perrask/Perrask防反脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "roster/guest/Perrask/Perrask.h"

ENGINE_REGISTER_COMPONENT(Perrask防反脚本);

void Perrask防反脚本::Awake() {
    Component::Awake();
    if (绑定Perrask) return;
    for (engine::Transform* t = transform(); t && !绑定Perrask; t = t->parent())
        绑定Perrask = t->gameObject()->GetComponent<Perrask>();
}

void Perrask防反脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Perrask* owner = 绑定Perrask.Get();
    if (!owner || !other) return;
    if (owner->攻击状态 != "主动替身" || !(owner->防反可触发计时 > 0) || owner->替身无敌计时 > 0) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == owner->角色归属) return;
    // Cleared before the counter starts, so a second box entering afterwards fails the test above.
    owner->防反可触发计时 = 0;
    owner->触发防反();
}
