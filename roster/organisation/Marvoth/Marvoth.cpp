/*
 * Runs a fighter with two stances, keeping 特殊形态 at 暂无 or 剑 and turning button presses into attack
 * stages. The press handlers read 攻击状态 and the 可接 flags, choose a stage and hand it to 开始, while
 * Update looks after the energy, the parked cooldowns and the bars of the two follow-up windows.
 * 使用子技能一 changes the stance, and in the same call swaps the cooldown pairs and redraws the icons.
 * Handlers that end the serpent move only zero 一技能2段可接计时; a later Update takes the extra speed
 * back.
 */
#include "roster/organisation/Marvoth/Marvoth.h"

#include <utility>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Marvoth);

void Marvoth::Start() {
    Character::Start();
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    // Energy starts full, so the refill in Update stays idle until some is spent.
    当前能量 = 总能量;
    角色面板::子技能启用(*this, {.子技能一 = 角色面板::图标(*this, 6), .子技能二 = ""});
}

// A fighter switched in shows the icons of the stance it holds.
void Marvoth::切换上场() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 7));
    形态图标();
}

void Marvoth::形态图标() {
    if (特殊形态 == "剑") 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 3), .二技能 = 角色面板::图标(*this, 4), .奥义 = 角色面板::图标(*this, 2)});
    else 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

// One name serves as both stage and clip, which is why 使用普攻 can test 攻击状态 and 霸体更新 can test 当前动画名
// against the same strings.
void Marvoth::开始(const std::string& 阶段, int 帧) { 攻击转阶段(阶段, 阶段, 帧); }

void Marvoth::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // At 8 per second outside time stop, an empty bar needs 8.25 s to reach the 66 that a stance
    // switch costs.
    if (当前能量 < 总能量 && !是否时停) 当前能量 += dt * 8;
    if (!是否时停) {
        // The parked cooldowns stop at 0: with 0.01 left and a 0.02 s frame the result is 0, not a
        // negative value that a later swap would make live.
        for (float* parked : {&后台一技能冷却计时, &后台二技能冷却计时})
            *parked = *parked > 0 && *parked - dt > 0 ? *parked - dt : 0;
    }
    // These two tests act on the crossing of 66, so the panel is told once per change and not on
    // every frame.
    if (当前能量 >= 66 && !子技能一可接) {
        子技能一可接 = true;
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 6));
    }
    if (当前能量 < 66 && 子技能一可接) {
        子技能一可接 = false;
        角色面板::子技能关闭(*this, 1);
    }
    // The window opens at 3, so dividing by 3 gives a bar that starts at 1. Being hit closes the
    // window at once.
    if (一技能2段可接计时 > 0) {
        一技能黄条值 = 一技能2段可接计时 / 3;
        if (受击状态 != "无") 一技能2段可接计时 = 0;
    } else {
        一技能黄条值 = 0;
        // The flag makes sure the 6 is taken off once per boost; without it the walking speed
        // would drop by 6 on every frame outside the window.
        if (蛇形是否加速) {
            蛇形是否加速 = false;
            移动速度 -= 6;
        }
    }
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3 : 0;
    // The sword stance picks its own idle and walking clips every frame, and the serpent clip wins
    // over both while its window is open.
    if (攻击状态 == "无" && 受击状态 == "无" && 特殊形态 == "剑" && 角色动画) {
        if (一技能2段可接计时 > 0) 角色动画->Play("移动（蛇剑）");
        else if (输入方向 != engine::Vec2{}) 角色动画->Play("移动（剑）");
        else 角色动画->Play("待机（剑）");
    }
}

void Marvoth::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimate is raised to at least 3 even when 是否霸体 is set, and a higher level is kept. The
    // other clips get their level only while that flag is off.
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (!是否霸体) {
        if (属于(clip, {"一技能1段", "二技能1段", "一技能1段（剑）", "一技能2段（剑）", "二技能1段（剑）", "二技能2段（剑）",
                        "子技能收刀", "子技能扔刀", "移动（蛇剑）"}))
            霸体等级 = 1;
        else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻1段（剑）", "普攻2段（剑）", "普攻3段（剑）",
                             "普攻4段（剑）", "普攻5段（剑）", "强化普攻"}))
            霸体等级 = 0;
    }
}

void Marvoth::冷却重置() {
    Character::冷却重置();
    // Raises the energy but never lowers it. 99 pays for one switch of 66 and leaves 33.
    if (当前能量 < 99) 当前能量 = 99;
}

