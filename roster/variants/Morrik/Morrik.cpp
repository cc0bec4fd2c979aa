/*
 * Handles the presses and per-frame state of a fighter that switches between ground and flight.
 * 特殊形态 and 飞行计时 together hold the flight: Update counts it down, and the attacks that leave it go
 * through 打断飞行. 当前能量 gates the sub-skill and refills in Update, which also unlocks the button. The
 * 使用 methods pick a stage from the form, the current stage and the open windows, so their branch
 * order decides what a press does.
 */
#include "roster/variants/Morrik/Morrik.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "state/MyTools.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Morrik);

namespace {

}  // namespace

void Morrik::子技能启用() {
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
}

void Morrik::Start() {
    Character::Start();
    技能图标刷新();
    子技能一可接 = true;
    // Update unlocks the sub-skill only while energy climbs to 100, so a bar that starts full
    // needs the flag and the button set here.
    当前能量 = 总能量;
    子技能启用();
}

void Morrik::切换上场() {
    技能图标刷新();
    if (当前能量 >= 100) 子技能启用();
}

// Form and timer must go together: 飞行中 reads the form, while a timer left running would later
// reach Update's expiry branch and start 飞行结束 after the flight was already over.
void Morrik::打断飞行() {
    变速解除();
    飞行计时 = 0;
    特殊形态 = "暂无";
}

void Morrik::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (飞行计时 > 0 && !是否时停) {
        飞行计时 -= dt;
        if (飞行计时 <= 0) {
            飞行计时 = 0;
            特殊形态 = "暂无";
            变速解除();
            // The landing clip plays only from idle, so a flight that runs out during a move or a
            // hit does not cut that short.
            if (攻击状态 == "无" && 受击状态 == "无") 转阶段("飞行结束");
        }
        // The flight lasts 3 s, so 1.5 s left shows 0.5 on both bars.
        if (飞行中()) 一技能黄条值 = 二技能黄条值 = 飞行计时 / 3;
    }
    if (!飞行中()) 二技能黄条值 = 0;
    if (当前能量 < 100 && !是否时停) {
        // At 7 per second an empty bar takes 100 / 7, about 14.3 s, to refill. The unlock sits
        // inside this block and happens once, on the step that reaches 100.
        当前能量 += dt * 7;
        if (!子技能一可接 && 当前能量 >= 100) {
            子技能一可接 = true;
            子技能启用();
        }
    }
    if (攻击状态 == "无" && 受击状态 == "无" && 飞行中())
        if (engine::Animator* a = 角色动画.Get())
            a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动（飞行）" : "待机（飞行）");
    if (受击状态 != "无" && 飞行中()) 打断飞行();
    if (特殊形态 == "暂无") 一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 * 0.25f : 0;
    if (显示UI脚本::Instance.Get()) {
        if (!飞行中() && 攻击状态 != "二技能长按")
            角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 一技能2段可接计时 > 0 ? 3 : 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = std::string()});
        else
            角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 5), .二技能 = 角色面板::图标(*this, 5), .奥义 = std::string()});
    }
}

void Morrik::双击摇杆() {
    static const char* const k字幕[] = {"网络连接超时…", "引擎已崩溃，未保存的内容将丢失！", "我是铁皮战士！", "躲到哪里去了？"};
    const int r = MyTools::生成随机数(0, 4);
    // A draw of 0 shows no line. The check also keeps r - 1 within the four entries, 0 to 3.
    if (r < 1 || r > 4) return;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(k字幕[r - 1], 1.5f);
}

void Morrik::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
        return;
    }
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能长按", "特殊技"})) 霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻起飞", "飞行结束", "普攻下砸"})) 霸体等级 = 0;
}

void Morrik::冷却重置() {
    // 99 rather than 100, because Update enters its refill block only below 100 and unlocks the
    // sub-skill there. The last point takes about 0.14 s.
    if (当前能量 < 99) 当前能量 = 99;
    Character::冷却重置();
}

void Morrik::使用普攻() {
    if (受击状态 != "无") return;
    if (飞行中()) {
        if (攻击状态 != "无") return;
        普攻可接 = false;
        转阶段("普攻下砸");
        打断飞行();
        return;
    }
    if (特殊形态 != "暂无") return;
    const std::string& s = 攻击状态;
    if (s == "无") {
        普攻可接 = false;
        转阶段("普攻1段");
    } else if (s == "普攻1段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻2段");
    } else if (属于(s, {"普攻2段", "普攻3段"}) && 普攻可接 && 输入方向.y == 1) {
        // Stands before the plain 普攻2段 and 普攻3段 branches, which would otherwise take the press;
        // holding up leaves the chain early for the take-off.
        普攻可接 = false;
        转阶段("普攻起飞");
    } else if (s == "普攻2段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻3段");
    } else if (s == "普攻3段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻4段");
    } else if (s == "普攻4段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻起飞");
    } else if (s == "普攻下砸" && 组合技可接) {
        组合技可接 = false;
        转阶段("普攻起飞");
    } else if (属于(s, {"一技能1段", "一技能2段", "二技能1段", "二技能长按", "飞行结束"}) && 普攻可接) {
        // During 二技能长按 this branch wins over the next one when both windows are open, so the
        // take-off goes before the second stage.
        变速解除();
        一技能2段可接计时 = 0;
        普攻可接 = false;
        转阶段("普攻起飞");
    } else if (s == "二技能长按" && 子技能2段可接) {
        子技能2段可接 = false;
        变速解除();
        转阶段("二技能长按", 14);
    }
}

