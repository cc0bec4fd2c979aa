/*
 * Handles the button presses, armour, sub-skill unlock and computer play of a fighter whose skill
 * two depends on its current element. The 使用 methods test the hit state, the running stage and its
 * link window, then enter a stage through 攻击转阶段. 二技能形态 ties them together: normal attacks choose
 * it, 使用二技能 spends it, the other skills put it back to lightning, and Update carries it to the
 * button. 命中回调 stores the unlock that 使用子技能一 needs and the mark that 标记目标 hands out.
 */
#include "roster/village/Lorrand/Lorrand.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Lorrand);

namespace {

// Skill-two icon (技能图标 index) of each element, lightning to fire.
constexpr int k二技能图标[] = {1, 3, 4, 5};

bool 是普攻(const std::string& clip) {
    return clip == "普攻1段" || clip == "普攻2段" || clip == "普攻3段" || clip == "普攻4段" || clip == "普攻5段";
}

// The ultimate and "子技能一1段" are left out because 霸体更新 raises those two to level 3 before it asks
// this question.
bool 是技能(const std::string& clip) {
    return clip == "一技能1段" || clip == "一技能1段空中" || clip == "二技能雷法" || clip == "二技能土遁" ||
           clip == "二技能火遁" || clip == "二技能水遁";
}

}  // namespace

// On top of the base's fields only these two are visited; the mark and the element shown on the
// button are not.
void Lorrand::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("二技能形态", 二技能形态);
    v.Field("子技能是否开启", 子技能是否开启);
}

std::string Lorrand::图标(int i) const { return 角色面板::图标(*this, i); }

Character* Lorrand::标记目标() const { return 子技能是否命中 ? 子技能命中敌方.Get() : nullptr; }

void Lorrand::推送技能图标() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

void Lorrand::Start() {
    Character::Start();
    推送技能图标();
}

void Lorrand::切换上场() { 推送技能图标(); }

void Lorrand::Update() {
    Character::Update();
    // The skill-two button shows the element the next skill two will use.
    if (当前二技能图标形态 != 二技能形态) {
        // Stored before the range test, so an element outside 0-3 is dealt with once and not again
        // on every update. The range test itself keeps the index inside k二技能图标.
        当前二技能图标形态 = 二技能形态;
        if (二技能形态 >= k雷 && 二技能形态 <= k火)
            角色面板::技能图标更新(*this, {.一技能 = "", .二技能 = 图标(k二技能图标[二技能形态]), .奥义 = ""});
    }
    // The strong variant may execute whenever it holds a point.
    if (是强者() && !子技能一可接 && 当前奥义点数 >= 1) {
        // The flag is part of the condition above, so the panel is called once per unlock. After
        // an execution that leaves a point, say 3 down to 2, a later update lights the button
        // again.
        角色面板::子技能一启用(*this, 图标(6));
        子技能一可接 = true;
    }
}

// Runs after the base's own armour step and adjusts the level it left. Without timed armour, level
// 2 in a skill clip becomes 1, while level 1 in "普攻2段" becomes 0. With 是否霸体 set, neither the skill
// rule nor the normal-stage reset touches the level.
void Lorrand::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Step 1 sends the ultimate and the execution on to the timed-armour test, step 2 sends a
    // level of exactly 1 on to the normal-stage reset; anything else takes the test in order.
    bool 跳到重置 = false;
    if (霸体等级 <= 2 && (clip == "奥义" || clip == "子技能一1段")) {
        霸体等级 = 3;
    } else if (霸体等级 <= 2 && 霸体等级 == 1) {
        跳到重置 = true;
    }
    if (!跳到重置) {
        if (是否霸体) {
            if (霸体等级 < 1) return;
        } else if (是技能(clip)) {
            霸体等级 = 1;
        } else if (霸体等级 < 1) {
            return;
        }
    }
    // "普攻6段" keeps whatever level it has.
    if (!是否霸体 && 是普攻(clip)) 霸体等级 = 0;
}

