/*
 * Runs a fighter whose moves are paid for and linked by an energy pool and short follow-up timers.
 * A press reads the current stage, the open windows and the timers, picks the next stage and sets
 * the timer that the following press will need. Hit and grab callbacks store the mark and the grab
 * flags for later stages, while Update refills energy, opens and closes the sub-skills and notices
 * when the held parry is let go. The AI hook presses buttons instead of calling the moves.
 */
#include "roster/guests2/Arvost/Arvost.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Arvost);

namespace {

const std::string& 取(const std::vector<std::string>& icons, int i) { return 角色面板::图标(icons, i); }

}  // namespace

engine::Vec3 Arvost::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

Character* Arvost::追踪目标() const {
    Character* t = 一技能追踪目标.Get();
    if (!t || !t->底座位置 || t->是否死亡 || t->是否脱战) return nullptr;
    const engine::GameObject* root = t->底座对象();
    return root && root->activeInHierarchy() ? t : nullptr;
}

void Arvost::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("zu1", zu1);
    v.Field("pu", pu);
    v.Field("fangfan1", fangfan1);
    v.Field("cd1", cd1);
}

void Arvost::Start() {
    Character::Start();
    // A child that is not found leaves the reference as it was set with the object, so a missing
    // "t2" or "t3" does not clear it.
    if (engine::Transform* self = transform()) {
        if (engine::Transform* m = self->Find("t2")) t2 = m;
        if (engine::Transform* m = self->Find("t3")) t3 = m;
    }
    图标刷新();
}

void Arvost::图标刷新() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        hud->能量条图标更新(this, 阵营of(角色控制方), 取(技能图标, 5));
        hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 取(技能图标, 0), .二技能 = 取(技能图标, 1), .奥义 = 取(技能图标, 2)});
    }
}

// A fighter switched in finds the HUD's sub-skill buttons closed: its own flags follow, so that
// the upkeep shows them again as its energy allows.
void Arvost::切换上场() {
    图标刷新();
    子技能一可接 = 子技能二可接 = false;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->子技能关闭(this, 阵营of(角色控制方), 3);
}

void Arvost::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    // Exactly 6 energy changes nothing in either direction, which keeps the buttons from
    // flickering at the limit: a closed button opens above 6, an open one closes below 6. The
    // flags make each HUD call happen once per change.
    if (当前能量 < 6) {
        if (子技能一可接) {
            子技能一可接 = false;
            if (hud) hud->子技能关闭(this, 阵营of(角色控制方), 1);
        }
        if (子技能二可接) {
            子技能二可接 = false;
            if (hud) hud->子技能关闭(this, 阵营of(角色控制方), 2);
        }
    }
    if (当前能量 > 6) {
        if (!子技能二可接) {
            子技能二可接 = true;
            if (hud) hud->子技能二启用(this, 阵营of(角色控制方), 取(技能图标, 4));
        }
        if (!子技能一可接) {
            子技能一可接 = true;
            if (hud) hud->子技能一启用(this, 阵营of(角色控制方), 取(技能图标, 3));
        }
    }
    // Detects the release of the normal button. 使用普攻 adds time to 防反长按 on a held press, so a value
    // that equals last frame's copy means nobody is holding and both go to 0. A time stop suspends
    // the check, or the hold would be lost during it.
    if (!是否时停) {
        if (防反长按1 != 防反长按) {
            防反长按1 = 防反长按;
        } else if (防反长按 != 0) {
            防反长按 = 防反长按1 = 0;
        }
    }
    // Both bars run from 1 down to 0: the skill-one window starts at 2 and is halved, the
    // skill-two windows start at 3 and are divided by 3.
    一技能黄条值 = 一技能2段可接计时 * 0.5f;
    二技能黄条值 = std::max(二技能2段可接计时, 二技能3段可接计时) / 3;
    if (当前能量 < 12 && !是否时停) 当前能量 += 0.3f * dt;
    if (hud) hud->状态UI更新();
}

