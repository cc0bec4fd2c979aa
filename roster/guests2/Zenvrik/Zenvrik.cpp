/*
 * Runs a swordsman whose moves centre on one dash timer, 二技能冲刺计时. 使用二技能 starts it, Update counts
 * it down, shows it as energy and cleans up at its end, and a hit taken during it lets 受击事件 open
 * the counter stance, from which a normal attack or skill one branches off. The attack methods
 * choose the next stage from 攻击状态 and the windows such as 普攻可接, and close a window as they use it.
 * 冲刺是否加速 pairs the speed bonus with its removal, so whatever stops the dash has to go through
 * 撤销加速.
 */
#include "roster/guests2/Zenvrik/Zenvrik.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Zenvrik);

namespace {

const std::string& 取(const std::vector<std::string>& icons, int i) { return 角色面板::图标(icons, i); }

}  // namespace

// Without a base transform this yields the origin, so callers need no null test.
engine::Vec3 Zenvrik::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void Zenvrik::图标() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 取(技能图标, 0), .二技能 = 取(技能图标, 1), .奥义 = 取(技能图标, 2)});
}

void Zenvrik::能量条图标() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->能量条图标更新(this, 阵营of(角色控制方), 取(技能图标, 3));
}

void Zenvrik::Start() {
    Character::Start();
    图标();
    能量条图标();
}

void Zenvrik::切换上场() {
    能量条图标();
    图标();
}

// The flag makes repeated calls harmless: the 2 comes off 移动速度 once for each time it was added.
void Zenvrik::撤销加速() {
    if (!冲刺是否加速) return;
    冲刺是否加速 = false;
    移动速度 -= 2;
}

// Used when another move replaces the dash. As the timer goes straight to 0, Update's expiry
// branch with its sound 15 does not run.
void Zenvrik::冲刺结束() {
    if (!冲刺是否加速) return;
    二技能冲刺计时 = 0;
    撤销加速();
    格挡解除();
}

void Zenvrik::Yorrand加速() {
    技能冷却("二技能", 10);
    二技能冲刺计时 = 2.5f;
    格挡(3, 3, 2);
    // Starting again while the bonus is on renews the timer but adds nothing; a second +2 would
    // outlive the dash, since 撤销加速 takes back just one.
    if (!冲刺是否加速) {
        冲刺是否加速 = true;
        移动速度 += 2;
    }
}

void Zenvrik::Update() {
    Character::Update();
    // A time stop freezes the dash instead of using it up.
    if (二技能冲刺计时 > 0 && !是否时停) {
        二技能冲刺计时 -= engine::Time::deltaTime();
        if (二技能冲刺计时 <= 0) {
            二技能冲刺计时 = 0;
            当前能量 = 0;
            if (冲刺是否加速) {
                播放音效(15);
                撤销加速();
                // The block is set for 3 and the dash for 2.5, so an unbroken block would outlast
                // the dash if it were not lifted here. It may also have ended earlier, hence the
                // test.
                if (是否格挡) 格挡解除();
            }
        }
    }
    // The energy is rewritten from the timer on each update: 1.25 s left of 2.5 gives 50, and no
    // dash gives 0. A value stored elsewhere does not last.
    当前能量 = 二技能冲刺计时 / 2.5f * 100;
    // Being hit out of the dash cleans up like the expiry above, but without the sound.
    if (受击状态 != "无" && 二技能冲刺计时 > 0) {
        二技能冲刺计时 = 0;
        当前能量 = 0;
        if (冲刺是否加速) {
            撤销加速();
            if (是否格挡) 格挡解除();
        }
    }
    // Shows the share left of the 3.5 s window, 1.75 s giving 0.5. Stage two closes its own window
    // as it opens the one for stage three, so one is open at a time.
    if (一技能3段可接计时 > 0) 一技能黄条值 = 一技能3段可接计时 / 3.5f;
    else if (一技能2段可接计时 > 0) 一技能黄条值 = 一技能2段可接计时 / 3.5f;
    else 一技能黄条值 = 0;
}

