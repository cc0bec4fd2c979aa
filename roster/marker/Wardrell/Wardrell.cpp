/*
 * Runs a fighter whose moves chain through timed windows and pooled clones. Button presses read
 * the current attack state, the cooldowns and the follow-up timers, then start the next stage and
 * open or close the window after it. Clones are remembered as an object plus a pool generation and
 * are checked again before each use, because a pooled object may already serve something else. The
 * frame update turns the timers into bar values, counts down the mark placed by a normal hit, and
 * frees a frozen ultimate. The computer opponent feeds the same button presses.
 */
#include "roster/marker/Wardrell/Wardrell.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/marker/Wardrell/Wardrell特效脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Wardrell);

namespace {

constexpr const char* k普攻段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
constexpr const char* k标记特效名 = "Wardrell标记特效(Clone)";

const std::string& 图标(const Character& c, std::size_t i) {
    // Returned by reference, so the empty fallback must be static to outlive the call.
    static const std::string none;
    return i < c.技能图标.size() ? c.技能图标[i] : none;
}

}  // namespace

// ---- set-up and the frame -------------------------------------------------------------------------

void Wardrell::刷新图标() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(*this, 0), .二技能 = 图标(*this, 1), .奥义 = 图标(*this, 2)});
}

void Wardrell::Start() {
    Character::Start();
    刷新图标();
}

void Wardrell::切换上场() { 刷新图标(); }

void Wardrell::Update() {
    Character::Update();
    // The stage-three window takes precedence. Both windows open at 3 seconds, so dividing by 3
    // gives a bar value that starts at 1.
    if (一技能3段可接计时 > 0) 一技能黄条值 = 一技能3段可接计时 / 3;
    else if (一技能2段可接计时 > 0) 一技能黄条值 = 一技能2段可接计时 / 3;
    else 一技能黄条值 = 0;
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 * 0.5f : 0;

    // The mark's remaining time on the energy bar: a quarter of the bar per second.
    if (迅雷印标记计时 > 0 && !是否时停) {
        迅雷印标记计时 -= engine::Time::deltaTime();
        // The normal 4-second mark starts at 100. The 8-second mark computes to 200 and is
        // clamped, so the bar stays full until 4 seconds remain.
        当前能量 = std::clamp(迅雷印标记计时 * 100 * 0.25f, 0.0f, 100.0f);
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
        if (迅雷印标记计时 <= 0) {
            当前能量 = 0;
            if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
            普攻标记敌方 = nullptr;
        }
    }

    // While the swap window is open, skill two shows icon 3 in place of icon 1.
    角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 图标(*this, 二技能2段可接计时 > 0 ? 3 : 1), .奥义 = ""});

    // The ultimate freezes this clip until its effect releases it: released as well when the
    // effect is gone or the fighter is knocked out of the move, so it never stays frozen.
    if (奥义定格) {
        // If the animation is already running again, something else released it and only the flag
        // is dropped. Calling the release functions here would undo a stop that this code no
        // longer owns.
        if (!是否动画停止) {
            奥义定格 = false;
        } else if (受击状态 != "无" || 攻击状态 != "奥义" || !有效分身(奥义特效, 奥义特效代数, "奥义特效")) {
            奥义定格 = false;
            动画停止解除();
            消失解除();
            // Resumes at 40 only when the effect vanished while the fighter was still in the move.
            // After a hit, the hit reaction keeps control.
            if (受击状态 == "无" && 攻击状态 == "奥义") 攻击转阶段("奥义", "奥义", 40, false);
        }
    }
}

// Accepts a clone only if it is active, bound to this fighter, from the same pool generation and
// still playing the expected clip. On failure it also clears the caller's reference, so later
// checks fail at once.
Wardrell特效脚本* Wardrell::有效分身(engine::Ref<engine::GameObject>& 分身, int 代数, const char* 片段) {
    engine::GameObject* object = 分身.Get();
    Wardrell特效脚本* script = object ? object->GetComponentInChildren<Wardrell特效脚本>(true) : nullptr;
    const bool mine = script && !object->destroyRequested() && object->activeInHierarchy() &&
                      script->绑定角色.Get() == this && script->是否同一次出池(代数) && script->特效动画 &&
                      script->特效动画->CurrentStateName() == 片段;
    if (!mine) {
        分身 = nullptr;
        return nullptr;
    }
    return script;
}

void Wardrell::存分身(engine::GameObject* 对象, engine::Ref<engine::GameObject>& 分身, int& 代数) {
    Wardrell特效脚本* script = 对象 ? 对象->GetComponentInChildren<Wardrell特效脚本>(true) : nullptr;
    分身 = script ? 对象 : nullptr;
    // The generation is stored with the object, since the pointer alone cannot tell one pool use
    // from the next. Without a script both are reset, the number to -1.
    代数 = script ? script->出池代数 : -1;
}

