/*
 * Resolves an entering area to its attack box and current projectile, then flips both, because
 * each holds its own side and direction.
 */
#include "summon/通灵反弹飞行物脚本.h"

#include <string>

#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fighter/Attack.h"
#include "fighter/攻击特效脚本.h"
#include "summon/通灵特效脚本.h"

ENGINE_REGISTER_COMPONENT(通灵反弹飞行物脚本);

namespace {
std::string 对面(const std::string& 归属) { return 归属 == "敌方" ? "己方" : "敌方"; }
}  // namespace

void 通灵反弹飞行物脚本::Awake() {
    Component::Awake();
    if (绑定特效 == nullptr) 绑定特效 = gameObject()->GetComponentInParent<通灵特效脚本>();
    if (绑定特效 == nullptr) engine::Log::Warning("通灵反弹飞行物脚本：没有所属的通灵特效");
}

void 通灵反弹飞行物脚本::OnBoxEnter(engine::TriggerArea* other) {
    通灵特效脚本* summon = 绑定特效.Get();
    if (!summon || !other) return;
    Attack* box = other->gameObject()->GetComponentInChildren<Attack>();
    // The flip below puts the box on the summon's side, so touching this area again does not turn
    // it back.
    if (!box || box->归属 == summon->归属) return;
    // Only the projectile the box was made for counts; a pooled effect taken again is another use.
    攻击特效脚本* projectile = box->当前特效();
    if (!projectile || !projectile->是否飞行物) return;

    box->归属 = 对面(box->归属);
    // 1 becomes -1; every other value, 0 included, becomes 1.
    box->击退方向 = box->击退方向 == 1 ? -1 : 1;

    // Uses the old 攻击方向, so this must precede the negation: 1 gives 180 degrees, then becomes -1.
    projectile->底座变换()->SetEulerAngles({0, projectile->攻击方向 == 1 ? 180.0f : 0.0f, 0});
    projectile->归属 = 对面(projectile->归属);
    projectile->攻击方向 = -projectile->攻击方向;
    projectile->水平移动(20, 50);
}
