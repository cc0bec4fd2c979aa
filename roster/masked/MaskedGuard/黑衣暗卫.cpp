/*
 * Turns button presses into attack stages for this fighter and picks presses when the computer
 * plays it. A press is refused while the fighter is being hit; otherwise it starts from the idle
 * state or when the matching 可接 flag allows it, and the skills also wait for their cooldowns.
 * 困难人机自定义 tests the same cooldowns before it presses a button.
 */
#include "roster/masked/MaskedGuard/黑衣暗卫.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(黑衣暗卫);

void 黑衣暗卫::Start() {
    Character::Start();
    技能图标刷新();
}

void 黑衣暗卫::切换上场() { 技能图标刷新(); }

void 黑衣暗卫::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
    } else if (霸体等级 != 1 && !是否霸体 && 属于(clip, {"一技能", "二技能"})) {
        霸体等级 = 1;
    }
    // "普攻4段" is not in this list, so the last stage keeps the level it came with.
    if (霸体等级 >= 1 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段"})) 霸体等级 = 0;
}

void 黑衣暗卫::使用普攻() {
    if (受击状态 != "无") return;
    const char* stage = nullptr;
    // No branch starts from "普攻4段", so the chain ends there. Either skill can be followed by a
    // normal press, which joins the chain at stage three.
    if (攻击状态 == "普攻3段" && 普攻可接) stage = "普攻4段";
    else if (攻击状态 == "普攻2段" && 普攻可接) stage = "普攻3段";
    else if (攻击状态 == "普攻1段" && 普攻可接) stage = "普攻2段";
    else if (攻击状态 == "无") stage = "普攻1段";
    else if ((攻击状态 == "二技能" || 攻击状态 == "一技能") && 普攻可接) stage = "普攻3段";
    if (!stage) return;
    攻击转阶段(stage, stage, 0);
}

void 黑衣暗卫::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0 || 一技能2段可接计时 > 0 ||
        一技能3段可接计时 > 0)
        return;
    攻击转阶段("一技能", "一技能", 0);
    技能冷却("一技能", 10);
}

void 黑衣暗卫::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    技能冷却("二技能", 8);
    攻击转阶段("二技能", "二技能", 0);
}

void 黑衣暗卫::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    auto one = [&] { return 一技能冷却计时 <= 0; };
    auto two = [&] { return 二技能冷却计时 <= 0; };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // The tests in each state are separate, so one call can press several buttons. Here either
        // a 二技能 cooldown of 2 or less or a 一技能 cooldown of 3 or less is enough.
        if (当前奥义点数 > 3 && target->替身冷却计时 >= 5 && !target->是否无敌 &&
            (二技能冷却计时 <= 2 || 一技能冷却计时 <= 3)) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
        }
        if (one() && (target->替身冷却计时 > 12.5f || 当前奥义点数 == 0)) 按下(出招按键::一技能);
        if (two() && (target->替身冷却计时 > 12 || 当前奥义点数 < 2)) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (one() && dx <= 5 && dy <= 1.5f) 按下(出招按键::一技能);
        if (当前奥义点数 > 3 && 一技能冷却计时 <= 2 && target->替身冷却计时 >= 8 && !target->是否无敌 && dx <= 10 &&
            dy <= 2)
            按下(出招按键::奥义);
        if (攻击状态 == "普攻2段" && dx <= 6 && dy <= 1.5f) 按下(出招按键::普攻);
        if (two() && dx <= 6 && dy <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "走位") {
        if (two() && dx <= 5 && dy <= 1.5f) 按下(出招按键::二技能);
        if (one() && dx <= 5 && dy <= 1.5f) 按下(出招按键::一技能);
    }
}
