/*
 * Turns button presses into clip changes for a fighter with two forms. The action methods read
 * 攻击状态, the form and the window flags, then call 攻击转阶段; the computer opponent makes the same
 * choices by pressing buttons through 按下. Update counts down windows, stored cooldowns and the
 * mark, and ends a speed change or icon set that has outlived its state. A form change must keep
 * four things in step: 特殊形态, the icons with their flag, the cooldown exchange and the toad. Toad
 * commands go through 当前蛤蟆(), so they do nothing once the toad is gone.
 */
#include "roster/village/Cindrow/Cindrow.h"

#include <cstddef>
#include <string>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "roster/village/Cindrow/Cindrow蛤蟆脚本.h"
#include "state/ObjectPool.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Cindrow);

namespace {

// Lowers a window timer by the frame time and writes its bar (remaining / full); a timer that
// runs out is set to 0 with its bar.
void 黄条计时(float& 计时, float& 黄条, float 满值, float dt) {
    // A timer already at 0 leaves its bar untouched, so code that zeroes a timer by hand must zero
    // the bar too, as 使用普攻 does. With 0.75 s left of 1.5 the bar is 0.5.
    if (计时 <= 0) return;
    计时 -= dt;
    if (计时 <= 0) {
        计时 = 0;
        黄条 = 0;
    } else {
        黄条 = 计时 / 满值;
    }
}

// Update runs this on both stored pairs, including the pair of the form in use; that one is stale
// and gets overwritten at the next exchange.
void 后台冷却(float& 冷却, float dt) {
    if (冷却 > 0) 冷却 -= dt;
    if (冷却 <= 0) 冷却 = 0;
}

}  // namespace

// ---- the toad and the mark ----------------------------------------------------------------------

Cindrow蛤蟆脚本* Cindrow::当前蛤蟆() {
    engine::GameObject* toad = Cindrow蛤蟆.Get();
    if (!toad) return nullptr;
    Cindrow蛤蟆脚本* script = toad->GetComponentInChildren<Cindrow蛤蟆脚本>(true);
    // The toad is pooled, so a matching owner is not enough: the same object may be out again for
    // another use. With a stored number of 4 and a toad whose own number is 5, the test fails and
    // the reference is dropped.
    const bool mine = script && !toad->destroyRequested() && toad->activeInHierarchy() &&
                      script->绑定角色.Get() == this && script->是否同一次出池(Cindrow蛤蟆出池代数);
    if (!mine) {
        Cindrow蛤蟆 = nullptr;
        return nullptr;
    }
    return script;
}

void Cindrow::蛤蟆归池(const engine::GameObject* 蛤蟆) {
    // The comparison keeps an older toad that returns late from clearing the reference to a newer
    // one.
    if (蛤蟆 && Cindrow蛤蟆.Get() == 蛤蟆) Cindrow蛤蟆 = nullptr;
}

void Cindrow::标记目标(Character* 目标) {
    // Timer and reference are set together, and Update clears them together, so 使用一技能 can test the
    // reference alone.
    Cindrow普攻标记目标计时 = 1.5f;
    Cindrow普攻标记目标 = 目标;
}

void Cindrow::蛤蟆转向() {
    Cindrow蛤蟆脚本* toad = 当前蛤蟆();
    if (!toad) return;
    // The cast cuts toward zero: a facing of 0.7 becomes 0 and the toad keeps its present
    // direction.
    const int f = static_cast<int>(攻击方向.x);
    if (f != 1 && f != -1) return;
    if (engine::Transform* root = toad->底座变换()) root->SetEulerAngles({0, f == 1 ? 0.0f : 180.0f, 0});
    toad->攻击方向 = f;
}

void Cindrow::蛤蟆动作(const char* 片段) {
    if (!当前蛤蟆()) return;
    蛤蟆转向();
    蛤蟆转阶段(片段, 0);
}

void Cindrow::蛤蟆转阶段(const char* 片段, int 帧) {
    if (Cindrow蛤蟆脚本* toad = 当前蛤蟆()) toad->特效转阶段(片段, 帧);
}

engine::Vec3 Cindrow::底座坐标() const {
    engine::Transform* base = 底座位置.Get();
    return base ? base->position() : engine::Vec3{};
}

void Cindrow::刷新技能图标(int 一技能图标, int 二技能图标, int 奥义图标) {
    显示UI脚本* hud = 角色面板::界面();
    if (!hud) return;
    auto icon = [this](int i) {
        return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[static_cast<std::size_t>(i)] : std::string();
    };
    角色面板::技能图标更新(*this, {.一技能 = icon(一技能图标), .二技能 = icon(二技能图标), .奥义 = icon(奥义图标)});
}

