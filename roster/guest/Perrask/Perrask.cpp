/*
 * Drives a fighter who pays for skill one with 一技能充能 and for the active substitution with energy.
 * Update refills the charge by 1 a second and runs the mark and counter timers; the 使用 methods
 * spend from these pools and pick a stage from 攻击状态. Skills one and two cross into combos while
 * 组合技可接 is set. A marking hit comes in through 命中回调, and 标记目标 hands out that target for 3 s.
 */
#include "battle/镜头效果.h"
#include "roster/guest/Perrask/Perrask.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "state/MyTools.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Perrask);

namespace {

const std::string& 取(const std::vector<std::string>& icons, int i) { return 角色面板::图标(icons, i); }

constexpr const char* k嘲讽[] = {"就这点本事？", "太慢了。", "再来啊！"};

}  // namespace

engine::Vec3 Perrask::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }

// Gives the marked target while the timer runs and the target still has a base, else nullptr, so
// callers need no checks of their own.
Character* Perrask::标记目标() {
    Character* t = 普攻标记目标.Get();
    return 普攻标记计时 > 0 && t && t->底座位置 ? t : nullptr;
}

void Perrask::Lisvrat回能() {
    // Capped at 100: from 90 the gain is 10, not 25.
    当前能量 = std::min(当前能量 + 25, 100.0f);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

void Perrask::触发防反() {
    时停(0.15f);
    时缓(0.3f, 0.3f);
    镜头效果::波动(0.3f, 30);
    定时消失(1);
    // Enters the stage 使用替身 also starts, but at 50 instead of 0.
    攻击转阶段("主动替身", "主动替身", 50);
    const engine::Vec3 b = 底座();
    if (const engine::GameObject* tpl = 技能特效(1)) 生成纯特效({.特效 = tpl, .生成位置 = {b.x, b.y}, .水平方向 = 1, .动画 = "替身特效",
                                                        .绑定角色 = this});
    水平冲刺(4, -30, 10);
    播放音效(7);
    播放音效(19);
    const int roll = MyTools::生成随机数(1, 5);
    // Rolls 1 to 3 pick a line at index roll - 1; any other roll stays silent.
    if (roll >= 1 && roll <= 3)
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(k嘲讽[roll - 1], 2);
}

void Perrask::Start() {
    Character::Start();
    切换上场();
    当前能量 = 100;
    // Just under 14, so the first Update still enters the charge block and sets the bar and the
    // disabled flag. At 14 that block is skipped.
    一技能充能 = 13.9f;
    叠加防御力 -= 0.1f;
}

void Perrask::切换上场() {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 取(技能图标, 0), .二技能 = 取(技能图标, 1), .奥义 = 取(技能图标, 2)});
        hud->能量条图标更新(this, 阵营of(角色控制方), 取(技能图标, 4));
        hud->替身图标更新(this, 阵营of(角色控制方), 取(技能图标, 3));
        hud->子技能一启用(this, 阵营of(角色控制方), 取(技能图标, 5));
    }
}

void Perrask::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (组合技飞行计时 > 0) {
        // The flight time stands still during 时停, and so does the bar.
        if (!是否时停) 组合技飞行计时 -= dt;
        二技能黄条值 = 组合技飞行计时 / 3;
    } else {
        二技能黄条值 = 0;
    }
    // 14 holds two uses at 7 each. After one use from full, 7 are left: the bar shows 0.5 and the
    // skill stays enabled; below 7 it is disabled. A charge above 14, as the scroll "复" can give,
    // is left untouched.
    if (一技能充能 < 14) {
        一技能充能 += dt;
        一技能禁用 = 一技能充能 < 7;
        一技能黄条值 = 一技能充能 / 14;
    }
    if (普攻标记计时 > 0) {
        普攻标记计时 -= dt;
        if (普攻标记计时 <= 0) 普攻标记目标 = nullptr;
        // The timer may have dropped below zero in this very frame, so the bar is held at 0.
        普攻黄条值 = std::max(普攻标记计时, 0.0f) / 3;
    } else {
        普攻黄条值 = 0;
    }
    if (防反可触发计时 > 0 && !是否时停) 防反可触发计时 -= dt;
    主动替身可用 = 当前能量 >= 25;
}

