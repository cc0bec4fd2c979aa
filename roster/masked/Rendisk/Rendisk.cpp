/*
 * Turns button presses into stages by comparing the attack state, the phase form 特殊形态 and the
 * follow-up timers, then starts the chosen stage with 攻击转阶段. Skill two opens the phase levels and
 * their windows, skill one and normal attack spend those windows to branch out, and Update counts
 * the phase down and clears it. The block and hit callbacks leave flags that later presses read,
 * so a handler that starts a new line of attack also resets the flags it must not inherit. The
 * moon is a pooled object, recorded together with the number of its use.
 */
#include "roster/masked/Rendisk/Rendisk.h"

#include <algorithm>

#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/masked/Rendisk/Rendisk特效脚本.h"
#include "state/ObjectPool.h"
#include "fighter/主镜头.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Rendisk);

// An index outside the icon list gives an empty string, so a shorter list is not read past its
// end.
std::string Rendisk::图标(int i) const {
    return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string();
}

// dx counts forward, not right: with the base at x 5, dx 2 gives 7 when facing right and 3 when
// facing left. Without a base the origin stands in for it.
engine::Vec2 Rendisk::前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    return {b.x + dx * 朝向(), b.y + dy};
}

void Rendisk::Start() {
    Character::Start();
    if (!虚化特效动画 && 底座位置)
        if (engine::Transform* t = 底座位置->Find("角色位置/虚化特效"))
            虚化特效动画 = t->gameObject()->GetComponent<engine::Animator>();
    切换上场();
}

void Rendisk::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

// The pool can hand the same object out again while the pointer still works. The use number, the
// owner and the active flag must therefore all match before the moon is touched.
Rendisk特效脚本* Rendisk::当前月亮() {
    Rendisk特效脚本* moon = 月亮.Get();
    const bool live = moon && moon->是否同一次出池(月亮出池代数) && moon->绑定角色.Get() == this &&
                      moon->gameObject()->activeInHierarchy();
    if (!live) {
        月亮 = nullptr;
        月亮出池代数 = -1;
        return nullptr;
    }
    return moon;
}

void Rendisk::新月亮() {
    if (Rendisk特效脚本* old = 当前月亮()) old->对象池销毁();
    // Cleared before the new object is fetched, so a missing template or component leaves no moon
    // recorded instead of the old one.
    月亮 = nullptr;
    月亮出池代数 = -1;
    const engine::GameObject* tpl = 技能特效(0);
    engine::GameObject* made = tpl ? ObjectPool::Instance().GetObject(tpl) : nullptr;
    Rendisk特效脚本* moon = made ? made->GetComponentInChildren<Rendisk特效脚本>(true) : nullptr;
    if (!moon) return;
    moon->初始化(this, 角色归属, 朝向(), "暂无", 0);
    月亮 = moon;
    // Taken from the object after it has left the pool, so it names this use; 当前月亮 compares
    // against it later.
    月亮出池代数 = moon->出池代数;
    if (moon->特效动画) moon->特效动画->Play("白月");
    made->transform()->localEulerAngles.y = 朝向() > 0 ? 0.0f : 180.0f;
    // Half a unit behind the base: from x 4 the moon stands at 3.5 when facing right and at 4.5
    // when facing left. Its own z is kept.
    const engine::Vec2 at = 前方(-0.5f, 0);
    made->transform()->SetPosition({at.x, at.y, made->transform()->position().z});
}

void Rendisk::月亮变色(const char* 状态) {
    if (Rendisk特效脚本* moon = 当前月亮(); moon && moon->特效动画) moon->特效动画->Play(状态);
}

// Having the control script is not enough: one that is present but switched off counts as a human
// player.
bool Rendisk::人机驱动() const {
    const 人机控制脚本* ai = gameObject()->GetComponentInChildren<人机控制脚本>(true);
    return ai && ai->是否启用人机;
}

