/*
 * Runs a fighter whose two skills are paid with energy and change with a skill group from 1 to 3.
 * A press goes through 使用技能, which asks 可用技能 for the stage, lets 切换技能组 take the energy and move to
 * the next group, and then starts the stage. Update refills the energy, falls back to group 1 when
 * the follow-up windows run out, and frees the fighter from a frozen ultimate. The computer
 * opponent chooses by group, energy and distance and presses the same buttons.
 */
#include "roster/marker/Falstren/Falstren.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Falstren);

namespace {

constexpr float k技能耗能 = 25;
// Both the length given to the windows and the divisor of the yellow bars, so a fresh window shows
// as a full bar.
constexpr float k技能组窗口 = 5;

}  // namespace

// ---- set-up and the frame -------------------------------------------------------------------------

void Falstren::图标(int a, int b) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, b), .奥义 = 角色面板::图标(*this, 2)});
}

void Falstren::能量条图标() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 是强者() ? 8 : 7));
}

void Falstren::Start() {
    Character::Start();
    图标(0, 1);
    能量条图标();
    if (是强者()) {
        // At 25 a cast a full bar pays for four skills here and for three in the normal form.
        总能量 = 100;
        替身冷却 -= 2.5f;
        当前能量 = 100;
    } else {
        总能量 = 75;
        当前能量 = 75;
    }
}

void Falstren::切换上场() {
    图标(0, 1);
    能量条图标();
}

void Falstren::Update() {
    Character::Update();
    一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 / k技能组窗口 : 0;
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / k技能组窗口 : 0;
    if (当前能量 < 总能量) {
        // At these rates the 25 for one skill takes 5 seconds in the strong form and about 8.9
        // otherwise.
        当前能量 += (是强者() ? 5 : 2.8f) * engine::Time::deltaTime();
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    }
    // Worked out anew each frame, so both skills lock and unlock together as the energy crosses
    // 25.
    一技能禁用 = 二技能禁用 = 当前能量 < k技能耗能;
    // Both windows are set together by 切换技能组. Once they have run out, the repeat flag is cleared
    // too; left set, it would cut the next chain short by one skill.
    if (一技能2段可接计时 <= 0 && 二技能2段可接计时 <= 0 && 当前技能组序号 != 1) {
        是否再次切换技能组 = false;
        当前技能组序号 = 1;
        图标(0, 1);
    }

    // The finisher freezes this clip until it hands it back: released as well when the finisher is
    // gone or the fighter is knocked out of the move, so it never stays frozen.
    if (奥义定格) {
        engine::GameObject* object = 奥义特效.Get();
        攻击特效脚本* script = object ? object->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
        // The object may have been returned to a pool and handed out again, so being active is not
        // enough: owner, pool generation and clip must also match before it counts as this
        // fighter's finisher.
        const bool finisherOn = script && object->activeInHierarchy() && script->绑定角色.Get() == this &&
                                script->是否同一次出池(奥义特效代数) && script->特效动画 &&
                                script->特效动画->CurrentStateName() == "奥义巨灵特效";
        if (!是否动画停止) {
            // The stop has already been lifted elsewhere, so the flag is dropped without releasing
            // a second time.
            奥义定格 = false;
        } else if (!finisherOn || 受击状态 != "无" || 攻击状态 != "奥义") {
            奥义定格 = false;
            奥义特效 = nullptr;
            动画停止解除();
            消失解除();
        }
    }
}

void Falstren::冷却重置() {
    Character::冷却重置();
    // One below full keeps the refill test in Update true, so the next frame tops the bar up and
    // refreshes the display.
    当前能量 = 总能量 - 1;
}

// ---- armour ---------------------------------------------------------------------------------------

void Falstren::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The shield ends with the move that gave it, or as soon as the fighter is hit.
    if (是否护盾 && (攻击状态 == "无" || 受击状态 != "无")) 护盾解除();
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"二技能1段", "二技能2段", "二技能3段"})) 霸体等级 = 1;
    // Unlike the line for skill two, this one leaves a level above 1 as it is.
    if (!是否霸体 && 霸体等级 <= 1 && 属于(clip, {"一技能1段", "一技能2段", "一技能3段"})) 霸体等级 = 1;
    if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段"})) 霸体等级 = 0;
}