// ---- set-up and the frame -------------------------------------------------------------------------

void Cindrow::Start() {
    Character::Start();
    刷新技能图标(0, 1, 2);
}

void Cindrow::切换上场() { 刷新技能图标(0, 1, 2); }

void Cindrow::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();

    // The speed change belongs to the run, so any other state ends it here, including exits that
    // did not call 变速解除 themselves.
    if (是否变速 && 攻击状态 != "一技能丸跑") 变速解除();

    // While 是否时停 is set, the bars, the stored cooldowns and the mark keep their values.
    if (!是否时停) {
        黄条计时(普攻强化计时, 普攻黄条值, 1.5f, dt);
        黄条计时(一技能旋光丸黄条显示计时, 一技能黄条值, 2.5f, dt);
        黄条计时(二技能针甲黄条显示计时, 二技能黄条值, 1.4f, dt);

        后台冷却(Cindrow后台一技能冷却, dt);
        后台冷却(Cindrow后台二技能冷却, dt);
        后台冷却(Velgrim后台一技能冷却, dt);
        后台冷却(Velgrim后台二技能冷却, dt);

        if (Cindrow普攻标记目标计时 > 0) {
            Cindrow普攻标记目标计时 -= dt;
            if (Cindrow普攻标记目标计时 <= 0) {
                Cindrow普攻标记目标计时 = 0;
                Cindrow普攻标记目标 = nullptr;
            }
        }
    }

    // Catches a Velgrim exit that left the icons alone, as 使用奥义 does. The flag makes the refresh
    // happen once instead of on each frame.
    if (Velgrim技能图标替换 && !是Velgrim()) {
        Velgrim技能图标替换 = false;
        刷新技能图标(0, 1, 2);
    }
}

void Cindrow::默认状态维护() {
    // While 攻击转阶段保护计时 runs, idle and movement stay off even if 攻击状态 already reads "无".
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
    if (engine::Animator* animator = 角色动画.Get()) {
        if (是Velgrim())
            animator->Play(moving ? "移动（Velgrim）" : "待机（Velgrim）");
        else
            animator->Play(moving ? "移动" : "待机");
    }
    // Puts down a fighter whose air move ended without landing; heights up to 0.2 count as ground
    // unless the jump flag is set.
    if (是否跳跃 || 浮空高度 > 0.2f) 落地();
}

void Cindrow::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Stands before the 是否霸体 return, so the ultimate gets its level 3 even when that flag is set.
    if (霸体等级 <= 2 && (clip == "奥义" || clip == "奥义2")) 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能丸冲", "一技能丸跑", "二技能针普", "二技能扎普", "二技能荡", "二技能荡秋千命中", "一技能火",
                    "一技能巨光玉"}))
        霸体等级 = 1;
    if (霸体等级 >= 1 &&
        属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段火", "普攻1段普", "普攻2段普",
                    "普攻3段普", "普攻4段普", "普攻5段普", "普攻6段刺"}))
        霸体等级 = 0;
}

void Cindrow::角色死亡() {
    // Destroys the toad only once 当前蛤蟆() confirms it is still this fighter's; the bare reference
    // could point at one that is back in the pool or in another use.
    if (当前蛤蟆()) {
        if (engine::GameObject* toad = Cindrow蛤蟆.Get())
            if (engine::World* w = world()) w->Destroy(toad);
        Cindrow蛤蟆 = nullptr;
    }
    Character::角色死亡();
}

// ---- form changes -------------------------------------------------------------------------------

void Cindrow::离开Velgrim交换() {
    // The live values must be stored before they are overwritten. With live 12 and 8 and a default
    // pair of 3 and 0, the Velgrim pair becomes 12 and 8 and the live timers 3 and 0.
    Velgrim后台一技能冷却 = 一技能冷却计时;
    Velgrim后台二技能冷却 = 二技能冷却计时;
    一技能冷却计时 = Cindrow后台一技能冷却;
    二技能冷却计时 = Cindrow后台二技能冷却;
}

// To be called once per entry: a second call would store the Velgrim cooldowns as the default
// form's.
void Cindrow::进入Velgrim交换() {
    Cindrow后台一技能冷却 = 一技能冷却计时;
    Cindrow后台二技能冷却 = 二技能冷却计时;
    一技能冷却计时 = Velgrim后台一技能冷却;
    二技能冷却计时 = Velgrim后台二技能冷却;
}

