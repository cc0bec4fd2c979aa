/*
 * Turns the captain's button presses and per-frame timers into clip changes, with riding the clay
 * figure as the mode that decides what is allowed. 粘土人乘中 blocks the normal attack, skill two,
 * scroll, summon and ultimate handlers, and 一技能2段可接计时 decides whether a skill one press mounts or
 * strikes. Update ends the ride on a hit or when its time is up, and both ways go through 下马处理 so
 * the ride's fields are cleared together. Update reads the wall through 土石壁(), which checks the
 * stored reference first.
 */
#include "battle/镜头效果.h"
#include "roster/masked/SquadCaptain/石堡队长.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/masked/SquadCaptain/石堡队长特效脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(石堡队长);

std::string 石堡队长::图标(int i) const {
    return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string();
}

void 石堡队长::Start() {
    Character::Start();
    切换上场();
}

void 石堡队长::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(2), .奥义 = 图标(3)});
}

// The wall object can be taken out of its pool again for another use, so a live reference proves
// nothing: the use number, the owner and the active state must match too. A stale reference is
// dropped at once, and later calls return nullptr until 记录土石壁 stores a new wall.
石堡队长特效脚本* 石堡队长::土石壁() {
    石堡队长特效脚本* wall = 绑定土石壁.Get();
    const bool live = wall && wall->是否同一次出池(土石壁出池代数) && wall->绑定角色.Get() == this &&
                      wall->gameObject()->activeInHierarchy();
    if (!live) {
        绑定土石壁 = nullptr;
        土石壁出池代数 = -1;
        return nullptr;
    }
    return wall;
}

void 石堡队长::记录土石壁(engine::GameObject* 对象) {
    石堡队长特效脚本* wall = 对象 ? 对象->GetComponentInChildren<石堡队长特效脚本>(true) : nullptr;
    绑定土石壁 = wall;
    土石壁出池代数 = wall ? wall->出池代数 : -1;
}

void 石堡队长::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (土石壁被碰撞计时 > 0) 土石壁被碰撞计时 = std::max(土石壁被碰撞计时 - dt, 0.0f);
    // The first frame of any hit reaction throws the captain off the clay figure.
    if (粘土人乘中 && 受击状态 != "无" && 上一帧受击状态 == "无") 强制下马_受击();
    // Stored after the comparison above; moved before it, the change from 无 would never be seen
    // and a hit would not unseat the captain.
    上一帧受击状态 = 受击状态;
    一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 * 0.25f : 0;
    if (粘土人骑乘剩余时间 > 0) {
        粘土人骑乘剩余时间 -= dt;
        // 下马处理 zeroes the timer, so this branch runs once per ride and the dismount clip is not
        // restarted each frame.
        if (粘土人骑乘剩余时间 <= 0) {
            下马处理();
            攻击转阶段("下粘土人", "下粘土人", 0);
        }
    }
    // The charge shatters the captain's own wall when it runs into it.
    if (石堡队长特效脚本* wall = 土石壁()) {
        if (攻击状态 == "二技能" && 土石壁被碰撞计时 > 0 && wall->是否可以被打破 && 底座位置) {
            const engine::Vec3 w = wall->底座变换()->position();
            const engine::Vec3 b = 底座位置->position();
            if (std::abs(w.x - b.x) <= 1.5f && std::abs(w.y - b.y) <= 0.8f) {
                土石壁被碰撞计时 = 0;
                wall->特效转阶段("土石壁炸裂特效", 0);
                镜头效果::抖动("定格", 2);
            }
        }
    }
    if (!粘土人乘中 && 是否格挡) 格挡解除();
}

void 石堡队长::默认状态维护() {
    if (攻击状态 != "无" || 受击状态 != "无" || 攻击转阶段保护计时 > 0) return;
    engine::Animator* animator = 角色动画.Get();
    if (!animator) return;
    const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
    if (粘土人乘中) animator->Play(moving ? "骑粘土人移动" : "骑粘土人待机");
    else animator->Play(moving ? "移动" : "待机");
}

// The ultimate raises levels up to 2 to 3 and keeps anything higher, while the skill and riding
// clips force exactly 1, which also lowers a higher level. 是否霸体 suspends the changes to 1 and to
// 0, but not the one to 3.
void 石堡队长::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
    } else if (霸体等级 != 1 && !是否霸体 &&
               属于(clip, {"一技能1段骑粘土人", "一技能2段", "二技能", "骑粘土人待机", "骑粘土人移动", "下粘土人"})) {
        霸体等级 = 1;
    }
    if (霸体等级 >= 1 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段"})) 霸体等级 = 0;
}

void 石堡队长::使用普攻() {
    if (受击状态 != "无" || 粘土人乘中) return;
    const char* stage = nullptr;
    if (攻击状态 == "普攻2段" && 普攻可接) stage = "普攻3段";
    else if (攻击状态 == "普攻1段" && 普攻可接) stage = "普攻2段";
    else if (攻击状态 == "无") stage = "普攻1段";
    if (!stage) return;
    普攻可接 = false;
    攻击转阶段(stage, stage, 0);
}

