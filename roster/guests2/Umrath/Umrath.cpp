/*
 * Fits a swordsman built on 鸣神剑士 with its own armour levels, slide attacks and parry. Animation
 * events raise and drop the shield; a hit taken behind it during "防御" marks the parry, and the
 * next normal attack turns that into the counter.
 */
#include "roster/guests2/Umrath/Umrath.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Umrath);
ENGINE_DECLARE_EVENT_FUNCTION(Umrath护盾, "护盾");
ENGINE_DECLARE_EVENT_FUNCTION(Umrath护盾解除, "护盾解除");

void Umrath::Start() {
    Character::Start();
    入场();
}

void Umrath::切换上场() { 图标(0, 1, 2); }

void Umrath::Update() {
    Character::Update();
    奥义定格维护();
}

bool Umrath::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "护盾") {
        护盾(arg.floatValue);
        return true;
    }
    if (function == "护盾解除") {
        护盾解除();
        return true;
    }
    return 鸣神剑士::OnAnimationEvent(function, arg);
}

void Umrath::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义" && 霸体等级 <= 2) 霸体等级 = 3;
    if (属于(clip, {"一技能1段", "二技能1段", "二技能2段", "一技能2段", "防御", "防御成功"}) && !是否霸体) 霸体等级 = 1;
    // Must come after the line above: both second stages are in the two lists, and this one lifts
    // them from 1 to 2.
    if (属于(clip, {"一技能2段", "二技能2段", "普攻防反"})) 霸体等级 = 2;
    if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "强化普攻1段", "强化普攻2段", "强化普攻3段", "强化普攻4段"}) &&
        霸体等级 >= 1 && !是否霸体)
        霸体等级 = 0;
}

void Umrath::使用普攻() {
    if (受击状态 != "无") return;
    if (是否防御成功 && 攻击状态 == "防御成功") {
        攻击转阶段("普攻防反", "普攻防反", 0);
        return;
    }
    // The ordinary chain gets the press first; the special follow-ups below are tried only when it
    // declines.
    if (普攻连段() || !普攻可接) return;
    if (攻击状态 == "普攻4段") {
        普攻可接 = false;
        攻击转阶段("普攻5段", "普攻5段", 0, false);
    } else if (攻击状态 == "一技能1段") {
        普攻可接 = false;
        攻击转阶段("一技能滑普攻", "一技能滑普攻", 0);
        一技能冷却计时 = 12;
    } else if (攻击状态 == "二技能1段") {
        普攻可接 = false;
        攻击转阶段("二技能滑普攻", "二技能滑普攻", 0);
        二技能冷却计时 = 12;
    }
}

void Umrath::使用一技能() {
    // A press that cannot start the skill is offered to the ultimate instead.
    if (!技能起手(1, 10)) 发动奥义(1, false);
}

void Umrath::使用二技能() {
    if (!技能起手(2, 10)) 发动奥义(2, false);
}

void Umrath::受击事件() {
    // A hit that broke the guard into a hit reaction is no parry.
    if (攻击状态 == "防御" && 是否护盾 && !是否防御成功 && 受击状态 == "无") {
        是否防御成功 = true;
        攻击转阶段("防御成功", "防御成功", 0);
    }
}