void Arvost::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义" && 霸体等级 <= 2) 霸体等级 = 3;
    // 是否霸体 keeps the clip from lowering the level, but the parry stages below get 2 regardless.
    if (!是否霸体) {
        if (属于(clip, {"一技能1", "一技能2", "二技能1", "二技能2", "二技能3", "二技能4", "一追二", "二接a", "二技能z1",
                        "二技能z2", "子技能1", "转刀"}))
            霸体等级 = 1;
        else if (属于(clip, {"普攻1", "普攻2", "普攻3", "普攻4", "普攻5", "普攻6"}))
            霸体等级 = 0;
    }
    if (攻击状态 == "防反" || 攻击状态 == "防反1") 霸体等级 = 2;
}

void Arvost::冷却重置() {
    if (当前能量 < 12) 当前能量 = 12;
    Character::冷却重置();
}

void Arvost::使用普攻() {
    // Stands before the hit-reaction check so that holding the button still counts while the
    // fighter can't act. It extends a running hold and never starts one; 受击事件 does that.
    if (防反长按 > 0) 防反长按 += engine::Time::deltaTime();
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;
    if (s == "无") {
        if (特殊形态 == "暂无") 攻击转阶段("普攻1段", "普攻1", 0);
        return;
    }
    static constexpr const char* 段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
    static constexpr const char* 片[] = {"普攻1", "普攻2", "普攻3", "普攻4", "普攻5"};
    // Stops at the fourth stage because the fifth has no successor: in 普攻2段 i is 1, and the press
    // leads to 普攻3段 with clip 普攻3.
    for (int i = 0; i < 4; ++i)
        if (s == 段[i] && 普攻可接) {
            普攻可接 = false;
            攻击转阶段(段[i + 1], 片[i + 1], 0);
            return;
        }
    // fangfan allows one parry per cycle; a new first stage or a link out of skill two sets it
    // back to 0.
    if (s == "一技能1" && fangfan == 0 && 普攻可接) {
        fangfan = 1;
        攻击转阶段("防反", "防反", 0);
    } else if (pu && 属于(s, {"二技能1", "二技能2", "二技能z1", "替身", "子技能1", "转刀"})) {
        攻击转阶段("二接a", "二接a", 0);
    }
}

void Arvost::使用一技能() {
    // The follow-up is tested before the cooldown, since the first stage has already started that
    // cooldown. It closes its own window, and with cd1 at 8 it sets the cooldown to 10.
    if (自由(一技能可接) && 一技能2段可接计时 > 0) {
        一技能2段可接计时 = 0;
        抓1 = false;
        当前能量 += 1;
        攻击转阶段("一技能2", "一技能2", 0);
        技能冷却("一技能", cd1 + 2);
        return;
    }
    if (一技能冷却计时 > 0) return;
    const bool 第一段 = 自由(一技能可接);
    // Outside the free case skill one can still cut into skill two: its second stage leads to
    // 二技能z1, its first to 二技能z2. In other stages the press is dropped before energy, mark or
    // timers are touched.
    const char* stage = 第一段                                  ? "一技能1"
                        : zu1 && 攻击状态 == "二技能2" ? "二技能z1"
                        : zu1 && 攻击状态 == "二技能1" ? "二技能z2"
                                                                : nullptr;
    if (!stage) return;
    fangfan = 0;
    一技能追踪目标 = nullptr;
    if (第一段) 防反长按 = 防反长按1 = 0;
    当前能量 += 1;
    一技能2段可接计时 = 2;
    攻击转阶段(stage, stage, 0);
    技能冷却("一技能", cd1);
}

void Arvost::使用二技能() {
    if (pu && (攻击状态 == "防反" || 攻击状态 == "防反1")) {
        攻击转阶段("二接a", "二接a", 0);
        return;
    }
    if (!自由(二技能可接)) return;
    // Tested from the last stage back, and ahead of the cooldown that the earlier stages have
    // started. A full chain passes cooldowns of 13, 14 and 12 and gains 3 energy; letting a
    // 3-second window lapse means waiting for the cooldown and starting over.
    if (二技能3段可接计时 > 0) {
        二技能3段可接计时 = 0;
        当前能量 += 1;
        抓2 = false;
        落地();
        攻击转阶段("二技能3", "二技能3", 0);
        技能冷却("二技能", 12);
    } else if (二技能2段可接计时 > 0) {
        二技能3段可接计时 = 3;
        当前能量 += 1;
        落地();
        二技能2段可接计时 = 0;
        攻击转阶段("二技能2", "二技能2", 0);
        技能冷却("二技能", 14);
    } else if (二技能冷却计时 <= 0) {
        二技能2段可接计时 = 3;
        当前能量 += 1;
        落地();
        攻击转阶段("二技能1", "二技能1", 0);
        技能冷却("二技能", 13);
    }
}

