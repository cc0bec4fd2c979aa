/*
 * Picks the swordsman's next move from 攻击状态, the open windows and the cooldowns and hands it to
 * 攻击转阶段. Skill two spans two presses joined by 二技能2段可接计时: 使用二技能 opens and closes that window and
 * swaps the icon with it, while Update draws it as a bar and restores the icon if it runs out
 * unused.
 */
#include "roster/heroes/Elvanor/Elvanor.h"

#include "engine/ComponentRegistry.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Elvanor);

void Elvanor::推送图标(int 二技能图标) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 二技能图标), .奥义 = 角色面板::图标(*this, 2)});
}

void Elvanor::Start() {
    Character::Start();
    推送图标(1);
}

void Elvanor::切换上场() { 推送图标(1); }

void Elvanor::Update() {
    Character::Update();
    // The window is 3 s long, so 1.5 s left fills half the bar.
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3 : 0;
    if (二技能2段可接计时 <= 0 && 二技能图标是否切换) {
        推送图标(1);
        二技能图标是否切换 = false;
    }
}

void Elvanor::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能1段", "二技能1段", "二技能2段", "一技能滑普攻", "强化普攻", "组合技"}))
        霸体等级 = 1;
    if (!是否霸体 && 霸体等级 >= 1 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"}))
        霸体等级 = 0;
}

void Elvanor::使用普攻() {
    if (受击状态 != "无") return;
    struct Row {
        const char* from;
        bool needsWindow;
        const char* to;
    };
    // Each starting stage occurs once, so the order of the rows does not matter. "无" alone needs
    // no open window.
    static constexpr Row kRows[] = {
        {"普攻4段", true, "普攻5段"}, {"普攻3段", true, "普攻4段"}, {"普攻2段", true, "普攻3段"},
        {"普攻1段", true, "普攻2段"}, {"无", false, "普攻1段"},     {"二技能1段", true, "强化普攻"},
        {"二技能2段", true, "普攻3段"}, {"一技能1段", true, "一技能滑普攻"},
    };
    for (const Row& r : kRows) {
        if (攻击状态 != r.from || (r.needsWindow && !普攻可接)) continue;
        普攻可接 = false;
        // Read before 攻击转阶段, which moves 攻击状态 on to the new stage.
        const bool slide = 攻击状态 == "一技能1段";
        攻击转阶段(r.to, r.to, 0);
        if (slide) 技能冷却("一技能", 10);
        return;
    }
}

void Elvanor::使用一技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        一技能长按可接 = false;
        一技能蓄力次数 = 0;
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 8);
    } else if (攻击状态 == "一技能1段" && 一技能长按可接 && 一技能蓄力次数 <= 5 && 一技能冷却计时 > 0) {
        // The test sees the count before this increment, so 0 to 5 pass and the sixth repeat is
        // the last. Each restarts at frame 2 and needs its window reopened.
        ++一技能蓄力次数;
        一技能长按可接 = false;
        攻击转阶段("一技能1段", "一技能1段", 2);
        技能冷却("一技能", 8);
    }
}

void Elvanor::使用二技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 二技能可接;
    if (free && 二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0) {
        技能冷却("二技能", 11);
        二技能2段可接计时 = 3;
        攻击转阶段("二技能1段", "二技能1段", 0);
        推送图标(3);
        二技能图标是否切换 = true;
    } else if (free && 二技能2段可接计时 > 0) {
        技能冷却("二技能", 9);
        二技能2段可接计时 = 0;
        攻击转阶段("二技能2段", "二技能2段", 0);
        推送图标(1);
        二技能图标是否切换 = false;
    } else if (攻击状态 == "一技能1段" && 组合技可接 && (二技能冷却计时 <= 0 || 二技能2段可接计时 > 0)) {
        技能冷却("二技能", 10);
        技能冷却("一技能", 10);
        // The icon is not touched here: Update finds the window at 0 and puts the first one back.
        二技能2段可接计时 = 0;
        攻击转阶段("组合技", "组合技", 0);
    }
}
