// Ilvosk's actions: the taunt, the normal chain and the counter stance, both skills with their
// counter follow-ups, the ultimate, scroll and summon, the callbacks and the computer's rules.
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/AudioSource.h"
#include "engine/Transform.h"
#include "roster/marker/Ilvosk/Ilvosk.h"
#include "roster/marker/Ilvosk/Ilvosk防反捡标碰撞检测.h"
#include "roster/阶段内消失.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"
#include "fighter/攻击框行.h"

// Taunting needs the "防反" form and a fighter who is idle or inside the 奥义可接 window. Anyone higher
// than 0.7 is landed first, so the clip starts on the ground.
void Ilvosk::双击摇杆() {
    if (受击状态 != "无" || 特殊形态 != "防反" || !(攻击状态 == "无" || 奥义可接)) return;
    急停();
    变速解除();
    if (浮空高度 >= 0.7f) {
        闪光(0, 0);
        落地();
        闪光(0, 0);
    }
    攻击转阶段("嘲讽", "嘲讽", 0);
}

void Ilvosk::使用普攻() {
    // This branch stands ahead of the 受击状态 test and returns at once, so cancelling 一技能1段 never
    // also starts a normal. Setting 一技能2段可接计时 to 4 opens the second stage in 使用一技能.
    if (一技能打断 && 当前动画名 == "一技能1段") {
        落地();
        变速解除();
        迅雷印中断();
        角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 3), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
        一技能2段可接计时 = 4;
        return;
    }
    if (受击状态 != "无") return;
    auto stage = [&](const char* s) { 攻击转阶段(s, s, 0); };
    // These are the states from which the counter stance may open. Being idle is enough, while the
    // listed stages also need 普攻可接.
    const bool stanceFrom = 攻击状态 == "无" ||
                            (普攻可接 && 属于(攻击状态, {"防反成功", "嘲讽", "一技能1段", "一技能3段", "普攻5段", "普攻6段"}));
    // From idle, only the "暂无" form starts the chain; in "防反" the same press falls through to the
    // last branch. Stages two to five don't look at the form.
    if (攻击状态 == "无" && 特殊形态 == "暂无") {
        stage("普攻1段");
    } else if (攻击状态 == "普攻1段" && 普攻可接) {
        stage("普攻2段");
    } else if (攻击状态 == "普攻2段" && 普攻可接) {
        stage("普攻3段");
        滞空(浮空高度);
    } else if (攻击状态 == "普攻3段" && 普攻可接) {
        stage("普攻4段");
        水平冲刺(0, -5, 2);
    } else if (攻击状态 == "普攻4段" && 普攻可接) {
        stage("普攻5段");
    } else if (stanceFrom && 特殊形态 == "防反" && 防反cd <= 0) {
        // The stance is spent here: 防反cd is refilled from 防反间隔, and until it runs down this branch
        // is closed.
        定时无敌(0.3f);
        关闭防反();
        播放音效(2, 3);
        播放音效(36);
        stage("普攻6段");
        防反cd = 防反间隔;
        防反检测(1);
    }
}

void Ilvosk::使用一技能() {
    if (受击状态 != "无") return;
    // No stage changes here. The 1 is only stored, and 防反成功2 reads it at event 2 of the "防反成功"
    // clip to enter 防反1. Event 0 of that clip resets the value, so the press has to fall between
    // the two.
    if (一技能可接 && 一技能冷却计时 <= 0 && 攻击状态 == "防反成功") {
        变速解除();
        技能冷却("一技能", cd1 - 2.5f);
        阶段内定时无敌(*this, 0.4f, {"防反1"});
        防反是否能接技能 = 1;
        return;
    }
    // A press during 一技能3段 only sets this flag. Event 2 of that clip reads it to decide whether
    // the dash jumps to the marked target.
    if (攻击状态 == "一技能3段" && 一技能可接) {
        一技能长按 = true;
        return;
    }
    const bool free = 攻击状态 == "无" || 一技能可接;
    if (free && 一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0) {
        急停();
        一技能长按 = false;
        变速解除();
        技能冷却("一技能", cd1);
        // In the air the stage starts with 10 instead of 0 as its last argument, and 滞空(2.5f) is
        // called both before and after the change.
        if (浮空高度 >= 0.7f) {
            闪光(0, 0);
            滞空(2.5f);
            闪光(0, 0);
            水平冲刺(0, 0, 0);
            攻击转阶段("一技能1段", "一技能1段", 10);
            滞空(2.5f);
        } else {
            水平冲刺(0, 0, 0);
            攻击转阶段("一技能1段", "一技能1段", 0);
        }
        return;
    }
    // 一技能冷却计时 is deliberately not tested, because the first stage has already started it. Clearing
    // 一技能2段可接计时 makes the follow-up single use, and the cooldown is then set anew to cd1 + 2.
    if (free && 一技能2段可接计时 > 0 && 攻击状态 != "防反成功") {
        图标推送();
        if (浮空高度 >= 0.4f) {
            闪光(0, 0);
            落地();
            闪光(0, 0);
        }
        变速解除();
        定时无敌(0.3f);
        攻击转阶段("一技能2段", "一技能2段", 0);
        一技能黄条值 = 0;
        一技能2段可接计时 = 0;
        技能冷却("一技能", cd1 + 2);
    }
}