void Perrask::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Comes before the 是否霸体 test, so the ultimate is raised to 3 in either case, while the lower
    // levels apply only without it.
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"二技能1段", "一技能1段", "一技能2段", "组合技一", "组合技二"})) 霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
}

void Perrask::冷却重置() {
    Character::冷却重置();
    // Enough for one use, with 5 left over.
    一技能充能 = 12;
    一技能黄条值 = 1;
    一技能禁用 = false;
}

void Perrask::使用普攻() {
    if (受击状态 != "无") return;
    // A reference to the live state, which a stage change may alter. Each started stage in the
    // chain therefore returns at once instead of comparing further.
    const std::string& s = 攻击状态;
    if (s == "无") {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
        return;
    }
    static constexpr const char* chain[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
    for (int i = 0; i < 4; ++i)
        if (s == chain[i] && 普攻可接) {
            普攻可接 = false;
            攻击转阶段(chain[i + 1], chain[i + 1], 0);
            return;
        }
    if (s == "组合技二" && 组合技可接) {
        组合技可接 = false;
        // Starts the same stage again at 28, which lets the normal key finish the combo early.
        攻击转阶段("组合技二", "组合技二", 28, false);
        变速解除();
    } else if (s == "主动替身" && 普攻可接) {
        // The active substitution leads straight into the last normal attack.
        普攻可接 = false;
        攻击转阶段("普攻5段", "普攻5段", 4);
    }
}

void Perrask::使用一技能() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    // The held version is tried first. It tests no charge, because the first stage has already
    // paid 7, and takes whatever remains: 14 falls to 7 on the first stage and to 0 here.
    if (s == "一技能1段" && 一技能可长按 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 13);
        一技能可长按 = false;
        一技能充能 = 0;
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else if (s == "二技能1段" && 组合技可接 && 一技能充能 >= 7 && 一技能冷却计时 <= 0) {
        组合技可接 = false;
        一技能充能 -= 7;
        攻击转阶段("组合技一", "组合技一", 0, false);
    } else if (自由(一技能可接) && 一技能充能 >= 7 && 一技能冷却计时 <= 0) {
        // Cleared at the start, so the held version has to be allowed anew in each use.
        一技能可长按 = false;
        一技能充能 -= 7;
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else if (s == "组合技二" && 一技能充能 >= 7 && 一技能冷却计时 <= 0 && 组合技可接) {
        一技能充能 -= 7;
        播放音效(5);
        播放音效(8);
        一技能命中 = false;
        const engine::Vec3 b = 底座();
        if (const engine::GameObject* tpl = 技能特效(0))
            生成攻击特效(tpl, {b.x, b.y}, {1, 1}, 朝向(), "一技能小炮", this, 角色归属, "暂无", 0);
    }
}

void Perrask::使用二技能() {
    if (受击状态 != "无") return;
    // Tried before the combo, which is reached from 一技能1段 when this branch does not apply.
    if (自由(二技能可接) && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (攻击状态 == "一技能1段" && 组合技可接 && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        攻击转阶段("组合技二", "组合技二", 0, false);
    }
}

void Perrask::使用子技能一() {
    if (受击状态 == "无" && 自由(秘卷通灵可接) && 攻击状态 != "嘲讽") 攻击转阶段("嘲讽", "嘲讽", 0);
}

void Perrask::使用替身() {
    // The paid version needs 25 energy and a fighter who is not being hit. Otherwise the press
    // falls through to the base class's substitution.
    if (受击状态 == "无" && 攻击状态 != "替身" && 自由(秘卷通灵可接) && 当前能量 >= 25) {
        当前能量 -= 25;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
        定时无敌(0.9f);
        // Shorter than the 0.9 s passed to 定时无敌. Update counts it down, except during 时停.
        防反可触发计时 = 0.8f;
        // Raises a short cooldown to 5 s but keeps a longer one: 2 becomes 5, 8 stays 8.
        替身冷却计时 = std::max(替身冷却计时, 5.0f);
        攻击转阶段("主动替身", "主动替身", 0);
        return;
    }
    Character::使用替身();
}

void Perrask::使用秘卷() {
    const bool ok = 受击状态 == "无" && 自由(秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停;
    if (绑定秘卷 == "复") {
        // Tested before the bonus, so a refused press gives no charge. The same holds for the
        // energy below.
        if (!ok) return;
        一技能禁用 = false;
        // This scroll may fill past the usual 14: 10 becomes 16, and 14 stops at 18. The bar is
        // measured against 18 to match.
        一技能充能 = std::min(一技能充能 + 6, 18.0f);
        一技能黄条值 = 一技能充能 / 18;
        Character::使用秘卷();
    } else if (绑定秘卷 == "三连炮") {
        if (!ok) return;
        Lisvrat回能();
        Character::使用秘卷();
    } else {
        Character::使用秘卷();
    }
}

void Perrask::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && 自由(秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        // Energy is granted on the normal summon and not on the one used while being hit.
        if (绑定通灵 == "Mendrask") Lisvrat回能();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (service) service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Perrask::使用奥义() {
    if (受击状态 != "无" || 是否时停 || 当前奥义点数 < 4 || !自由(奥义可接)) return;
    攻击转阶段("奥义", "奥义", 0);
    // Needs 4 points but takes all of them.
    当前奥义点数 = 0;
    落地();
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    霸体等级 = 3;
}

void Perrask::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "普攻标记") {
        if (!命中目标) return;
        普攻标记目标 = 命中目标;
        普攻标记计时 = 3;
        engine::Transform* body = 命中目标->transform();
        engine::Transform* mark = nullptr;
        // Looks for a mark already on the target. If there is one its clip restarts, so repeated
        // hits do not pile up effects; the name must match that of the spawned object.
        for (int i = 0; body && i < body->childCount(); ++i)
            if (engine::Transform* child = body->GetChild(i); child && child->gameObject()->name == "Lisvrat标记特效(Clone)")
                mark = child;
        if (mark) {
            if (engine::Animator* a = mark->gameObject()->GetComponent<engine::Animator>()) a->Play("普攻标记", 0, 0);
        } else if (const engine::GameObject* tpl = 技能特效(1)) {
            const engine::Vec3 p = body ? body->position() : engine::Vec3{};
            生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y + 2}, .水平方向 = 朝向(), .动画 = "普攻标记", .跟随类型 = "跟随角色", .绑定角色 = 命中目标});
        }
    } else if (回调效果 == "5a检测") {
        水平冲刺(0.5f, 15, 20);
    }
}

