// Gavrinn's actions: the normal chain with its swaps and cancels, the skills with their holds and
// golden variants, scroll, summon, sub-skill, ultimate, and the computer opponent's rules.
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/AudioSource.h"
#include "engine/Transform.h"
#include "roster/marker/Gavrinn/Gavrinn.h"
#include "roster/marker/Gavrinn/Gavrinn特效脚本.h"
#include "fighter/角色面板.h"

namespace {

bool 是一技能段(const std::string& s) {
    // 晚换位 uses this list to choose the cooldown that pays for the swap, and the computer's rules
    // use it to time presses, so a new stage of the skill affects both.
    return Character::属于(s, {"一技能1段", "一技能高跳", "一技能金身迅雷印", "一技能取消后摇", "一技能金身取消后摇"});
}
bool 是二技能段(const std::string& s) {
    return Character::属于(s, {"二技能1段", "二技能盖帽", "二技能金身旋光丸", "二技能金身抓取"});
}
std::string 人机状态of(const Gavrinn& g) {
    const 人机控制脚本* ai = g.人机控制器.Get();
    // Without a controller the result is empty and equals no state name.
    return ai ? ai->人机状态 : std::string();
}

}  // namespace

// ---- the normal button ----------------------------------------------------------------------------

void Gavrinn::使用普攻() {
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;
    // Looked up once for all branches. The chain steps are tested before the swaps, so a press
    // that could do either continues the chain: in "普攻2段" with 普攻可接 set, it leads to "普攻3段" even
    // if a swap window is open.
    const bool marker = 有效插标() != nullptr;
    if (s == "无") {
        落地();
        普攻可接 = false;
        转阶段("普攻1段");
    } else if (s == "普攻1段" && 普攻可接 && !Gavrinn插标强化 && 判断1a长按) {
        if (人机驱动()) return;
        普攻可接 = 判断1a长按 = Gavrinn插标强化 = false;
        转阶段("普攻2段");
    } else if (s == "普攻1段" && 判断1a长按时间 > 0) {
        // This press changes no stage. It only records 判断1a长按, which the branch above requires and
        // the one below refuses.
        判断1a长按 = true;
    } else if (s == "普攻1段" && 普攻可接 && Gavrinn插标强化 && !判断1a长按) {
        普攻可接 = 判断1a长按 = Gavrinn插标强化 = false;
        // With 插标强化 set, the chain jumps from the first hit straight to the fifth.
        转阶段("普攻5段");
    } else if (s == "普攻2段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻3段");
        滞空(0.2f);
    } else if (s == "普攻3段" && 普攻可接) {
        落地();
        普攻可接 = false;
        转阶段("普攻4段");
        定时无敌(0.2f);
    } else if (s == "普攻4段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻5段");
    } else if (s == "普攻5段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻6段");
    } else if (s == "子技能换位" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻4段");
    } else if (s == "一技能1段" && 普攻可接) {
        普攻可接 = false;
        普攻强化计时 = 0.1f;
        转阶段("普攻5段");
    } else if (换位前摇可接 && marker) {
        早换位();
    } else if (组合技可接 && marker) {
        晚换位();
    } else if (s == "二技能金身旋光丸" && 金身换位次数 == 1 && marker) {
        // 金身二段换位 raises the count to 2, so this swap is available once per use of the skill.
        金身二段换位();
    } else if (s == "一技能命中连段" && 普攻可接) {
        // The computer cancels here only in its "走位" state; in other states the press is ignored.
        if (人机驱动() && 人机状态of(*this) != "走位") return;
        换位前摇可接 = 普攻可接 = false;
        闪光2();
        落地();
        转阶段("一技能取消后摇");
        闪光();
    } else if (s == "一技能金身迅雷印" && 普攻可接 && !人机驱动()) {
        换位前摇可接 = 普攻可接 = false;
        消失解除();
        落地();
        停止声音();
        转阶段("一技能金身取消后摇");
        if (engine::GameObject* strike = Gavrinn金身迅雷印.Get()) {
            Gavrinn特效脚本* script = strike->GetComponentInChildren<Gavrinn特效脚本>(true);
            // The strike is touched only if it is still the one this fighter made, since the
            // pooled object may have been handed out again.
            if (script && strike->activeInHierarchy() && script->绑定角色.Get() == this &&
                script->是否同一次出池(Gavrinn金身迅雷印代数))
                script->特效转阶段("Gavrinn金身迅雷印2", 88);
        }
        闪光();
    }
}