// ---- the skill groups -----------------------------------------------------------------------------

void Falstren::切换技能组(int 技能类型, int 当前序号) {
    // From group 1 the button decides the next group, 2 for skill one and 3 for skill two. The
    // second cast goes to the other of those two and sets 是否再次切换技能组, and the third returns to 1.
    // Three presses of skill one run 1, 2, 3, 1 and cost 75.
    if (当前序号 < 1 || 当前序号 > 3) return;
    当前能量 -= k技能耗能;
    // This short cooldown holds back a new chain, since 可用技能 looks at cooldowns in group 1 and at
    // windows in the other two.
    技能冷却("一技能", 0.2f);
    技能冷却("二技能", 0.2f);
    auto go = [&](int group, float window, int a, int b) {
        当前技能组序号 = group;
        一技能2段可接计时 = 二技能2段可接计时 = window;
        图标(a, b);
    };
    if (当前序号 == 1) {
        if (技能类型 == 1) go(2, k技能组窗口, 3, 6);
        else go(3, k技能组窗口, 5, 4);
    } else if (是否再次切换技能组) {
        // A window of 0 closes both follow-ups at once, so group 1 starts again on its cooldowns.
        go(1, 0, 0, 1);
        是否再次切换技能组 = false;
    } else if (当前序号 == 2) {
        go(3, k技能组窗口, 5, 4);
        是否再次切换技能组 = true;
    } else {
        go(2, k技能组窗口, 3, 6);
        是否再次切换技能组 = true;
    }
}

// Names the stage a button would start now, or null if it may not. Groups 2 and 3 cross over for
// skill two: pressed three times it passes through groups 1, 3 and 2 and so still plays its stages
// 1, 2 and 3.
const char* Falstren::可用技能(int button) const {
    const bool one = button == 1;
    if (受击状态 != "无" || !(攻击状态 == "无" || (one ? 一技能可接 : 二技能可接)) || 当前能量 < k技能耗能) return nullptr;
    const float window = one ? 一技能2段可接计时 : 二技能2段可接计时;
    const float cooldown = one ? 一技能冷却计时 : 二技能冷却计时;
    if (当前技能组序号 == 3 && window > 0) return one ? "一技能3段" : "二技能2段";
    if (当前技能组序号 == 2 && window > 0) return one ? "一技能2段" : "二技能3段";
    if (当前技能组序号 == 1 && cooldown <= 0) return one ? "一技能1段" : "二技能1段";
    return nullptr;
}

void Falstren::使用技能(int button) {
    const char* stage = 可用技能(button);
    if (!stage) return;
    // Has to come after the stage was looked up, because it changes the group and the windows that
    // the name depends on.
    切换技能组(button, 当前技能组序号);
    落地();
    攻击转阶段(stage, stage, 0);
}

void Falstren::使用一技能() { 使用技能(1); }
void Falstren::使用二技能() { 使用技能(2); }

// ---- the other actions ----------------------------------------------------------------------------

void Falstren::使用普攻() {
    if (受击状态 != "无") return;
    auto keep = [&](const char* s) {
        普攻可接 = false;
        攻击转阶段(s, s, 0, false);
    };
    if (攻击状态 == "无") {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
    } else if (!普攻可接) {
        return;
    } else if (攻击状态 == "普攻1段") {
        普攻可接 = false;
        攻击转阶段("普攻2段", "普攻2段", 0);
    } else if (攻击状态 == "普攻2段") {
        keep("普攻3段");
    } else if (攻击状态 == "普攻3段") {
        keep("普攻4段");
    } else if (攻击状态 == "普攻4段") {
        keep("普攻5段");
    } else if (攻击状态 == "普攻5段" && 是强者()) {
        // The strong form can repeat the fifth hit for as long as 普攻可接 is granted again.
        keep("普攻5段");
    } else if (攻击状态 == "二技能2段") {
        普攻可接 = false;
        // Stays in the same clip and jumps to frame 66, cutting the move short; the fighter is
        // then put on the ground.
        攻击转阶段("二技能2段", "二技能2段", 66);
        落地();
        定时消失(0.1f);
    }
}

