/*
 * Maps the buttons of a fighter with special forms to stages, and plays it for the computer. Most
 * moves enter through 转阶段, which uses one name for both stage and clip. 使用奥义 can upgrade a running
 * skill for 2 points or start the full ultimate for 4, and 使用秘卷 handles one scroll itself and
 * leaves the others to the base. The hit and grab callbacks record the first landing in flags, and
 * 困难人机自定义 decides by form, distance and cooldown which button to press.
 */
#include "roster/village/Olvren/Olvren.h"

#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Olvren);

namespace {

constexpr const char* k普攻段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};

bool 是普攻段(const std::string& clip) {
    return Character::属于(clip, {k普攻段[0], k普攻段[1], k普攻段[2], k普攻段[3], k普攻段[4]});
}

}  // namespace

void Olvren::Start() {
    Character::Start();
    技能图标刷新();
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 8));
    奥义解锁点数 = 0;
}

void Olvren::切换上场() { 技能图标刷新(); }

void Olvren::转阶段(const std::string& 阶段, int 帧) { 攻击转阶段(阶段, 阶段, 帧, false); }

// Armour by clip after the base's upkeep; the first rule that applies decides.
void Olvren::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
    } else if (!是否霸体 && 属于(clip, {"一技能1段", "二技能1段", "子技能1段", "强化普攻"})) {
        // This also lowers a higher level to 1. The next rule only raises 0 or 1 to 2, so it does
        // not pull down the 3 that 使用奥义 gives to an upgraded skill.
        霸体等级 = 1;
    } else if (霸体等级 <= 1 && 属于(clip, {"一技能奥义", "二技能奥义", "子技能2段"})) {
        霸体等级 = 2;
    } else if (霸体等级 >= 1 && !是否霸体 && 是普攻段(clip)) {
        霸体等级 = 0;
    }
}

void Olvren::使用普攻() {
    if (受击状态 != "无") return;
    const char* next = nullptr;
    if (攻击状态 == "无") {
        next = k普攻段[0];
    } else if (普攻可接) {
        for (int i = 0; i < 4; ++i)
            if (攻击状态 == k普攻段[i]) next = k普攻段[i + 1];
    }
    if (!next) return;
    普攻可接 = false;
    转阶段(next);
}

void Olvren::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    转阶段("一技能1段");
    技能冷却("一技能", 12);
}

void Olvren::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    技能冷却("二技能", 10);
    转阶段("二技能1段");
}

// The upgrades of a running skill first, then the full ultimate; the points alone gate them.
void Olvren::使用奥义() {
    const bool free = 受击状态 == "无" && !是否时停;
    // Tested first, so with 4 points and the combination window open during a skill, the press
    // buys the upgrade and leaves 2 points. The full ultimate takes everything: 5 points become 0.
    if (当前奥义点数 >= 2 && free && 组合技可接 && (攻击状态 == "一技能1段" || 攻击状态 == "二技能1段")) {
        转阶段(攻击状态 == "一技能1段" ? "一技能奥义" : "二技能奥义");
        奥义点变动(-2);
        落地();
        霸体等级 = 3;
    } else if (当前奥义点数 >= 4 && free && (攻击状态 == "无" || 奥义可接)) {
        转阶段("奥义");
        当前奥义点数 = 0;
        落地();
        霸体等级 = 3;
    }
}

void Olvren::使用秘卷() {
    // In the "大佛" form both scroll and summon presses are ignored, including the fighter's own
    // scroll.
    if (特殊形态 == "大佛") return;
    if (绑定秘卷 != "扦插") {
        Character::使用秘卷();
        return;
    }
    // The own scroll: a flat cooldown, no reduction, and the scroll service is not asked.
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    转阶段("秘卷镇神门");
    霸体等级 = 3;
    落地();
    秘卷冷却计时 = 25;
}

void Olvren::使用通灵() {
    if (特殊形态 == "大佛") return;
    Character::使用通灵();
}

// No cooldown, point count or unlock flag is asked for here; a free fighter or an open scroll and
// summon window is enough.
void Olvren::使用子技能一() {
    if (受击状态 == "无" && (秘卷通灵可接 || 攻击状态 == "无")) 转阶段("子技能1段");
}

void Olvren::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The flag limits the forward dash to the first hit until it is cleared again.
    if (回调效果 == "二技能命中检测" && !二技能是否命中) {
        二技能是否命中 = true;
        水平冲刺(1.5f, 25, 20);
    }
}

void Olvren::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "一技能抓取命中检测" && !一技能是否抓取命中) 一技能是否抓取命中 = true;
}

void Olvren::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    // True when the ultimate should finish the target: a bonus of 0.5 and a base of 2000 cover up
    // to 3000 health. It reads the target directly and relies on the null return above.
    auto killTest = [&] {
        return 奥义可接 && target->替身冷却计时 >= 8 && !target->是否无敌 &&
               (伤害加成 + 1) * 奥义斩杀血量 >= target->当前血量;
    };
    // The wooden-man form's skill checks.
    auto woodenMan = [&] {
        if (一技能冷却计时 <= 0 && dx <= 25 && dy <= 2.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && dx <= 20 && dy <= 2.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段（木人）" && dx <= 18 && dy <= 2) 按下(出招按键::普攻);
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (特殊形态 == "木人") {
            if (killTest()) 按下(出招按键::奥义);
            woodenMan();
            if (dx <= 13 && dy <= 1.5f) 按下(出招按键::普攻);
        } else if (攻击状态 == "二技能1段" && dx <= 10 && dy <= 1.5f) {
            按下(出招按键::普攻);
        }
    } else if (state == "追击") {
        if (特殊形态 == "木人") {
            if (dx <= 18 && dy <= 3 && killTest()) 按下(出招按键::奥义);
            woodenMan();
            if (dx <= 13 && dy <= 1.5f) 按下(出招按键::普攻);
        } else {
            if (一技能冷却计时 <= 0 && dx <= 20 && dy <= 2) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0 && dx >= 8 && dx <= 12 && dy <= 2.5f) 按下(出招按键::二技能);
            if (攻击状态 == "普攻3段" && dx <= 14 && dy <= 1.5f) 按下(出招按键::普攻);
            if (攻击状态 == "二技能1段" && dx <= 10 && dy <= 1.5f) 按下(出招按键::普攻);
        }
        // From here on both forms share the rules. With 4 points the ultimate also needs a skill
        // cooldown at 4 or less; with 5 or more it is pressed regardless.
        if (!奥义可接 || 当前奥义点数 < 4) return;
        if (一技能冷却计时 <= 4 || 二技能冷却计时 <= 4) {
            按下(出招按键::奥义);
            // The press may have closed the window, so it is checked again before the second
            // attempt.
            if (!奥义可接) return;
        }
        if (当前奥义点数 >= 5) 按下(出招按键::奥义);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && dx <= 4 && dy <= 2) 按下(出招按键::二技能);
        // A substituting target does not count as acting, so by itself it does not draw out the
        // ultimate.
        const bool targetActing = target->攻击状态 != "无" && target->攻击状态 != "替身";
        if (奥义可接 && 当前奥义点数 >= 4 && (一技能冷却计时 <= 4 || 二技能冷却计时 <= 4) &&
            (targetActing || 人机->是否躲避通灵))
            按下(出招按键::奥义);
    }
}
