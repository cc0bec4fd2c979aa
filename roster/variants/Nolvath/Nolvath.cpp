/*
 * Turns Nolvath's button presses into attack stages and keeps the timers, armour level and
 * sub-skill icon in step with them. A press is accepted when the fighter is not being hit and is
 * either idle or inside a follow-up window. The windows are flags and timers shared with the base
 * class, and Update turns the skill one timers into a bar value. The computer player goes through
 * the same buttons, so its choices still pass these checks.
 */
#include "roster/variants/Nolvath/Nolvath.h"

#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "state/E_人机难度.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Nolvath);

void Nolvath::Start() {
    Character::Start();
    技能图标刷新();
}

void Nolvath::切换上场() { 技能图标刷新(); }

void Nolvath::Update() {
    Character::Update();
    // The bar shows the share of the 3 s window left, the stage three window first: 1.5 s left
    // gives 0.5.
    一技能黄条值 = 一技能3段可接计时 > 0 ? 一技能3段可接计时 / 3 : (一技能2段可接计时 > 0 ? 一技能2段可接计时 / 3 : 0);
    const bool strong = 强化形态 == "强者";
    // The two tests are complementary: going from 1 point to 2 opens the sub-skill, dropping back
    // to 1 closes it. The flag makes the panel calls happen on the change, not on every update.
    if (!子技能一可接 && strong && 当前奥义点数 > 1) {
        子技能一可接 = true;
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
    }
    if (子技能一可接 && strong && 当前奥义点数 < 2) {
        子技能一可接 = false;
        角色面板::子技能关闭(*this, 1);
    }
}

void Nolvath::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "子技能"})) {
        // Raises to 3 but leaves a higher level alone; the return keeps the lower levels below
        // from being applied.
        if (霸体等级 <= 2) 霸体等级 = 3;
        return;
    }
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "二技能1段", "二技能长按"})) 霸体等级 = 1;
    else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "一技能滑普攻"})) 霸体等级 = 0;
}

void Nolvath::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    const char* next = nullptr;
    if (s == "普攻4段" && 普攻可接) next = "普攻5段";
    else if (s == "普攻3段" && 普攻可接) next = "普攻4段";
    else if (s == "普攻2段" && 普攻可接) next = "普攻3段";
    else if (s == "普攻1段" && 普攻可接) next = "普攻2段";
    else if (s == "无") next = "普攻1段";
    else if (属于(s, {"一技能1段", "一技能2段", "一技能3段"}) && 普攻可接) next = "一技能滑普攻";
    if (!next) return;
    // Closed before the stage change, so the next step needs a newly opened window.
    普攻可接 = false;
    转阶段(next);
}

void Nolvath::使用一技能() {
    if (受击状态 != "无") return;
    const bool open = 攻击状态 == "无" || 一技能可接;
    if (!open) return;
    // Stage one needs the cooldown and both windows to have run out. Stages two and three test
    // their window alone, because stage one has already started the 13 s cooldown. Opening one
    // window closes the previous, so the stages come in order; with the cooldown running and no
    // window open, a press does nothing.
    if (一技能冷却计时 <= 0 && 一技能2段可接计时 <= 0 && 一技能3段可接计时 <= 0) {
        一技能段数 = 1;
        转阶段("一技能1段");
        技能冷却("一技能", 13);
        一技能2段可接计时 = 3;
    } else if (一技能2段可接计时 > 0) {
        一技能段数 = 2;
        技能冷却("一技能", 13);
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 3;
        转阶段("一技能2段", "一技能1段");
    } else if (一技能3段可接计时 > 0) {
        一技能段数 = 3;
        技能冷却("一技能", 10);
        一技能3段可接计时 = 0;
        转阶段("一技能3段", "一技能1段");
    }
}

void Nolvath::使用二技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        // Drops a hold window left from an earlier use; the held version below needs it reopened
        // during this stage.
        二技能长按可接 = false;
        技能冷却("二技能", 8);
        转阶段("二技能1段");
    } else if (攻击状态 == "二技能1段" && 二技能长按可接) {
        // Not gated by the cooldown, which stage one has just started at 8; the held version
        // passes 10 instead.
        技能冷却("二技能", 10);
        转阶段("二技能长按", nullptr, 5);
    }
}

void Nolvath::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 当前奥义点数 <= 1 || !子技能一可接) return;
    转阶段("子技能");
    // Matches the test for more than 1 point above: 3 points leave 1, and the next Update closes
    // the sub-skill, while 4 leave 2 and keep it open.
    奥义点变动(-2);
    落地();
}

void Nolvath::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 != "一技能冲刺检测") return;
    水平冲刺(0.2f, 20, 20);
    转阶段("一技能滑普攻", nullptr, 9);
}

Character* Nolvath::生成分身() {
    engine::GameObject* root = 底座对象();
    engine::World* w = world();
    if (!root || !w || !底座位置) return nullptr;
    const engine::Vec3 p = 底座位置->position();
    // Facing is the sign of the offset: from x 10 facing -1 the copy stands at 7.
    engine::GameObject* copy = w->Instantiate(*root, {p.x + 攻击方向.x * 3, p.y, 0}, root->transform()->eulerAngles());
    if (!copy) return nullptr;
    // One "(Clone)" like every spawned fighter, so the name checks of the others still know it.
    copy->name = root->name;
    if (copy->name.size() < 7 || copy->name.compare(copy->name.size() - 7, 7, "(Clone)") != 0) copy->name += "(Clone)";
    Character* ally = copy->GetComponentInChildren<Character>(true);
    人机控制脚本* ai = copy->GetComponentInChildren<人机控制脚本>(true);
    copy->SetActive(true);
    if (!ally) return nullptr;
    ally->角色控制方 = "暂无";
    if (engine::SpriteView* sprite = ally->角色贴图.Get()) sprite->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    ally->秘卷冷却计时 = 999;
    ally->通灵冷却计时 = 999;
    ally->是否主控 = false;
    ally->是否副控 = false;
    ally->伤害加成 -= 0.5f;
    // Truncated to a whole number: a total of 1234 gives 246.
    ally->当前血量 = static_cast<int>(static_cast<float>(ally->总血量) * 0.2f);
    ally->上报死亡 = false;
    ally->攻击转阶段("出场", "秘卷通灵", 0);
    if (ai) {
        ai->人机难度 = E_人机难度::一般;
        ai->是否启用人机 = true;
        ai->攻击状态 = true;
    }
    return ally;
}

void Nolvath::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool strong = 强化形态 == "强者";
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "追击") {
        // The tests are independent, so one call can press several buttons: at h 12 and v 1 with
        // both skills ready, skill one and skill two are both pressed.
        if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0) && h <= 17 && v <= 2.3f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 15 && v <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "普攻3段" && h <= 7 && v <= 1.5f) 按下(出招按键::普攻);
        if (strong && (攻击状态 == "无" || 奥义可接) && 子技能一可接 && 当前奥义点数 >= 4 && h <= 15 && v <= 3) 按下(出招按键::子技能一);
    } else if (state == "走位") {
        if (属于(攻击状态, {"一技能1段", "一技能2段", "一技能3段"}) && 普攻可接) 按下(出招按键::普攻);
        if (strong && (攻击状态 == "无" || 奥义可接) && 子技能一可接 && 当前奥义点数 >= 3 && h <= 6 && v <= 2.5f) 按下(出招按键::子技能一);
    }
}
