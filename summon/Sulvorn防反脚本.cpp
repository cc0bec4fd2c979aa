/*
 * Turns contact with an opposing attack box into a target and a raised flag on the owning summon,
 * which Awake looks up; with no summon, contacts are ignored.
 */
#include "summon/Sulvorn防反脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fighter/Attack.h"
#include "summon/通灵特效脚本.h"

ENGINE_REGISTER_COMPONENT(Sulvorn防反脚本);

void Sulvorn防反脚本::Awake() {
    Component::Awake();
    if (绑定特效 == nullptr) 绑定特效 = gameObject()->GetComponentInParent<通灵特效脚本>();
    if (绑定特效 == nullptr) engine::Log::Warning("Sulvorn防反脚本：没有所属的通灵特效");
}

void Sulvorn防反脚本::OnBoxEnter(engine::TriggerArea* other) {
    通灵特效脚本* summon = 绑定特效.Get();
    if (!summon || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    // The flag also acts as a latch: while it stays set, later boxes cannot replace the first
    // target.
    if (!box || box->归属 == summon->归属 || summon->是否触发效果) return;
    summon->追踪目标 = box->绑定角色;
    summon->是否触发效果 = true;
    summon->反色(0.25f);
    summon->屏幕抖动("定格", 2);
    summon->播放音效(3);
}