void Gavrinn::早换位() {
    const bool ai = 人机驱动();
    if (ai && 人机状态of(*this) != "走位") return;
    换位前摇可接 = false;
    闪光2();
    定时无敌(0.15f);
    if (!Gavrinn金身强化) {
        // Outside the golden form a swap costs 2 s on the skill it interrupts: 9 s left become 11.
        // The golden form is exempt.
        if (攻击状态 == "一技能1段" || 攻击状态 == "一技能高跳") 一技能冷却计时 += 2;
        if (攻击状态 == "二技能1段" || 攻击状态 == "二技能盖帽") 二技能冷却计时 += 2;
    }
    // Copied first because the stage change can alter 当前动画名. The same clip then goes on at the
    // frame given by the clip event, so the attack continues from the new place.
    const std::string clip = 当前动画名;
    攻击转阶段(clip, clip, Gavrinn换位目标帧);
    换位移动();
    // A fighter above 0.2 keeps its height through the swap; otherwise it is put on the ground.
    if (浮空高度 > 0.2f) {
        滞空(浮空高度);
    } else {
        落地();
        if (!ai) 一技能可长按 = false;
    }
    if (攻击状态 == "一技能1段") {
        // Set after the general rule above, so the fixed height for this stage wins, as does the
        // 5.5 for "一技能高跳" below.
        滞空(1);
        if (ai) 一技能可长按 = false;
    }
    二技能可长按 = false;
    if (攻击状态 == "一技能高跳") 滞空(5.5f);
    闪光();
    // Uses the position saved by 换位移动, so fighter and marker have changed places.
    生成插标(记录原底座位置, 1);
}

void Gavrinn::晚换位() {
    if (人机驱动() && 人机状态of(*this) != "走位") return;
    换位前摇可接 = 组合技可接 = false;
    闪光2();
    定时无敌(0.15f);
    if (!Gavrinn金身强化) {
        // The charge depends on the stage being left, so it must come before 转阶段 replaces 攻击状态.
        // The same holds for the voice test below.
        if (是一技能段(攻击状态)) 一技能冷却计时 += 2;
        if (是二技能段(攻击状态)) 二技能冷却计时 += 2;
    }
    if (攻击状态 == "二技能盖帽") 停止声音();
    转阶段("技能换位后摇");
    换位移动();
    落地();
    闪光();
    生成插标(记录原底座位置, 1);
}

void Gavrinn::金身二段换位() {
    换位前摇可接 = false;
    落地();
    ++金身换位次数;
    闪光2();
    定时无敌(0.15f);
    转阶段("二技能金身旋光丸", 19);
    换位移动();
    闪光();
    // Comes after the swap has saved the old position, so the new marker goes where the fighter
    // stood before both moves.
    四面瞬移(8, 0.5f);
    生成插标(记录原底座位置, 1);
}

// ---- skills ---------------------------------------------------------------------------------------

void Gavrinn::使用一技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接);
    if (free && 一技能冷却计时 <= 0 && !Gavrinn金身强化) {
        落地();
        换位前摇可接 = false;
        技能冷却("一技能", 12);
        转阶段("一技能1段");
        // From an empty bar the ordinary fighter needs three such starts for 75, the strong one
        // two. Update then enters the golden form.
        当前能量 += 是强者() ? 50 : 25;
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    } else if (攻击状态 == "一技能1段" && 一技能可长按) {
        滞空(1);
        换位前摇可接 = 一技能可长按 = false;
        转阶段("一技能高跳");
    } else if (free && 一技能冷却计时 <= 0 && Gavrinn金身强化) {
        一技能冷却计时 = 0;
        一技能命中 = false;
        落地();
        // Ending the form restores the parked cooldowns, so it must come before 技能冷却 or the 12 s
        // would be overwritten.
        Gavrinn金身解除();
        换位前摇可接 = false;
        技能冷却("一技能", 12);
        转阶段("一技能金身迅雷印");
    }
}

