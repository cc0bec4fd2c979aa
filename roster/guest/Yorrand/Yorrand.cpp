/*
 * Turns hits, presses and AI decisions into stage changes, and keeps icons, armour and the frozen
 * ultimate in step with them every frame. A hit taken in the shielded guard stage leads to 防御成功,
 * from which a normal attack gives the counter. 奥义追击 stops the fighter's animation and ties it to
 * a spawned effect; 奥义定格维护, run at the end of Update, lets go when that tie breaks. The AI hook
 * goes through the same 使用 methods, so their conditions hold for it too.
 */
#include "roster/guest/Yorrand/Yorrand.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"

ENGINE_REGISTER_COMPONENT(Yorrand);

void Yorrand::Start() {
    Character::Start();
    入场();
    能量条图标(6);
}

void Yorrand::切换上场() {
    图标(0, 1, 2);
    能量条图标(是否鸣神形态 ? 7 : 6);
}

void Yorrand::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // Both timers stand still during a time stop. When this one runs out the default icons return,
    // except in 防御成功, whose own icons stay until the check further down sees the stage end.
    if (奥义可接计时 > 0 && !是否时停) {
        奥义可接计时 -= dt;
        if (奥义可接计时 <= 0) {
            奥义可接计时 = 0;
            if (攻击状态 != "防御成功") 图标(0, 1, 2);
        }
    }
    if (Yorrand二技能划普攻计时 > 0 && !是否时停) {
        Yorrand二技能划普攻计时 -= dt;
        if (Yorrand二技能划普攻计时 <= 0) Yorrand二技能划普攻计时 = 0;
    }
    // 图标是否改变 is a latch: the guard icons are set once on entering the successful guard and the
    // default ones once on leaving it, by whatever route, not on every frame.
    if (!图标是否改变 && 是否防御成功 && 攻击状态 == "防御成功") {
        图标(3, 4, 2);
        图标是否改变 = true;
    } else if (图标是否改变 && 攻击状态 != "防御成功") {
        图标(0, 1, 2);
        图标是否改变 = false;
    }
    if (是否护盾 && 受击状态 != "无") 护盾解除();
    奥义定格维护();
}

// Ends the freeze begun by 奥义追击. If the animation already runs again only the flag is cleared;
// otherwise the freeze holds while the followed effect is active, no hit reaction runs and the
// clip is still 奥义. Without this an interrupted ultimate would leave the fighter frozen.
void Yorrand::奥义定格维护() {
    if (!奥义定格中) return;
    if (!是否动画停止) {
        奥义定格中 = false;
        return;
    }
    const 攻击特效脚本* fx = 奥义跟随特效.Get();
    // Effect objects are reused, so a live pointer is not proof enough: the stored generation
    // tells this spawn from a later one of the same object.
    const bool 特效还在 = fx && fx->gameObject()->activeInHierarchy() && fx->是否同一次出池(奥义跟随代数);
    if (特效还在 && 受击状态 == "无" && 当前动画名 == "奥义") return;
    奥义定格中 = false;
    奥义跟随特效 = nullptr;
    动画停止解除();
}

void Yorrand::奥义追击() {
    Character* mark = 雷球标记目标.Get();
    if (!是否奥义抓取命中 || !mark || !mark->底座位置) {
        攻击转阶段("奥义", "奥义", 30);
        return;
    }
    定时消失(5.5f);
    动画停止();
    奥义定格中 = true;
    const engine::Vec3 p = mark->底座位置->position();
    // Cleared first, so that a failed spawn leaves no older effect to follow; the next upkeep then
    // finds none and ends the freeze.
    奥义跟随特效 = nullptr;
    if (const engine::GameObject* tpl = 技能特效(0))
        if (engine::GameObject* obj = 生成攻击特效(tpl, {p.x - 2.0f * 朝向(), p.y}, {1, 1}, 朝向(), "奥义1段", this, 角色归属, "暂无", 0))
            if (攻击特效脚本* fx = obj->GetComponentInChildren<攻击特效脚本>(true)) {
                奥义跟随特效 = fx;
                奥义跟随代数 = fx->出池代数;
            }
    播放音效(38);
    播放音效(39);
}

// Adjusts the level the base class has set. Later tests overrule earlier ones: 二技能2段 gets 1 and
// then 2. 是否霸体 blocks the settings to 1 and 0, but not the 2.
void Yorrand::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (clip == "防御" || clip == "防御成功") {
        if (霸体等级 < 1 && !是否霸体) 霸体等级 = 1;
    }
    if (属于(clip, {"一技能1段", "二技能1段", "二技能2段", "一技能2段", "普攻4段", "普攻5段"}) && !是否霸体) 霸体等级 = 1;
    if (属于(clip, {"一技能2段", "二技能2段", "普攻防反"})) 霸体等级 = 2;
    if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段"}) && 霸体等级 >= 1 &&
        !是否霸体)
        霸体等级 = 0;
}

