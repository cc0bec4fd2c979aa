/*
 * Decides which stage each button press leads to, for one fighter in a normal and a strong form.
 * The 使用 methods read the current stage, the cooldowns and the follow-up timers, then enter a
 * stage and set new timers. Update turns those timers into the bars and restores the skill-two
 * icon when the windows close. 困难人机自定义 calls the same methods, so a computer-controlled fighter
 * passes the same gates. Branch order matters throughout, because several conditions can hold for
 * one press.
 */
#include "roster/variants/Gorlith/Gorlith.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/子物体.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Gorlith);

void Gorlith::Start() {
    Character::Start();
    角色面板::技能图标更新(*this, 角色面板::图标(*this, 0), 角色面板::图标(*this, 1), 角色面板::图标(*this, 4));
}

void Gorlith::切换上场() {
    角色面板::技能图标更新(*this, 角色面板::图标(*this, 0), 角色面板::图标(*this, 1), 角色面板::图标(*this, 4));
}

void Gorlith::二技能图标(int 序号) {
    角色面板::技能图标更新(*this, "", 角色面板::图标(*this, 序号), "");
}

void Gorlith::普通图标() {
    角色面板::技能图标更新(*this, 角色面板::图标(*this, 0), 角色面板::图标(*this, 1), 角色面板::图标(*this, 4));
}

void Gorlith::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // A speed change may last only through these two stages, so leaving them by whatever route
    // ends it here on the next update.
    if (是否变速 && 攻击状态 != "二技能1段" && 攻击状态 != "组合技") 变速解除();
    组合技可接计时 = std::max(组合技可接计时 - dt, 0.0f);
    // The windows open at 4 s, so the factor 0.25 gives a bar from 1 to 0: 2 s left shows 0.5. The
    // third stage's window takes precedence.
    if (二技能3段可接计时 > 0) 二技能黄条值 = 二技能3段可接计时 * 0.25f;
    else if (二技能2段可接计时 > 0) 二技能黄条值 = 二技能2段可接计时 * 0.25f;
    else 二技能黄条值 = 0;
    // The flag makes the icon go back once when both windows have run out, instead of being set
    // again every frame.
    if (二技能2段图标是否改变 && 二技能2段可接计时 <= 0 && 二技能3段可接计时 <= 0) {
        二技能图标(1);
        二技能2段图标是否改变 = false;
    }
    // The energy bar shows the time left of the strong chain's window.
    auto 显示 = [&](float& 计时) {
        // Windows open at 6 s, which fills the bar; 3 s left shows 3 * 100 / 6 = 50. The clamp
        // holds the value within 0 to 100.
        计时 -= dt;
        当前能量 = 计时 > 0 ? std::clamp(计时 * 100 / 6, 0.0f, 100.0f) : 0.0f;
    };
    if (普攻4段2可接计时 > 0) 显示(普攻4段2可接计时);
    else if (普攻4段3可接计时 > 0) 显示(普攻4段3可接计时);
    else if (当前能量 > 0) 当前能量 = 0;
}

void Gorlith::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        // Only raises: a level already above 2 is kept. This comes before the 是否霸体 test, so the
        // ultimate gets its level in either case.
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (!是否霸体) {
        // Skills get level 1 outright, while the normal hits only bring a level of 1 or more down
        // to 0 and leave a negative one alone.
        if (属于(clip, {"一技能", "二技能1段", "二技能2段", "二技能3段", "二技能3段长按", "组合技", "一技能滑普攻",
                        "二技能滑普攻"}))
            霸体等级 = 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"}) && 霸体等级 >= 1)
            霸体等级 = 0;
    }
}