void Rendisk::滤镜(int 序号, const std::string& 片段, engine::Vec2 大小) {
    const engine::GameObject* tpl = 技能特效(序号);
    if (!tpl) return;
    // Placed at the camera and made to follow it, so the filter stays over the view wherever the
    // fighter moves.
    engine::Vec2 at = 主镜头位置();
    生成纯特效({.特效 = tpl, .生成位置 = at, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段, .跟随类型 = "跟随相机", .绑定角色 = this});
}

void Rendisk::纯特效(int 序号, const std::string& 片段, float dx, float dy, engine::Vec2 大小, 跟随类型值 跟随) {
    if (const engine::GameObject* tpl = 技能特效(序号)) 生成纯特效({.特效 = tpl, .生成位置 = 前方(dx, dy), .生成大小 = 大小, .水平方向 = 朝向(),
                                                         .动画 = 片段, .跟随类型 = 跟随, .绑定角色 = this});
}

void Rendisk::斩(const char* 片段, float dx, int 序号) {
    生成攻击特效(技能特效(0), 前方(dx, 0), {1, 1}, 朝向(), 片段, this, 角色归属, "暂无", 序号);
}

// Zeroes both level timers along with the form, so neither countdown in Update can run on after
// the phase is over.
void Rendisk::虚化结束() {
    二技能一段虚化计时 = 0;
    二技能二段虚化计时 = 0;
    特殊形态 = "暂无";
}

void Rendisk::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // A speed change belongs to these states. Leaving them by any route, an interruption included,
    // undoes it here on the next update.
    if (是否变速 && !属于(攻击状态, {"三刀大斩", "三刀大斩强者", "二技能3段", "组合技3段跳", "奥义强者"})) 变速解除();
    // The flicker needs both the phase and invulnerability. Level two lasts 1.6 s but grants 1.4 s
    // of invulnerability, so its last 0.2 s shows no flicker unless something else protects the
    // fighter.
    if (engine::Animator* fx = 虚化特效动画.Get())
        fx->Play(特殊形态 != "暂无" && 是否无敌 ? "虚化抖动" : "默认");
    // A running block takes both bars over. The clamp makes its last frame write 0 to them, which
    // matters because the next branch does not touch skill one's bar.
    if (普攻格挡计时 > 0) {
        普攻格挡计时 = std::max(0.0f, 普攻格挡计时 - dt);
        一技能黄条值 = 二技能黄条值 = 普攻格挡计时;
    } else if (二技能2段可接计时 > 0 || 二技能3段可接计时 > 0) {
        // The third-stage window wins when both are open. The divisors are the lengths 使用二技能 opens
        // the windows with: 0.6 s left of the second-stage 1.2 s shows as 0.5.
        二技能黄条值 = 二技能3段可接计时 > 0 ? 二技能3段可接计时 / 1.6f : 二技能2段可接计时 / 1.2f;
    } else {
        一技能黄条值 = 二技能黄条值 = 0;
    }
    // The phase timers stand still while 是否时停 is set; the two delay timers below keep running.
    // Level two does not count down while level one still has time left.
    if (!是否时停) {
        if (二技能一段虚化计时 > 0) {
            二技能一段虚化计时 -= dt;
            if (二技能一段虚化计时 <= 0 && 二技能二段虚化计时 <= 0) 虚化结束();
        } else if (二技能二段虚化计时 > 0) {
            二技能二段虚化计时 -= dt;
            if (二技能二段虚化计时 <= 0) 虚化结束();
        }
    }
    二技能一段延时计时 = std::max(0.0f, 二技能一段延时计时 - dt);
    二技能二段延时计时 = std::max(0.0f, 二技能二段延时计时 - dt);
    if (攻击状态 == "无" && 受击状态 == "无" && 角色动画) {
        const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
        // Both levels share one standing clip but have their own moving clips. 使用二技能 reads the
        // level-one moving clip's name to choose how level two begins.
        if (特殊形态 == "红虚化一段") 角色动画->Play(moving ? "移动（虚化一段）" : "待机（虚化一段）");
        else if (特殊形态 == "红虚化二段") 角色动画->Play(moving ? "移动（虚化二段）" : "待机（虚化一段）");
    }
}

