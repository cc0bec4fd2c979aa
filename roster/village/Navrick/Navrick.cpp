/*
 * Chooses stages for a fighter's normal chain and two skills, and sets its armour from the clip
 * being played. Skill one advances by its own timers, skill two by the running stage and its
 * window.
 */
#include "roster/village/Navrick/Navrick.h"

#include <string>

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Navrick);

namespace {

constexpr const char* k普攻段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};

bool 是普攻段(const std::string& clip) {
    return Character::属于(clip, {k普攻段[0], k普攻段[1], k普攻段[2], k普攻段[3], k普攻段[4]});
}

}  // namespace

void Navrick::Start() {
    Character::Start();
    技能图标刷新();
}

void Navrick::切换上场() { 技能图标刷新(); }

void Navrick::霸体更新() {
    Character::霸体更新();
    if (霸体等级 <= 2 && 当前动画名 == "奥义") 霸体等级 = 3;
    if (是否霸体) return;
    // Skill one plays this clip in all three stages, so each of them gets level 1. The ultimate is
    // in neither list and keeps its 3.
    if (属于(当前动画名, {"一技能1段", "二技能1段", "二技能长按"})) {
        霸体等级 = 1;
    } else if (是普攻段(当前动画名) && 霸体等级 >= 1) {
        霸体等级 = 0;
    }
}

void Navrick::使用普攻() {
    if (受击状态 != "无") return;
    const char* next = nullptr;
    if (攻击状态 == "无") {
        next = k普攻段[0];
    } else {
        for (int i = 0; i < 4; ++i)
            if (攻击状态 == k普攻段[i] && 普攻可接) next = k普攻段[i + 1];
    }
    if (!next) return;
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

// The first press sets the cooldown to 13 and opens stage two for 2.5; a press in that time opens
// stage three for 2.5, and the third sets the cooldown to 10. If a window lapses, the running
// cooldown blocks a restart.
void Navrick::使用一技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 一技能可接;
    if (!free) return;
    // The three stages share one clip; the cooldowns are written as they stand, unreduced.
    if (一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0 && 一技能3段可接计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段", 0);
        一技能冷却计时 = 13;
        一技能2段可接计时 = 2.5f;
    } else if (一技能2段可接计时 > 0) {
        攻击转阶段("一技能2段", "一技能1段", 0);
        一技能冷却计时 = 13;
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 2.5f;
    } else if (一技能3段可接计时 > 0) {
        攻击转阶段("一技能3段", "一技能1段", 0);
        一技能3段可接计时 = 0;
        一技能冷却计时 = 10;
    }
}

void Navrick::使用二技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        二技能冷却计时 = 4;
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (攻击状态 == "二技能1段" && 二技能可接) {
        // The cooldown of 4 set by the first press keeps the branch above closed, which lets a
        // second press get here.
        二技能冷却计时 = 6;
        攻击转阶段("二技能长按", "二技能长按", 5);
    }
}