// The type picks which skill pays the 10 s cooldown. 二技能长按 can lead here without flight, and 打断飞行
// then just resets values.
void Morrik::特殊技(int 类型) {
    技能冷却(类型 == 1 ? "一技能" : "二技能", 10);
    特殊技类型 = 类型;
    转阶段("特殊技");
    打断飞行();
}

void Morrik::使用一技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接);
    if (受击状态 == "无" && 攻击状态 == "二技能长按" && 一技能可接 && 一技能冷却计时 <= 0) {
        变速解除();
        子技能2段可接 = false;
        特殊技(1);
    } else if (free && 一技能冷却计时 <= 0 && 特殊形态 == "暂无") {
        // The cooldown of 9 outlasts the 4 s window, so a second press inside it fails this test
        // and falls through to 一技能2段. If the cooldown is cleared early, the first stage starts
        // again instead.
        技能冷却("一技能", 9);
        一技能2段可接计时 = 4;
        转阶段("一技能1段");
    } else if (free && 一技能2段可接计时 > 0 && 特殊形态 == "暂无") {
        变速解除();
        一技能2段可接计时 = 0;
        转阶段("一技能2段");
    } else if (free && 一技能冷却计时 <= 0 && 飞行中()) {
        特殊技(1);
    }
}

void Morrik::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    if (free && 二技能冷却计时 <= 0 && 特殊形态 == "暂无") {
        技能冷却("二技能", 10);
        转阶段("二技能1段");
    } else if (free && 二技能冷却计时 <= 0 && 飞行中()) {
        特殊技(2);
    } else if (受击状态 == "无" && 攻击状态 == "二技能长按" && 子技能2段可接 && 二技能冷却计时 <= 0) {
        // Like every action, only while not being hit.
        子技能2段可接 = false;
        特殊技(2);
    }
}

void Morrik::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || !子技能一可接 || 当前能量 < 100) return;
    变速解除();
    当前能量 = 0;
    一技能2段可接计时 = 0;
    子技能一可接 = false;
    角色面板::子技能关闭(*this, 1);
    if (飞行中()) {
        // The form is tested before 打断飞行 clears it. Coming from flight, the clip starts at frame 5
        // with its loop count set to 0 here.
        转阶段("二技能长按", 5);
        二技能循环次数 = 0;
        打断飞行();
    } else {
        转阶段("二技能长按", 0);
    }
}

// Asked before the base's own call, so a press that cannot start a scroll or summon leaves the
// flight running.
bool Morrik::秘卷通灵可用(float 冷却) const {
    return 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 冷却 <= 0 && !是否时停;
}

// The framework's scroll and summon with the flight ended first (the clip is "秘卷通灵" since the
// fighter keeps no form-specific clip).
void Morrik::使用秘卷() {
    if (秘卷通灵可用(秘卷冷却计时)) 打断飞行();
    Character::使用秘卷();
}

void Morrik::使用通灵() {
    if (秘卷通灵可用(通灵冷却计时)) 打断飞行();
    Character::使用通灵();
}

void Morrik::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool targetActing = target->攻击状态 != "无" && target->攻击状态 != "替身";
    // Skill two is pressed only while skill one is cooling down, so one call uses at most one of
    // them.
    auto flightSkill = [&] {
        if (一技能冷却计时 <= 0) 按下(出招按键::一技能);
        else if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 17 && v <= 2.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h > 5 && h <= 14 && v <= 1.5f) 按下(出招按键::二技能);
        if (飞行中() && h <= 5 && v <= 1.5f) 按下(出招按键::普攻);
        if (飞行中() && h <= 10 && v <= 2.5f) flightSkill();
    } else if (state == "走位") {
        if (当前能量 >= 100 && h <= 7 && v <= 2 && (targetActing || 人机->是否躲避通灵)) 按下(出招按键::子技能一);
        if (攻击状态 == "一技能1段" || (攻击状态 == "二技能1段" && h <= 4 && v <= 1.5f)) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
        if (飞行中() && h <= 6 && v <= 2.5f && targetActing) flightSkill();
    }
}
