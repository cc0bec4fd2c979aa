/*
 * Turns skill landings into energy and energy into health for a close-range fighter. 命中回调 and 抓取回调
 * add energy, Mostrell子技能解锁 opens the sub-skill at 50, 使用子技能一 consumes that unlock, and 能量回复
 * finally trades the energy for a heal. The per-use flags 一技能踩中 and 二技能截停 keep repeated hits from
 * paying twice. The remaining methods choose stages and cooldowns, set armour by clip and work out
 * positions in front of the fighter.
 */
#include "battle/镜头效果.h"
#include "roster/village/Mostrell/Mostrell.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Mostrell);

namespace {

// What the fighter says when its ultimate catches the puppet fighter.
constexpr const char* k彩蛋台词 = "木偶也敢来？看我一拳把你砸进地里！";

}  // namespace

void Mostrell::推送技能图标() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

void Mostrell::Start() {
    Character::Start();
    推送技能图标();
}

void Mostrell::切换上场() { 推送技能图标(); }

// Adjusts the level left by the base. The ultimate is lifted to 3; a skill clip without timed
// armour gets level 1, even from 2; the five normal stages drop to 0 unless 是否霸体 is set. A level
// of exactly 1 goes straight to that last test.
void Mostrell::霸体更新() {
    Character::霸体更新();
    const std::string clip = 当前片段名();
    bool 跳到重置 = false;
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
    } else if (霸体等级 <= 2 && 霸体等级 == 1) {
        跳到重置 = true;
    }
    if (!跳到重置) {
        const bool 技能 = clip == "一技能1段" || clip == "二技能1段" || clip == "二技能滑普攻" ||
                          clip == "一技能滑普攻" || clip == "子技能一1段";
        if (是否霸体) {
            if (霸体等级 < 1) return;
        } else if (技能) {
            霸体等级 = 1;
        } else if (霸体等级 < 1) {
            return;
        }
    }
    if (!是否霸体 && (clip == "普攻1段" || clip == "普攻2段" || clip == "普攻3段" || clip == "普攻4段" ||
                      clip == "普攻5段"))
        霸体等级 = 0;
}

void Mostrell::使用普攻() {
    if (受击状态 != "无") return;
    struct 行 {
        const char* 当前 = nullptr;
        bool 需可接 = false;
        const char* 下一 = nullptr;
        const char* 冷却技能 = nullptr;  // the skill whose cooldown the follow-up restarts, or nullptr
    };
    // Each row gives a running stage, whether 普攻可接 must be open, and the stage that follows. Only
    // the start from idle needs no window. "普攻5段" and the two follow-ups have no row, so a press
    // during them does nothing.
    static constexpr 行 k普攻表[] = {
        {"无", false, "普攻1段", nullptr},           {"普攻1段", true, "普攻2段", nullptr},
        {"普攻2段", true, "普攻3段", nullptr},       {"普攻3段", true, "普攻4段", nullptr},
        {"普攻4段", true, "普攻5段", nullptr},       {"一技能1段", true, "一技能滑普攻", "一技能"},
        {"二技能1段", true, "二技能滑普攻", "二技能"},
    };
    for (const 行& r : k普攻表) {
        if (攻击状态 != r.当前 || (r.需可接 && !普攻可接)) continue;
        普攻可接 = false;
        攻击转阶段(r.下一, r.下一, 0);
        if (r.冷却技能) {
            const bool one = std::string(r.冷却技能) == "一技能";
            // The skill already set its cooldown when it started; the follow-up sets it again to
            // the full value, 9 or 12 for skill one and 7 or 10 for skill two, strong variant
            // first.
            技能冷却(r.冷却技能, one ? (是强者() ? 9.0f : 12.0f) : (是强者() ? 7.0f : 10.0f));
        }
        return;
    }
}

void Mostrell::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    技能冷却("一技能", 是强者() ? 9 : 12);
    // A new use may give its energy again, also when it starts in the air past the frame that
    // clears the flag.
    一技能踩中 = false;
    if (!是否跳跃) {
        攻击转阶段("一技能1段", "一技能1段", 0);
    } else {
        攻击转阶段("一技能1段", "一技能1段", 2);
        滞空(5.5f);
    }
}

