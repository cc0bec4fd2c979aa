/*
 * Controls a fighter whose normal chain, two-stage skills, timed form and energy shield are tied
 * together by shared timers and flags. Each frame the base update runs first, then energy, form
 * time and skill windows advance, and last an expired form is ended. The button handlers test the
 * attack state, the cancel flags and those timers, then start a clip. The fifth normal stage
 * enters the form; running out of time, being hit, or a scroll or summon ends it. Pits are pooled
 * effects, so they are reached through a check of reference and pool generation.
 */
#include "roster/village/Ulrevin/Ulrevin.h"

#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/village/Ulrevin/Ulrevin特效脚本.h"
#include "state/E_人机难度.h"
#include "state/音频管理脚本.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Ulrevin);

namespace {

float Dt() { return engine::Time::deltaTime(); }

constexpr float k满能量 = 100;
// A full shield left alone lasts about 3.1 s: 25 energy from 100 down to 75, at 8 per second.
constexpr float k沙盾落下 = 75;
constexpr float k二段耗能 = 40;
// Also the divisor of the yellow bars, so a freshly opened window shows as 1.
constexpr float k沙坑窗口 = 3;
constexpr float k形态时间 = 5;

// The ultimate is deliberately absent from this test, so callers that want it handle it by name.
// The argument is sometimes the attack state and sometimes the clip name.
bool 是技能段(const std::string& s) {
    return s == "一技能1段" || s == "一技能2段" || s == "二技能1段" || s == "二技能2段" || s == "子技能1段";
}
bool 是普攻段(const std::string& s) {
    return s == "普攻1段" || s == "普攻2段" || s == "普攻3段" || s == "普攻4段" || s == "普攻5段" ||
           s == "强化普攻1段" || s == "强化普攻2段" || s == "强化普攻3段";
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

void Ulrevin::Awake() {
    // The children are looked up only when the references are still empty. A missing child leaves
    // its reference null, which the code using it checks for.
    Character::Awake();
    if (!沙底座)
        if (engine::Transform* t = transform()->Find(k沙底座名)) 沙底座 = t->gameObject()->GetComponent<engine::Animator>();
    if (!沙盾)
        if (engine::Transform* t = transform()->Find(k沙盾名)) 沙盾 = t->gameObject();
}

void Ulrevin::Start() {
    是否沙盾 = false;
    Character::Start();
    显示沙盾(false);
    角色面板::能量条图标更新(*this, 图标(3));
    // Assigned after the base start so that this value stands. From 50 the meter needs 20 s at 2.5
    // per second to raise the shield.
    当前能量 = 50;
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

void Ulrevin::切换上场() {
    角色面板::能量条图标更新(*this, 图标(3));
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

// ---- per frame ------------------------------------------------------------------------------

void Ulrevin::Update() {
    // The order matters: 沙底座计时 handles a hit before 沙底座到期 looks at the timer, so the form is not
    // ended twice, and the idle clip below is chosen only after the form may have ended.
    Character::Update();
    强化形态 = "暂无";
    能量与沙盾();
    沙底座计时();
    技能窗口();
    沙底座到期();
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "沙底座")
        if (engine::Animator* animator = 角色动画.Get()) animator->Play("沙底座待机");
}

void Ulrevin::能量与沙盾() {
    // The recall refills energy even with the shield up, so the drain pauses for as long as that
    // state lasts.
    if ((当前能量 < k满能量 && !是否沙盾) || 攻击状态 == "子技能1段") {
        当前能量 += 2.5f * Dt();
        if (当前能量 >= k满能量) {
            是否沙盾 = true;
            显示沙盾(true);
            当前能量 = k满能量;
        }
    } else if (当前能量 > 0 && 是否沙盾) {
        // Written again each frame while the shield drains. Armour level 3, as set by the ultimate
        // or a scroll, is kept rather than lowered to 2.
        是否霸体 = true;
        是否护盾 = false;
        if (霸体等级 != 3) 霸体等级 = 2;
        免伤率 = 0.99f;
        当前能量 -= 8 * Dt();
        if (当前能量 <= k沙盾落下) {
            护盾解除();
            是否沙盾 = false;
            显示沙盾(false);
        }
    }
}

void Ulrevin::沙底座计时() {
    if (!(强化普攻剩余时间 > 0 && 特殊形态 == "沙底座")) return;
    强化普攻剩余时间 -= Dt();
    普攻黄条值 = 强化普攻剩余时间 * 0.25f;
    // A hit ends the form at once and clears the timer and bar here, because 结束形态 leaves both
    // alone.
    if (受击状态 != "无") {
        结束形态();
        强化普攻剩余时间 = 0;
        普攻黄条值 = 0;
    }
}

void Ulrevin::技能窗口() {
    if (一技能2段可接计时 > 0) {
        一技能黄条值 = 一技能2段可接计时 / k沙坑窗口;
    } else if (!二技能沙坑有效()) {
        // Reached when this skill's window is closed and the other skill has no live pit. An empty
        // string leaves that icon as it is, so only this skill's icon returns to normal.
        角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = "", .奥义 = 图标(2)});
        子技能一可接 = false;
        if (二技能2段可接计时 <= 0) 关闭收沙按钮();
    }
    if (二技能2段可接计时 > 0) {
        // Same rule with the skills exchanged. The recall stays available while the other skill's
        // pit lives, and its button is closed only when that skill's window is over too.
        二技能黄条值 = 二技能2段可接计时 / k沙坑窗口;
    } else if (!一技能沙坑有效()) {
        角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 图标(1), .奥义 = 图标(2)});
        子技能一可接 = false;
        if (一技能2段可接计时 <= 0) 关闭收沙按钮();
    }
}

