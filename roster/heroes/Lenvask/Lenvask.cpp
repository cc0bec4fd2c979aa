/*
 * Decides which move a button press starts for this fighter, and raises its rage stage as health
 * falls. The 使用 methods test hit state, attack state and the follow-up flags, then change stage
 * through 攻击转阶段; the computer opponent presses the same buttons. 炮击 holds the three-shot chain and
 * works on whichever skill's timers it is handed, and Update turns those timers into the yellow
 * bars. 红温检测 runs from Update until stage 4 and also renews the sub-skill that 使用子技能一 spends.
 */
#include "roster/heroes/Lenvask/Lenvask.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Lenvask);

void Lenvask::推送图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
    // Pushed over the first set: a strong fighter's skill two is the cannon chain as well, so both
    // skills show icon 0.
    if (是强者()) 角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 0), .奥义 = 角色面板::图标(*this, 2)});
}

void Lenvask::Start() {
    Character::Start();
    推送图标();
}

void Lenvask::切换上场() { 推送图标(); }

void Lenvask::Update() {
    Character::Update();
    // The third shot's window takes precedence over the second's. A window with 1.5 left gives a
    // bar value of 0.5.
    一技能黄条值 = 一技能3段可接计时 > 0 ? 一技能3段可接计时 / 3 : 一技能2段可接计时 > 0 ? 一技能2段可接计时 / 3 : 0;
    二技能黄条值 = 二技能3段可接计时 > 0 ? 二技能3段可接计时 / 3 : 二技能2段可接计时 > 0 ? 二技能2段可接计时 / 3 : 0;
    if (红温阶段 < 4) 红温检测();
}

// The stage guards make the thresholds come in order, whatever the health. A single hit from full
// to 10 % gives stage 1 in this frame and stages 2, 3 and 4 in the next three. Healing does not
// take a stage back. By stage 4 the bonuses add up to crit rate +10, speed +2, crit multiplier
// +0.2 and damage +0.15.
void Lenvask::红温检测() {
    const float h = static_cast<float>(当前血量), m = static_cast<float>(总血量);
    float buff = 0;
    if (h < 0.8f * m && 红温阶段 <= 0) {
        暴击率 += 5;
        移动速度 += 1;
        // Energy is set, not added: it mirrors the stage at 25 apiece, so the later branches write
        // 50, 75 and 100.
        当前能量 = 25;
        红温阶段 = 1;
    } else if (h < 0.6f * m && 红温阶段 <= 1) {
        暴击倍率 += 0.1f;
        伤害加成 += 0.05f;
        当前能量 = 50;
        红温阶段 = 2;
        buff = 1;
    } else if (h < 0.4f * m && 红温阶段 <= 2) {
        暴击率 += 5;
        移动速度 += 1;
        当前能量 = 75;
        红温阶段 = 3;
    } else if (h < 0.2f * m && 红温阶段 <= 3) {
        伤害加成 += 0.1f;
        暴击倍率 += 0.1f;
        当前能量 = 100;
        红温阶段 = 4;
        buff = 1.3f;
    } else {
        // Leaves when no stage was gained, so the effect and the sub-skill renewal below run just
        // on a stage-up.
        return;
    }
    // Stages 2 and 4 set `buff`, which doubles as the switch for the effect and as its size, 1 and
    // 1.3.
    if (buff > 0) {
        const engine::Vec3 p = 角色位置 ? 角色位置->position() : engine::Vec3{};
        if (const engine::GameObject* tpl = engine::Resources::Load("buff特效"))
            生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .生成大小 = {buff, buff}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "攻击增加",
                   .跟随类型 = "跟随角色", .绑定角色 = this, .消失时间 = 999});
    }
    显示UI脚本* hud = 角色面板::界面();
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 4));
    // A flag and not a counter: a use left over from the previous stage is not added to the new
    // one.
    子技能一可接 = true;
    if (hud) hud->状态UI更新();
}

void Lenvask::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Runs after the base update so that these values stand. The ultimate raises the level to 3
    // but leaves a higher one alone.
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能1段", "一技能2段", "一技能3段", "一技能空中", "子技能一", "二技能1段", "二技能2段"}))
        霸体等级 = 1;
    if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
}

// The timers come in by reference, so the same chain serves skill one and the strong skill two
// without mixing their windows. The first shot needs the cooldown and both windows at zero; the
// follow-ups ignore the cooldown and need their window. If the second shot is missed, 12.5 - 3.5 =
// 9 of the cooldown is still left when both run down at the same rate.
void Lenvask::炮击(const char* 类型, float& 冷却, float& 二段, float& 三段) {
    // Tests 一技能可接 for both skills, so the second chain follows on from the same flag as the first.
    auto free = [this] { return 攻击状态 == "无" || 一技能可接; };
    if (!free()) return;
    auto go = [this](const char* s) { 攻击转阶段(s, s, 0); };
    if (浮空高度 >= 0.5f) {
        if (冷却 <= 0 && 二段 <= 0 && 三段 <= 0) {
            go("一技能空中");
            技能冷却(类型, 12.5f);
            二段 = 3.5f;
        } else if (二段 > 0) {
            go("一技能空中");
            技能冷却(类型, 13.5f);
            二段 = 0;
            三段 = 3.5f;
        } else if (三段 > 0) {
            go("一技能空中");
            技能冷却(类型, 11);
            三段 = 0;
        }
    }
    // Asked again because the air part may just have started a move. Without this test a first air
    // shot, having set 二段 to 3.5, would run straight into the second-shot row below.
    if (!free()) return;
    if (冷却 <= 0 && 二段 <= 0 && 三段 <= 0) {
        go("一技能1段");
        技能冷却(类型, 12.5f);
        二段 = 3.5f;
    } else if (二段 > 0) {
        技能冷却(类型, 13.5f);
        二段 = 0;
        三段 = 3.5f;
        go("一技能2段");
    } else if (三段 > 0) {
        技能冷却(类型, 11);
        三段 = 0;
        go("一技能3段");
    }
}