void Zenvrik::默认状态维护() {
    // Idle, walk and dash clips may play just when no attack, hit reaction, special form or stage
    // change holds the animator; otherwise they would cut that clip off.
    if (攻击状态 != "无" || 受击状态 != "无" || 特殊形态 != "暂无" || 攻击转阶段保护计时 > 0) return;
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    if (二技能冲刺计时 > 0) animator->Play("移动（冲锋）");
    else animator->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动" : "待机");
}

// The base sets its level first and the playing clip then corrects it. The tests before the writes
// protect stronger states: a level above 2 survives the first group, 是否霸体 blocks the drops to 1
// and 0, and a 3 is not cut to 2.
void Zenvrik::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "二技能1段", "二技能2段", "一技能组合技"})) {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "一技能3段", "普攻4段", "普攻4段2"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段"})) {
        if (!是否霸体) 霸体等级 = 0;
    } else if (属于(clip, {"普攻4段3", "普攻4段4", "普攻5段", "普攻防反"})) {
        if (霸体等级 != 3) 霸体等级 = 2;
    } else if (clip == "移动（冲锋）") {
        霸体等级 = 2;
    }
}

void Zenvrik::连段特写(float dy, float zoom) {
    const engine::Vec3 s = 角色位置 ? 角色位置->position() : 底座();
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写({s.x + 4.0f * 朝向(), s.y + dy, 0}, 30, 0.4f, zoom, 20);
}

void Zenvrik::使用普攻() {
    if (受击状态 != "无") return;
    auto 转 = [&](const char* stage, int frame = 0, bool turn = true) {
        if (turn) 攻击转阶段(stage, stage, frame);
        else 攻击转阶段(stage, stage, frame, false);
    };
    if (攻击状态 == "无") {
        if (二技能冲刺计时 > 0) {
            转("强化普攻");
            // Leaving 0.1 s rather than 0 lets Update reach its expiry branch, which takes back
            // the speed bonus and the block while the grab already plays.
            二技能冲刺计时 = 0.1f;
            技能冷却("二技能", 12);
        } else {
            转("普攻1段");
        }
        return;
    }
    if (攻击状态 == "二技能2段") {
        if (!组合技可接) return;
        组合技可接 = false;
        转("普攻防反");
        技能冷却("二技能", 10);
        return;
    }
    if (!普攻可接) return;
    // A copy, because the check after 转 still needs the stage that was left.
    const std::string state = 攻击状态;
    if (state == "普攻1段" || state == "普攻2段" || state == "普攻3段") {
        普攻可接 = false;
        转(state == "普攻1段" ? "普攻2段" : state == "普攻2段" ? "普攻3段" : "普攻4段");
        if (state == "普攻3段") 普攻循环次数 = 0;
    } else if (state == "普攻4段") {
        普攻可接 = false;
        // Entered with a count of 0, the first press makes it 1 and replays the stage from frame
        // 2; the second makes it 2 and moves on to "普攻4段2" with the count back at 0. The variants
        // below count the same way.
        if (++普攻循环次数 >= 2) {
            转("普攻4段2", 0, false);
            普攻循环次数 = 0;
        } else {
            转("普攻4段", 2);
        }
    } else if (state == "普攻4段2") {
        普攻可接 = false;
        if (++普攻循环次数 >= 2) {
            转("普攻4段3", 0, false);
            普攻循环次数 = 0;
            连段特写(3.5f, 0.9f);
        } else {
            转("普攻4段2", 0, false);
        }
    } else if (state == "普攻4段3") {
        普攻可接 = false;
        if (++普攻循环次数 >= 2) {
            转("普攻4段4", 0, false);
            普攻循环次数 = 0;
            连段特写(2.5f, 0.75f);
        } else {
            转("普攻4段3", 0, false);
            连段特写(3.5f, 0.9f);
        }
    } else if (state == "普攻4段4") {
        普攻可接 = false;
        if (++普攻循环次数 >= 2) {
            // The count stays at 2 here; the next step from "普攻3段" to "普攻4段" clears it.
            转("普攻5段", 0, false);
        } else {
            转("普攻4段4", 0, false);
            连段特写(2.5f, 0.75f);
        }
    } else if (属于(state, {"一技能1段", "一技能2段", "一技能3段"})) {
        普攻可接 = false;
        转("普攻3段");
    }
}