void Ulrevin::沙底座到期() {
    // If time runs out in the middle of a move that may not be cut, such as 强化普攻1段, nothing ends
    // yet: the timer is held at 0 and the test repeats each frame until the fighter is idle, hit,
    // or past 下沙判定.
    if (!(强化普攻剩余时间 <= 0 && 特殊形态 == "沙底座")) return;
    if (受击状态 != "无") {
        结束形态();
        普攻黄条值 = 0;
    } else if (攻击状态 == "无" ||
               ((攻击状态 == "强化普攻3段" || 是技能段(攻击状态)) && 下沙判定)) {
        结束形态();
        攻击转阶段("退出沙底座", "退出沙底座", 0, false);
    }
    强化普攻剩余时间 = 0;
}

void Ulrevin::结束形态() {
    特殊形态 = "暂无";
    变速解除();
    沙底座播放("Ulrevin沙底座结束");
}

void Ulrevin::秘卷通灵结束形态() {
    // Tested before the form is cleared, so the end clip does not play when no form was running.
    if (特殊形态 != "暂无") 沙底座播放("Ulrevin沙底座结束");
    特殊形态 = "暂无";
    变速解除();
    强化普攻剩余时间 = 0;
    普攻黄条值 = 0;
}

void Ulrevin::显示沙盾(bool 显示) {
    if (engine::GameObject* shield = 沙盾.Get()) shield->SetActive(显示);
}

void Ulrevin::沙底座播放(const char* 片段) {
    if (engine::Animator* platform = 沙底座.Get()) platform->Play(片段, 0, 0);
}

void Ulrevin::关闭收沙按钮() {
    角色面板::子技能关闭(*this, 1);
}

void Ulrevin::霸体更新() {
    Character::霸体更新();
    // The ultimate is raised before the early return, so it gets level 3 even under the shield.
    // The lower levels for skills and normals apply only without 是否霸体, otherwise they would undo
    // the shield's armour.
    if (霸体等级 <= 2 && 当前动画名 == "奥义") 霸体等级 = 3;
    if (是否霸体) return;
    if (是技能段(当前动画名)) 霸体等级 = 1;
    else if (是普攻段(当前动画名) && 霸体等级 >= 1) 霸体等级 = 0;
}

void Ulrevin::冷却重置() {
    Character::冷却重置();
    // Stops just short of full so that the shield rises through 能量与沙盾, which sets its flag and
    // shows it, about 0.4 s later. A meter already above 99 is not reduced.
    if (当前能量 < 99) 当前能量 = 99;
}

void Ulrevin::受击事件() {
    if (!是否沙盾) return;
    // Five hits cost as much as the whole drain from 100 to 75. The fall itself is noticed at the
    // next energy update.
    当前能量 -= 5;
    if (音频管理脚本* audio = 音频管理脚本::Instance.Get()) audio->播放音频("通用格挡音效", 1);
}

// ---- actions --------------------------------------------------------------------------------

