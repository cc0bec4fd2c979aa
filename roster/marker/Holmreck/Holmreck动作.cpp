// Holmreck's actions: the normal chain, skill one by empowerment, skill two, the sub-skills, the
// scrolls "反" and "复", the dash cancel, the callbacks and the computer opponent's rules.
#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/marker/Holmreck/Holmreck.h"
#include "roster/marker/Holmreck/Holmreck导雷.h"
#include "fighter/攻击框行.h"

void Holmreck::使用普攻() {
    // Only a counter already above 0 grows, so a hold is measured just for moves that seed it with
    // 0.1.
    if (普攻长按 > 0) 普攻长按 += engine::Time::deltaTime();
    // The cancel window is tested before the hit state and before the chain. Clips without a
    // cancel of their own fall through to the normal rules.
    if (一技能打断) {
        const std::string clip = 当前片段名();
        if (clip == "一技能5段") {
            迅雷印中断();
            return;
        }
        if (clip == "二技能1段") {
            攻击转阶段("普攻4段", "普攻4段", 0);
            return;
        }
        if (clip == "防反1" || clip == "防反3") {
            时停(0.1f);
            攻击转阶段("防反取消", "防反取消", 0);
            return;
        }
    }
    if (受击状态 != "无") return;
    // 普攻6段 is left out of the list, so when 普攻可接 holds there, or in a move outside the chain, the
    // press starts again at 普攻1段.
    const bool inChain = 属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"});
    if ((攻击状态 == "无" && 特殊形态 == "暂无") || (普攻可接 && !inChain)) {
        普攻长按 = 普攻长按1 = 0;
        攻击转阶段("普攻1段", "普攻1段", 0);
    } else if (攻击状态 == "普攻1段" && 普攻可接) {
        攻击转阶段("普攻2段", "普攻2段", 0);
    } else if (攻击状态 == "普攻2段" && 普攻可接) {
        // Cleared on entry, so the downward branch to 普攻5段 needs the flag raised again during
        // 普攻3段.
        普攻标记 = false;
        攻击转阶段("普攻3段", "普攻3段", 0);
    } else if (攻击状态 == "普攻3段" && 普攻可接 && (输入方向.y >= 0 || !普攻标记)) {
        攻击转阶段("普攻4段", "普攻4段", 0);
        if (是强者()) 强化能量 += 2;
    } else if (攻击状态 == "普攻3段" && 普攻可接 && 输入方向.y < 0 && 迅雷印 != nullptr && 普攻标记) {
        // The seed of 0.1 starts the hold counter, and the zero copy differs from it, so the next
        // Update does not take the new hold for a release. 普攻6段 then waits until the counter is
        // back at 0, that is, until the button is let go.
        普攻长按1 = 0;
        普攻长按 = 0.1f;
        攻击转阶段("普攻5段", "普攻5段", 0);
        if (是强者()) 强化能量 += 2;
    } else if (攻击状态 == "普攻5段" && 普攻长按 == 0 && 普攻可接) {
        攻击转阶段("普攻6段", "普攻6段", 0);
    }
}

void Holmreck::使用一技能() {
    if (一技能长按 > 0) 一技能长按 += engine::Time::deltaTime();
    float& window = 一技能2段可接计时;
    // Tested before the free check, since the fighter is still inside the move it cancels. Going
    // to the marked opponent renews the mark and uses up the follow-up window.
    if (一技能打断 && 当前片段名() == "一技能2段" && 迅雷印 != nullptr) {
        攻击转阶段("一技能11", "一技能11段", 0);
        飞标(迅雷印.Get());
        window = 0;
        return;
    }
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接);
    if (!free) return;
    const float E = 强化能量;
    // The follow-up comes before the cooldown test, because the opening move has already started
    // the cooldown. With cd1 at 8 and no empowerment, the first press sets a window of 5 and a
    // cooldown of 11; a second press inside the window plays 一技能3 and sets the cooldown to 8.
    if (window > 0) {
        一技能长按1 = 0;
        window = 0;
        一技能长按 = 0.1f;
        技能冷却("一技能", cd1);
        // Exactly 0, up to 2, and above 2 select the variant. Comparing with 0 works because the
        // decay in Update stops at exactly 0.
        if (E == 0) 攻击转阶段("一技能3", "一技能3段", 0);
        else if (E <= 2) 攻击转阶段("一技能9", "一技能9段", 0);
        else 攻击转阶段("一技能6", "一技能6段", 0);
        return;
    }
    if (一技能冷却计时 > 0) return;
    一技能长按 = 一技能长按1 = 0;
    if (E == 0) {
        落地();
        window = 5;
        技能冷却("一技能", cd1 + 3);
        // The clip name has to be read before 攻击转阶段 replaces it. A start chained from a move other
        // than 普攻1段 passes 7 instead of 0.
        const bool late = 一技能可接 && 当前片段名() != "普攻1段";
        攻击转阶段("一技能1", "一技能1段", late ? 7 : 0);
    } else if (E <= 2) {
        window = 5;
        技能冷却("一技能", cd1);
        攻击转阶段("一技能4", "一技能4段", 0);
    } else {
        window = 5;
        技能冷却("一技能", cd1 + 3);
        攻击转阶段("一技能5", "一技能5段", 0);
    }
}