// Only the first stage branches on the stick: up jumps to the fifth stage with fire, down to the
// third with water, neutral goes on to the second and keeps earth. "普攻6段" has no successor, so a
// press there changes nothing.
void Lorrand::使用普攻() {
    if (受击状态 != "无") return;
    const float y = 输入方向.y;
    const char* next = nullptr;
    int 形态 = -1;  // -1: the element stays
    if (攻击状态 == "无") {
        next = "普攻1段", 形态 = k土;
    } else if (普攻可接) {
        if (攻击状态 == "普攻1段") {
            if (y > 0) next = "普攻5段", 形态 = k火;
            else if (y < 0) next = "普攻3段", 形态 = k水;
            else next = "普攻2段";
        } else if (攻击状态 == "普攻2段") {
            next = "普攻3段", 形态 = k水;
        } else if (攻击状态 == "普攻3段") {
            next = "普攻4段";
        } else if (攻击状态 == "普攻4段") {
            next = "普攻5段", 形态 = k火;
        } else if (攻击状态 == "普攻5段") {
            next = "普攻6段";
        }
    }
    if (!next) return;
    // Closing the window here means one opening gives one follow-up; a further press has to wait
    // until it is opened again.
    普攻可接 = false;
    攻击转阶段(next, next, 0);
    if (形态 >= 0) 二技能形态 = 形态;
}

void Lorrand::使用一技能() {
    if (受击状态 != "无") return;
    // Linked out of another move, the warp uses the airborne clip and a cooldown of 10; from idle
    // it uses the ground clip and 11. Any other case returns before the element is reset or skill
    // two is shortened.
    if (攻击状态 != "无" && 一技能可接 && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能1段空中", "一技能1段空中", 0);
        技能冷却("一技能", 10);
    } else if (攻击状态 == "无" && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 11);
    } else {
        return;
    }
    二技能形态 = k雷;
    // The strong warp also takes 5 s off skill two (floored at 0.2 s by the cooldown rule).
    if (是强者()) 技能冷却("二技能", 二技能冷却计时 - 5);
}

// A chosen element lasts for one use: earth, water and fire fall back to lightning as they start.
// Earth has the shortest cooldown, 4.5 against 9 or 10. A value outside the four elements starts
// nothing and sets no cooldown.
void Lorrand::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    switch (二技能形态) {
        case k雷:
            技能冷却("二技能", 9);
            攻击转阶段("二技能雷法", "二技能雷法", 0);
            break;
        case k土:
            二技能形态 = k雷;
            技能冷却("二技能", 4.5f);
            攻击转阶段("二技能土遁", "二技能土遁", 0);
            break;
        case k水:
            二技能形态 = k雷;
            技能冷却("二技能", 10);
            攻击转阶段("二技能水遁", "二技能水遁", 0);
            break;
        case k火:
            二技能形态 = k雷;
            技能冷却("二技能", 10);
            攻击转阶段("二技能火遁", "二技能火遁", 0);
            break;
        default: break;
    }
}

void Lorrand::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // Four points open the ultimate but all are spent, so 5 held points also end at 0. The HUD is
    // refreshed after the write so that it shows the new count.
    当前奥义点数 = 0;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    霸体等级 = 3;
    二技能形态 = k雷;
}

void Lorrand::使用子技能一() {
    if (受击状态 != "无" || !子技能一可接 || 当前奥义点数 <= 0 || !(秘卷通灵可接 || 攻击状态 == "无")) return;
    子技能一可接 = false;
    攻击转阶段("子技能一1段", "子技能一1段", 0);
    二技能形态 = k雷;
    当前奥义点数 -= 1;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) {
        hud->状态UI更新();
        角色面板::子技能关闭(*this, 3);
    }
}