void Marvoth::使用普攻() {
    if (受击状态 != "无") return;
    // s is a reference and follows any change that 开始 makes to 攻击状态, so it is the single else-if
    // chain that holds one press to one stage.
    const std::string& s = 攻击状态;
    auto go = [&](const char* stage) {
        普攻可接 = false;
        开始(stage);
    };
    const bool 剑 = 特殊形态 == "剑";
    if (s == "无" && 特殊形态 == "暂无") {
        go("普攻1段");
    } else if (s == "普攻1段" && 普攻可接) {
        go("普攻2段");
        定时无敌(0.35f);
    } else if (s == "普攻2段" && 普攻可接) {
        go("普攻3段");
    } else if (s == "普攻3段" && 普攻可接) {
        go("普攻4段");
    } else if (属于(s, {"普攻4段", "一技能1段", "二技能1段"}) && 普攻可接) {
        go("强化普攻");
    } else if (s == "强化普攻" && 普攻可接) {
        普攻可接 = false;
        // A further press enters the same stage again with 帧 35 instead of going on to a new one.
        开始("强化普攻", 35);
        变速解除();
    } else if (s == "二技能1段" && 组合技可接) {
        // Reached from 二技能1段 only while 普攻可接 is off, because the earlier branch would otherwise
        // turn the press into 强化普攻. It just records the request.
        组合技可接 = false;
        二技能是否长按 = true;
    } else if (s == "无" && 剑) {
        // A normal pressed during the serpent window jumps straight to the fifth stage and gives
        // the window up, so 一技能2段（剑） can no longer follow.
        if (一技能2段可接计时 > 0) {
            一技能2段可接计时 = 0;
            go("普攻5段（剑）");
        } else {
            go("普攻1段（剑）");
        }
    } else if (s == "普攻1段（剑）" && 普攻可接) {
        go("普攻2段（剑）");
    } else if (s == "普攻2段（剑）" && 普攻可接) {
        go("普攻3段（剑）");
    } else if (s == "普攻3段（剑）" && 普攻可接) {
        go("普攻4段（剑）");
    } else if (s == "普攻4段（剑）" && 普攻可接) {
        go("普攻5段（剑）");
    } else if (s == "子技能扔刀" && 普攻可接) {
        go("强化普攻");
    } else if (属于(s, {"子技能收刀", "一技能2段（剑）", "二技能1段（剑）", "二技能2段（剑）"}) && 普攻可接) {
        go("普攻5段（剑）");
    }
}

void Marvoth::强化普攻烟雾() {
    if (!底座位置) return;
    const engine::Vec3 b = 底座位置->position();
    if (const engine::GameObject* tpl = 技能特效(1))
        生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "强化普攻烟雾", .绑定角色 = this});
}

void Marvoth::使用一技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接);
    const bool 剑 = 特殊形态 == "剑";
    const char* 阶段 = nullptr;
    // The second stage is tested first, since the first stage has already started the 15 s
    // cooldown that the next branches refuse.
    if (free && 剑 && 一技能2段可接计时 > 0) {
        一技能2段可接计时 = 0;
        阶段 = "一技能2段（剑）";
    } else if (free && 一技能冷却计时 <= 0 && 剑) {
        一技能2段可接计时 = 3;
        阶段 = "一技能1段（剑）";
    } else if (free && 一技能冷却计时 <= 0) {
        阶段 = "一技能1段";
    } else if (攻击状态 == "强化普攻" && 普攻可接) {
        普攻可接 = false;
        技能冷却("一技能", 15);
        开始("一技能1段");
        变速解除();
        播放音效(13);
        强化普攻烟雾();
        return;
    }
    if (!阶段) return;
    技能冷却("一技能", 15);
    开始(阶段);
}