// Runs from the default fifth stage while 普攻可切换 is open. The attack goes on in the Velgrim fifth
// clip at frame 16, the frame the way back in 使用普攻 also uses.
void Cindrow::进入Velgrim() {
    普攻可切换 = false;
    攻击转阶段("普攻5段普", "普攻5段普", 16);
    特殊形态 = kVelgrim;
    刷新技能图标(3, 4, 2);
    Velgrim技能图标替换 = true;
    进入Velgrim交换();

    // The toad arrives at the fighter's base, facing the fighter's way.
    engine::GameObject* toad = ObjectPool::Instance().GetObject(技能特效(2));
    // Assigned before the null test, so a failed fetch also drops the previous toad. The form
    // change stands without one.
    Cindrow蛤蟆 = toad;
    if (!toad) return;
    const engine::Vec3 base = 底座坐标();
    toad->transform()->SetPosition({base.x, base.y, 0});
    Cindrow蛤蟆脚本* script = toad->GetComponentInChildren<Cindrow蛤蟆脚本>(true);
    const int f = static_cast<int>(攻击方向.x);
    if (script) {
        script->初始化(this, 角色归属, f, "暂无", 0);
        // This is the number 当前蛤蟆() compares; without storing it, the new toad would be rejected
        // unless the old number happened to match.
        Cindrow蛤蟆出池代数 = script->出池代数;
        if (engine::Animator* animator = script->特效动画.Get()) animator->Play("蛤蟆出场");
    }
    if (f == 1 || f == -1) {
        toad->transform()->SetEulerAngles({0, f == 1 ? 0.0f : 180.0f, 0});
        if (script) script->攻击方向 = f;
    }
}

// ---- actions --------------------------------------------------------------------------------------

void Cindrow::使用普攻() {
    if (受击状态 != "无") return;
    // Read once, before a branch clears 普攻可接.
    const bool 窗口 = 普攻可接;
    auto 接 = [this](const char* 阶段) {
        普攻可接 = false;
        攻击转阶段(阶段, 阶段, 0);
    };
    // A reference, so it follows 攻击状态 when 攻击转阶段 changes it. The else-if chain keeps one press
    // from running through several stages.
    const std::string& s = 攻击状态;
    if (s == "无") {
        普攻可接 = false;
        if (是Velgrim())
            攻击转阶段("普攻1段普", "普攻1段普", 0);
        else
            攻击转阶段("普攻1段", "普攻1段", 0);
        落地();
    } else if (s == "普攻1段" && 窗口) {
        接("普攻2段");
    } else if (s == "普攻1段普" && 窗口) {
        接("普攻2段普");
    } else if (s == "普攻2段" && 窗口) {
        接("普攻3段");
    } else if (s == "普攻2段普" && 窗口) {
        接("普攻3段普");
    } else if (s == "普攻3段" && 窗口) {
        接("普攻4段");
    } else if (s == "普攻3段普" && 窗口) {
        接("普攻4段普");
    } else if (s == "普攻4段" && 窗口) {
        接("普攻5段");
    } else if (s == "普攻4段普" && 窗口) {
        接("普攻5段普");
    } else if (s == "普攻5段" && 窗口 && !普攻可切换) {
        // The fifth stage has two exits: with 普攻可切换 closed, the chain window leads to stage six;
        // with it open, the press changes the form whether or not 普攻可接 is set.
        接("普攻6段刺");
    } else if (s == "普攻5段普" && 窗口 && !普攻可切换) {
        接("普攻6段火");
    } else if (s == "普攻5段" && 普攻可切换) {
        进入Velgrim();
    } else if (s == "普攻5段普" && 普攻可切换) {
        // Back to the default form, continuing the default enhanced clip at the same point.
        普攻可切换 = false;
        攻击转阶段("普攻5段", "普攻5段", 16);
        特殊形态 = "暂无";
        刷新技能图标(0, 1, 2);
        Velgrim技能图标替换 = false;
        离开Velgrim交换();
        // The toad is still found after the form was reset, because 当前蛤蟆() tests the owner and the
        // pool use, not the form.
        蛤蟆转阶段("蛤蟆退场", 0);
    } else if (窗口 && 普攻强化计时 > 0) {
        // Shortcut for states the branches above did not take: an open window and a running 普攻强化计时
        // jump straight to the current form's fifth stage.
        const char* 阶段 = 是Velgrim() ? "普攻5段普" : "普攻5段";
        普攻可接 = false;
        普攻强化计时 = 0;
        普攻黄条值 = 0;
        攻击转阶段(阶段, 阶段, 0);
    } else if (s == "一技能丸跑" && 组合技可接) {
        组合技可接 = false;
        变速解除();
        攻击转阶段("一技能丸冲", "一技能丸冲", 0);
        一技能巨光玉强化 = false;
    } else if (s == "二技能针普" && 组合技可接) {
        组合技可接 = false;
        攻击转阶段("二技能扎普", "二技能扎普", 0);
    }
}