void Mostrell::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    技能冷却("二技能", 是强者() ? 7 : 10);
    攻击转阶段("二技能1段", "二技能1段", 0);
}

void Mostrell::使用子技能一() {
    if (受击状态 != "无" || !(秘卷通灵可接 || 攻击状态 == "无") || !子技能一可接) return;
    子技能一可接 = false;
    攻击转阶段("子技能一1段", "子技能一1段", 0);
    角色面板::子技能关闭(*this, 3);
    // The armour time grows with the energy held: 60 gives 60 / 20 + 2 = 5, and 100 gives 7. It
    // has to be read now, because 能量回复 later sets the energy to 0.
    if (是强者()) 霸体(当前能量 / 20 + 2);
}

// Both the hit and the grab callback of skill one come here, so the flag makes them share a single
// gain. The unlock test follows the addition: a fighter at 25 reaches 50 and lights the button
// with this landing.
void Mostrell::一技能得能() {
    if (一技能踩中) return;
    当前能量 += 25;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    一技能踩中 = true;
    Mostrell子技能解锁();
}

void Mostrell::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "一技能命中检测") {
        一技能得能();
    } else if (回调效果 == "二技能命中检测") {
        // Returning here skips the blur and the dash as well as the energy, so further hits of the
        // same use do not push the fighter forward again.
        if (二技能截停) return;
        当前能量 += 25;
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
        二技能截停 = true;
        镜头效果::径向模糊(4, 0.5f);
        水平冲刺(0.8f, 20, 20);
        Mostrell子技能解锁();
    } else if (回调效果 == "彩蛋检测") {
        if (!命中目标) return;
        const engine::GameObject* parent = 命中目标->gameObject() ? 命中目标->gameObject()->parent() : nullptr;
        if (parent && parent->name == "Gestrin(Clone)")
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示(k彩蛋台词, 2);
    }
}

void Mostrell::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "一技能抓取命中检测") {
        一技能得能();
    } else if (回调效果 == "二技能抓取命中检测") {
        if (!二技能抓到) 二技能抓到 = true;
    }
}

void Mostrell::Mostrell子技能解锁() {
    if (当前能量 < 50) return;
    角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
    子技能一可接 = true;
}

// With 1600 total health a unit is 20. Energy 75 buys 75 / 25 = 3 units, a heal of 60; the strong
// variant counts 150 and gets 6 units, 120. The rate is chosen by the undoubled energy, so that
// 150 is still divided by 25. Fractions are dropped: 24 energy heals nothing in the ordinary form.
int Mostrell::能量回复量(float 能量) const {
    const int unit = 总血量 / 80;
    const float counted = 是强者() ? 能量 * 2 : 能量;
    const int units = 能量 >= 100 ? static_cast<int>(counted / 20) : static_cast<int>(counted / 25);
    return units * unit;
}

void Mostrell::能量回复() {
    播放音效(19);
    // The heal is computed before the energy is cleared, and the HUD is refreshed last so that it
    // shows the emptied value.
    血量回复(能量回复量(当前能量));
    当前能量 = 0;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

engine::Vec2 Mostrell::前方(float k, float dy) const {
    const engine::Transform* base = 底座位置.Get();
    const engine::Vec3 b = base ? base->position() : engine::Vec3{};
    return {b.x + k * 攻击方向.x, b.y + dy};
}

engine::Vec2 Mostrell::限位前方(float k) const {
    engine::Vec2 p = 前方(k);
    if (const 战斗通用事件* d = 战斗通用事件::Instance.Get()) {
        const float lo = d->地图x轴边缘[0], hi = d->地图x轴边缘[1];
        // With edges -20 and 20, a point at 23 becomes 20. If the edges are out of order, or there
        // is no stage object, the point stays unclamped.
        if (lo <= hi) p.x = p.x < lo ? lo : (p.x > hi ? hi : p.x);
    }
    return p;
}

engine::Vec3 Mostrell::镜头点(float k, float dy) const {
    const engine::Transform* sprite = 角色位置.Get();
    const engine::Vec3 p = sprite ? sprite->position() : engine::Vec3{};
    return {p.x + k * 攻击方向.x, p.y + dy, 0};
}