// The follow-up stages are tested first and do not look at the cooldown, because the first press
// has already started it. They depend on their window and delay instead. The cooldown passed grows
// with the stage reached: 9, then 11, then 13.
void Rendisk::使用二技能() {
    if (受击状态 != "无") return;
    if (攻击状态 == "无" && 二技能3段可接计时 > 0 && 二技能二段延时计时 <= 0) {
        二技能3段可接计时 = 0;
        滤镜(1, "Rendisk虚化滤镜", {100, 100});
        技能冷却("二技能", 13);
        特殊形态 = "暂无";
        攻击转阶段("二技能3段", "二技能3段", 0);
    } else if (攻击状态 == "无" && 二技能2段可接计时 > 0 && 二技能一段延时计时 <= 0) {
        二技能二段延时计时 = 0.3f;
        二技能2段可接计时 = 0;
        滤镜(1, "Rendisk虚化滤镜", {100, 100});
        技能冷却("二技能", 11);
        播放音效(26);
        // Level one must be zeroed here, since Update would otherwise finish counting it before
        // starting on level two.
        二技能一段虚化计时 = 0;
        二技能二段虚化计时 = 1.6f;
        二技能3段可接计时 = 1.6f;
        特殊形态 = "红虚化二段";
        定时无敌(1.4f);
        // Forgets the target marked by an earlier combo; 命中回调 accepts a new one only while this
        // flag is false.
        组合技追踪是否命中 = false;
        // A moving fighter goes on with a moving clip, and the swirl is placed further forward and
        // lower to suit it.
        if (当前动画名 == "移动（虚化一段）") {
            纯特效(1, "Rendisk12段虚化界隐特效", 2.1f, 3.4f, {0.2f, 0.2f}, "跟随底座");
            攻击转阶段("无", "移动（虚化二段）", 0);
        } else {
            纯特效(1, "Rendisk12段虚化界隐特效", 0.6f, 4.5f, {0.2f, 0.2f}, "跟随底座");
            攻击转阶段("无", "待机（虚化一段）", 0);
        }
    } else if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        // Starting a phase gives up a successful block, because this flag is what arms the counter
        // on skill one.
        普攻格挡是否成功 = false;
        技能冷却("二技能", 9);
        特殊形态 = "红虚化一段";
        二技能一段延时计时 = 0.2f;
        二技能一段虚化计时 = 1;
        二技能2段可接计时 = 1.2f;
        定时无敌(二技能一段虚化计时);  // untouchable for the phase, not past it
        // From a walk the attack state stays \"无\", so the second press can be taken as soon as
        // the 0.2 s delay is over. From other clips the stage 二技能1段 must end first.
        if (当前动画名 == "移动") 攻击转阶段("无", "移动（虚化一段）", 0);
        else 攻击转阶段("二技能1段", "二技能1段", 0);
        播放音效(37, 38);
    } else if (攻击状态 == "组合技1段" && 二技能可接 && 二技能2段可接计时 > 0) {
        技能冷却("二技能", 10);
        二技能2段可接计时 = 0;
        // Opens the window that the branch below needs, so a further press can go on to 组合技3段跳.
        二技能3段可接计时 = 2;
        特殊形态 = "暂无";
        攻击转阶段("组合技2段无敌", "组合技2段无敌", 0);
    } else if (属于(攻击状态, {"组合技2段无敌", "组合技2段冲刺"}) && 组合技可接 && 二技能3段可接计时 > 0) {
        技能冷却("二技能", 12);
        二技能3段可接计时 = 0;
        特殊形态 = "暂无";
        攻击转阶段("组合技3段跳", "组合技3段跳", 0);
        是否单段组合技 = false;
    }
}