void Marvoth::使用二技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 二技能可接);
    const bool 剑 = 特殊形态 == "剑";
    const char* 阶段 = nullptr;
    if (free && 二技能2段可接计时 > 0 && 剑) {
        // Closing both windows limits the second stage to one use and also ends the serpent move.
        一技能2段可接计时 = 二技能2段可接计时 = 0;
        阶段 = "二技能2段（剑）";
    } else if (free && 二技能冷却计时 <= 0 && 剑) {
        一技能2段可接计时 = 0;
        二技能2段可接计时 = 3;
        阶段 = "二技能1段（剑）";
    } else if (受击状态 == "无" && 攻击状态 == "二技能1段" && 组合技可接) {
        // The follow-up is only recorded here: no new stage starts and no cooldown is charged.
        组合技可接 = false;
        二技能是否长按 = true;
        return;
    } else if (free && 二技能冷却计时 <= 0) {
        阶段 = "二技能1段";
    } else if (攻击状态 == "强化普攻" && 普攻可接) {
        普攻可接 = false;
        技能冷却("二技能", 15);
        开始("二技能1段");
        变速解除();
        播放音效(13);
        强化普攻烟雾();
        return;
    }
    if (!阶段) return;
    技能冷却("二技能", 15);
    开始(阶段);
}

void Marvoth::使用子技能一() {
    bool switched = false;
    // The energy is checked beside the flag because Update is what refreshes the flag, so it can
    // lag behind energy spent since then.
    if (受击状态 == "无" && (秘卷通灵可接 || 攻击状态 == "无") && 子技能一可接 && 当前能量 >= 66) {
        当前能量 -= 66;
        if (特殊形态 == "暂无") {
            开始("子技能收刀");
            特殊形态 = "剑";
        } else {
            开始("子技能扔刀");
            特殊形态 = "暂无";
            // Both windows lead to sword stages, so throwing the sword away drops them.
            二技能2段可接计时 = 一技能2段可接计时 = 0;
        }
        switched = true;
    } else if (受击状态 == "无" && 攻击状态 == "强化普攻" && 普攻可接 && 子技能一可接 && 当前能量 >= 66) {
        普攻可接 = false;
        变速解除();
        当前能量 -= 66;
        播放音效(13);
        强化普攻烟雾();
        开始("子技能收刀");
        特殊形态 = "剑";
        switched = true;
    }
    if (!switched) return;
    // With 12 s left on the live skill one and 4 s parked, the live timer becomes 4 and the 12
    // goes on running in the parked slot. The icons come last because 形态图标 reads the new 特殊形态.
    std::swap(一技能冷却计时, 后台一技能冷却计时);
    std::swap(二技能冷却计时, 后台二技能冷却计时);
    形态图标();
}

void Marvoth::使用奥义() {
    // Tested before the base call, which may change the values it reads. A press that fails the
    // test leaves the serpent window open.
    if (当前奥义点数 >= 4 && 受击状态 == "无" && (攻击状态 == "无" || 奥义可接) && !是否时停) 一技能2段可接计时 = 0;
    Character::使用奥义();
}

void Marvoth::使用替身() {
    if (受击状态 != "抓取" && 受击状态 != "无" && 受击状态 != "死亡" && !是否时停 && 当前奥义点数 >= 1 &&
        替身冷却计时 <= 0)
        一技能2段可接计时 = 0;
    Character::使用替身();
}

void Marvoth::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "罗刹门检测" && !罗刹门追踪目标) 罗刹门追踪目标 = 命中目标;
}

void Marvoth::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "二技能抓取检测") 二技能抓取命中 = true;
    else if (回调效果 == "强化普攻抓取检测") 强化普攻抓取命中 = true;
}

void Marvoth::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // The tests inside a state do not exclude each other, so one call may press several buttons.
    // In 追击, skill two waits for a target with more than 12 left on its 替身冷却计时.
    if (state == "攻击") {
        if (一技能冷却计时 <= 0 && h <= 12 && v <= 2 && target->替身冷却计时 == 2) 按下(出招按键::一技能);
        if (子技能一可接 && h <= 16 && v <= 1.2f) 按下(出招按键::子技能一);
        if (一技能2段可接计时 > 0 && h <= 12 && v <= 2) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 16 && v <= 2) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && h <= 15 && v <= 2) 按下(出招按键::一技能);
        if (攻击状态 == "普攻3段" && h <= 12 && v <= 1) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 2 && target->替身冷却计时 > 12) 按下(出招按键::二技能);
        if (子技能一可接 && h <= 16 && v <= 1.2f) 按下(出招按键::子技能一);
    } else if (state == "走位") {
        const bool acting = target->攻击状态 != "无" && target->攻击状态 != "替身";
        if (二技能冷却计时 <= 0 && h <= 3 && v <= 1.5f && (acting || 人机->是否躲避通灵)) 按下(出招按键::二技能);
        if (子技能一可接 && h <= 4 && v >= 1 && v <= 2) 按下(出招按键::子技能一);
    }
}
