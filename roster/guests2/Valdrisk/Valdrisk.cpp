/*
 * Runs a sword fighter whose button handlers choose the next attack stage from the current stage,
 * the cooldowns, the energy and the release flag. The handlers only start stages and set timers;
 * the per-frame update counts down the two windows for a stronger normal attack and drives their
 * bar. The ultimate handler moves the fighter in and out of the release state, which decides the
 * form of both skills. The strong variant follows the same paths but stays released. At the end,
 * the hard computer opponent plays by pressing the same buttons under distance and kill checks.
 */
#include "roster/guests2/Valdrisk/Valdrisk.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSource.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Valdrisk);

namespace {

const std::string& 取(const std::vector<std::string>& icons, int i) { return 角色面板::图标(icons, i); }

}  // namespace

void Valdrisk::图标(int a, int b, int c) {
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get())
        hud->技能图标更新(this, 阵营of(角色控制方), {.一技能 = 取(技能图标, a), .二技能 = 取(技能图标, b), .奥义 = 取(技能图标, c)});
}

void Valdrisk::解放粒子(bool 播放) {
    engine::ParticleSource* p = 解放粒子特效.Get();
    if (!p) return;
    if (播放) p->Play();
    else p->Stop();
}

void Valdrisk::Awake() {
    Character::Awake();
    // A reference that is already set is kept. If there is no such child either, it stays null and
    // 解放粒子 does nothing.
    if (!解放粒子特效)
        if (engine::Transform* t = transform()->Find("解放粒子"))
            解放粒子特效 = t->gameObject()->GetComponent<engine::ParticleSource>();
}

void Valdrisk::Start() {
    Character::Start();
    // Must come before the strong variant's block: it draws the plain icons 0, 1, 2, which would
    // otherwise overwrite 4, 5, 6.
    切换上场();
    if (是强者()) {
        奥义强化 = true;
        解放粒子(true);
        图标(4, 5, 6);
    }
}

void Valdrisk::切换上场() {
    图标(0, 1, 2);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        hud->替身图标更新(this, 阵营of(角色控制方), 取(技能图标, 3));
        hud->能量条图标更新(this, 阵营of(角色控制方), 取(技能图标, 8));
    }
}

void Valdrisk::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // The hold window belongs to the first stage of skill one: it closes when that stage ends,
    // also when it is cut short before its closing event.
    if (一技能可长按 && 攻击状态 != "一技能1段") 一技能可长按 = false;
    // The big window has priority and wipes the small one, so the two never count down together.
    // Both stand still during a time stop.
    if (普攻大强化计时 > 0 && !是否时停) {
        普攻强化计时 = 0;
        普攻大强化计时 -= dt;
        // Two seconds fill the bar, so one second left shows 0.5.
        普攻黄条值 = 普攻大强化计时 * 0.5f;
        if (普攻大强化计时 <= 0) {
            普攻大强化计时 = 0;
            普攻黄条值 = 0;
        }
    } else if (普攻强化计时 > 0 && !是否时停) {
        普攻强化计时 -= dt;
        // Here three seconds, the length the skills set, fill the bar.
        普攻黄条值 = 普攻强化计时 / 3;
        if (普攻强化计时 <= 0) {
            普攻强化计时 = 0;
            普攻黄条值 = 0;
        }
    }
}