void Gavrinn::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    const bool marked = Gavrinn标记目标 != nullptr;
    // The shared part of the ordinary starts: 10 s of cooldown and the energy gain. The golden
    // branches do without it, taking 12 s and adding nothing.
    auto commonEnd = [&](const char* stage) {
        技能冷却("二技能", 10);
        转阶段(stage);
        当前能量 += 是强者() ? 50 : 25;
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    };
    // "一技能命中连段" is kept out because its own branch below asks for a mark. An unmarked press there
    // does nothing in the ordinary form but still starts the golden skill.
    if (free && 攻击状态 != "一技能命中连段" && 二技能冷却计时 <= 0 && !Gavrinn金身强化) {
        落地();
        换位前摇可接 = false;
        commonEnd("二技能1段");
    } else if (攻击状态 == "二技能1段" && 二技能可长按 && marked) {
        落地();
        变速解除();
        换位前摇可接 = 二技能可长按 = false;
        转阶段("二技能盖帽");
    } else if (攻击状态 == "一技能命中连段" && 二技能可接 && marked && 二技能冷却计时 <= 0) {
        落地();
        变速解除();
        换位前摇可接 = 二技能可长按 = false;
        if (Gavrinn金身强化) {
            Gavrinn金身解除();
            技能冷却("二技能", 12);
            转阶段("二技能金身抓取");
        } else {
            commonEnd("二技能盖帽");
        }
    } else if (free && 二技能冷却计时 <= 0 && Gavrinn金身强化) {
        二技能冷却计时 = 0;
        二技能命中 = false;
        落地();
        Gavrinn金身解除();
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
        技能冷却("二技能", 12);
        转阶段("二技能金身旋光丸");
        // Starts the swap count afresh, since 使用普攻 allows the second swap only at a count of 1.
        金身换位次数 = 0;
    } else if (攻击状态 == "二技能金身旋光丸" && 二技能可长按 && marked) {
        落地();
        换位前摇可接 = 二技能可长按 = false;
        技能冷却("二技能", 12);
        转阶段("二技能金身抓取");
    }
}

// ---- scroll, summon, sub-skill and ultimate -------------------------------------------------------

void Gavrinn::使用秘卷() {
    // The window closes only for a press that meets these conditions; a refused press leaves an
    // open swap usable. The base call is made either way.
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) 换位前摇可接 = false;
    Character::使用秘卷();
}

void Gavrinn::使用通灵() {
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) 换位前摇可接 = false;
    Character::使用通灵();
}

// The swap of the sub-skill needs a marker on the stage; without one the button does nothing.
void Gavrinn::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 当前能量 < 25 || 是否时停 || !子技能一可接) return;
    // Tested before the energy is taken, so a press without a marker costs nothing.
    if (!有效插标()) return;
    换位前摇可接 = false;
    当前能量 -= 25;
    转阶段("子技能换位");
    定时无敌(0.5f);
    落地();
    急停();
    // Both skills are asked for a cooldown 2 s shorter than what is left, for example 6 instead of
    // 8.
    技能冷却("一技能", 一技能冷却计时 - 2);
    技能冷却("二技能", 二技能冷却计时 - 2);
}

void Gavrinn::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    换位前摇可接 = false;
    转阶段("奥义");
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    // Set at once; 霸体更新 raises it to 3 again while the clip is "奥义".
    霸体等级 = 3;
}

// ---- the computer opponent ------------------------------------------------------------------------