void Ilvosk::使用二技能() {
    if (受击状态 != "无") return;
    // Works like the counter branch of 使用一技能, but stores 2, which 防反成功2 turns into 防反2.
    if (二技能可接 && 二技能冷却计时 <= 0 && 攻击状态 == "防反成功") {
        变速解除();
        防反是否能接技能 = 2;
        技能冷却("二技能", cd2 - 1);
        阶段内定时无敌(*this, 0.4f, {"防反2"});
        return;
    }
    // The second press skips the cooldown test, since the first press started that cooldown.
    if (攻击状态 == "二技能1段" && 二技能可接) {
        变速解除();
        急停();
        if (浮空高度 >= 0.4f) {
            闪光(0, 0);
            落地();
        }
        if (底座位置) {
            // The box is placed before the stage changes, because event 0 of 二技能2段 moves the
            // fighter. Its callback stores the target in 旋光丸 for 二段瞬移. With the base at x 10 and
            // facing -1, it is placed at x 6.
            const engine::Vec3 b = 底座位置->position();
            // A detection box: the label stays empty and it gives no beans.
            生成攻击框(攻击框行{.给豆类型 = "暂无", .宽 = 18, .深 = 3.2f, .持续 = 0.3f, .高度 = {.高 = 12},
                                .浮空 = {"检测", 12, "暂无"}, .站立 = {"检测", 12, "空中受击1"}, .躺地 = {"检测", 12, "暂无"},
                                .击退 = {"暂无", 0, 0, 0}, .抖动 = {"暂无", 3}, .音效 = 5, .火花 = {"暂无", 1},
                                .被抓 = {"检测", 0, "受击动作"}, .击退方向 = 0, .命中回调 = "迅雷印2段"},
                       {b.x + 4 * 攻击方向.x, b.y}, 攻击方向.x);
        }
        闪光(0, 0);
        攻击转阶段("二技能2段", "二技能2段", 0);
        播放音效(5);
        定时无敌(0.25f);
        技能冷却("二技能", cd2 + 1);
        // Cuts the long sound that event 5 of 二技能1段 started on this same source.
        if (engine::AudioSource* s = 声音.Get()) s->Stop();
        return;
    }
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        if (浮空高度 >= 0.4f) {
            闪光(0, 0);
            落地();
            闪光(0, 0);
        }
        落地();
        // Forgets a target left from an earlier use, so 二段瞬移 cannot jump to it.
        旋光丸 = nullptr;
        技能冷却("二技能", cd2);
        定时无敌(0.4f);
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
}

void Ilvosk::使用奥义() {
    // Four points are the minimum, yet the whole stock is set to 0 below, whatever it held.
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    变速解除();
    if (浮空高度 >= 0.4f) {
        闪光(0, 0);
        落地();
        闪光(0, 0);
    }
    落地();
    攻击转阶段("奥义", "奥义", 0);
    当前奥义点数 = 0;
    霸体等级 = 3;
}

// One body serves both scroll and summon, and the flag picks the cooldown, stage name and service
// call. A fighter being hit takes the 受击 variants instead; one who is busy with an attack outside
// the 秘卷通灵可接 window gets nothing.
void Ilvosk::场景秘卷通灵(bool 秘卷) {
    const float cooldown = 秘卷 ? 秘卷冷却计时 : 通灵冷却计时;
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && cooldown <= 0 && !是否时停) {
        if (浮空高度 >= 0.4f) {
            闪光(0, 0);
            落地();
            闪光(0, 0);
        }
        // The && binds before the ?:, so with 是否双形态受击 set and the form "防反" the clip is
        // "秘卷通灵（防反）", while the stage name stays "秘卷" or "通灵".
        const std::string clip = 是否双形态受击 && 特殊形态 != "暂无" ? "秘卷通灵（" + 特殊形态 + "）" : "秘卷通灵";
        攻击转阶段(秘卷 ? "秘卷" : "通灵", clip, 0);
        霸体等级 = 3;
        落地();
        急停();
        变速解除();
        if (service) {
            if (秘卷) service->秘卷(绑定秘卷, this);
            else service->通灵(绑定通灵, this);
        }
    } else if (受击状态 != "无" && cooldown <= 0 && !是否时停 && service) {
        if (秘卷) service->受击秘卷(绑定秘卷, this);
        else service->受击通灵(绑定通灵, this);
    }
}