void Gorlith::使用普攻() {
    if (受击状态 != "无") return;
    // s refers to 攻击状态 itself and changes with it. The else-if chain keeps one press from running
    // through two stages.
    const std::string& s = 攻击状态;
    auto go = [&](const char* stage, int frame = 0) {
        普攻可接 = false;
        攻击转阶段(stage, stage, frame);
    };
    if (s == "普攻4段" && 普攻可接) {
        go("普攻5段");
    } else if (s == "普攻3段" && 普攻可接 && 强者() && 普攻4段3可接计时 > 0) {
        // The strong cases stand before the plain 普攻3段 one, latest window first. A first third hit
        // leads to 二技能1段 and opens 6 s; another third hit in that time leads to 二技能2段 and opens 6
        // s more; the next one ends here with 二技能3段 and both windows closed.
        普攻4段3可接计时 = 0;
        自身翻转();
        go("二技能3段");
    } else if (s == "普攻3段" && 普攻可接 && 强者() && 普攻4段2可接计时 > 0) {
        普攻4段2可接计时 = 0;
        普攻4段3可接计时 = 6;
        自身翻转();
        go("二技能2段");
    } else if (s == "普攻3段" && 普攻可接 && 强者()) {
        普攻4段2可接计时 = 6;
        自身翻转();
        go("二技能1段", 3);
        变速启动(移动速度 * 1.1f);
        定时无敌(0.55f);
    } else if (s == "普攻3段" && 普攻可接) {
        自身翻转();
        go("普攻4段");
    } else if (s == "普攻2段" && 普攻可接) {
        go("普攻3段");
    } else if (s == "普攻1段" && 普攻可接) {
        go("普攻2段");
    } else if (s == "无") {
        go("普攻1段");
    } else if (s == "一技能" && 普攻可接) {
        go("一技能滑普攻");
    } else if (s == "二技能2段" && 普攻可接) {
        go("二技能滑普攻");
    }
}

void Gorlith::使用一技能() {
    if (受击状态 != "无") return;
    // Each branch needs this. Pressed during a stage of skill two, the button starts the
    // combination move and puts both skills on one shared cooldown: 10, 11 or 12 from the first,
    // second or third stage.
    const bool ready = 一技能冷却计时 <= 0;
    if ((攻击状态 == "无" || 一技能可接) && ready) {
        攻击转阶段("一技能", "一技能", 0);
        技能冷却("一技能", 12);
    } else if (攻击状态 == "二技能1段" && 组合技可接 && ready) {
        技能冷却("一技能", 10);
        技能冷却("二技能", 10);
        // With both windows at zero the chain cannot be resumed after the combination move, and
        // Update puts the first icon back if the flag is set.
        二技能2段可接计时 = 二技能3段可接计时 = 0;
        攻击转阶段("组合技", "组合技", 0);
    } else if (攻击状态 == "二技能2段" && 组合技可接 && ready) {
        技能冷却("一技能", 11);
        技能冷却("二技能", 11);
        二技能3段可接计时 = 0;
        攻击转阶段("组合技", "组合技", 0);
        普通图标();
    } else if (攻击状态 == "二技能3段" && 组合技可接 && ready) {
        落地();
        技能冷却("一技能", 12);
        技能冷却("二技能", 12);
        攻击转阶段("组合技", "组合技", 0);
        普通图标();
    }
}