void Gavrinn::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    // The ultimate is held back unless the target's substitution stays on cooldown for at least cd
    // seconds and the target is not invulnerable.
    auto ultSafe = [&](float cd) { return target->替身冷却计时 >= cd && !target->是否无敌; };
    auto live = [&] { return 有效插标() != nullptr; };
    auto swapTest = [&](float d) {
        // Stages of the first skill press without looking at distance. For the second skill the
        // swap must be open, the marker live and the target near and busy attacking.
        if (属于(攻击状态, {"一技能1段", "一技能高跳", "一技能金身迅雷印"})) 按下(出招按键::普攻);
        else if (是二技能段(攻击状态) && 换位前摇可接 && h <= d && v <= 3 && live() && target->攻击状态 != "无")
            按下(出招按键::普攻);
    };
    auto tail = [&] {
        if (是一技能段(攻击状态)) 按下(出招按键::普攻);
        else if (是二技能段(攻击状态) && 组合技可接 && h <= 10 && v <= 3 && live() && target->攻击状态 != "无")
            按下(出招按键::普攻);
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // A finishing test: with a damage bonus of 0.25 the estimate is 1.25 * 1600 = 2000, so a
        // target at 2000 health or less qualifies. The tests in each state are not exclusive, so
        // one call can press several buttons.
        if (当前奥义点数 >= 4 && ultSafe(2.5f) && (target->伤害加成 + 1) * 1600 >= target->当前血量) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        if (!Gavrinn金身强化 && 二技能冷却计时 <= 0 && h <= 9 && v <= 2.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能金身旋光丸" && Gavrinn标记目标 != nullptr && h <= 9 && v <= 2.5f) 按下(出招按键::二技能);
        if (!Gavrinn金身强化 && 一技能冷却计时 <= 0 && h <= 18 && v <= 2.5f) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && 一技能可长按 && h <= 10 && v <= 2.5f) 按下(出招按键::一技能);
        swapTest(10);
        tail();
    } else if (state == "追击") {
        // While chasing, the ultimate does not need to finish the target, but asks for 5 s of
        // substitution cooldown, a second skill due within 6 s and a distance of at most 22.
        if (当前奥义点数 >= 4 && 二技能冷却计时 <= 6 && ultSafe(5) && h <= 22 && v <= 3) 按下(出招按键::奥义);
        if (!Gavrinn金身强化 && 二技能冷却计时 <= 0 && h <= 10 && v <= 2.5f) 按下(出招按键::二技能);
        if (!Gavrinn金身强化 && 一技能冷却计时 <= 0 && h <= 18 && v <= 2.5f) 按下(出招按键::一技能);
        if (Gavrinn金身强化 && 二技能冷却计时 <= 0 && h <= 14 && v <= 2.5f) 按下(出招按键::二技能);
        swapTest(10);
        tail();
    } else if (state == "走位") {
        if (!Gavrinn金身强化 && 二技能冷却计时 <= 0 && h <= 8 && v <= 2.5f) {
            按下(出招按键::二技能);
            // Turns the fighter round right after the press; the other two states do not do this.
            自身翻转();
        }
        if (!Gavrinn金身强化 && 一技能冷却计时 <= 0 && h <= 10 && v <= 2.5f) 按下(出招按键::一技能);
        if (攻击状态 == "一技能1段" && 一技能可长按 && h <= 10 && v <= 2.5f) 按下(出招按键::一技能);
        if (Gavrinn金身强化 && 一技能冷却计时 <= 0 && h <= 12 && v <= 2.5f) 按下(出招按键::一技能);
        swapTest(8);
        if (是一技能段(攻击状态)) 按下(出招按键::普攻);
        else if (是二技能段(攻击状态) && 组合技可接 && h <= 6 && v <= 3 && live() && target->攻击状态 != "无") 按下(出招按键::普攻);
        if (攻击状态 == "一技能金身迅雷印" && 普攻可接 && h <= 10 && v <= 3 && live() && target->攻击状态 != "无") 按下(出招按键::普攻);
    }
}