void Yorrand::使用普攻() {
    if (受击状态 != "无") return;
    if (是否防御成功 && 攻击状态 == "防御成功") {
        攻击转阶段("普攻防反", "普攻防反", 0);
        return;
    }
    if (普攻连段()) return;
    if (攻击状态 == "普攻4段" && 普攻可接) {
        普攻可接 = false;
        攻击转阶段("普攻5段", "普攻5段", 0);
    } else if (攻击状态 == "一技能1段" && 普攻可接) {
        return;
    } else if (攻击状态 == "二技能1段" && 组合技可接) {
        组合技可接 = false;
        Yorrand二技能划普攻计时 = 0.25f;
        技能冷却("二技能", 8);
    } else if (攻击状态 == "防御" && 秘卷通灵可接) {
        秘卷通灵可接 = false;
        攻击转阶段("普攻防反", "普攻防反", 7);
    }
}

void Yorrand::使用一技能() {
    if (!技能起手(1, 12)) 发动奥义(1, true);
}

void Yorrand::使用二技能() {
    if (!技能起手(2, 12)) 发动奥义(2, true);
}

void Yorrand::受击事件() {
    if (攻击状态 == "防御" && 是否护盾 && 受击状态 == "无") {
        播放音效(4, 5);
        if (是否防御成功) return;
        播放音效(7, 19);
        是否防御成功 = true;
        攻击转阶段("防御成功", "防御成功", 0, false);
        // Passes on the remaining time less 3 for both skills: with 7 left, 4 is handed over.
        技能冷却("一技能", 一技能冷却计时 - 3);
        技能冷却("二技能", 二技能冷却计时 - 3);
    } else if (攻击状态 == "防御成功" && 是否护盾 && 受击状态 == "无") {
        播放音效(4, 5);
        // A repeated block uses up the window 组合技可接 and needs a count of at most 3, so a count
        // starting at 0 allows four replays.
        if (组合技可接 && 奥义格挡次数 <= 3) {
            组合技可接 = false;
            攻击转阶段("防御成功", "防御成功", 1, false);
            ++奥义格挡次数;
        }
    }
}

// Spends ultimate points on a finishing attempt. With 3 or more, outside the guard and with a
// skill ready, it tries 使用奥义; from 2 points on it needs the guard stage and a running 奥义可接计时, and
// takes skill one before skill two.
void Yorrand::防御发动() {
    if (当前奥义点数 > 2 && 攻击状态 != "防御" && (一技能冷却计时 <= 0 || 二技能冷却计时 <= 0)) {
        使用奥义();
        return;
    }
    if (当前奥义点数 < 2) return;
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (攻击状态 == "防御" && !是否时停 && 奥义可接计时 > 0 && 一技能冷却计时 <= 0) {
        使用一技能();
        if (hud) hud->敌方表情();
        return;
    }
    if (当前奥义点数 >= 2 && 攻击状态 == "防御" && !是否时停 && 奥义可接计时 > 0 && 二技能冷却计时 <= 0) {
        使用二技能();
        if (hud) hud->敌方表情();
    }
}

void Yorrand::防反追击() {
    if (攻击状态 != "防御成功") return;
    if (二技能冷却计时 <= 0) 使用二技能();
    else if (一技能冷却计时 <= 0) 使用一技能();
    else 使用普攻();
}

void Yorrand::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* T = 人机->锁定目标.Get();
    if (!T) return;
    const float H = 人机->当前水平距离, V = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    // The target counts as finishable when its health is within the scaled threshold and it can
    // neither substitute soon nor is invincible. With a bonus of 1 and a threshold of 200, 400
    // health or less qualifies.
    const bool K = T->替身冷却计时 >= 3 && !T->是否无敌 && (伤害加成 + 1) * 奥义斩杀血量 >= T->当前血量;
    const bool 目标出手 = T->攻击状态 != "无" && T->攻击状态 != "替身";
    // The second test reads the stage after the first call, so a skill two started here can be
    // followed up at once if the target is within 7.
    auto 追加二技能 = [&] {
        if (二技能冷却计时 <= 0 && H <= 16 && V <= 2.5f) 使用二技能();
        if (攻击状态 == "二技能1段" && H <= 7 && V <= 2) 使用普攻();
    };
    if (state == "攻击") {
        if (K) 防御发动();
        追加二技能();
        防反追击();
    } else if (state == "追击") {
        if (K && H < 12 && V <= 1.5f) 防御发动();
        追加二技能();
        if (一技能冷却计时 <= 0 && H <= 17 && V <= 2) 使用一技能();
        防反追击();
        if (当前奥义点数 >= 2 && 奥义冷却计时 <= 0 && H <= 16 && V <= 2 && 目标出手) 使用奥义();
        if (H <= 8 && V <= 1 && 属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "强化普攻3段"}) && 普攻可接) 使用普攻();
        if (H <= 15 && V <= 1 && 属于(攻击状态, {"强化普攻1段", "强化普攻2段"}) && 普攻可接) 使用普攻();
        if (H <= 15 && V <= 1 && 攻击状态 == "无" && 是否鸣神形态) 使用普攻();
    } else if (state == "走位") {
        if (当前奥义点数 >= 2 && 奥义冷却计时 <= 0 && H <= 8 && V <= 2 && 目标出手) 使用奥义();
        防反追击();
    }
}