void Holmreck::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    if (!free || 二技能能量 < cd2) return;
    二技能命中 = false;
    // The charge is paid before 二技能显示, so the buttons match what is left.
    二技能能量 -= cd2;
    二技能显示();
    // Raised for each form here, while the two sub-skills raise it only for 强者.
    强化能量 += 2;
    二技能x1 = 0.2f;
    二技能x2 = 0;
    迅雷印类型 = 0;
    定时无敌(0.4f);
    攻击转阶段("二技能2", "二技能2段", 0);
    // A running follow-up window is refilled to 5; one that has run out is not reopened.
    if (一技能2段可接计时 > 0) 一技能2段可接计时 = 5;
    if (是强者()) 一技能冷却计时 -= 5;
}

void Holmreck::使用子技能一() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    if (!free || 二技能能量 < 0.65f * cd2) return;
    二技能命中 = false;
    // Costs 65% of a charge, so a full meter of three charges pays for four uses and leaves 0.4 of
    // a charge.
    二技能能量 -= 0.65f * cd2;
    二技能显示();
    if (二技能能量 > cd2)
        角色面板::子技能二启用(*this, 技能图标.size() > 8 ? 技能图标[8] : "");
    二技能y1 = 0.2f;
    二技能y2 = 0;
    攻击转阶段("二技能1", "二技能1段", 0);
    if (是强者()) {
        一技能冷却计时 -= 5;
        强化能量 += 2;
    }
}

void Holmreck::使用子技能二() {
    // 攻击状态 is not tested, so the stance can be opened in the middle of a move. It cannot be
    // stacked: the previous stance time must have reached 0.
    if (受击状态 != "无" || 二技能能量 < cd2 || 超级无敌防反 != 0 || 在场苦无().empty()) return;
    定时无敌(1);
    迅雷印类型 = 1;
    二技能能量 -= cd2;
    二技能显示();
    // One second of stance with two counters, the first available at once because the gap is 0.
    超级无敌防反 = 1;
    防反间隔 = 0;
    防反次数 = 2;
    if (是强者()) {
        一技能冷却计时 -= 5;
        强化能量 += 2;
    }
}

void Holmreck::使用秘卷() {
    const bool own = 绑定秘卷 == "反" || 绑定秘卷 == "复";
    // Only these two scrolls are handled here; others follow the base rules entirely.
    if (!own) {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    if (绑定秘卷 == "反") {
        秘卷冷却计时 += 是强者() ? 15 : 25;
        if (是强者()) {
            强化能量 += 2;
            一技能冷却计时 -= 5;
        }
        攻击转阶段("防反1", "防反1", 0);
        定时无敌(0.5f);
        // Arms the trigger for one counter; Holmreck导雷 clears the flag when a hit arrives during
        // 防反1.
        if (Holmreck导雷* trigger = 导雷()) trigger->防反 = true;
    } else {
        // Gives back one charge, which Update caps at three. The cooldown is assigned after the
        // base call so that 30 replaces whatever that call set.
        二技能能量 += cd2;
        Character::使用秘卷();
        秘卷冷却计时 = 30;
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
    }
}

// The dash cancel: the strike comes from the dash effect only while it still runs its clip for
// this fighter; the effect then goes back to its pool and is forgotten.
void Holmreck::迅雷印中断() {
    停止声音();
    攻击转阶段("一技能5取消", "一技能5段取消", 0, false);
    engine::GameObject* object = 超级无敌迅雷印.Get();
    攻击特效脚本* dash = object ? object->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
    // The pooled effect may have been handed out again since the reference was taken, so the
    // generation must match as well as the owner and the clip.
    const bool live = dash && object->activeInHierarchy() && dash->绑定角色.Get() == this &&
                      dash->是否同一次出池(超级无敌迅雷印代数) && dash->特效动画 &&
                      dash->特效动画->CurrentStateName() == "s一技能3";
    超级无敌迅雷印 = nullptr;
    // The fighter has already changed stage by now, so a lost effect costs only the strike.
    if (!live || !底座位置) return;
    const float f = 攻击方向.x;
    // The box is centred 10.7 ahead of the dash effect on the fighter's own ground line: with the
    // effect at x 2 and facing left, at -8.7. The effect's position must be read before it returns
    // to the pool.
    生成攻击框(攻击框行{.给豆类型 = "普攻", .伤害 = 40, .跟随 = "跟随底座", .宽 = 26, .深 = 2.5f, .持续 = 0.3f,
                        .高度 = {.高 = 11}, .浮空 = {"击飞", 13, "空中受击1"}, .站立 = {"击飞", 13, "空中受击1"},
                        .躺地 = {"击飞", 13, "空中受击1"}, .击退 = {"水平击退", 0, 0, 0}, .抖动 = {"单次", 2},
                        .火花 = {"自定义", 0}, .被抓 = {"", 0, "受击动作"}, .击退方向 = 0},
               {dash->底座变换()->position().x + 10.7f * f, 底座位置->position().y}, f);
    dash->对象池销毁();
}

void Holmreck::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "旋光丸弹墙") Forvask生成弹墙();
    if (回调效果 == "迅雷印") 飞标(命中目标);
    // Targets with armour, in a grab or dead are not launched or moved.
    if (回调效果 == "飞踢" && 命中目标 && 命中目标->霸体等级 == 0 && 命中目标->受击状态 != "抓取" &&
        命中目标->受击状态 != "死亡") {
        命中目标->浮空(0, 0.8f, "空中受击2");
        if (命中目标->底座位置 && 底座位置) {
            const engine::Vec3 t = 命中目标->底座位置->position();
            const float x = 底座位置->position().x;
            // Keeps the target at least 4.5 in front of the fighter. Facing right from x 0, a
            // target at 2 is put at 4.5, while one at 6 stays.
            const float nx = 攻击方向.x > 0 ? std::max(t.x, x + 4.5f) : std::min(t.x, x - 4.5f);
            命中目标->底座位置->SetPosition({nx, t.y, 0});
        }
    }
}