void Falstren::使用秘卷() {
    if (绑定秘卷 != "复") {
        Character::使用秘卷();
        return;
    }
    // Tested here before the energy is granted, so a press that cannot use the scroll earns
    // nothing.
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    当前能量 += 30;
    Character::使用秘卷();
    // Written after the base call, so 30 stands whatever cooldown that call has set.
    秘卷冷却计时 = 30;
    if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
}

void Falstren::使用奥义() {
    Character::使用奥义();
    // A further press during the ultimate marks it as held. Clearing 组合技可接 makes one window accept
    // one press.
    if (攻击状态 == "奥义" && 组合技可接) {
        组合技可接 = false;
        是否长按奥义 = true;
    }
}

// ---- callbacks ------------------------------------------------------------------------------------

void Falstren::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    struct Gain {
        const char* key;
        float energy;
    };
    static constexpr Gain gains[] = {{"一技能命中1", 4}, {"一技能命中2", 1},   {"一技能命中3", 0.8f},
                                     {"二技能命中1", 1}, {"二技能命中2", 1.5f}, {"二技能命中3", 1}};
    for (const Gain& g : gains)
        if (回调效果 == g.key) {
            当前能量 += g.energy;
            return;
        }
    // Remembered for the computer opponent, which then follows up with normal attacks regardless
    // of distance.
    if (回调效果 == "Falstren普攻标记") 普攻标记目标 = 命中目标;
}

void Falstren::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "奥义抓取命中检测") {
        奥义抓取命中 = true;
    } else if (回调效果 == "彩蛋检测") {
        const engine::Transform* body = 命中目标 ? 命中目标->transform() : nullptr;
        const engine::Transform* parent = body ? body->parent() : nullptr;
        // The name is looked for on the parent of the object that was hit. A target without a
        // parent, or no target, ends here quietly.
        if (!parent || parent->gameObject()->name != "Rolvane(Clone)") return;
        if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("这一刀，替老朋友问候你。", 2);
    }
}

// ---- the computer opponent ------------------------------------------------------------------------

void Falstren::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float H = 人机->当前水平距离, V = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // Group, readiness and mark are read once and hold for the whole call, while energy and attack
    // state are read afresh at each test.
    const int group = 当前技能组序号;
    const bool twoReady = 二技能冷却计时 <= 0, oneReady = 一技能冷却计时 <= 0;
    const bool marked = 普攻标记目标 != nullptr;
    auto oneInReach = [&] {
        const float reach = group == 1 ? 12 : group == 2 ? 22 : 14;
        return H <= reach && V <= 2;
    };
    if ((state == "攻击" || state == "追击") && 攻击状态 == "奥义" && 组合技可接) 按下(出招按键::奥义);
    // Asks for 50 although a skill costs 25, so a follow-up can still be paid; the chase below is
    // content with 25.
    if (state == "攻击" && 当前能量 >= 50) {
        if (twoReady && ((group == 3 && H <= 10 && V <= 1.5f) || (group == 1 && H > 5 && H <= 10 && V <= 1.2f)))
            按下(出招按键::二技能);
        if (oneReady && oneInReach()) 按下(出招按键::一技能);
    }
    if (state == "追击" && 当前能量 >= 25) {
        if (twoReady && ((group == 3 && H <= 17 && V <= 2) || (group == 2 && H <= 20 && V <= 2.5f) ||
                         (group == 1 && H > 5 && H <= 17 && V <= 1.5f)))
            按下(出招按键::二技能);
        if (oneReady && oneInReach()) 按下(出招按键::一技能);
        if (攻击状态 == "普攻4段" && 普攻可接 && (marked || (H <= 15 && V <= 1.5f))) 按下(出招按键::普攻);
        if (是强者() && 攻击状态 == "普攻5段" && 普攻可接 && (marked || (H <= 14 && V <= 1.5f))) 按下(出招按键::普攻);
    }
    if (state == "走位") {
        if (twoReady && 当前能量 >= 25 && group == 3 && H <= 4 && V <= 1.5f) 按下(出招按键::二技能);
        if (oneReady && 当前能量 >= 50 && H <= 4 && V <= 1.5f) 按下(出招按键::一技能);
        // No distance test: while moving about, the strong form repeats its fifth hit whenever it
        // may.
        if (是强者() && 攻击状态 == "普攻5段" && 普攻可接) 按下(出招按键::普攻);
    }
}
