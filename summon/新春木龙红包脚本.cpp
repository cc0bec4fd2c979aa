/*
 * Draws a packet size, lets clip frames open and close a pickup flag, and pays the reward when the
 * bound fighter enters the area while the flag is up.
 */
#include "summon/新春木龙红包脚本.h"

#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/TriggerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "fighter/Character.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(新春木龙红包脚本);

新春木龙红包脚本::新春木龙红包脚本() { 下落加速度 = -20; }

void 新春木龙红包脚本::红包初始化() {
    const int r = engine::Random::Range(0, 10);
    是否大包 = (r == 0);
    特效转阶段(是否大包 ? "红包2" : "红包1", 0);
    播放音效(0);
}

void 新春木龙红包脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    // Without an animator, the stored clip name decides instead.
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : 当前动画名;
    if (clip != "红包1" && clip != "红包2") return;
    if (触发帧 == 1) {
        是否可以拾取 = false;
        return;
    }
    特效单次限位(0);
    是否可以拾取 = true;
}

void 新春木龙红包脚本::OnBoxEnter(engine::TriggerArea* other) {
    攻击特效脚本::OnBoxEnter(other);
    if (!other) return;
    Character* c = other->gameObject()->GetComponentInChildren<Character>();
    if (!c || c != 绑定角色.Get() || !是否可以拾取) return;
    拾取(*c);
}

void 新春木龙红包脚本::拾取(Character& 角色) {
    // Closed before the rewards are handed out, so another contact during them is refused.
    是否可以拾取 = false;
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (是否大包) {
        特效转阶段("红包2", 53);
        角色.通灵冷却计时 = 0;
        // The cooldown change above does not depend on the service; only the attack bonus is
        // skipped without it.
        if (service) service->秘卷通灵加攻击(0.1f, 10, &角色);
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("新年快乐！", 3);
    } else {
        特效转阶段("红包1", 53);
        角色.通灵冷却计时 -= 2;
        if (service) service->秘卷通灵加攻击(0.05f, 10, &角色);
    }
    播放音效(1);
}