void 石堡队长::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接)) return;
    if (一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段骑粘土人", 0);
        技能冷却("一技能", 10);
        一技能2段可接计时 = 5;
        角色面板::技能图标更新(*this, {.一技能 = 图标(1), .二技能 = "", .奥义 = ""});
    } else if (一技能2段可接计时 > 0) {
        // The second press ignores the running cooldown. The ride is ended by hand before the clip
        // change, because a ride timer left running would make Update cut into the strike with
        // 下粘土人.
        粘土人乘中 = false;
        粘土人骑乘剩余时间 = 0;
        变速解除();
        一技能2段可接计时 = 0;
        一技能黄条值 = 0;
        攻击转阶段保护计时 = 0;
        技能冷却("一技能", 12);
        攻击转阶段("一技能2段", "一技能2段", 0);
        角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = "", .奥义 = ""});
    }
}

void 石堡队长::使用二技能() {
    if (受击状态 != "无" || 粘土人乘中 || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    技能冷却("二技能", 8);
    攻击转阶段("二技能", "二技能", 0);
}

void 石堡队长::使用秘卷() {
    if (!粘土人乘中) Character::使用秘卷();
}

void 石堡队长::使用通灵() {
    if (!粘土人乘中) Character::使用通灵();
}

void 石堡队长::使用奥义() {
    if (!粘土人乘中) Character::使用奥义();
}

void 石堡队长::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 != "奥义弹墙") return;
    奥义生成石拳弹墙();
    播放音效(10);
}

void 石堡队长::强制下马_受击() {
    if (底座位置)
        if (const engine::GameObject* tpl = 技能特效(2)) {
            const engine::Vec3 b = 底座位置->position();
            生成纯特效({.特效 = tpl, .生成位置 = {b.x + 0.5f * 攻击方向.x, b.y}, .水平方向 = 1, .动画 = "粘土人消失特效", .绑定角色 = this});
        }
    播放音效(9);
    下马处理();
}

void 石堡队长::下马处理() {
    粘土人乘中 = false;
    粘土人骑乘剩余时间 = 0;
    变速解除();
    // Closing the window here costs the captain the second strike: the next skill one press has to
    // wait for the cooldown.
    一技能2段可接计时 = 0;
    一技能黄条值 = 0;
}

// A bounce wall 0.7 beyond the stage edge the captain faces, sending targets back toward it the
// faster the farther that edge is.
void 石堡队长::奥义生成石拳弹墙() {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d || !底座位置 || d->地图x轴边缘.size() < 2) return;
    const engine::Vec3 b = 底座位置->position();
    // Facing right at x 5 with the right edge at 20, the wall stands at 20.7, the gap is 15.7 and
    // the speed is 20.
    const float edge = 攻击方向.x == 1 ? d->地图x轴边缘[1] + 0.7f : d->地图x轴边缘[0] - 0.7f;
    const float gap = std::abs(edge - b.x);
    const float speed = gap < 9 ? 10 : gap < 18 ? 20 : gap < 27 ? 25 : 30;
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 0.5f, .伤害 = 50,
                   .强度 = 2, .击飞力度 = 10, .击退 = {"水平击退", 0, speed, 3},
                   .击退方向 = -static_cast<int>(攻击方向.x), .卡肉 = 0.1f, .抖动 = {"单次", 2}}, {edge, b.y}, this);
}

void 石堡队长::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    auto one = [&] { return 一技能冷却计时 <= 0; };
    auto two = [&] { return 二技能冷却计时 <= 0; };
    auto window = [&] { return 一技能2段可接计时 > 0; };
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // These tests are independent, so one call can press several keys. The ultimate waits for
        // more than 3 points, at least 8 on the target's 替身冷却计时, and one skill with 7 or less on
        // its cooldown.
        if (当前奥义点数 > 3 && target->替身冷却计时 >= 8 && !target->是否无敌 &&
            (二技能冷却计时 <= 7 || 一技能冷却计时 <= 7)) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        if (one() && (target->替身冷却计时 > 7 || 当前奥义点数 == 0)) 按下(出招按键::一技能);
        if (window()) 按下(出招按键::一技能);
        const bool twoTest = target->替身冷却计时 > 8 || 当前奥义点数 <= 1;
        if (two() && twoTest) 按下(出招按键::二技能);
        if (攻击状态 == "普攻3段" && two() && twoTest) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (one() && dx <= 5 && dy <= 1.5f) 按下(出招按键::一技能);
        if (window()) 按下(出招按键::一技能);
        if (当前奥义点数 > 3 && 一技能冷却计时 <= 4 && target->替身冷却计时 >= 9 && !target->是否无敌 && dx <= 12 &&
            dy <= 3.5f)
            按下(出招按键::奥义);
        if (攻击状态 == "普攻2段" && dx <= 6 && dy <= 1.5f) 按下(出招按键::普攻);
        if (two() && dx <= 6 && dy <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "走位") {
        if (two() && dx <= 7 && dy <= 2) 按下(出招按键::二技能);
        if (one() && dx <= 7 && dy <= 2) 按下(出招按键::一技能);
        if (window()) 按下(出招按键::一技能);
    }
}
