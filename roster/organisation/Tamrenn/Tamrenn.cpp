/*
 * Implements a fighter whose skills run in stages: a press opens a window of 3 seconds in which
 * the next press plays the following stage, even though the cooldown is already running. Update
 * counts down the combo timers, refills the gauge that pays for the second skill and runs the
 * enhanced mode, which starts by itself at full energy. Energy comes from hits given and taken,
 * through 命中回调 and 受击事件. The 使用 methods test their branches from the most specific to the plain
 * start, so the order of the branches is part of the rules.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Tamrenn/Tamrenn.h"

#include <algorithm>
#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/主镜头.h"
#include "fighter/攻击框行.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Tamrenn);

namespace {

}  // namespace

void Tamrenn::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("cd1", cd1);
    v.Field("cd2", cd2);
    v.Field("cd3", cd3);
    v.Field("iskong", iskong);
    v.Field("大招可接", 大招可接);
}

void Tamrenn::Start() {
    Character::Start();
    二技能能量 = 二技能满值();
    切换上场();
    奥义解锁点数 = 0;
}

void Tamrenn::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 0), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
}

// The reference can outlive its use: the effect object may be switched off or bound to another
// fighter by now. Testing both keeps the callers from changing the stage of an effect that is no
// longer this fighter's.
纯特效脚本* Tamrenn::有效滤镜(const engine::Ref<纯特效脚本>& f) const {
    纯特效脚本* e = f.Get();
    if (!e || !e->gameObject() || !e->gameObject()->activeInHierarchy()) return nullptr;
    return e->绑定角色.Get() == this ? e : nullptr;
}

void Tamrenn::图标更新() {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return;
    // The later stage is tested first: an open third-stage window shows icon 5, a second-stage
    // window 4, otherwise the plain icon 0. The line below does the same with 7, 6 and 2.
    const int a = 一技能3段可接计时 > 0 ? 5 : (一技能2段可接计时 > 0 ? 4 : 0);
    const int b = 三技能3段可接计时 > 0 ? 7 : (三技能2段可接计时 > 0 ? 6 : 2);
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, a), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, b)});
}

// Starts the mode at full energy when the fighter is not being hit, then drains 18 energy per
// second until 0. 90 energy therefore lasts 5 seconds, and a plain hit in this mode, worth 4.5,
// adds a quarter of a second. Stopped time pauses the drain. While the mode runs the second
// skill's gauge is refilled each frame, so its cost is not felt.
void Tamrenn::强化模式() {
    if (!是否强化 && 当前能量 >= 总能量 && 受击状态 == "无") {
        播放音效(26);
        是否强化 = true;
        镜头效果::波动(1, 100);
        if (角色控制方 != "幻分身")
            if (const engine::GameObject* tpl = 技能特效(2))
                if (engine::GameObject* o = 生成纯特效({.特效 = tpl, .生成位置 = 主镜头位置(), .水平方向 = static_cast<int>(攻击方向.x),
                                                   .动画 = "Tamrenn滤镜3", .跟随类型 = "跟随相机", .绑定角色 = this}))
                    强化滤镜 = o->GetComponentInChildren<纯特效脚本>(true);
    }
    if (!是否强化) return;
    二技能能量 = 二技能满值();
    if (!是否时停) 当前能量 = std::max(0.0f, 当前能量 - 18 * engine::Time::deltaTime());
    if (当前能量 <= 0) {
        是否强化 = false;
        if (纯特效脚本* f = 有效滤镜(强化滤镜)) f->特效转阶段("Tamrenn滤镜4", 0);
        强化滤镜 = nullptr;
    }
}

void Tamrenn::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    图标更新();
    强化模式();
    // A gauge of no size is always full: the bar shows it so.
    二技能黄条值 = 二技能满值() > 0 ? 二技能能量 / 二技能满值() : 1;
    // One unit returns per second, so a use that costs cd2 is regained in cd2 seconds. The cap
    // also trims the surplus that 使用秘卷 may add.
    二技能能量 = std::min(二技能满值(), 二技能能量 + dt);
    二技能禁用 = 二技能能量 < cd2;
    组合技1 = std::max(0.0f, 组合技1 - dt);
    组合技2 = std::max(0.0f, 组合技2 - dt);
    // Windows open at 3, so dividing by 3 gives a bar from 0 to 1; 1.5 seconds left show as half.
    一技能黄条值 = std::max(一技能2段可接计时, 一技能3段可接计时) / 3;
    奥义黄条值 = std::max(三技能2段可接计时, 三技能3段可接计时) / 3;
    if (滤镜时间 > 0) {
        滤镜时间 -= dt;
    } else {
        滤镜时间 = 0;
        // Reached each frame once the time is up, but the reference is cleared below, so the
        // closing stage is requested only once.
        if (纯特效脚本* f = 有效滤镜(滤镜)) f->特效转阶段("Tamrenn滤镜2", 0);
        滤镜 = nullptr;
    }
    if (受击状态 == "无" && 攻击状态 == "无") 落地();
}

// Adjusts by clip what the base class has set: the ultimates raise the level to at least 3, skills
// set it to 1 and normal attacks bring it down to 0. The last two leave the level alone while 是否霸体
// holds.
void Tamrenn::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义1" || clip == "奥义2") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "一技能3段", "一技能4段", "二技能", "二技能2", "二技能3", "三技能1段",
                           "三技能2段", "三技能3段", "三技能3段2", "三技能4段"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段"})) {
        if (!是否霸体 && 霸体等级 >= 1) 霸体等级 = 0;
    }
}

void Tamrenn::冷却重置() {
    Character::冷却重置();
    二技能能量 = 二技能满值();
}

// Each step needs 普攻可接 and clears it, so one opening allows one follow-up. The second skill joins
// the chain in the middle: its ground forms lead to 普攻3段, the airborne 二技能2 to 普攻4段. 普攻5段 also
// needs 普攻命中, which is emptied when 普攻4段 starts, so a hit from an earlier step does not count.
void Tamrenn::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    if (s == "无" && 特殊形态 == "暂无") {
        普攻可接 = false;
        普攻命中 = nullptr;
        开始("普攻1段");
    } else if (s == "普攻1段" && 普攻可接) {
        普攻可接 = false;
        开始("普攻2段");
    } else if (属于(s, {"普攻2段", "二技能", "二技能3"}) && 普攻可接) {
        普攻可接 = false;
        开始("普攻3段");
    } else if (s == "普攻3段" && 普攻可接) {
        普攻可接 = false;
        普攻命中 = nullptr;
        开始("普攻4段");
    } else if (s == "二技能2" && 普攻可接) {
        普攻可接 = false;
        普攻命中 = nullptr;
        定时消失(0.2f);
        播放音效(6, 7);
        开始("普攻4段", 10);
        滞空(7);
    } else if (s == "普攻4段" && 普攻可接 && 普攻命中) {
        普攻可接 = false;
        开始("普攻5段");
    } else if (s == "普攻5段" && 普攻可接) {
        普攻可接 = false;
        开始("普攻6段");
    }
}

// Spends 2 points without testing for them; both callers check 当前奥义点数 >= 2 first.
void Tamrenn::开始奥义() {
    奥义抓取 = nullptr;
    当前奥义点数 -= 2;
    攻击转阶段("奥义", 是否强化 ? "奥义2" : "奥义1", 0);
}

// The windows are tested before the cooldown because each stage restarts cd1: the first press
// opens the second-stage window, the second swaps it for the third-stage window, and the third
// closes that. A plain start needs a cooldown of 0. The ultimate is reached from 三技能4段, and it
// closes both windows.
void Tamrenn::使用一技能() {
    if (自由(一技能可接) && 一技能3段可接计时 > 0) {
        落地();
        一技能3段可接计时 = 0;
        技能冷却("一技能", cd1);
        一技能抓取 = false;
        开始("一技能3段");
    } else if (自由(一技能可接) && 一技能2段可接计时 > 0) {
        落地();
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 3;
        技能冷却("一技能", cd1);
        开始("一技能2段");
    } else if (大招可接 && 当前动画名 == "三技能4段" && 当前奥义点数 >= 2 &&
               (一技能冷却计时 == 0 || 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0)) {
        技能冷却("一技能", cd1);
        一技能2段可接计时 = 一技能3段可接计时 = 0;
        开始奥义();
    } else if (自由(一技能可接) && 一技能冷却计时 == 0) {
        落地();
        播放音效(12, 13);
        一技能2段可接计时 = 3;
        // The starting point is kept for 命中回调, which measures from it how far a target is pushed.
        if (底座位置) 一技能位置 = {底座位置->position().x, 底座位置->position().y};
        技能冷却("一技能", cd1);
        组合技1 = 0.3f;
        开始("一技能1段");
    }
}

void Tamrenn::使用二技能() {
    const char* stage = nullptr;
    // The two combo branches come first and do not ask 自由 or the cooldown: within 0.3 seconds of
    // 一技能1段, or 0.35 of 三技能1段, the press becomes that skill's fourth stage. They still pay cd2.
    if (组合技1 > 0 && 攻击状态 == "一技能1段" && 二技能能量 >= cd2) {
        二技能能量 -= cd2;
        stage = "一技能4段";
    } else if (组合技2 > 0 && 攻击状态 == "三技能1段" && 二技能能量 >= cd2) {
        变速解除();
        急停();
        二技能能量 -= cd2;
        stage = "三技能4段";
    } else if (自由(二技能可接) && 二技能冷却计时 == 0 && !iskong && 二技能能量 >= cd2) {
        变速解除();
        落地();
        技能冷却("二技能", 0.8f);
        二技能能量 -= cd2;
        stage = "二技能";
        // Cancelling another move, other than 普攻1段 or the skill itself, gives the variant with 0.4
        // seconds of invulnerability.
        if (二技能可接 && 攻击状态 != "普攻1段" && 攻击状态 != "二技能") {
            定时无敌(0.4f);
            stage = "二技能3";
        }
    } else if (自由(二技能可接) && 二技能冷却计时 == 0 && iskong && 二技能能量 >= cd2) {
        变速解除();
        二技能能量 -= cd2;
        技能冷却("二技能", 0.8f);
        stage = "二技能2";
    }
    if (!stage) return;
    开始(stage);
    // Using the second skill sets an open stage window of the other two skills back to 3 seconds,
    // so it can be put between their stages without losing them.
    if (一技能3段可接计时 > 0) 一技能3段可接计时 = 3;
    else if (一技能2段可接计时 > 0) 一技能2段可接计时 = 3;
    if (三技能3段可接计时 > 0) 三技能3段可接计时 = 3;
    else if (三技能2段可接计时 > 0) 三技能2段可接计时 = 3;
}

void Tamrenn::使用奥义() {
    if (自由(奥义可接) && 三技能3段可接计时 > 0) {
        if (iskong) {
            开始("三技能3段", 13);
            滞空(5.2f);
        } else {
            开始("三技能3段2");
        }
        三技能2段可接计时 = 三技能3段可接计时 = 0;
        技能冷却("奥义", cd3);
    } else if (自由(奥义可接) && 三技能2段可接计时 > 0) {
        落地();
        三技能2段可接计时 = 0;
        三技能3段可接计时 = 3;
        技能冷却("奥义", cd3);
        开始("三技能2段");
    } else if (大招可接 && 当前动画名 == "一技能4段" && 当前奥义点数 >= 2 &&
               (奥义冷却计时 == 0 || 三技能2段可接计时 > 0 || 三技能3段可接计时 > 0)) {
        人机奥义 = false;
        落地();
        技能冷却("奥义", cd3);
        三技能2段可接计时 = 三技能3段可接计时 = 0;
        开始奥义();
    } else if (自由(奥义可接) && 奥义冷却计时 == 0) {
        落地();
        播放音效(18);
        // Cleared per use so that the forward dash in 命中回调 happens at the first hit of this use
        // only.
        三技能命中 = false;
        二技能命中 = false;
        三技能2段可接计时 = 3;
        技能冷却("奥义", cd3);
        组合技2 = 0.35f;
        变速启动(移动速度);
        开始("三技能1段");
    }
}

void Tamrenn::使用秘卷() {
    if (绑定秘卷 != "复") {
        Character::使用秘卷();
        return;
    }
    // Tested before the gauge is topped up; otherwise a press that is refused would still give cd2
    // for free.
    if (!自由(秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    二技能能量 += cd2;
    Character::使用秘卷();
    // Set after the base call, so 30 replaces whatever cooldown that call left.
    秘卷冷却计时 = 30;
}

void Tamrenn::受击事件() { 当前能量 += 1.5f; }

void Tamrenn::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Comes on top of the bonus below: a first-skill hit gives 3 + 8 = 11, or 12.5 in the enhanced
    // mode.
    当前能量 += 是否强化 ? 4.5f : 3;
    const float facing = 攻击方向.x;
    if (回调效果 == "Tamrenn普攻标记") {
        普攻命中 = 命中目标;
    } else if (回调效果 == "Tamrenn6a") {
        // 普攻6a limits the effect to one until a Tamrenn6a1 hit clears it.
        if (!普攻6a && 命中目标 && 命中目标->底座位置) {
            const engine::Vec3 p = 命中目标->底座位置->position();
            if (const engine::GameObject* tpl = 技能特效(0))
                生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(facing), .动画 = "Tamrenn纯特效3",
                       .绑定角色 = this});
            普攻6a = true;
        }
    } else if (回调效果 == "Tamrenn6a1") {
        普攻6a = false;
    } else if (回调效果 == "Tamrenn一技能") {
        当前能量 += 8;
        if (命中目标 && 命中目标->底座位置 && 命中目标->霸体等级 <= 1) {
            // Carries a target with a level of at most 1 to at least 6 in front of the starting
            // point. Starting at x 2 and facing right, the line is 8: a target at 5 is moved to 8,
            // one at 9 stays. Facing left, the line is -4 and the comparison is reversed.
            const float line = 一技能位置.x + 6 * facing;
            const engine::Vec3 p = 命中目标->底座位置->position();
            if ((facing > 0 && p.x < line) || (facing < 0 && p.x > line)) 命中目标->底座位置->SetPosition({line, p.y, p.z});
        }
    } else if (回调效果 == "Tamrenn三技能1段") {
        当前能量 += 8;
        if (!三技能命中) {
            水平冲刺(1, 25, 9);
            三技能命中 = true;
        }
    } else if (回调效果 == "Tamrenn三技能2段") {
        当前能量 += 9;
    } else if (回调效果 == "Tamrenn三技能3段") {
        当前能量 += 14;
    } else if (回调效果 == "Tamrenn奥义1") {
        当前能量 += 40;
    }
}

void Tamrenn::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Tamrenn一技能抓取") {
        一技能抓取 = true;
    } else if (回调效果 == "Tamrenn奥义抓取") {
        奥义命中 = true;
        奥义抓取 = 命中目标;
    }
}

// Looks from 0.5 behind the fighter to reach in front: at x 10 with reach 6 that is 9.5 to 16
// facing right and 4 to 10.5 facing left, hence the min and max. It returns the first match in the
// order of the object list, not the nearest one, and freezes it. 一技能追踪敌方 is null after a search
// without result.
Character* Tamrenn::搜索目标(float reach, float tolerance, float freeze, bool log) {
    一技能追踪敌方 = nullptr;
    if (!底座位置) return nullptr;
    const engine::Vec3 own = 底座位置->position();
    const float facing = 攻击方向.x;
    float a = own.x - 0.5f * facing, b = own.x + reach * facing;
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (log) {
        engine::Log::Info(MyTools::数字文本(hi));
        engine::Log::Info(MyTools::数字文本(lo));
    }
    std::string foes;
    if (角色归属 == "己方") foes = "敌方";
    else if (角色归属 == "敌方") foes = "己方";
    else return nullptr;
    for (Character* c : world()->FindObjectsOfType<Character>()) {
        if (c->角色归属 != foes || !c->底座位置) continue;
        const engine::Vec3 p = c->底座位置->position();
        if (p.x < lo || p.x > hi || std::fabs(p.y - own.y) >= tolerance) continue;
        一技能追踪敌方 = c;
        c->卡肉(freeze);
        return c;
    }
    return nullptr;
}

void Tamrenn::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool 一窗 = 一技能2段可接计时 > 0 || 一技能3段可接计时 > 0;
    const bool 三窗 = 三技能2段可接计时 > 0 || 三技能3段可接计时 > 0;
    // Both presses together aim for the combo: 一技能1段 opens the 0.3 second window in which the
    // second press becomes 一技能4段, and from there 使用奥义 can start the ultimate. 人机奥义 stays set until
    // that happens or the state leaves attack and chase, and meanwhile only 奥义 is pressed.
    auto opener = [&] {
        if (一技能冷却计时 == 0 && 奥义冷却计时 == 0 && 当前奥义点数 >= 3 && h <= 13 && v <= 1.8f && 受击状态 == "无" &&
            (攻击状态 == "无" || 一技能可接)) {
            按下(出招按键::一技能);
            按下(出招按键::二技能);
            人机奥义 = true;
        }
    };
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        if (人机奥义) {
            按下(出招按键::奥义);
            return;
        }
        opener();
        const float reach = state == "攻击" ? 9 : 12;
        if (state == "攻击") {
            if ((一技能冷却计时 <= 0 || 一窗) && h <= reach && v <= 1.5f) 按下(出招按键::一技能);
        } else {
            // In a chase the second-stage window does not count at the reach of 12; it has its own
            // test below with a reach of 9.
            if ((一技能冷却计时 <= 0 || 一技能3段可接计时 > 0) && h <= reach && v <= 1.5f) 按下(出招按键::一技能);
        }
        if ((奥义冷却计时 <= 0 || 三窗) && h <= reach && v <= 1.5f) 按下(出招按键::奥义);
        if (state == "追击") {
            if (一技能2段可接计时 > 0 && h <= 9 && v <= 1.5f) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0 && 二技能能量 >= cd2 && h <= 6 && v <= 1.5f) 按下(出招按键::二技能);
            if (攻击状态 == "二技能" && h <= 6 && v <= 1.8f) 按下(出招按键::普攻);
        }
        return;
    }
    人机奥义 = false;
    if (state == "走位") {
        if (二技能冷却计时 <= 0 && 二技能能量 >= cd2 && h <= 6 && v <= 1.5f) 按下(出招按键::二技能);
        if ((攻击状态 == "二技能" || 攻击状态 == "二技能2") && h <= 4 && v <= 1.8f) 按下(出招按键::普攻);
    }
}
