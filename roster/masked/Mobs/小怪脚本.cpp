/*
 * Turns the small mobs' inputs into stage changes, with the kind setting cooldowns and prices.
 * Start fills the strong 武士's meter, Update refills it and skill one spends it; for the other
 * kinds Update stops after the base class.
 */
#include "roster/masked/Mobs/小怪脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Time.h"

ENGINE_REGISTER_COMPONENT(小怪脚本);

void 小怪脚本::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    // The enum passes through an int, and the assignment back lets a visitor that writes the field
    // change the kind.
    int kind = static_cast<int>(角色适用);
    v.Field("角色适用", kind);
    角色适用 = static_cast<E_角色适用>(kind);
}

bool 小怪脚本::是强化武士() const { return 角色适用 == E_角色适用::武士 && 强化形态 == "强者"; }

void 小怪脚本::Start() {
    Character::Start();
    技能图标刷新();
    if (是强化武士()) 当前能量 = 总能量 = 90;
}

void 小怪脚本::切换上场() { 技能图标刷新(); }

// The strong 武士's meter: 3 per second up to 90 (outside its own time stop), shown on the
// skill-one bar, skill one unavailable below 30.
void 小怪脚本::Update() {
    Character::Update();
    if (!是强化武士()) return;
    if (当前能量 < 90 && !是否时停) 当前能量 += 3 * engine::Time::deltaTime();
    一技能黄条值 = 总能量 > 0 ? 当前能量 / 总能量 : 0;
    一技能禁用 = 当前能量 < 30;
}

void 小怪脚本::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimate comes first so its armour 3 wins; the skill clips settle at 1 and the normal
    // clips at 0 unless 是否霸体 holds.
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
    } else if (霸体等级 != 1 && !是否霸体 && 属于(clip, {"一技能1段", "二技能1段"})) {
        霸体等级 = 1;
    }
    if (霸体等级 >= 1 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段"})) 霸体等级 = 0;
}

void 小怪脚本::使用普攻() {
    if (受击状态 != "无") return;
    const char* stage = nullptr;
    if (攻击状态 == "普攻1段" && 普攻可接) stage = "普攻2段";
    else if (攻击状态 == "无") stage = "普攻1段";
    if (!stage) return;
    普攻可接 = false;
    攻击转阶段(stage, stage, 0);
}

void 小怪脚本::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    switch (角色适用) {
        case E_角色适用::Polvrin小怪:
            技能冷却("一技能", 7.5f);
            攻击转阶段("一技能1段", "一技能1段", 0);
            break;
        case E_角色适用::武士:
            if (是强化武士()) {
                // Tested again before paying, so the meter can't go below zero; 30 points take 10
                // s to return at 3 per second.
                if (当前能量 < 30) return;
                当前能量 -= 30;
                攻击转阶段("一技能1段", "一技能1段", 0);
                技能冷却("一技能", 0.5f);
            } else {
                攻击转阶段("一技能1段", "一技能1段", 0);
                技能冷却("一技能", 9);
            }
            break;
        default:
            攻击转阶段("一技能1段", "一技能1段", 0);
            技能冷却("一技能", 9);
            break;
    }
}

void 小怪脚本::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    攻击转阶段("二技能1段", "二技能1段", 0);
    技能冷却("二技能", 角色适用 == E_角色适用::Polvrin小怪 ? 7.5f : 8);
}

void 小怪脚本::使用奥义() {
    if (角色适用 == E_角色适用::Polvrin小怪) {
        // The base ultimate behind its own cooldown; the frame script refunds 2 points.
        if (奥义冷却计时 <= 0) Character::使用奥义();
        return;
    }
    if (受击状态 != "无" || 当前奥义点数 < 4 || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // The strong Melvrik keeps part of its points: 4 becomes 2, where the others drop to 0.
    if (角色适用 == E_角色适用::Melvrik && 强化形态 == "强者") 当前奥义点数 -= 2;
    else 当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
}