void Perrask::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const bool acting = target->攻击状态 != "无" && target->攻击状态 != "替身";
    if (state == "攻击") {
        if (二技能冷却计时 <= 0 && h < 10 && v <= 1.5f) 按下(出招按键::二技能);
        // The computer waits for slightly more than 7 charge here, while the skill accepts exactly
        // 7.
        if (攻击状态 == "二技能1段" && 一技能充能 > 7 && 组合技可接 && h <= 10 && v <= 1.5f) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 一技能充能 > 7 && h <= 10 && v <= 1.5f) 按下(出招按键::一技能);
        // Taunts when energy is low and the target is more than 4 up in the air.
        if (当前能量 < 50 && 一技能充能 > 7 && target->浮空高度 > 4) 按下(出招按键::子技能一);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && 一技能充能 >= 7 && (h > 15 || v > 1.5f)) 按下(出招按键::一技能);
        // Skill two is pressed from far away or from close by. On the same level, a distance of 13
        // to 15 presses skill one alone.
        if (二技能冷却计时 <= 0 && (h > 15 || v > 1.5f)) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && h < 13 && v <= 1.5f) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && 一技能充能 >= 7 && h <= 17 && v <= 1.5f) 按下(出招按键::一技能);
        if (h <= 8 && v <= 1.5f && 攻击状态 == "无" && 普攻可接) 按下(出招按键::普攻);
        if (h <= 13 && v <= 1.5f && 攻击状态 == "组合技二" && 组合技可接) 按下(出招按键::普攻);
        // Carries the normal chain on without a distance test while a marked target exists.
        if (标记目标() && 属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // Substitutes when the opponent is close and busy with an action other than its own
        // substitution.
        if (h <= 5 && 当前能量 > 25 && v <= 2 && acting) 按下(出招按键::替身);
        if (h <= 5 && v <= 2 && (攻击状态 == "普攻4段" || 攻击状态 == "主动替身") && 普攻可接) 按下(出招按键::普攻);
        if (攻击状态 == "一技能1段" && 一技能可长按 && h <= 8 && v <= 2) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && 一技能充能 > 7 && h <= 8 && v <= 2) 按下(出招按键::一技能);
    }
}