void Cindrow::使用一技能() {
    // A lambda rather than a stored result, because the blocks below run in sequence and a
    // cooldown started in one must count in the next. After the cancel from 二技能针普, ready() is
    // false and the plain run start further down is skipped.
    auto ready = [this] { return 受击状态 == "无" && 一技能冷却计时 <= 0; };

    if (是Velgrim() && ready() && 攻击状态 == "二技能针普" && 一技能可接) {
        格挡解除();
        技能冷却("一技能", 16);
        蛤蟆转阶段("蛤蟆吐舌", 58);
        攻击转阶段("一技能丸跑", "一技能丸跑", 0);
    }
    // Height picks the move: up to 0.2 gives 一技能火, and above that an open window gives 一技能巨光玉 from
    // frame 4 without landing. From "无" above 0.2 with no window, neither starts.
    if (!是Velgrim() && ready() && (攻击状态 == "无" || 一技能可接) && 浮空高度 <= 0.2f) {
        落地();
        技能冷却("一技能", 15);
        攻击转阶段("一技能火", "一技能火", 0);
    } else if (!是Velgrim() && ready() && 一技能可接 && 浮空高度 >= 0.2f) {
        技能冷却("一技能", 15);
        攻击转阶段("一技能巨光玉", "一技能巨光玉", 4);
    }
    if (是Velgrim() && ready() && (攻击状态 == "无" || 一技能可接)) {
        落地();
        技能冷却("一技能", 16);
        攻击转阶段("一技能丸跑", "一技能丸跑", 0);
    }
    // The giant ball: with the run's window open and a mark, the run ends the Velgrim form. The
    // cooldown is not tested, and the new one is started before the exchange, so it becomes the
    // stored Velgrim cooldown.
    if (受击状态 == "无" && 一技能巨光玉强化 && Cindrow普攻标记目标 != nullptr && 攻击状态 == "一技能丸跑" &&
        是Velgrim()) {
        一技能巨光玉强化 = false;
        技能冷却("一技能", 15);
        攻击转阶段("一技能巨光玉", "一技能巨光玉", 0);
        // Lets the bar run out almost at once: 0.1 of the full 2.5 is at most 0.04 on the bar, and
        // 黄条计时 then clears both.
        一技能旋光丸黄条显示计时 = 0.1f;
        蛤蟆转阶段("蛤蟆退场", 0);
        特殊形态 = "暂无";
        变速解除();
        刷新技能图标(0, 1, 2);
        Velgrim技能图标替换 = false;
        // With 15 live and 4 left in the default pair, Velgrim stores 15 and skill one goes on
        // with 4.
        离开Velgrim交换();
    }
}

void Cindrow::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    // The swing starts without 落地(), so an open window can lead into it from the air; the Velgrim
    // version lands first.
    if (!是Velgrim()) {
        技能冷却("二技能", 15);
        攻击转阶段("二技能荡", "二技能荡", 0);
    } else {
        落地();
        技能冷却("二技能", 16);
        攻击转阶段("二技能针普", "二技能针普", 0);
        蛤蟆动作("蛤蟆吐舌");
    }
}

void Cindrow::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // Spends the whole gauge, and does so before the HUD refresh below.
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    霸体等级 = 3;
    if (是Velgrim()) {
        // The icons come back through the per-frame restore on the next frame.
        蛤蟆转阶段("蛤蟆退场", 0);
        特殊形态 = "暂无";
        离开Velgrim交换();
    }
}

// ---- callbacks ------------------------------------------------------------------------------------

void Cindrow::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Cindrow普攻标记") 标记目标(命中目标);
}

void Cindrow::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Flags carry the grab result to later steps. The swing's grab also marks its target, as a
    // marking hit does.
    if (回调效果 == "二技能抓取命中检测") {
        标记目标(命中目标);
        二技能抓取命中 = true;
    } else if (回调效果 == "奥义声波抓取命中") {
        Cindrow奥义抓取命中 = true;
    }
}

// ---- the computer opponent --------------------------------------------------------------------------