void Lenvask::使用一技能() {
    if (受击状态 != "无") return;
    炮击("一技能", 一技能冷却计时, 一技能2段可接计时, 一技能3段可接计时);
}

void Lenvask::使用二技能() {
    if (受击状态 != "无") return;
    if (是强者()) {
        炮击("二技能", 二技能冷却计时, 二技能2段可接计时, 二技能3段可接计时);
        return;
    }
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        const char* s = 浮空高度 > 0.5f ? "二技能2段" : "二技能1段";
        攻击转阶段(s, s, 0);
    }
}

void Lenvask::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    auto go = [this](const char* next) { 攻击转阶段(next, next, 0); };
    // The strong dive is tried before the idle row, so it also starts from idle in the air.
    if (s == "普攻5段" && 秘卷通灵可接 && 浮空高度 > 0.5f && 是强者()) {
        // From "普攻5段" the dive depends on 秘卷通灵可接; from other moves it depends on 二技能可接.
        go("二技能2段");
    } else if (s != "普攻5段" && (s == "无" || 二技能可接) && 浮空高度 > 0.5f && 是强者()) {
        go("二技能2段");
    } else if (s == "无") {
        普攻可接 = false;
        go("普攻1段");
    } else if (s == "普攻1段" && 普攻可接 && 组合技可接) {
        // This row stands before the ordinary chain, so with 组合技可接 set the first hit skips to the
        // fifth instead of going on to the second.
        普攻可接 = 组合技可接 = false;
        go("普攻5段");
    } else if (普攻可接 && (s == "普攻1段" || s == "普攻2段" || s == "普攻3段" || s == "普攻4段")) {
        普攻可接 = false;
        go(s == "普攻1段" ? "普攻2段" : s == "普攻2段" ? "普攻3段" : s == "普攻3段" ? "普攻4段" : "普攻5段");
    } else if (普攻可接 && 属于(s, {"一技能1段", "一技能2段", "一技能3段", "二技能1段", "二技能2段", "一技能空中"})) {
        普攻可接 = false;
        go("普攻5段");
    }
}

void Lenvask::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || !子技能一可接) return;
    角色面板::子技能关闭(*this, 1);
    // Spends the use; the next one comes with the next rage stage.
    子技能一可接 = false;
    攻击转阶段("子技能一", "子技能一", 0);
}

void Lenvask::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float H = 人机->当前水平距离, V = 人机->当前竖直距离;
    Character* t = 人机->锁定目标.Get();
    // Read at each step: an earlier step may have started a move.
    auto readyNow = [this] { return 一技能冷却计时 <= 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0; };
    auto groundNow = [this] { return 浮空高度 < 0.5f; };
    auto cannonNow = [this] { return 属于(攻击状态, {"一技能1段", "一技能2段", "一技能3段", "一技能空中", "二技能1段"}); };

    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        // The ultimate is kept for a target that can be hit and whose substitution is at least 4
        // away, and for a moment when one of the own skills is within 5 of being ready.
        if (当前奥义点数 >= 4 && t && t->替身冷却计时 >= 4 && !t->是否无敌 && (二技能冷却计时 <= 5 || 一技能冷却计时 <= 5)) {
            按下(出招按键::奥义);
            if (显示UI脚本* hud = 角色面板::界面()) hud->敌方表情();
        }
        if (二技能冷却计时 <= 0 && H < 10 && V <= 3 && groundNow()) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && H <= 16 && V <= 2 && !groundNow()) 按下(出招按键::二技能);
        if (readyNow() && H <= 10 && V <= 1.5f) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (二技能冷却计时 <= 0 && H < 16 && V <= 3 && groundNow()) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && H <= 16 && V <= 2 && !groundNow()) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && H <= 19 && V <= 1.5f && groundNow()) 按下(出招按键::一技能);
        if ((一技能2段可接计时 > 0 || 一技能3段可接计时 > 0) && H <= 20 && V <= 1.5f && groundNow()) 按下(出招按键::一技能);
        if (readyNow() && H <= 17 && V <= 1.5f && !groundNow()) 按下(出招按键::一技能);
        if (H <= 10 && V <= 2.5f && cannonNow() && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // Answers a close target that is in the middle of a move, except when that move is a
        // substitution.
        if (子技能一可接 && H <= 5 && V <= 2 && t && t->攻击状态 != "无" && t->攻击状态 != "替身") 按下(出招按键::子技能一);
        if (二技能冷却计时 <= 0 && H <= 16 && V <= 2 && !groundNow()) 按下(出招按键::二技能);
        if (H <= 5 && V <= 2 && cannonNow() && 普攻可接) 按下(出招按键::普攻);
        if (攻击状态 == "普攻4段" && readyNow() && H <= 8 && V <= 2) 按下(出招按键::一技能);
    }
}
