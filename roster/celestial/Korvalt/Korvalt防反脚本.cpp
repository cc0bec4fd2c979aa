/*
 * Turns an opposing attack box entering the trigger into Korvalt's counter, once the stance, the
 * shield and the box's side have been checked.
 */
#include "roster/celestial/Korvalt/Korvalt防反脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TriggerArea.h"
#include "fighter/Attack.h"
#include "roster/celestial/Korvalt/Korvalt.h"

ENGINE_REGISTER_COMPONENT(Korvalt防反脚本);

void Korvalt防反脚本::Awake() {
    Component::Awake();
    // The search starts at this object and ends at the first Korvalt; a reference set beforehand
    // is kept.
    for (engine::Transform* t = transform(); t && !绑定Korvalt; t = t->parent())
        绑定Korvalt = t->gameObject()->GetComponent<Korvalt>();
}

void Korvalt防反脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Korvalt* k = 绑定Korvalt.Get();
    if (!k || !other || k->攻击状态 != "二技能1段") return;
    if (!k->是否护盾 || k->二技能是否触发防反) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == k->角色归属) return;
    k->Korvalt触发防反(other);
}