void Ulrevin::使用普攻() {
    if (受击状态 != "无") return;
    // The sand dash is tried first; the rules below then see the state it left.
    if (是否可沙化 && 攻击状态 == "普攻2段" && (输入方向.x != 0 || 输入方向.y != 0)) {
        攻击转阶段("沙化", "沙化", 0, false);
        是否可沙化 = false;
    }
    const bool 形态中 = 特殊形态 == "沙底座";
    const bool 空闲 = 攻击状态 == "无";
    // A reference, so it shows the state left by the dash above. The chain below starts at most
    // one stage per press.
    const std::string& s = 攻击状态;

    // 当前强化普攻 survives a pause: after stage one the fighter may return to idle and the next press
    // still gives stage two.
    if (形态中 && 当前强化普攻 == 0 && (空闲 || ((s == "奥义" || s == "普攻5段") && 普攻可接))) {
        变速启动(移动速度);
        攻击转阶段("强化普攻1段", "强化普攻1段", 0);
        当前强化普攻 = 1;
    } else if (s == "强化普攻3段" && 普攻可接) {
        攻击转阶段("强化普攻1段", "强化普攻1段", 0, false);
        当前强化普攻 = 1;
    } else if (形态中 && 当前强化普攻 == 1 && (空闲 || ((s == "奥义" || s == "强化普攻1段") && 普攻可接))) {
        变速启动(移动速度);
        攻击转阶段("强化普攻2段", "强化普攻2段", 0, false);
        当前强化普攻 = 2;
    } else if (形态中 && 当前强化普攻 == 2 && (空闲 || ((s == "奥义" || s == "强化普攻2段") && 普攻可接))) {
        变速启动(移动速度);
        // Cleared before the third stage, or a value left from an earlier move would let an
        // expired form end on its first frame.
        下沙判定 = false;
        攻击转阶段("强化普攻3段", "强化普攻3段", 0, false);
        当前强化普攻 = 0;
    } else if (空闲 || (s == "退出沙底座" && 普攻可接)) {
        // Idle inside the form is taken by the enhanced branches above, so what arrives here is
        // idle outside it or the exit clip.
        变速解除();
        攻击转阶段("普攻1段", "普攻1段", 0);
    } else if (s == "普攻3段" && 普攻可接) {
        攻击转阶段("普攻4段", "普攻4段", 0, false);
    } else if ((s == "普攻2段" || s == "沙化") && 普攻可接) {
        攻击转阶段("普攻3段", "普攻3段", 0, false);
    } else if (s == "普攻1段" && 普攻可接) {
        // Closes any dash window left from an earlier chain; it has to open again during this
        // stage.
        是否可沙化 = false;
        攻击转阶段("普攻2段", "普攻2段", 0);
    } else if ((s == "普攻4段" || (!形态中 && 是技能段(s))) && 普攻可接) {
        变速解除();
        攻击转阶段("普攻5段", "普攻5段", 0);
        沙底座播放("Ulrevin沙底座开始");
        // The 5 s start with the press, so the fifth stage itself uses up part of the form.
        强化普攻剩余时间 = k形态时间;
        特殊形态 = "沙底座";
        当前强化普攻 = 0;
    }
}

void Ulrevin::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接)) return;
    // The first stage needs both the cooldown and the window to be over. The second ignores the
    // cooldown but needs an open window and 40 energy; with 39 the press does nothing.
    if (一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0) {
        下沙判定 = false;
        变速解除();
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 14);
    } else if (一技能2段可接计时 > 0 && 当前能量 >= k二段耗能) {
        角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = "", .奥义 = 图标(2)});
        下沙判定 = false;
        if (!二技能沙坑有效()) {
            子技能一可接 = false;
            关闭收沙按钮();
        }
        当前能量 -= k二段耗能;
        一技能黄条值 = 0;
        // Closing the window keeps one pit from firing its second stage twice.
        一技能2段可接计时 = 0;
        变速解除();
        // A pit that is no longer valid is skipped, and the fighter's own second stage still
        // plays.
        if (Ulrevin特效脚本* pit = 一技能沙坑有效()) pit->特效转阶段("Ulrevin1技能2段", 0);
        攻击转阶段("一技能2段", "一技能2段", 0);
        技能冷却("一技能", 13);
    }
}