// The strong variant's combination openings end the press: the combination move it started is
// not replaced by a stage of skill two in the same call.
void Gorlith::使用二技能() {
    if (受击状态 != "无") return;
    const bool open = 攻击状态 == "无" || 二技能可接;
    // Tested before the cooldown, which is still running by now: the first press sets 14 s and a 4
    // s window, and a second press inside that window lands here, closes it and sets 12 s.
    if (open && 二技能2段可接计时 > 0 && 强者()) {
        二技能2段可接计时 = 0;
        攻击转阶段("组合技", "组合技", 0);
        技能冷却("二技能", 12);
        return;
    }
    if (open && 二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0 && 强者()) {
        二技能2段可接计时 = 4;
        攻击转阶段("组合技", "组合技", 0);
        技能冷却("二技能", 14);
        return;
    }
    // An open window stands in for the cooldown: stage one sets 10 s, yet stages two and three may
    // follow during it. While a window is open stage one cannot start again.
    const bool windows = 二技能2段可接计时 > 0 || 二技能3段可接计时 > 0;
    if (open && 二技能冷却计时 <= 0 && !windows) {
        攻击转阶段("二技能1段", "二技能1段", 0);
        技能冷却("二技能", 10);
        二技能2段可接计时 = 4;
        二技能图标(2);
        二技能2段图标是否改变 = true;
        return;
    }
    if (攻击状态 == "一技能" && 组合技可接 && (二技能冷却计时 <= 0 || windows)) {
        // windows was worked out before the timers are cleared below, so the longer cooldown still
        // applies when a follow-up was pending.
        const float t = windows ? 12.0f : 10.0f;
        技能冷却("一技能", t);
        技能冷却("二技能", t);
        二技能2段可接计时 = 二技能3段可接计时 = 0;
        攻击转阶段("组合技", "组合技", 0);
        return;
    }
    if (open && 二技能2段可接计时 > 0 && 二技能3段可接计时 <= 0) {
        技能冷却("二技能", 10);
        二技能2段可接计时 = 0;
        二技能3段可接计时 = 4;
        攻击转阶段("二技能2段", "二技能2段", 0);
        二技能图标(3);
    } else if (open && 二技能3段可接计时 > 0) {
        技能冷却("二技能", 10);
        二技能3段可接计时 = 0;
        攻击转阶段("二技能3段", "二技能3段", 0);
        二技能图标(1);
    } else if (攻击状态 == "二技能3段" && 二技能3段长按可接) {
        // Cleared before the stage is entered again, so one opening of the hold window gives one
        // replay, from frame 18.
        二技能3段长按可接 = false;
        攻击转阶段("二技能3段", "二技能3段", 18);
        定时消失(0.3f);
        二技能图标(1);
    }
}

void Gorlith::命中回调(const std::string&, Character*, Character*) {}

void Gorlith::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "组合技抓取命中检测") return;
    组合技抓取是否命中 = true;
    if (父对象名(命中目标) == "Fennock(Clone)")
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("你的修行还差得远呢！", 2);
}

void Gorlith::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // A high value means the target cannot substitute for a while; the attack rules below save the
    // ultimate for at least 8 s left.
    const float 替身 = target->替身冷却计时;
    // Both s and the plain if statements matter: several rules can act in one call, and a later
    // one sees the stage an earlier one has entered.
    const std::string& s = 攻击状态;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && 一技能冷却计时 <= 6 && 替身 >= 8) 使用奥义();
        if (一技能冷却计时 <= 0 && (替身 > 12.5f || 当前奥义点数 == 0)) 使用一技能();
        if (二技能冷却计时 <= 0 && (替身 > 12 || 当前奥义点数 <= 1)) 使用二技能();
        if (二技能2段可接计时 > 0 || 二技能3段可接计时 > 0) 使用二技能();
        if (属于(s, {"二技能1段", "二技能2段", "二技能3段"}) && 替身 > 12) 使用一技能();
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 21 && v <= 2) 使用一技能();
        if (一技能冷却计时 <= 0 && 属于(s, {"二技能2段", "二技能3段"}) && h <= 16 && v <= 3) 使用一技能();
        if (当前奥义点数 >= 4 && 一技能冷却计时 <= 6 && 替身 >= 8 && !target->是否无敌 && h <= 20 && v <= 2)
            使用奥义();
        if (属于(s, {"普攻1段", "普攻3段"}) && h <= 6.5f && v <= 1) 使用普攻();
        if (s == "普攻2段" && h <= 12 && v <= 1) 使用普攻();
        if (二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0 && h <= 16 && v <= 2.5f) 使用二技能();
        if (二技能2段可接计时 > 0 && h <= 4 && v <= 2) 使用二技能();
        if ((二技能3段可接计时 > 0 || s == "二技能3段") && h <= 12 && v <= 2.5f) 使用二技能();
    } else if (state == "走位") {
        if ((二技能冷却计时 <= 0 || 二技能3段可接计时 > 0) && h <= 5 && v <= 2) 使用二技能();
        if (属于(s, {"二技能2段", "二技能3段"}) && 一技能冷却计时 <= 0 && h <= 5 && v <= 2) 使用一技能();
        if (s == "一技能" && 二技能2段可接计时 > 0 && h <= 5 && v <= 2) 使用二技能();
    }
}