// The counter is tested first, then the plain skill outside the phase, then the combo branches.
// The strong variant stops before the combos, as its normal attack carries similar ones.
void Rendisk::使用一技能() {
    if (受击状态 != "无") return;
    const bool strong = 强化形态 == "强者";
    if (普攻格挡是否成功 && 攻击状态 == "普攻2段" && 一技能冷却计时 <= 0) {
        // Without an opponent to land on there is no counter.
        Character* target = 追踪最近敌方();
        // Leaves before the cooldown, invulnerability or time stop is spent, and does not fall
        // through to the ordinary skill.
        if (!target || !target->底座位置 || !底座位置) return;
        定时无敌(0.6f);
        播放音效(17);
        滤镜(1, "Rendisk防反滤镜", {300, 300});
        时停(1);
        自身卡肉(0.4f);
        const engine::Vec3 t = target->底座位置->position();
        底座位置->SetPosition({t.x, t.y, 底座位置->position().z});
        组合技追踪是否命中 = false;  // the counter's jump does not follow an old combo's mark
        攻击转阶段("组合技3段跳强化", "组合技3段跳", 0);
        技能冷却("一技能", 10);
        // True where the jump is entered directly, as here; 使用二技能 sets it to false when the jump
        // follows the second combo stage.
        是否单段组合技 = true;
        return;
    }
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0 && 特殊形态 == "暂无") {
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 10);
        return;
    }
    if (strong) return;
    if ((攻击状态 == "二技能1段" || (特殊形态 == "红虚化一段" && (攻击状态 == "无" || 二技能可接))) &&
        二技能2段可接计时 > 0 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 10);
        技能冷却("二技能", 10);
        // Renews the window, because skill two can continue from 组合技1段 only while this timer is
        // above 0.
        二技能2段可接计时 = 1.6f;
        攻击状态 = "组合技1段";
        if (角色动画) 角色动画->Play("组合技1段");
        角色翻转();
    } else if (特殊形态 == "红虚化二段" && (攻击状态 == "无" || 二技能可接) && 二技能3段可接计时 > 0 &&
               一技能冷却计时 <= 0) {
        技能冷却("一技能", 10);
        技能冷却("二技能", 10);
        二技能3段可接计时 = 1.6f;
        特殊形态 = "暂无";
        攻击转阶段("组合技2段冲刺", "组合技2段冲刺", 0);
    } else if (攻击状态 == "二技能3段" && 组合技可接 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 10);
        // Needed explicitly: 组合技3段跳 is on Update's list of states that keep a speed change, so the
        // one from 二技能3段 would carry over.
        变速解除();
        攻击转阶段("组合技3段跳", "组合技3段跳", 0);
        是否单段组合技 = true;
    }
}