void Ulrevin::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接)) return;
    // Mirrors 使用一技能 with the two pits exchanged, so a change of rule there is needed here as well.
    if (二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0) {
        下沙判定 = false;
        变速解除();
        技能冷却("二技能", 14);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (二技能2段可接计时 > 0 && 当前能量 >= k二段耗能) {
        角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 图标(1), .奥义 = 图标(2)});
        下沙判定 = false;
        if (!一技能沙坑有效()) {
            子技能一可接 = false;
            关闭收沙按钮();
        }
        当前能量 -= k二段耗能;
        二技能黄条值 = 0;
        二技能2段可接计时 = 0;
        变速解除();
        技能冷却("二技能", 13);
        攻击转阶段("二技能2段", "二技能2段", 0);
        if (Ulrevin特效脚本* pit = 二技能沙坑有效()) pit->特效转阶段("Ulrevin2技能2段", 0);
    }
}

void Ulrevin::使用秘卷() { 使用秘卷或通灵(true); }
void Ulrevin::使用通灵() { 使用秘卷或通灵(false); }

void Ulrevin::使用秘卷或通灵(bool 秘卷) {
    const float 冷却 = 秘卷 ? 秘卷冷却计时 : 通灵冷却计时;
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 冷却 <= 0 && !是否时停) {
        // Both buttons share one clip but get separate attack states.
        攻击转阶段(秘卷 ? "秘卷" : "通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) {
            if (秘卷) service->秘卷(绑定秘卷, this);
            else service->通灵(绑定通灵, this);
        }
        秘卷通灵结束形态();
    } else if (受击状态 != "无" && 冷却 <= 0 && !是否时停) {
        // Used while being hit, no clip is started, and the form is ended before the service takes
        // over.
        秘卷通灵结束形态();
        if (service) {
            if (秘卷) service->受击秘卷(绑定秘卷, this);
            else service->受击通灵(绑定通灵, this);
        }
    }
}

void Ulrevin::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || 是否时停) return;
    if (攻击状态 != "无" && !奥义可接) return;
    下沙判定 = false;
    变速解除();
    攻击转阶段("奥义", "奥义", 0);
    // Spends all points, not just the 4 required. The form is not ended, and 使用普攻 lets enhanced
    // normals follow the ultimate.
    当前奥义点数 = 0;
    霸体等级 = 3;
}

void Ulrevin::使用替身() { Character::使用替身(); }

void Ulrevin::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || !子技能一可接) return;
    下沙判定 = false;
    // Both windows close together, so after a recall neither pit can still be used for a second
    // stage.
    一技能2段可接计时 = 二技能2段可接计时 = 0;
    一技能黄条值 = 二技能黄条值 = 0;
    变速解除();
    子技能一可接 = false;
    关闭收沙按钮();
    攻击转阶段("子技能1段", "子技能1段", 0);
}

// ---- pits -----------------------------------------------------------------------------------

void Ulrevin::生成一技能沙坑(engine::Vec2 b, int 攻击方向_) {
    角色面板::技能图标更新(*this, {.一技能 = 图标(4), .二技能 = "", .奥义 = 图标(2)});
    一技能2段可接计时 = k沙坑窗口;
    角色面板::子技能一启用(*this, 图标(6));
    子技能一可接 = true;
    存沙坑(生成攻击特效(通用特效(0), b, {1, 1}, 攻击方向_, "Ulrevin1技能沙坑", this, 角色归属, "暂无", 0), 一技能沙坑,
           一技能沙坑代数);
}

void Ulrevin::生成二技能沙坑(engine::Vec3 b, int 攻击方向_) {
    角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 图标(5), .奥义 = 图标(2)});
    二技能2段可接计时 = k沙坑窗口;
    角色面板::子技能一启用(*this, 图标(6));
    子技能一可接 = true;
    存沙坑(生成攻击特效(通用特效(0), {b.x, b.y}, {1, 1}, 攻击方向_, "Ulrevin2技能沙坑", this, 角色归属, "暂无", 0),
           二技能沙坑, 二技能沙坑代数);
}

void Ulrevin::存沙坑(engine::GameObject* 对象, engine::Ref<Ulrevin特效脚本>& 沙坑, int& 代数) {
    Ulrevin特效脚本* pit = 对象 ? 对象->GetComponentInChildren<Ulrevin特效脚本>(true) : nullptr;
    沙坑 = pit;
    // The generation is stored beside the reference because the pool may hand the same object out
    // again. Without a script both become empty.
    代数 = pit ? pit->出池代数 : 0;
}