// ---- armour ---------------------------------------------------------------------------------------

void Wardrell::霸体更新() {
    // The base class computes the level first and the lines below adjust it. The ultimate is
    // raised to at least 3, whereas the other two rules apply only while 是否霸体 is false.
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能结印", "一技能1段", "一技能2段", "一技能3段", "二技能1段", "组合技"})) 霸体等级 = 1;
    if (!是否霸体 && 霸体等级 >= 1 && 属于(clip, {k普攻段[0], k普攻段[1], k普攻段[2], k普攻段[3], k普攻段[4]}))
        霸体等级 = 0;
}

// ---- actions --------------------------------------------------------------------------------------

void Wardrell::使用普攻() {
    if (受击状态 != "无") return;
    const char* next = nullptr;
    if (攻击状态 == "无") {
        next = k普攻段[0];
    } else if (攻击状态 == "普攻5段") {
        // The fifth hit leads on only with an upward input during the combo window; it does not
        // wrap back to the first.
        if (组合技可接 && 输入方向.y > 0) next = "普攻6段";
    } else if (普攻可接) {
        // Stops at i = 3, which maps the fourth hit to the fifth, so i + 1 stays inside the array.
        for (int i = 0; i < 4; ++i)
            if (攻击状态 == k普攻段[i]) next = k普攻段[i + 1];
        // The follow-up slash of a seal stage: the fighter performs the stage's slash itself.
        for (const char* stage : {"一技能1段", "一技能2段", "一技能3段"})
            if (攻击状态 == stage) next = stage;
    }
    if (next) 攻击转阶段(next, next, 0);
}

void Wardrell::落地闪光() {
    // Does nothing at or below 0.2, so a grounded fighter gets no flash.
    if (浮空高度 <= 0.2f) return;
    落地();
    if (!底座位置) return;
    const engine::Vec3 at = 底座位置->position();
    生成纯特效({.特效 = 技能特效(1), .生成位置 = {at.x, at.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "迅雷印闪光", .绑定角色 = this});
}

void Wardrell::使用一技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 一技能可接;
    const bool strong = 是强者();
    // Stage one needs both windows closed. A press while one is open therefore advances the chain
    // even if the cooldown has run out.
    if (free && 一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0 && 一技能3段可接计时 <= 0) {
        落地闪光();
        攻击转阶段("一技能1段", "一技能结印", 0);
        技能冷却("一技能", strong ? 0.5f : 14);
        一技能2段可接计时 = 3;
    } else if (free && 一技能2段可接计时 > 0) {
        落地闪光();
        技能冷却("一技能", strong ? 0.5f : 14);
        一技能2段可接计时 = 0;
        // A 是强者 fighter gets no third stage: its chain ends here, offset by the 0.5-second
        // cooldown.
        if (!strong) 一技能3段可接计时 = 3;
        攻击转阶段("一技能2段", "一技能结印", 0);
    } else if (free && 一技能3段可接计时 > 0) {
        落地闪光();
        技能冷却("一技能", 13);
        一技能3段可接计时 = 0;
        攻击转阶段("一技能3段", "一技能结印", 0);
    } else if (攻击状态 == "一技能1段" && 组合技可接) {
        // The hold: the stage-one clone runs on into the held chain; only while that clone is
        // still on the stage doing its slash for this fighter.
        Wardrell特效脚本* clone = 有效分身(当前分身, 当前分身代数, "一技能1段");
        if (!clone) {
            组合技可接 = false;
            return;
        }
        技能冷却("一技能", strong ? 3 : 13);
        一技能2段可接计时 = 0;
        clone->分身是否长按 = true;
    } else if (攻击状态 == "二技能1段" && 组合技可接 && !strong &&
               (一技能冷却计时 <= 0 || 一技能3段可接计时 > 0 || 一技能2段可接计时 > 0)) {
        技能冷却("二技能", 10);
        // The combo uses up one step of skill one. An open stage-three window closes, an open
        // stage-two window turns into stage three, and with neither open the stage-two window
        // starts, just as if stage one had been used.
        if (一技能3段可接计时 > 0) {
            技能冷却("一技能", 13);
            一技能3段可接计时 = 0;
        } else {
            技能冷却("一技能", 14);
            if (一技能2段可接计时 > 0) {
                一技能2段可接计时 = 0;
                一技能3段可接计时 = 3;
            } else {
                一技能2段可接计时 = 3;
            }
        }
        攻击转阶段("组合技", "组合技", 0);
    }
}