void Rendisk::使用普攻() {
    if (受击状态 != "无") return;
    const bool strong = 强化形态 == "强者";
    if (普攻可接) {
        // The current stage picks the next one. If 普攻可接 is set in a state outside this chain, next
        // is null and the flag stays set for the 三刀大斩 branch below.
        const char* next = 攻击状态 == "普攻4段"   ? "普攻5段"
                           : 攻击状态 == "普攻3段" ? "普攻4段"
                           : 攻击状态 == "普攻2段" ? "普攻3段"
                           : 攻击状态 == "普攻1段" ? "普攻2段"
                                                   : nullptr;
        if (next) {
            普攻可接 = false;
            if (攻击状态 == "普攻4段") 攻击转阶段(next, next, 0, false);
            else 攻击转阶段(next, next, 0);
            return;
        }
    }
    const bool idle = 攻击状态 == "无" && 特殊形态 == "暂无";
    if (strong) {
        if (idle) {
            普攻可接 = false;
            攻击转阶段("三刀大斩强者", "三刀大斩强者", 0);
        } else if (攻击状态 == "三刀大斩强者" && 特殊形态 == "暂无" && 组合技可接) {
            // The stage repeats itself, so the flag is cleared first and one opening gives one
            // repeat.
            组合技可接 = false;
            攻击转阶段("三刀大斩强者", "三刀大斩强者", 0, false);
        } else if ((攻击状态 == "二技能1段" || (特殊形态 == "红虚化一段" && (攻击状态 == "无" || 二技能可接))) &&
                   二技能2段可接计时 > 0) {
            技能冷却("二技能", 11);
            二技能2段可接计时 = 1.6f;
            攻击状态 = "组合技1段";
            if (角色动画) 角色动画->Play("组合技1段");
            角色翻转();
        } else if (特殊形态 == "红虚化二段" && (攻击状态 == "无" || 二技能可接) && 二技能3段可接计时 > 0) {
            技能冷却("二技能", 12);
            二技能2段可接计时 = 0;
            二技能3段可接计时 = 2;
            特殊形态 = "暂无";
            攻击转阶段("组合技2段无敌", "组合技2段无敌", 0);
        } else if (攻击状态 == "二技能3段" && 组合技可接) {
            变速解除();
            攻击转阶段("组合技3段跳", "组合技3段跳", 0);
            是否单段组合技 = true;
        }
        return;
    }
    if (idle) {
        普攻可接 = false;
        攻击转阶段("普攻1段", "普攻1段", 0);
        return;
    }
    const bool computer = 人机驱动();
    // A computer-driven fighter may cut into 三刀大斩 from 二技能3段 but not from 二技能1段, and the phase
    // branch further down is closed to it as well.
    if ((攻击状态 == "二技能1段" || 攻击状态 == "二技能3段") && 普攻可接 && (!computer || 攻击状态 == "二技能3段")) {
        普攻可接 = false;
        特殊形态 = "暂无";
        二技能一段虚化计时 = 二技能二段虚化计时 = 0;
        定时无敌(0.2f);
        变速解除();
        if (攻击状态 == "二技能1段") {
            技能冷却("二技能", 10);
            二技能2段可接计时 = 0;
        } else {
            技能冷却("二技能", 12);
        }
        攻击转阶段("三刀大斩", "三刀大斩", 0);
        return;
    }
    if (攻击状态 == "无" && !computer && (特殊形态 == "红虚化一段" || 特殊形态 == "红虚化二段")) {
        // Read before the form is cleared below, because the timer, window and cooldown to settle
        // depend on which level was left.
        const bool one = 特殊形态 == "红虚化一段";
        普攻可接 = false;
        特殊形态 = "暂无";
        if (one) {
            二技能一段虚化计时 = 0;
            技能冷却("二技能", 10);
            二技能2段可接计时 = 0;
        } else {
            二技能二段虚化计时 = 0;
            技能冷却("二技能", 12);
            二技能3段可接计时 = 0;
        }
        定时无敌(0.2f);
        攻击转阶段("三刀大斩", "三刀大斩", 0);
    }
}

void Rendisk::受击事件() {
    // A hit counts as blocked only in the second normal stage with the block flag up. 使用一技能 and
    // the computer's choices read the result.
    if (攻击状态 == "普攻2段" && 是否格挡) {
        普攻格挡是否成功 = true;
        自身卡肉(0.15f);
        播放音效(41);
    }
}

// Later lines override earlier ones. The ordinary jump is matched by attack state, not by clip,
// because the counter plays the same clip under the state 组合技3段跳强化, which the last line raises to
// 2.
void Rendisk::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体) {
        if (属于(clip, {"一技能1段", "二技能1段", "二技能3段", "组合技1段", "组合技2段冲刺", "组合技2段无敌", "三刀大斩",
                        "奥义强者"}) ||
            属于(攻击状态, {"组合技3段跳", "组合技3段斩"}))
            霸体等级 = 1;
        if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "三刀大斩强者"})) 霸体等级 = 0;
    }
    if (霸体等级 <= 1 && 属于(攻击状态, {"组合技3段斩强化", "组合技3段跳强化"})) 霸体等级 = 2;
}

void Rendisk::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // The first target hit is kept; later hits do not replace it until the mark is reset.
    if (回调效果 == "组合技追踪命中检测" && !组合技追踪是否命中 && 命中目标) {
        组合技追踪是否命中 = true;
        格挡追踪敌方 = 命中目标;
    }
}

