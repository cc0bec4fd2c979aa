/*
 * Turns presses, hits taken and passing time into stage changes for Harvolt. The handlers return
 * early when 受击状态 rules them out, then pick a stage and hand it to 转阶段; the clip of that name
 * fires the frame events that spawn boxes and effects. The handlers share the energy and 二技能持续计时:
 * starting the mode raises both, the elements draw on them, and Kravinn耗能 clears the clock when
 * the energy runs out. Update counts the clocks down and derives the HUD bars from them.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Harvolt/Harvolt.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "state/RadialBlur.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Harvolt);

namespace {

}  // namespace

void Harvolt::Start() {
    Character::Start();
    切换上场();
}

void Harvolt::切换上场() {
    技能图标刷新();
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
}

// Only the skill-two icon: the others are passed as none, so the HUD keeps them.
void Harvolt::二技能图标(int i) {
    角色面板::技能图标更新(*this, {.一技能 = std::string(), .二技能 = 角色面板::图标(*this, i), .奥义 = std::string()});
}

void Harvolt::Kravinn充能(int 数量) {
    当前能量 = std::min(当前能量 + static_cast<float>(数量), 100.0f);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

void Harvolt::Kravinn耗能(int 数量) {
    当前能量 = std::max(当前能量 - static_cast<float>(数量), 0.0f);
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (hud) hud->状态UI更新();
    // Update's expiry branch needs a clock still above 0, so an empty energy bar closes the mode
    // here. The sub-skill flags may stay true, but 元素 also asks 模式中(), so they open nothing.
    if (当前能量 > 0) return;
    二技能图标(1);
    角色面板::子技能关闭(*this, 3);
    二技能持续计时 = 0;
    二技能2段可接计时 = 0;
}

void Harvolt::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (二技能持续计时 > 0) {
        // The clock stands still during a time stop. 模式开始 sets it to 3, so the bar starts at 1.
        if (!是否时停) 二技能持续计时 -= dt;
        二技能黄条值 = 二技能持续计时 / 3;
        if (二技能持续计时 <= 0) {
            二技能图标(1);
            角色面板::子技能关闭(*this, 3);
            二技能2段可接计时 = 0;
            子技能一可接 = 子技能二可接 = false;
        }
    } else {
        二技能黄条值 = 0;
    }
    二技能防误触计时 -= dt;
    一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 / 1.5f : 0;
    if (Kravinn普攻强化计时 > 0) {
        Kravinn普攻强化计时 -= dt;
        普攻黄条值 = Kravinn普攻强化计时 / 1.5f;
    } else {
        普攻黄条值 = 0;
    }
    // A stick input during the guard stance cuts to frame 32 and opens 普攻可接, from which 使用普攻
    // reaches 强化普攻. 组合技可接 is cleared first, so a held stick does this once.
    if (攻击状态 == "一技能1段" && 组合技可接 && (输入方向.x != 0 || 输入方向.y != 0)) {
        组合技可接 = false;
        转阶段("一技能1段", 32);
        普攻可接 = true;
        纯特效("一技能残影土");
    }
}

void Harvolt::纯特效(const char* clip) {
    const engine::GameObject* tpl = 技能特效(0);
    if (!tpl || !底座位置) return;
    const engine::Vec3 p = 底座位置->position();
    生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip, .绑定角色 = this});
}

void Harvolt::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"二技能1段", "二技能火", "二技能雷", "二技能风", "强化普攻"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        if (!是否霸体) 霸体等级 = 0;
    } else if (属于(clip, {"一技能1段", "一技能2段", "一技能格挡"})) {
        if (!是否护盾) 霸体等级 = 1;
    } else if (clip == "一技能3段") {
        if (!是否护盾 && 霸体等级 != 2) 霸体等级 = 1;
    }
}

void Harvolt::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    // Stays null for a stage without a follow-up, such as 普攻5段; the press is then ignored.
    const char* next = nullptr;
    if (s == "无") next = Kravinn普攻强化计时 > 0 ? "普攻3段" : "普攻1段";
    else if (!普攻可接) return;
    else if (s == "普攻1段") next = "普攻2段";
    else if (s == "普攻2段") next = "普攻3段";
    else if (s == "普攻3段") next = "普攻4段";
    else if (s == "普攻4段") next = "普攻5段";
    else if (属于(s, {"二技能1段", "二技能火", "二技能风", "二技能雷"})) next = "普攻4段";
    else if (s == "一技能1段") {
        if (是否护盾) 护盾解除();
        next = "强化普攻";
    } else if (s == "一技能格挡") next = "强化普攻";
    if (!next) return;
    转阶段(next);
    普攻可接 = false;
}

void Harvolt::使用一技能() {
    if (受击状态 != "无") return;
    if (攻击状态 == "一技能格挡" && 一技能2段可接计时 > 0 && 普攻可接) {
        普攻可接 = false;
        一技能2段可接计时 = 0;
        转阶段("一技能2段");
        技能冷却("一技能", 10);
    } else if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        转阶段("一技能1段");
        技能冷却("一技能", 10);
        护盾(0.99f);
        // Guarding tops a running mode up to 3 again but does not revive an expired clock.
        if (二技能持续计时 > 0) 二技能持续计时 = 3;
        if (二技能2段可接计时 > 0) 二技能2段可接计时 = 3;
    }
}

void Harvolt::受击事件() {
    if (受击状态 != "无") return;
    RadialBlur* blur = RadialBlur::OnMainCamera();
    // 霸体等级 tells the outcomes apart: level 3 is the perfect counter, worth 60 energy, while
    // another level gives 20 and a 1.5 s window in which 使用一技能 can continue into 一技能2段.
    if (攻击状态 == "一技能1段" && 霸体等级 == 3) {
        if (blur) blur->波动(0.8f, 50);
        if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
            const engine::Vec3 p = 角色位置 ? 角色位置->position() : engine::Vec3{};
            d->镜头特写({p.x, p.y + 1, 0}, 25, 1, 0.9f, 25);
        }
        纯特效("一技能残影土");
        转阶段("一技能3段");
        if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
            d->屏幕抖动("定格", 1);
            d->屏幕抖动("上下", 2);
        }
        Kravinn充能(60);
    } else if (攻击状态 == "一技能1段") {
        if (blur) blur->波动(0.3f, 30);
        护盾(0.5f);
        播放音效(20);
        一技能2段可接计时 = 1.5f;
        转阶段("一技能格挡");
        Kravinn充能(20);
        纯特效("一技能格挡");
    }
    // Further hits in the guard pose replay the sound and effect, but pay no energy and do not
    // extend the window.
    if (攻击状态 == "一技能格挡") {
        播放音效(20);
        纯特效("一技能格挡");
    }
}

void Harvolt::模式开始() {
    // Starting from 0, the 40 energy pays for two elements: the first leaves 20 and renews the
    // clock, the second leaves 0 and so ends the mode.
    Kravinn充能(40);
    二技能持续计时 = 3;
    二技能2段可接计时 = 3;
    子技能一可接 = 子技能二可接 = true;
    二技能图标(4);
    角色面板::子技能启用(*this, {.子技能一 = 角色面板::图标(*this, 5), .子技能二 = 角色面板::图标(*this, 6)});
}

void Harvolt::使用二技能() {
    if (受击状态 != "无") return;
    const bool open = 攻击状态 == "无" || 二技能可接;
    // Tested first, so that a press in a running mode means fire; the two branches below start the
    // mode.
    if (open && 模式中() && 二技能2段可接计时 > 0 && 当前能量 >= 20 && 二技能防误触计时 <= 0) {
        // Read before paying: at exactly 20 the cost empties the bar and Kravinn耗能 ends the mode,
        // so there is nothing to renew.
        if (当前能量 > 20) 二技能持续计时 = 3;
        二技能图标(1);
        Kravinn耗能(20);
        二技能2段可接计时 = 0;
        技能冷却("二技能", 10);
        转阶段("二技能火");
    } else if (攻击状态 == "无" && 二技能冷却计时 <= 0 && (输入方向.x != 0 || 输入方向.y != 0)) {
        // This version changes no stage, so the fighter stays idle and a quick second press would
        // pass the fire test above. The 0.25 s lock stops that.
        二技能防误触计时 = 0.25f;
        技能冷却("二技能", 13);
        模式开始();
        播放音效(21, 22, 23);
        移速增加(0.3f, 1);
        if (底座位置) {
            const engine::Vec3 p = 底座位置->position();
            生成攻击特效(技能特效(1), {p.x, p.y}, {1, 1}, static_cast<int>(攻击方向.x), "二技能炸气", this, 角色归属, "暂无", 0);
        }
    } else if (open && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 13);
        转阶段("二技能1段");
        模式开始();
    }
}

void Harvolt::元素(int 序号) {
    if (受击状态 != "无") return;
    bool& flag = 序号 == 1 ? 子技能一可接 : 子技能二可接;
    if (!(攻击状态 == "无" || 二技能可接) || !flag || !模式中() || 当前能量 < 20) return;
    if (当前能量 > 20) {
        二技能持续计时 = 3;
        // Renewed only while still open; otherwise using wind or lightning would bring back a fire
        // already spent.
        if (二技能2段可接计时 > 0) 二技能2段可接计时 = 3;
    }
    flag = false;
    角色面板::子技能关闭(*this, 序号);
    Kravinn耗能(20);
    技能冷却("二技能", 10);
    转阶段(序号 == 1 ? "二技能风" : "二技能雷");
}

void Harvolt::使用子技能一() { 元素(1); }
void Harvolt::使用子技能二() { 元素(2); }

void Harvolt::使用奥义() {
    if (受击状态 != "无" || 是否时停 || 当前奥义点数 <= 3 || !(攻击状态 == "无" || 奥义可接)) return;
    转阶段("奥义");
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    // Taken before the energy is emptied below, and truncated: 75 energy gives level 3, 100 gives
    // level 5.
    奥义强化等级 = static_cast<int>(当前能量 / 20);
    Kravinn耗能(100);
    霸体等级 = 3;
    播放音效(27);
}

void Harvolt::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The flag limits the reward to one per enhanced normal, however many targets its last box
    // hits; event 1 of that clip clears it.
    if (回调效果 != "强化普攻命中" || 强化普攻命中) return;
    Kravinn充能(20);
    强化普攻命中 = true;
    镜头效果::径向模糊(3, 0.4f);
}

void Harvolt::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "彩蛋检测" || !命中目标) return;
    engine::Transform* parent = 命中目标->transform()->parent();
    if (parent && parent->gameObject()->name == "Bostrem(Clone)")
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("就这点力气？", 2);
}

void Harvolt::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool targetActing = target->攻击状态 != "无" && target->攻击状态 != "替身";
    auto kill = [&] {
        // Waits until the target cannot substitute for at least 6 s, then compares estimated
        // damage with its health. Energy adds 20% per 20 points, so 100 energy doubles the base
        // figure.
        return 当前奥义点数 >= 4 && target->替身冷却计时 >= 6 && !target->是否无敌 &&
               (伤害加成 + 1) * 奥义斩杀血量 * (当前能量 / 20 * 0.2f + 1) >= target->当前血量;
    };
    auto ultimate = [&] {
        按下(出招按键::奥义);
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
    };
    const std::string& s = 攻击状态;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (kill()) ultimate();
        if (二技能冷却计时 <= 0 && h < 4 && v <= 1.5f) 按下(出招按键::二技能);
        if (属于(s, {"一技能1段", "一技能格挡"}) && h <= 10 && v <= 1.5f) 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (kill() && h <= 20 && v <= 2.2f) ultimate();
        if (二技能冷却计时 <= 0 && h < 18 && v <= 3) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 17 && v <= 2) 按下(出招按键::二技能);
        if (子技能一可接 && h > 8 && h <= 18 && v <= 1.5f) 按下(出招按键::子技能一);
        if (子技能二可接 && h <= 15 && v <= 1.5f) 按下(出招按键::子技能二);
        if (一技能2段可接计时 > 0) 按下(出招按键::一技能);
        if (h <= 8 && v <= 1.5f && 属于(攻击状态, {"普攻3段", "普攻4段", "二技能火", "二技能雷", "二技能风"}) && 普攻可接) 按下(出招按键::普攻);
        if (h <= 13 && v <= 2 && 属于(攻击状态, {"一技能1段", "一技能格挡"}) && 普攻可接) 按下(出招按键::普攻);
        if (h <= 7 && v <= 1 && 攻击状态 == "无" && Kravinn普攻强化计时 > 0) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && h <= 6 && v <= 2 && targetActing) 按下(出招按键::一技能);
        if (h <= 5 && v <= 2 && 属于(攻击状态, {"一技能1段", "一技能格挡"}) && 普攻可接 && targetActing) 按下(出招按键::普攻);
    }
}