void Lorrand::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Lorrand普攻检测") {
        if (!命中目标) return;
        // With 1000 total health the unlock needs 150 or less: 140 passes, 200 does not. This path
        // ignores the variant, and the point is only demanded later, in 使用子技能一.
        if (static_cast<float>(命中目标->总血量) * 0.15 >= 命中目标->当前血量 && !子技能是否开启) {
            子技能一可接 = true;
            角色面板::子技能一启用(*this, 图标(6));
        }
    } else if (回调效果 == "Lorrand子技能检测" || 回调效果 == "Lorrand普攻5段命中检测") {
        子技能是否命中 = true;
        子技能命中敌方 = 命中目标;
    }
}

bool Lorrand::二技能可及(float h, float v, bool 含水遁) const {
    switch (二技能形态) {
        case k雷: return h <= 16 && v <= 1.5f;
        case k土: return h <= 7 && v <= 1.5f;
        // Water counts as in reach only if the caller allows it. 困难人机自定义 allows it while attacking
        // and not while chasing, so a chasing opponent holds a water skill two back.
        case k水: return 含水遁 && h <= 6 && v <= 1.5f;
        case k火: return h <= 15 && v <= 2;
        default: return false;
    }
}

void Lorrand::人机一技能(float h, float v) {
    if (攻击状态 == "无" && 一技能冷却计时 <= 0 && h <= 14 && v <= 3) 按下(出招按键::一技能);
    if (攻击状态 != "无" && 一技能冷却计时 <= 0 && h <= 12 && v <= 2) 按下(出招按键::一技能);
}

// Chooses buttons by the controller's state and the distances to its target. Attacking is the only
// state that tries the ultimate; chasing keeps the skills and narrows the sub-skill range from
// 1.5-6 to 1.6-5. While repositioning, only the strong variant acts, and it wants 2 points and a
// target that is busy with something other than a substitution.
void Lorrand::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离;
    const float v = 人机->当前竖直距离;
    Character* target = 人机->锁定目标.Get();
    if (人机->人机状态 == "攻击") {
        if (target && 当前奥义点数 >= 4 && target->替身冷却计时 >= 5 && !target->是否无敌 && 二技能冷却计时 <= 4.5f)
            按下(出招按键::奥义);
        人机一技能(h, v);
        if (二技能冷却计时 <= 0 && 二技能可及(h, v, true)) 按下(出招按键::二技能);
        if (子技能一可接 && h >= 1.5f && h <= 6) 按下(出招按键::子技能一);
    } else if (人机->人机状态 == "追击") {
        人机一技能(h, v);
        if (二技能冷却计时 <= 0 && 二技能可及(h, v, false)) 按下(出招按键::二技能);
        if (子技能一可接 && h >= 1.6f && h <= 5) 按下(出招按键::子技能一);
    } else if (人机->人机状态 == "走位") {
        if (!是强者() || !target) return;
        if (当前奥义点数 >= 2 && 子技能一可接 && h <= 5 && v <= 1.8f && target->攻击状态 != "无" &&
            target->攻击状态 != "替身")
            按下(出招按键::子技能一);
    }
}

// The offset is multiplied by the facing: base x 3, k 8 and facing -1 give x -5. Without a base
// transform the offset is measured from the world origin.
engine::Vec2 Lorrand::前方(float k, float dy) const {
    const engine::Transform* base = 底座位置.Get();
    const engine::Vec3 b = base ? base->position() : engine::Vec3{};
    return {b.x + k * 攻击方向.x, b.y + dy};
}

engine::Vec3 Lorrand::镜头点(float k, float dy) const {
    const engine::Transform* sprite = 角色位置.Get();
    const engine::Vec3 p = sprite ? sprite->position() : engine::Vec3{};
    return {p.x + k * 攻击方向.x, p.y + dy, 0};
}

void Lorrand::生成特效(int i, const char* 片段, engine::Vec2 位置, int 方向) {
    const engine::GameObject* tpl = 技能特效(i);
    if (!tpl) return;
    // 0 stands for "use the fighter's facing", so an explicit direction has to be non-zero to take
    // effect.
    const int facing = 方向 != 0 ? 方向 : static_cast<int>(攻击方向.x);
    生成攻击特效(tpl, 位置, {1, 1}, facing, 片段, this, 角色归属, "暂无", 0);
}