void Rendisk::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "组合技抓取命中检测") 组合技抓取是否命中 = true;
    else if (回调效果 == "Rendisk奥义抓取命中检测") 奥义抓取是否命中 = true;
}

// Chooses keys from the distance to the target and the fighter's own state. The conditions in the
// helpers mirror those in the button handlers, so a change to a window there needs the same change
// here.
void Rendisk::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    auto near = [&](float hh, float vv) { return h <= hh && v <= vv; };
    auto counter = [&] { return 普攻格挡是否成功 && 攻击状态 == "普攻2段" && 一技能冷却计时 <= 0; };
    auto free2 = [&] { return 攻击状态 == "无" || 二技能可接; };
    auto comboA = [&] {
        if (一技能冷却计时 > 0) return;
        if ((攻击状态 == "二技能1段" || (特殊形态 == "红虚化一段" && free2())) && 二技能2段可接计时 > 0) 按下(出招按键::一技能);
        if (特殊形态 == "红虚化二段" && free2() && 二技能3段可接计时 > 0) 按下(出招按键::一技能);
        if (攻击状态 == "二技能3段" && 组合技可接) 按下(出招按键::一技能);
    };
    auto comboB = [&] {
        if (普攻格挡是否成功 && 攻击状态 == "普攻2段" && 二技能冷却计时 <= 0) 按下(出招按键::二技能);
        if (攻击状态 == "组合技1段" && 二技能可接 && 二技能2段可接计时 > 0) 按下(出招按键::二技能);
    };
    auto toThree = [&] {
        return 属于(攻击状态, {"组合技2段无敌", "组合技2段冲刺"}) && 组合技可接 && 二技能3段可接计时 > 0;
    };
    const bool targetBusy = target && target->攻击状态 != "无";
    if (state == "攻击") {
        // Presses again during the ultimate when the target's substitution cooldown lasts long
        // enough and the hit would finish it. With a bonus of 0.5 and 奥义斩杀血量 at 400, that means
        // 600 health or less.
        if (攻击状态 == "奥义" && target && target->替身冷却计时 >= 奥义斩杀时间 && !target->是否无敌 &&
            (伤害加成 + 1) * 奥义斩杀血量 >= target->当前血量)
            按下(出招按键::奥义);
        if (counter() && near(10, 2)) 按下(出招按键::一技能);
        if (near(10, 2)) comboA();
        if (一技能冷却计时 <= 0 && near(10, 2)) 按下(出招按键::一技能);
        if (near(10, 2)) comboB();
        if (toThree() && near(10, 2)) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (counter() && near(10, 2)) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && near(10, 2)) 按下(出招按键::一技能);
        // While chasing, the combo goes on at whatever distance; in the attack state above it
        // needs the target within 10 across and 2 up or down.
        comboA();
        comboB();
        if (toThree() && near(10, 2)) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && near(12, 2.5f) && targetBusy) 按下(出招按键::二技能);
        if (攻击状态 == "二技能3段" && near(15, 2)) 按下(出招按键::普攻);
        if (攻击状态 == "普攻1段" && near(6, 1)) 按下(出招按键::普攻);
        if (攻击状态 == "普攻2段" && near(8, 1)) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // When keeping its distance, the computer enters or extends the phase if a target in reach
        // is busy attacking. Without a target targetBusy is false.
        if (near(8, 2.5f) && targetBusy) {
            if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
            if (二技能2段可接计时 > 0) 按下(出招按键::二技能);
            if (二技能3段可接计时 > 0) 按下(出招按键::二技能);
        }
        if (普攻格挡是否成功) {
            if (攻击状态 == "普攻2段" && 二技能冷却计时 <= 0 && near(8, 2.5f)) 按下(出招按键::二技能);
            if (攻击状态 == "普攻2段" && 一技能冷却计时 <= 0 && near(10, 2)) 按下(出招按键::一技能);
        }
    }
}