void Valdrisk::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimates set their level unconditionally. The skill and normal stages below write
    // theirs only while 是否霸体 is off, so they do not lower armour granted elsewhere.
    if (属于(clip, {"奥义1段", "终极奥义"})) {
        霸体等级 = 3;
    } else if (clip == "奥义") {
        霸体等级 = 2;
    } else if (属于(clip, {"一技能1段", "一技能2段", "一技能强化", "二技能1段", "二技能1段强化", "二技能2段强化", "普攻5段强化"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        if (!是否霸体) 霸体等级 = 0;
    }
}

void Valdrisk::使用普攻() {
    if (受击状态 != "无") return;
    if (攻击状态 == "无") {
        普攻可接 = false;
        if (普攻大强化计时 > 0) {
            // The window is cut to 0.1 instead of 0 because Update empties the bar only when it
            // counts a positive timer down to zero. At 0 the bar would keep its last value. The
            // small window below is used up in the same way.
            普攻大强化计时 = 0.1f;
            攻击转阶段("普攻5段强化", "普攻5段强化", 0);
        } else if (普攻强化计时 > 0) {
            普攻强化计时 = 0.1f;
            攻击转阶段("普攻5段", "普攻5段", 0);
        } else {
            攻击转阶段("普攻1段", "普攻1段", 0);
        }
        return;
    }
    if (!普攻可接) return;
    static constexpr const char* chain[] = {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"};
    // Stops at the fourth entry because each step reads the entry after it; 普攻5段 has no follow-up.
    for (int i = 0; i < 4; ++i)
        if (攻击状态 == chain[i]) {
            普攻可接 = false;
            攻击转阶段(chain[i + 1], chain[i + 1], 0);
            return;
        }
    // A press out of skill one skips the chain and goes straight to its last stage, using up the
    // window the skill opened.
    if (攻击状态 == "一技能1段" || 攻击状态 == "一技能2段") {
        普攻可接 = false;
        普攻强化计时 = 0.1f;
        攻击转阶段("普攻5段", "普攻5段", 0);
    }
}

// The enhanced form's cost and cooldown, the same for both skills.
void Valdrisk::强化技能(const char* 类型) {
    // The strong variant may come here with less than 50 energy. It then pays nothing but waits 10
    // instead of 3.
    if (是强者()) {
        if (当前能量 >= 50) {
            当前能量 -= 50;
            技能冷却(类型, 3);
        } else {
            技能冷却(类型, 10);
        }
        return;
    }
    // Both callers let the ordinary fighter in only with at least 50 energy, so this cannot go
    // below zero. From 100 it drops to 50 and the enhanced icons stay; from 50 it drops to 0 and
    // the skill icons return to the plain ones.
    当前能量 -= 50;
    技能冷却(类型, 10);
    if (当前能量 > 0) 图标(4, 5, 6);
    else 图标(0, 1, 6);
}

void Valdrisk::使用一技能() {
    // A hit fighter presses nothing: the second press of the hold window included.
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        if (当前能量 >= 50 || 是强者()) {
            强化技能("一技能");
            攻击转阶段("一技能强化", "一技能强化", 0);
        } else {
            技能冷却("一技能", 9);
            普攻强化计时 = 3;
            攻击转阶段("一技能1段", "一技能1段", 0);
        }
    } else if (攻击状态 == "一技能1段" && 一技能可长按) {
        一技能可长按 = false;
        技能冷却("一技能", 12);
        普攻强化计时 = 3;
        攻击转阶段("一技能2段", "一技能2段", 0);
    }
}

void Valdrisk::使用二技能() {
    if (受击状态 != "无") return;
    if (!(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    if (当前能量 >= 50 || 是强者()) {
        强化技能("二技能");
        攻击转阶段("二技能1段强化", "二技能1段强化", 0);
    } else {
        技能冷却("二技能", 10);
        普攻强化计时 = 3;
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
}

void Valdrisk::使用奥义() {
    // All three branches need 4 points, although the first takes none here and 奥义 takes only 2.
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    if (!奥义强化) {
        if (奥义冷却计时 > 0) return;
        攻击转阶段("奥义", "奥义1段", 0);
        奥义强化 = true;
        解放粒子(true);
        图标(4, 5, 7);
        当前能量 = 100;
    } else if (当前能量 >= 100 || 强者奥义强化) {
        攻击转阶段("奥义", "终极奥义", 0);
        if (是强者()) {
            强者奥义强化 = false;
            图标(4, 5, 6);
            当前奥义点数 = 1;
        } else {
            奥义强化 = false;
            图标(0, 1, 2);
            当前奥义点数 = 0;
        }
        当前能量 = 0;
    } else {
        攻击转阶段("奥义", "奥义", 0);
        当前奥义点数 -= 2;
        if (是强者()) {
            当前能量 = 100;
            图标(4, 5, 7);
            强者奥义强化 = true;
        } else {
            // For the ordinary fighter the shorter ultimate ends the release, and the cooldown of
            // 12 delays the next entry into it.
            奥义强化 = false;
            图标(0, 1, 2);
            奥义冷却计时 = 12;
            当前能量 = 0;
        }
    }
    // Reached only when a branch has started a stage, since refused presses return earlier.
    落地();
    霸体等级 = 3;
}

void Valdrisk::使用替身() { Character::使用替身(); }

void Valdrisk::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "二技能抓取命中检测") 二技能抓取命中 = true;
    else if (回调效果 == "奥义抓取命中检测") 奥义抓取命中 = true;
}

// A target counts as finishable only if its substitution stays on cooldown for at least 2 more, it
// can be hurt, and the boosted threshold covers its health. With a bonus of 0.2 and a threshold of
// 500, that means health up to 600.
bool Valdrisk::斩杀窗口(const 人机控制脚本& 人机) const {
    const Character* target = 人机.锁定目标.Get();
    return target && target->替身冷却计时 >= 2 && !target->是否无敌 &&
           (伤害加成 + 1) * 奥义斩杀血量 >= static_cast<float>(target->当前血量);
}

void Valdrisk::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const auto 敌方表情 = [] {
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->敌方表情();
    };
    const auto 对手出手 = [&] { return target->攻击状态 != "无" && target->攻击状态 != "替身"; };
    if (state == "攻击") {
        if (奥义强化) {
            if (当前奥义点数 < 4 || !斩杀窗口(*人机)) return;
            按下(出招按键::奥义);
            敌方表情();
            // The ultimate may have ended the release, so the flag is read again. If it still
            // holds, the opponent stops here for this call.
            if (奥义强化) return;
        }
        if (当前奥义点数 >= 4) 按下(出招按键::奥义);
    } else if (state == "追击") {
        bool released = 奥义强化;
        if (released && 当前奥义点数 >= 4 && 斩杀窗口(*人机)) {
            按下(出招按键::奥义);
            敌方表情();
            // Read again after the press, so that the skill choices below fit the state the
            // fighter is in now.
            released = 奥义强化;
        }
        if (released) {
            if (一技能冷却计时 <= 0 && h <= 25 && v <= 2) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0 && h < 18 && v <= 2) 按下(出招按键::二技能);
        } else {
            const bool near一 = h <= 12 && v <= 2;
            if (二技能冷却计时 <= 0 && h < 16 && v <= 1.5f) 按下(出招按键::二技能);
            if (一技能冷却计时 <= 0 && near一) 按下(出招按键::一技能);
            if (一技能冷却计时 <= 0 && !near一) 按下(出招按键::一技能);
            if (攻击状态 == "一技能1段" && !near一) 按下(出招按键::一技能);
            if (当前奥义点数 >= 4 && 奥义冷却计时 <= 0 && h <= 8 && v <= 1.5f) 按下(出招按键::奥义);
        }
        const bool near = h <= 10 && v <= 2;
        if (near && 攻击状态 == "普攻4段" && 普攻可接) 按下(出招按键::普攻);
        if (near && 普攻可接 &&
            属于(攻击状态, {"一技能1段", "一技能2段", "二技能1段", "一技能强化", "二技能1段强化", "二技能2段强化"}))
            按下(出招按键::普攻);
    } else if (state == "走位") {
        if (!奥义强化 && 当前奥义点数 >= 4 && 奥义冷却计时 <= 0 && h <= 7 && v <= 2 && 对手出手()) 按下(出招按键::奥义);
        if (奥义强化 && 当前奥义点数 >= 3 && 奥义冷却计时 <= 0 && h <= 5 && v <= 2 && 对手出手()) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && h <= 5 && v <= 2) 按下(出招按键::二技能);
    }
}