void Wardrell::使用二技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 二技能可接;
    if (!free) return;
    if (二技能2段可接计时 > 0) {
        // The swap press: onto the combo clone once it may be swapped with. A clone that is gone
        // (or serves another use) closes the window.
        Wardrell特效脚本* clone = 有效分身(组合技分身, 组合技分身代数, "组合技");
        if (!clone) {
            二技能2段可接计时 = 0;
            return;
        }
        // A press that comes too early is ignored but leaves the window open, so the player can
        // try again.
        if (!clone->分身可换位) return;
        二技能2段可接计时 = 0;
        攻击转阶段("二技能换位", "二技能换位", 0);
        return;
    }
    if (二技能冷却计时 > 0) return;
    const char* stage = "组合技";
    // A 是强者 fighter skips the first stage, and with it the landing flash, and goes straight to the
    // combo.
    if (!是强者()) {
        落地闪光();
        stage = "二技能1段";
    }
    技能冷却("二技能", 10);
    攻击转阶段(stage, stage, 0);
}

// ---- callbacks ------------------------------------------------------------------------------------

void Wardrell::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "普攻标记" || !命中目标) return;
    const bool strong = 是强者();
    // A new hit moves the mark to this target and restarts its time; only one opponent is held at
    // a time.
    普攻标记敌方 = 命中目标;
    迅雷印标记计时 = strong ? 8 : 4;
    if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示(strong ? "迅雷印·久，逃不掉的。" : "迅雷印，已标记。", 2);

    const char* clip = strong ? "迅雷印标记2" : "迅雷印标记";
    // A mark still showing on that opponent is replayed; one back in the pool is not reused.
    if (engine::GameObject* body = 命中目标->gameObject()) {
        for (const auto& child : body->children()) {
            engine::GameObject* object = child.get();
            if (!object || object->name != k标记特效名 || !object->activeSelf()) continue;
            engine::Animator* animator = object->GetComponent<engine::Animator>();
            if (!animator) animator = object->GetComponentInChildren<engine::Animator>(true);
            if (animator) animator->Play(clip, 0, 0);
            // Leaving here avoids stacking a second mark effect on the same opponent.
            return;
        }
    }
    const engine::Vec3 at = 命中目标->transform() ? 命中目标->transform()->position() : engine::Vec3{};
    生成纯特效({.特效 = 技能特效(4), .生成位置 = {at.x, at.y + 3.5f}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = clip, .跟随类型 = "跟随角色",
           .绑定角色 = 命中目标});
}

void Wardrell::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "二技能抓取命中检测" && !二技能抓取命中) 二技能抓取命中 = true;
}

// ---- the computer opponent ------------------------------------------------------------------------

void Wardrell::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // True as well when a follow-up window is open, since 使用一技能 accepts that press despite a
    // running cooldown.
    auto skillOneReady = [&] { return 一技能冷却计时 <= 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0; };
    auto marked = [&] { return 普攻标记敌方.Get() == target; };
    auto vulnerable = [&] { return !target->是否无敌; };
    auto stage = [&](const char* s) { return 攻击状态 == s; };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (skillOneReady() && h <= 8 && v <= 1.5f && target->替身冷却计时 > 12) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 8 && v <= 1.5f && target->替身冷却计时 > 9) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && !stage("一技能1段") && h <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if ((一技能2段可接计时 > 0 || 一技能3段可接计时 > 0) && !stage("一技能1段") && h <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && !stage("一技能1段") && h <= 19 && v <= 1.5f) 按下(出招按键::一技能);
        // No distance test here: a marked target that is not 是否无敌 is enough at any range.
        if (skillOneReady() && marked() && vulnerable()) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && marked() && (stage("一技能1段") || stage("一技能2段") || stage("一技能3段")) &&
            vulnerable())
            按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && h <= 17 && v <= 1.5f) 按下(出招按键::二技能);
        // True for a mark on any opponent, unlike marked(), which requires it to be on the locked
        // target.
        const bool markExists = 普攻标记敌方 != nullptr;
        if (stage("普攻1段") && markExists && h <= 15 && v <= 1.5f && vulnerable()) 按下(出招按键::普攻);
        if (stage("普攻2段") && markExists && h <= 20 && v <= 4 && vulnerable()) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (skillOneReady() && h <= 4 && v <= 1.5f && target->攻击状态 != "无" && target->攻击状态 != "替身")
            按下(出招按键::一技能);
        // During stage one with 组合技可接 set, this press reaches the hold branch of 使用一技能, not a new
        // stage.
        if (stage("一技能1段") && 迅雷印标记计时 > 0 && 组合技可接) 按下(出招按键::一技能);
        if (stage("一技能1段") && h <= 5 && v <= 1.5f) 按下(出招按键::普攻);
        if (stage("一技能2段") && h <= 5 && v <= 1.5f) 按下(出招按键::普攻);
        if (stage("一技能3段") && h <= 5 && v <= 1.5f) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
    }
}