void Ilvosk::使用秘卷() { 场景秘卷通灵(true); }
void Ilvosk::使用通灵() { 场景秘卷通灵(false); }

// The strings must match the 命中回调 values in the box rows of the frame table and in 使用二技能; one
// without a branch here does nothing.
void Ilvosk::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "Ilvosk命中时缓") {
        if (命中目标->受击状态 != "抓取") 命中目标->时缓(0.85f, 1);
    } else if (回调效果 == "防反踢命中检测") {
        // A target already in "抓取" is not stored, so event 1 of 防反2 treats that kick as a miss.
        if (命中目标->受击状态 != "抓取") {
            命中目标->时缓(0.85f, 1);
            追踪目标 = 命中目标;
        }
    } else if (回调效果 == "Ilvosk命中时缓1") {
        // The box behind this callback only detects, so the effect and the slowdown are kept for a
        // target already in a hit state.
        if (命中目标->受击状态 != "无") {
            播放音效(28);
            if (命中目标->底座位置) {
                const engine::Vec3 p = 命中目标->底座位置->position();
                生成纯特效({.特效 = 技能特效(3), .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "Ilvosk防反旋光丸",
                       .绑定角色 = this});
            }
            命中目标->时缓(0.5f, 1.6f);
        }
    } else if (回调效果 == "迅雷印") {
        飞标(命中目标);
    } else if (回调效果 == "迅雷印2段") {
        旋光丸 = 命中目标;
    } else if (回调效果 == "迅雷印彩蛋") {
        // The name is read from the parent object. Without a body or parent it stays empty and
        // matches none of the three.
        const engine::Transform* body = 命中目标->transform();
        const engine::Transform* parent = body ? body->parent() : nullptr;
        const std::string name = parent ? parent->gameObject()->name : "";
        if (name == "Sarvolt(Clone)" || name == "Quelvar(Clone)" || name == "Pardrow(Clone)")
            if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("迅雷印的印记，永不褪去。", 2);
    }
}

void Ilvosk::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Event 2 of 防反1 reads 是否抓取 to tell a successful grab from a miss.
    if (回调效果 != "Ilvosk抓取a") return;
    是否抓取 = true;
    对方抓取位置 = 命中目标;
    const engine::Vec3 at = transform()->position();
    生成纯特效({.特效 = 技能特效(7), .生成位置 = {at.x, at.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "防反一技能", .跟随类型 = "跟随底座",
           .绑定角色 = this});
}

// Most rules press a button and carry on, so one call can press several; only the stance answer to
// an attacking target returns early.
void Ilvosk::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const std::string& state = 人机->人机状态;
    if (state != "攻击" && state != "追击" && state != "走位") return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float d = 人机->当前水平距离, h = 人机->当前竖直距离;
    if (攻击状态 == "防反成功") {
        if (target->是否霸体) 按下(出招按键::一技能);
        else 按下(出招按键::二技能);
    }
    // The last test estimates whether the ultimate can finish the target: with 伤害加成 at 0.2 the
    // estimate is 3600, so it fires at 3600 blood or less.
    if (当前奥义点数 >= 4 && target->替身冷却计时 >= 2 && target->替身冷却计时 <= 3 && !target->是否无敌 && d <= 26 && h <= 3.3f &&
        (target->伤害加成 + 1) * 3000 >= target->当前血量) {
        按下(出招按键::奥义);
        if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
    }
    // While the target stands idle, this press makes 使用普攻 cancel the first stage and open the
    // second.
    if (攻击状态 == "一技能1段" && target->受击状态 == "无" && target->攻击状态 == "无" && 一技能打断) 按下(出招按键::普攻);
    auto skillTwo = [&] {
        // Starting the skill needs a target that is neither 无敌 nor 霸体; the follow-up press below
        // checks only range and 二技能可接.
        if (d <= 23 && h <= 4 && !target->是否无敌 && !target->是否霸体 && 攻击状态 != "二技能1段") 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && d <= 10 && h <= 3 && 二技能可接) 按下(出招按键::二技能);
    };
    if (特殊形态 == "防反") {
        if (target->攻击状态 != "无") {
            按下(出招按键::普攻);
            return;
        }
        skillTwo();
        if (d <= 14 && h <= 3 && target->替身冷却计时 >= 13) 按下(出招按键::一技能);
    } else {
        if (d <= 14 && h <= 3 && target->攻击状态 != "无") 按下(出招按键::一技能);
        skillTwo();
    }
}