void Arvost::使用子技能一() {
    // The flag alone is not enough, as energy may have been spent since Update last set it. From 7
    // energy the cost leaves 1, and the next Update closes the other button too.
    if (受击状态 != "无" || !子技能一可接 || !(攻击状态 == "无" || 秘卷通灵可接) || 当前能量 < 6) return;
    子技能一可接 = false;
    当前能量 -= 6;
    攻击转阶段("转刀", "转刀", 0);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->子技能关闭(this, 阵营of(角色控制方), 1);
}

void Arvost::使用子技能二() {
    if (受击状态 != "无" || !子技能二可接 || !(攻击状态 == "无" || 秘卷通灵可接) || 当前能量 < 6) return;
    子技能二可接 = false;
    当前能量 -= 6;
    攻击转阶段("子技能1", "子技能1", 0);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->子技能关闭(this, 阵营of(角色控制方), 2);
}

void Arvost::受击事件() {
    if (攻击状态 == "防反" && 受击状态 == "无") {
        // The positive start value is what lets a held normal button extend the hold; 0.2 also
        // bridges the time until the next press is seen.
        防反长按 = 0.2f;
        当前能量 += 6;
        攻击状态 = "防反1";
        攻击转阶段("防反1", "防反1", 0);
    }
    if (fangfan1 && 当前能量 > 1.5f && 防反长按 > 0 && 受击状态 == "无") {
        当前能量 -= 1.5f;
        攻击转阶段("防反1", "防反1", 0);
    }
}

void Arvost::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    当前能量 += 0.1f;
    // The counter shares the mark with skill one, so a follow-up within its window aims at the
    // fighter hit here.
    if (回调效果 == "Arvost反" && 命中目标) 一技能追踪目标 = 命中目标;
}

// 抓2 works as a latch: when the box catches several fighters, the finisher starts once. 使用二技能
// clears it at the third stage and 使用一技能 clears 抓1 at its follow-up.
void Arvost::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Arvost抓1") {
        抓1 = true;
    } else if (回调效果 == "Arvost抓2" && !抓2) {
        抓2 = true;
        攻击转阶段("二技能4", "二技能4", 0, false);
    }
}

void Arvost::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    // True while the opponent is committed to a move, or a summon has to be dodged; the spacing
    // state acts on this alone.
    const bool acts = 人机->是否躲避通灵 || (target && target->攻击状态 != "无" && target->攻击状态 != "替身");
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
        if (子技能二可接 && 当前能量 == 12) 按下(出招按键::子技能二);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && dx <= 16 && dy <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && dx <= 12 && dy <= 1.5f) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && 追踪目标()) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && dx <= 15 && dy <= 1.5f) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && dx <= 16 && dy <= 1.5f) 按下(出招按键::二技能);
        if (二技能3段可接计时 > 0 && dx <= 14 && dy <= 1.5f) 按下(出招按键::二技能);
        if (dx <= 8 && dy <= 1 && 攻击状态 == "普攻1段" && 普攻可接) 按下(出招按键::普攻);
        if (dx <= 12 && dy <= 1 && 属于(攻击状态, {"普攻2段", "普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
        if (子技能二可接 && 当前能量 >= 6 && dx <= 15 && dy <= 1) 按下(出招按键::子技能二);
    } else if (state == "走位") {
        if (子技能一可接 && 当前能量 >= 6 && dx <= 10 && dy <= 1 && acts) 按下(出招按键::子技能一);
        if ((二技能冷却计时 <= 0 || 二技能2段可接计时 > 0 || 二技能3段可接计时 > 0) && dx <= 8 && dy <= 2 && acts)
            按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && dx <= 8 && dy <= 2 && acts) 按下(出招按键::一技能);
        if (属于(攻击状态, {"转刀", "一技能1", "子技能1"}) && dx <= 5 && dy <= 2 && acts) 按下(出招按键::普攻);
    }
}