void Zenvrik::使用一技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 一技能可接;
    bool stage = false;
    // A fresh stage one needs the cooldown over and both follow-up windows closed. The two later
    // stages test their window and not the cooldown, since stage one has already started that.
    if (free && 一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0 && 一技能3段可接计时 <= 0) {
        一技能可接 = false;
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 14.5f);
        一技能2段可接计时 = 3.5f;
        stage = true;
    } else if (free && 一技能2段可接计时 > 0) {
        一技能可接 = false;
        技能冷却("一技能", 14.5f);
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 3.5f;
        攻击转阶段("一技能2段", "一技能2段", 0);
        stage = true;
    } else if (free && 一技能3段可接计时 > 0) {
        一技能可接 = false;
        技能冷却("一技能", 13);
        一技能3段可接计时 = 0;
        攻击转阶段("一技能3段", "一技能3段", 0);
        stage = true;
    } else if (攻击状态 == "二技能2段" && 组合技可接 && 一技能可用()) {
        组合技可接 = false;
        技能冷却("一技能", 13);
        // The combo uses up a pending stage two or three; left open, the window would allow that
        // stage despite the new cooldown.
        一技能2段可接计时 = 一技能3段可接计时 = 0;
        攻击转阶段("一技能组合技", "一技能组合技", 0);
    }
    // The combo leaves this false: 受击事件 already ended the dash on entering the stance it starts
    // from.
    if (stage) 冲刺结束();
}

void Zenvrik::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    // With a direction held and no attack running, the opening clip is skipped and the dash begins
    // at once, 默认状态维护 supplying its clip.
    if ((输入方向.x == 0 && 输入方向.y == 0) || 攻击状态 != "无") {
        二技能可接 = false;
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
    // Rearms the counter, which 受击事件 grants once per use of skill two.
    是否防御成功 = false;
    技能冷却("二技能", 13);
    Yorrand加速();
    播放音效(9, 10);
    播放音效(26);
    播放音效(38);
    const engine::Vec3 b = 底座();
    if (const engine::GameObject* tpl = 技能特效(1)) 生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = 朝向(), .动画 = "冲刺炸气",
                                                        .绑定角色 = this});
}

void Zenvrik::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    奥义可接 = false;
    攻击转阶段("奥义", "奥义", 0);
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
    冲刺结束();
}

void Zenvrik::秘卷通灵(bool 秘卷) {
    const float 冷却 = 秘卷 ? 秘卷冷却计时 : 通灵冷却计时;
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 冷却 <= 0 && !是否时停) {
        // As with the running grab, the short rest leaves the cleanup to Update.
        if (二技能冲刺计时 > 0) 二技能冲刺计时 = 0.1f;
        攻击转阶段(秘卷 ? "秘卷" : "通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (!service) return;
        if (秘卷) service->秘卷(绑定秘卷, this);
        else service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 受击状态 != "抓取" && 冷却 <= 0 && !是否时停) {
        // A fighter in a hit reaction uses the service's separate entry points, except while
        // grabbed.
        if (!service) return;
        if (秘卷) service->受击秘卷(绑定秘卷, this);
        else service->受击通灵(绑定通灵, this);
    }
}

void Zenvrik::使用秘卷() { 秘卷通灵(true); }
void Zenvrik::使用通灵() { 秘卷通灵(false); }

