/*
 * Runs the moves the two swordsmen share as a small state machine over 攻击状态, the 可接 flags and the
 * cooldowns. The ultimate button enters the guard, and from there 发动奥义 starts the real ultimate.
 * Its grab reports to 抓取回调, which stores the target that 奥义追击 later needs to freeze the clip and
 * spawn the follow-up. 奥义定格维护 has to run each frame after that, since it releases the freeze when
 * the follow-up can no longer do so.
 */
#include "roster/guests2/Yorrand/鸣神剑士.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/阶段内消失.h"

namespace {

const std::string& 取(const std::vector<std::string>& icons, int i) { return 角色面板::图标(icons, i); }

void 特写(engine::Vec3 at, float 时间, float 缩放) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写(at, 20, 时间, 缩放, 10);
}

}  // namespace

void 鸣神剑士::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("奥义可接计时", 奥义可接计时);
}

engine::Vec3 鸣神剑士::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

void 鸣神剑士::图标(int a, int b, int c) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 取(技能图标, a), .二技能 = 取(技能图标, b), .奥义 = 取(技能图标, c)});
}

void 鸣神剑士::能量条图标(int i) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->能量条图标更新(this, 阵营of(角色控制方), 取(技能图标, i));
}

void 鸣神剑士::切换形态(bool a) {
    是否鸣神形态 = a;
    能量条图标(a ? 7 : 6);
}

void 鸣神剑士::入场() {
    当前能量 = 100;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    图标(0, 1, 2);
}

// The state keeps the plain stage name even when the strengthened clip plays, so one comparison
// serves both forms. In "普攻2段" with 普攻可接 set, i is 1 and next is 2: stage three, shown as "强化普攻3段"
// in the form.
bool 鸣神剑士::普攻连段() {
    static constexpr const char* 段[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段"};
    static constexpr const char* 强化[] = {"强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段"};
    int next = -1;
    if (攻击状态 == "无") {
        next = 0;
    } else if (普攻可接) {
        // Stage four has no successor here, so it yields false and the caller can apply its own
        // rule.
        for (int i = 0; i < 3; ++i)
            if (攻击状态 == 段[i]) next = i + 1;
    }
    if (next < 0) return false;
    // Uses up the chain window, so a second press cannot skip a stage.
    普攻可接 = false;
    攻击转阶段(段[next], 是否鸣神形态 ? 强化[next] : 段[next], 0);
    return true;
}

bool 鸣神剑士::技能起手(int 技能, float 反击冷却) {
    const bool one = 技能 == 1;
    const char* 类型 = one ? "一技能" : "二技能";
    const float 冷却 = one ? 一技能冷却计时 : 二技能冷却计时;
    if (受击状态 != "无" || !(攻击状态 == "无" || (one ? 一技能可接 : 二技能可接)) || 冷却 > 0) return false;
    if (是否防御成功 && 攻击状态 == "防御成功") {
        技能冷却(类型, 反击冷却);
        const char* stage = one ? "一技能2段" : "二技能2段";
        攻击转阶段(stage, stage, 0);
        // One parry pays for one second stage only.
        是否防御成功 = false;
    } else {
        技能冷却(类型, 10);
        const char* stage = one ? "一技能1段" : "二技能1段";
        攻击转阶段(stage, stage, 0);
    }
    return true;
}

// The guard has already taken 1 point, so with no gain in between a launch needs 3 at the button
// press: 3 becomes 2 in the guard and 0 here.
bool 鸣神剑士::发动奥义(int 技能, bool 电脑需三点) {
    const bool one = 技能 == 1;
    const float 冷却 = one ? 一技能冷却计时 : 二技能冷却计时;
    if (当前奥义点数 < 2 || 攻击状态 != "防御" || 是否时停 || 奥义可接计时 <= 0 || 冷却 > 0) return false;
    const 人机控制脚本* ai = 人机控制器.Get();
    if (电脑需三点 && ai && ai->是否启用人机 && 当前奥义点数 < 3) return false;
    奥义点变动(-2);
    奥义可接计时 = 0.05f;
    霸体等级 = 3;
    攻击转阶段("奥义", "奥义", 0);
    落地();
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    技能冷却(one ? "一技能" : "二技能", 10);
    切换形态(one);
    是否防御成功 = false;
    return true;
}

void 鸣神剑士::使用奥义() {
    if (当前奥义点数 <= 0 || 奥义冷却计时 > 0 || 受击状态 != "无" || 是否时停) return;
    if (!(攻击状态 == "无" || 秘卷通灵可接 || 奥义可接)) return;
    技能冷却("奥义", 5);
    攻击转阶段("防御", "防御", 0);
    落地();
    奥义点变动(-1);
}

void 鸣神剑士::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    const engine::Vec3 sprite = 角色位置 ? 角色位置->position() : 底座();
    if (回调效果 == "Yorrand奥义抓取命中") {
        是否奥义抓取命中 = true;
        // Overwrites any mark left by a ball, so the follow-up appears at the opponent just
        // caught.
        雷球标记目标 = 命中目标;
        if (命中目标 && 命中目标->底座位置) {
            const engine::Vec3 p = 命中目标->底座位置->position();
            特写({p.x, p.y + 4, 0}, 1, 0.95f);
        }
    } else if (回调效果 == "Yorrand一技能抓取命中") {
        特写({sprite.x - 3 * 攻击方向.x, sprite.y + 4, 0}, 1.8f, 0.8f);
        镜头效果::径向模糊(3, 1.8f);
    } else if (回调效果 == "Yorrand二技能抓取命中") {
        特写({sprite.x, sprite.y + 4, 0}, 1, 0.75f);
        镜头效果::反色(0.3f);
    }
}

bool 鸣神剑士::奥义追击(float 偏移) {
    Character* mark = 雷球标记目标.Get();
    if (!是否奥义抓取命中 || !mark || !mark->底座位置) {
        攻击转阶段("奥义", "奥义", 30);
        return false;
    }
    阶段内定时消失(*this, 5.5f);
    动画停止();
    奥义定格中 = true;
    const engine::Vec3 p = mark->底座位置->position();
    // Cleared before spawning: if no effect can be created, the reference stays empty and 奥义定格维护
    // ends the freeze instead of leaving the fighter stuck.
    奥义跟随特效 = nullptr;
    if (const engine::GameObject* tpl = 技能特效(0))
        if (engine::GameObject* obj = 生成攻击特效(tpl, {p.x + 偏移 * 朝向(), p.y}, {1, 1}, 朝向(), "奥义1段", this, 角色归属, "暂无", 0))
            if (攻击特效脚本* fx = obj->GetComponentInChildren<攻击特效脚本>(true)) {
                奥义跟随特效 = fx;
                // The generation number tells this use of the effect object from a later one, when
                // the same object may be active again for another move.
                奥义跟随代数 = fx->出池代数;
            }
    return true;
}

void 鸣神剑士::奥义定格维护() {
    if (!奥义定格中) return;
    // The clip was already released elsewhere, as by event 5 of the follow-up, so only the flag is
    // dropped.
    if (!是否动画停止) {
        奥义定格中 = false;
        return;
    }
    const 攻击特效脚本* fx = 奥义跟随特效.Get();
    const bool 特效还在 = fx && fx->gameObject()->activeInHierarchy() && fx->是否同一次出池(奥义跟随代数);
    if (特效还在 && 受击状态 == "无" && 当前动画名 == "奥义") return;
    奥义定格中 = false;
    奥义跟随特效 = nullptr;
    动画停止解除();
}