Ulrevin特效脚本* Ulrevin::有效沙坑(engine::Ref<Ulrevin特效脚本>& 沙坑, int 代数) {
    Ulrevin特效脚本* pit = 沙坑.Get();
    if (!pit) return nullptr;
    // For example, a pit stored with generation 7 and since taken out under another generation
    // fails here although the pointer still resolves.
    const bool live = pit->是否同一次出池(代数) && pit->绑定角色.Get() == this && pit->gameObject() &&
                      pit->gameObject()->activeInHierarchy();
    if (live) return pit;
    沙坑 = nullptr;
    return nullptr;
}

Ulrevin特效脚本* Ulrevin::一技能沙坑有效() { return 有效沙坑(一技能沙坑, 一技能沙坑代数); }
Ulrevin特效脚本* Ulrevin::二技能沙坑有效() { return 有效沙坑(二技能沙坑, 二技能沙坑代数); }

// ---- helpers --------------------------------------------------------------------------------

Ulrevin特效脚本* Ulrevin::生成特效(const std::string& 片段, engine::Vec2 位置) {
    engine::GameObject* root = 生成攻击特效(通用特效(0), 位置, {1, 1}, static_cast<int>(攻击方向.x), 片段, this,
                                            角色归属, "暂无", 0);
    return root ? root->GetComponentInChildren<Ulrevin特效脚本>(true) : nullptr;
}

std::string Ulrevin::图标(int 序号) const { return 角色面板::图标(*this, 序号); }

engine::Vec3 Ulrevin::底座坐标() const { return 底座位置 ? 底座位置->position() : engine::Vec3(); }

// ---- computer opponent ------------------------------------------------------------------------

void Ulrevin::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const std::string& mode = 人机->人机状态;
    // In other modes no button is pressed. Below, no branch returns, so one call may press several
    // buttons and the handlers decide what starts.
    if (mode != "攻击" && mode != "追击" && mode != "走位") return;
    Character* target = 人机->锁定目标.Get();
    const float dx = 人机->当前水平距离;
    const float dy = 人机->当前竖直距离;

    if (当前奥义点数 >= 4 && target && target->替身冷却计时 >= 6.5f && !target->是否无敌 && 二技能冷却计时 <= 0 &&
        dx <= 16 && dy <= 3.4f) {
        按下(出招按键::奥义);
        if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
    }
    if (一技能冷却计时 <= 0 && dx <= 16 && dy <= 2.2f) 按下(出招按键::一技能);
    // Held back at exactly 4 points so that it stays off cooldown, which the ultimate test above
    // requires.
    if (二技能冷却计时 <= 0 && dx <= 16 && dy <= 2.2f && 当前奥义点数 != 4) 按下(出招按键::二技能);

    // A closed window counts as below 1, so with a single pit this part of the test already holds.
    if (当前能量 >= 75 && 子技能一可接 && (二技能2段可接计时 < 1 || 一技能2段可接计时 < 1) && target &&
        target->底座位置) {
        const engine::Vec3 t = target->底座位置->position();
        for (Ulrevin特效脚本* pit : {二技能沙坑有效(), 一技能沙坑有效()}) {
            if (!pit) continue;
            const engine::Vec3 p = pit->底座变换()->position();
            if (std::fabs(t.x - p.x) < 3 && std::fabs(t.y - p.y) < 2) 按下(出招按键::子技能一);
        }
    }

    // Asks for 50 although the stage costs 40, leaving at least 10 energy afterwards.
    if (当前能量 >= 50 && 二技能2段可接计时 > 0) 按下(出招按键::二技能);
    if (当前能量 >= 50 && 一技能2段可接计时 > 0) 按下(出招按键::一技能);

    if (特殊形态 == "沙底座" && target && target->受击状态 != "无" && 是否变速 && target->底座位置) {
        const float own = 底座坐标().x;
        const float aim = target->底座位置->position().x + 6.5f;
        if (攻击方向.x == 1) 输入方向.x = own < aim ? -1.0f : 1.0f;
        else if (攻击方向.x == -1) 输入方向.x = own < aim ? 1.0f : -1.0f;
    }

    // Repeats the condition under which 使用普攻 starts the fifth stage, so the computer enters the
    // form as soon as the chain allows.
    if ((攻击状态 == "普攻4段" || (特殊形态 != "沙底座" && 是技能段(攻击状态))) && 普攻可接) 按下(出招按键::普攻);
}