void Holmreck::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Forvask抓取a") return;
    飞标(命中目标);
    // The target is marked in either case; the follow-up stage starts only if the dash clip is
    // still playing.
    if (当前片段名() == "一技能5段") 攻击转阶段("一技能10", "一技能10段", 0);
}

void Holmreck::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const float E = 强化能量, cd = 一技能冷却计时;
    // The rules below are separate tests, not a chain, so several buttons can be pressed in one
    // frame. The use methods still check whether each move is allowed.
    auto ready = [&] { return 攻击状态 == "无" || 二技能可接; };
    auto kunai = [&] { return static_cast<int>(在场苦无().size()); };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (cd <= 0 && E > 0 && E <= 2 && h <= 5 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && h <= 14 && v <= 1.5f) 按下(出招按键::一技能);
        if (ready() && kunai() <= 1 && 二技能能量 >= 2 * cd2 && h <= 6 && v <= 2) 按下(出招按键::子技能一);
        if (ready() && 二技能能量 >= 2 * cd2 && h <= 4 && v <= 2) 按下(出招按键::二技能);
        // Follows sub-skill one with a normal, which 使用普攻 turns into 普攻4段 while the cancel window
        // is up.
        if (攻击状态 == "二技能1" && h <= 10 && v <= 1.3f) 按下(出招按键::普攻);
    } else if (state == "追击") {
        if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0) && 强化能量 == 0 && h <= 15 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 强化能量 > 0 && 强化能量 <= 2 && h <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && 强化能量 > 0 && 强化能量 <= 2 && h <= 18 && v <= 2.3f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 强化能量 > 2 && h <= 20 && v <= 1.8f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && 强化能量 > 2 && h <= 22 && v <= 1.5f) 按下(出招按键::一技能);
        // Without a kunai, two charges are enough to spend on sub-skill one; otherwise it waits
        // for three, the cap, so that no refill is wasted.
        if (ready() && kunai() == 0 && 二技能能量 >= 2 * cd2 && h <= 18 && v <= 2) 按下(出招按键::子技能一);
        if (ready() && 二技能能量 >= 3 * cd2 && h <= 13 && v <= 2) 按下(出招按键::子技能一);
        if (攻击状态 == "二技能1" && h <= 11 && v <= 1.3f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻2段" && h <= 10 && v <= 1.3f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻3段" && h <= 10 && v <= 1.3f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // The stance and skill two answer an opponent who is in the middle of an action, 替身
        // excepted.
        const bool acting = target && target->攻击状态 != "无" && target->攻击状态 != "替身";
        if (二技能能量 >= cd2 && h <= 4 && v <= 1.5f && acting) 按下(出招按键::子技能二);
        if (二技能能量 >= cd2 && 二技能可接 && h <= 6 && v <= 1.5f && acting) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && 强化能量 > 0 && 强化能量 <= 2 && h <= 18 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && 强化能量 == 0 && h <= 5 && v <= 2) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 强化能量 > 0 && 强化能量 <= 2 && h <= 5 && v <= 2) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && 强化能量 > 0 && 强化能量 <= 2 && h <= 5 && v <= 2) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 强化能量 > 2 && h <= 5 && v <= 2) 按下(出招按键::一技能);
        if (攻击状态 == "二技能1" && h <= 5 && v <= 1.3f) 按下(出招按键::普攻);
    }
}
