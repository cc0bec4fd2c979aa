/*
 * Takes energy from a fighter in dragon form when a launching box reaches it. The fighter is found
 * once by climbing the parent chain; each entering box is then filtered by side, effect and height
 * before 龙受击 is called.
 */
#include "roster/village/Jorrath/GrenvolC2龙受击脚本.h"

#include <algorithm>

#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "roster/village/Jorrath/Jorrath.h"

ENGINE_REGISTER_COMPONENT(GrenvolC2龙受击脚本);

void GrenvolC2龙受击脚本::Awake() {
    Component::Awake();
    if (绑定Grenvol) return;
    for (engine::Transform* t = transform(); t && !绑定Grenvol; t = t->parent())
        绑定Grenvol = t->gameObject()->GetComponent<Jorrath>();
}

bool GrenvolC2龙受击脚本::是否可命中(float x1, float x2, float y1, float y2) {
    return std::max(x1, x2) >= std::min(y1, y2) && std::max(y1, y2) >= std::min(x1, x2);
}

void GrenvolC2龙受击脚本::OnBoxEnter(engine::TriggerArea* other) {
    Component::OnBoxEnter(other);
    Jorrath* owner = 绑定Grenvol.Get();
    if (!owner || !other || owner->特殊形态 != "龙") return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    if (!box || box->归属 == owner->角色归属) return;
    if (box->对浮空效果 != "击飞" && box->对浮空效果 != "浮空") return;
    if (box->对空范围.size() < 2) return;
    const float h = owner->浮空高度;
    // The band runs from 8 below 浮空高度 to 4 above it. At height 10 that is 2 to 14, and a box
    // covering 0 to 2 still counts because touching ends overlap.
    if (!是否可命中(box->对空范围[0], box->对空范围[1], h - 8, h + 4)) return;
    owner->龙受击();
}