void Zenvrik::受击事件() {
    if (攻击状态 == "二技能2段" && 是否护盾 && 受击状态 == "无") {
        播放音效(14);
        // The stance may replay twice, from frame 2: the count starts at 0, and 0 and 1 pass. Each
        // replay needs 组合技可接 open again, as it is closed here.
        if (组合技可接 && 二技能格挡次数 <= 1) {
            组合技可接 = false;
            攻击转阶段("二技能2段", "二技能2段", 2, false);
            ++二技能格挡次数;
        }
    } else if (受击状态 == "无" && 二技能冲刺计时 > 0 && !是否防御成功) {
        播放音效(13);
        护盾(0.5f);
        格挡解除();
        是否防御成功 = true;
        攻击转阶段("二技能2段", "二技能2段", 0, false);
        二技能格挡次数 = 0;
        二技能冲刺计时 = 0;
        // May fall below 0: 2 s left becomes -1, which the <= 0 tests read as ready.
        一技能冷却计时 -= 3;
        当前能量 = 0;
        格挡解除();
        撤销加速();
    } else if (受击状态 == "无" && 攻击状态 == "普攻防反") {
        播放音效(14);
    }
}

void Zenvrik::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "Yorrand奥义抓取命中") 是否奥义抓取命中 = true;
    else if (回调效果 == "Zenvrik普攻抓取命中") 是否普攻抓取命中 = true;
}

// The tests within a state are independent, so one pass can press several keys. 反击中 is evaluated
// afresh at each test rather than stored, unlike 冲刺中 and 目标出手, which are fixed at the start.
void Zenvrik::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* T = 人机->锁定目标.Get();
    if (!T) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const bool 冲刺中 = 二技能冲刺计时 > 0;
    const bool 目标出手 = T->攻击状态 != "无" && T->攻击状态 != "替身";
    auto 反击中 = [&] { return 攻击状态 == "二技能2段" && 组合技可接; };
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && 一技能冷却计时 <= 6 && T->替身冷却计时 >= 8) 按下(出招按键::奥义);
        if (一技能冷却计时 <= 0 && (T->替身冷却计时 > 12.5f || 当前奥义点数 <= 1)) 按下(出招按键::一技能);
        if (攻击状态 == "无" && 二技能冲刺计时 > 0) 按下(出招按键::普攻);
        if (反击中() && 一技能可用()) 按下(出招按键::一技能);
        if (反击中()) 按下(出招按键::普攻);
    } else if (state == "追击") {
        if (当前奥义点数 >= 4 && 一技能冷却计时 <= 6 && T->替身冷却计时 >= 8 && !T->是否无敌 && dx <= 18 && dy <= 2) 按下(出招按键::奥义);
        if (一技能可用() && dx <= 20 && dy <= 1.6f) 按下(出招按键::一技能);
        if (攻击状态 == "无" && 二技能冲刺计时 > 0 && dx <= 17 && dy <= 1.2f) 按下(出招按键::普攻);
        if (!一技能可用() && 二技能冷却计时 <= 0 && dx <= 16 && dy <= 2) 按下(出招按键::二技能);
        if (反击中() && 一技能可用()) 按下(出招按键::一技能);
        if (反击中() && dx <= 18 && dy <= 2.2f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻2段" && dx <= 10 && dy <= 1.5f) 按下(出招按键::普攻);
        if (属于(攻击状态, {"普攻3段", "普攻4段", "普攻4段2", "普攻4段3", "普攻4段4"}) && dx <= 8 && dy <= 1.5f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && ((dx <= 12 && dy <= 2 && 目标出手) || 人机->是否躲避通灵)) 按下(出招按键::二技能);
        if (反击中() && 一技能可用()) 按下(出招按键::一技能);
        if (反击中() && dx <= 12 && dy <= 2) 按下(出招按键::普攻);
        if (攻击状态 == "无" && 冲刺中 && dx <= 6 && dy <= 1.5f && 目标出手 && !T->是否无敌) 按下(出招按键::普攻);
        if (属于(攻击状态, {"普攻4段3", "普攻4段4"}) && dx <= 6 && dy <= 1.5f) 按下(出招按键::普攻);
    }
}