void Cindrow::困难人机自定义(人机控制脚本* 人机) {
    // This guard covers both helpers, which use 人机 unchecked.
    if (!人机) return;
    if (人机->人机状态 == "攻击")
        攻击人机(人机, false);
    else if (人机->人机状态 == "追击")
        攻击人机(人机, true);
    else if (人机->人机状态 == "走位")
        走位人机(人机);
}

// The rows that read the target (the kill check and "target attacking") do not fire without a
// locked target; the rows that read only the distances and the fighter's own state still do.
void Cindrow::攻击人机(人机控制脚本* 人机, bool 追击) {
    Character* target = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool 对手攻击 = target && target->攻击状态 != "无";

    // The limit uses the target's own 伤害加成: at 0.25 it is 1.25 × 1600 = 2000 health. More than 3
    // points matches the 4 that 使用奥义 asks for.
    if (target && !追击 && 当前奥义点数 > 3 && target->替身冷却计时 >= 2.5f && !target->是否无敌 &&
        static_cast<float>(target->当前血量) <= (target->伤害加成 + 1) * 1600) {
        按下(出招按键::奥义);
        if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
    }
    // Distances: skill two, skill one, skill one from the listed stages (h, v), normal attack (h, v).
    struct 距离 {
        float 二技能 = 0, 一技能 = 0, 接一技能h = 0, 接一技能v = 0, 普攻h = 0, 普攻v = 0;
    };
    if (!是Velgrim()) {
        // Values follow the field order of 距离. Chasing, skill one is pressed from 18 away instead
        // of 12, and follow-up normals from 40 instead of 20.
        const 距离 d = 追击 ? 距离{14, 18, 10, 2, 40, 3} : 距离{16, 12, 10, 2, 20, 3};
        if (二技能冷却计时 <= 0 && h <= d.二技能 && v <= 2.5f && 对手攻击) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= d.一技能 && v <= 2.5f) 按下(出招按键::一技能);
        if (属于(攻击状态, {"普攻4段", "二技能荡", "二技能荡秋千命中"}) && 一技能冷却计时 <= 0 && h <= d.接一技能h &&
            v <= d.接一技能v)
            按下(出招按键::一技能);
        // A press in these states counts only if 使用普攻 finds a matching window; from "普攻5段" it
        // leads to stage six or the form change.
        if (属于(攻击状态, {"一技能火", "一技能巨光玉", "二技能荡", "二技能荡秋千命中", "普攻5段"}) && h <= d.普攻h &&
            v <= d.普攻v)
            按下(出招按键::普攻);
    } else {
        const 距离 d = 追击 ? 距离{10, 13, 10, 2, 15, 3} : 距离{10, 12, 10, 2, 15, 3};
        if (二技能冷却计时 <= 0 && h <= d.二技能 && v <= 2.5f && 对手攻击) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= d.一技能 && v <= 2.5f) 按下(出招按键::一技能);
        if (属于(攻击状态, {"普攻3段普", "普攻4段普"}) && 一技能冷却计时 <= 0 && h <= d.接一技能h && v <= d.接一技能v)
            按下(出招按键::一技能);
        if (属于(攻击状态, {"一技能丸跑", "一技能丸冲", "二技能针普", "二技能扎普", "普攻5段普"}) && h <= d.普攻h &&
            v <= d.普攻v)
            按下(出招按键::普攻);
    }
}

// Spacing only answers an attack, with shorter reach in Velgrim: skill two from 10 instead of 16,
// follow-up normals from 10 instead of 40.
void Cindrow::走位人机(人机控制脚本* 人机) {
    Character* target = 人机->锁定目标.Get();
    if (!target) return;  // every row of this state waits for the target to attack
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool 对手攻击 = target->攻击状态 != "无";
    if (二技能冷却计时 <= 0 && h <= 8 && v <= 2.5f && 对手攻击) 按下(出招按键::二技能);
    if (!是Velgrim()) {
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 2.5f && 对手攻击) 按下(出招按键::二技能);
        if (属于(攻击状态, {"一技能火", "一技能巨光玉", "二技能荡", "二技能荡秋千命中", "普攻5段"}) && h <= 40 && v <= 3 &&
            对手攻击)
            按下(出招按键::普攻);
    } else {
        if (二技能冷却计时 <= 0 && h <= 10 && v <= 2.5f && 对手攻击) 按下(出招按键::二技能);
        if (属于(攻击状态, {"一技能丸跑", "一技能丸冲", "二技能针普", "二技能扎普", "普攻5段普"}) && h <= 10 && v <= 3 &&
            对手攻击)
            按下(出招按键::普攻);
    }
}
