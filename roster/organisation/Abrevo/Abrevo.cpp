/*
 * Runs Abrevo's moves around two resources, the skill one window and the energy bar. 使用一技能 opens
 * the window by setting 一技能2段可接计时 to 8; while it runs, normal attacks start with the enhanced
 * chain, a further skill one press gives the second strike, and Update shows the bar and the aura.
 * Hit callbacks feed 标记命中, which adds energy and marks the target, and at 75 the sub-skill button
 * opens for 使用子技能一 to spend it. Probe hits are also kept as a flag and a target.
 */
#include "roster/organisation/Abrevo/Abrevo.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/角色面板.h"
#include "roster/organisation/Abrevo/Abrevo标记.h"
#include "roster/organisation/Abrevo/Abrevo特效脚本.h"

ENGINE_REGISTER_COMPONENT(Abrevo);

namespace {

bool 窗口中(const Abrevo& a) { return a.一技能2段可接计时 > 0; }

}  // namespace

void Abrevo::Awake() {
    Character::Awake();
    if (!爆气特效) {
        if (engine::Transform* t = transform()->Find("爆气特效")) 爆气特效 = t->gameObject();
    }
}

void Abrevo::显示图标(int a, int b, int c) {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return;
    auto icon = [this](int i) { return i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string(); };
    角色面板::技能图标更新(*this, {.一技能 = icon(a), .二技能 = icon(b), .奥义 = icon(c)});
}

void Abrevo::Start() {
    Character::Start();
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
    // Reset here and not in 切换上场, so coming back on stage keeps the energy earned.
    当前能量 = 0;
    显示图标(0, 1, 2);
}

void Abrevo::切换上场() {
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 3));
    显示图标(0, 1, 2);
}

// The window's bar, icons and aura after the base's frame.
void Abrevo::Update() {
    Character::Update();
    // When the ultimate is left by any route, such as a hit, its vanish is undone here once;
    // otherwise the fighter would stay vanished.
    if (奥义消失中 && 攻击状态 != "奥义") {
        奥义消失中 = false;
        消失解除();
    }
    engine::GameObject* aura = 爆气特效.Get();
    if (窗口中(*this)) {
        // The factor is 1/8 for the 8 s window: 8 s left fills the bar to 1, 2 s left shows 0.25.
        一技能黄条值 = 一技能2段可接计时 * 0.125f;
        if (aura && !aura->activeSelf()) aura->SetActive(true);
    } else {
        一技能黄条值 = 0;
        显示图标(0, 1, 2);
        if (aura && aura->activeSelf()) aura->SetActive(false);
    }
}

void Abrevo::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (clip == "奥义") {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "一技能3段", "二技能1段", "二技能2段", "二技能长按", "子技能2"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "强化普攻1段", "强化普攻2段", "强化普攻3段",
                           "强化普攻4段"})) {
        if (霸体等级 >= 1 && !是否霸体) 霸体等级 = 0;
    }
}

void Abrevo::使用普攻() {
    if (受击状态 != "无") return;
    if (攻击状态 == "无") {
        普攻可接 = false;
        // The window is tested for the first hit only; later steps go by the current attack state,
        // so an enhanced chain that outlives the window stays enhanced.
        const char* first = (窗口中(*this) || 强化形态 == "强者") ? "强化普攻1段" : "普攻1段";
        攻击转阶段(first, first, 0);
        return;
    }
    if (!普攻可接) return;
    const char* next = nullptr;
    const std::string& s = 攻击状态;
    if (s == "强化普攻3段") next = "强化普攻4段";
    else if (属于(s, {"二技能2段", "强化普攻2段"})) next = "强化普攻3段";
    else if (s == "强化普攻1段") next = "强化普攻2段";
    else if (属于(s, {"普攻3段", "一技能2段", "一技能3段", "二技能长按"})) next = "普攻4段";
    else if (s == "普攻2段") next = "普攻3段";
    else if (s == "普攻1段") next = "普攻2段";
    if (!next) return;
    普攻可接 = false;
    攻击转阶段(next, next, 0);
}

void Abrevo::使用一技能() {
    if (受击状态 != "无") return;
    const bool open = 攻击状态 == "无" || 一技能可接;
    // The order of the branches decides: with the window closed and the cooldown done a press
    // opens it, with the window open a press strikes whatever the cooldown, and the held version
    // is reached only when neither applies.
    if (open && 一技能冷却计时 <= 0 && !窗口中(*this)) {
        一技能长按可接 = false;
        一技能2段可接计时 = 8;
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 12);
        显示图标(4, 1, 2);
    } else if (open && 窗口中(*this)) {
        一技能长按可接 = false;
        攻击转阶段("一技能2段", "一技能2段", 0);
        技能冷却("一技能", 12);
        一技能2段可接计时 = 0;
    } else if (一技能长按可接) {
        一技能长按可接 = false;
        攻击转阶段("一技能3段", "一技能3段", 0, false);
        技能冷却("一技能", 14);
        一技能2段可接计时 = 0;
    }
}

void Abrevo::使用二技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 0);
    } else if (二技能长按可接) {
        二技能长按可接 = false;
        技能冷却("二技能", 12);
        攻击转阶段("二技能长按", "二技能长按", 0, false);
    }
}

void Abrevo::使用子技能一() {
    if (受击状态 != "无") return;
    if (!(攻击状态 == "无" || 秘卷通灵可接) || !子技能一可接 || 当前能量 < 75) return;
    当前能量 -= 75;
    // From 100 energy the cost leaves 25, so the button closes until new hits bring it back to 75.
    if (当前能量 < 75) {
        子技能一可接 = false;
        角色面板::子技能关闭(*this, 1);
    }
    攻击转阶段("子技能2", "子技能2", 0);
    if (强化形态 == "强者") {
        移速增加(0.5f, 2);
        霸体(2);
    }
}

Character* Abrevo::在场(const engine::Ref<Character>& c) {
    Character* p = c.Get();
    if (!p || p->是否死亡 || !p->底座位置) return nullptr;
    return p;
}

void Abrevo::标记命中(Character* 目标) {
    // Hits add 25, so three from empty reach the 75 that opens the sub-skill, while the 强者 form
    // fills to 100 at once. A null target still earns energy but gets no mark.
    if (当前能量 < 100) {
        if (强化形态 == "强者") 当前能量 = 100;
        else 当前能量 += 25;
    }
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (hud) hud->状态UI更新();
    if (目标 && 目标->角色位置 && !目标->gameObject()->GetComponentInChildren<Abrevo标记>()) {
        const engine::Vec3 p = 目标->角色位置->position();
        if (const engine::GameObject* tpl = 通用特效(8)) {
            生成纯特效({.特效 = tpl, .生成位置 = {p.x, p.y}, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "Abrevo砂铁标记", .跟随类型 = "跟随角色",
                   .绑定角色 = 目标});
            Abrevo标记人物.emplace_back(目标);
        }
    }
    if (当前能量 >= 75) {
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 5));
        子技能一可接 = true;
    }
}

void Abrevo::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "Abrevo刺检测命中") {
        Abrevo刺是否命中 = true;
        Abrevo刺命中 = 命中目标;
        标记命中(命中目标);
    } else if (回调效果 == "Abrevo命中加能量") {
        标记命中(命中目标);
    } else if (回调效果 == "Abrevo普攻检测命中") {
        Abrevo普攻是否命中 = true;
        Abrevo普攻命中 = 命中目标;
    }
}

// The spike is pooled, so a stored object alone is not enough: it must be active, still in the use
// recorded by 刺出池代数 and still bound to this fighter, or the caller gets nullptr.
Abrevo特效脚本* Abrevo::当前刺() const {
    engine::GameObject* object = 刺.Get();
    if (!object || !object->activeInHierarchy()) return nullptr;
    Abrevo特效脚本* spike = object->GetComponentInChildren<Abrevo特效脚本>(true);
    if (!spike || !spike->是否同一次出池(刺出池代数) || spike->绑定角色.Get() != this) return nullptr;
    return spike;
}

void Abrevo::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const bool window = 窗口中(*this);
    const bool strong = 强化形态 == "强者";
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (当前奥义点数 >= 4 && target->替身冷却计时 > 10 && !target->是否无敌) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && h <= 8 && v <= 2) 按下(出招按键::二技能);
        if (当前能量 >= 50 && 攻击状态 == "二技能1段" && h <= 8 && v <= 1.5f) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 3.5f && v <= 2) 按下(出招按键::一技能);
        if (window && h <= 6 && v <= 2) 按下(出招按键::一技能);
        if (当前能量 >= 50 && 攻击状态 == "一技能2段" && h <= 10 && v <= 2) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (当前奥义点数 >= 4 && target->替身冷却计时 > 10 && h <= 15 && v <= 2 && !target->是否无敌) 按下(出招按键::奥义);
        if (二技能冷却计时 <= 0 && h < 18 && v <= 2) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段" && h <= 18 && v <= 2) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 18 && v <= 3) 按下(出招按键::一技能);
        if ((strong || window) && h <= 17 && v <= 1.5f) 按下(出招按键::普攻);
        if (攻击状态 == "强化普攻1段" && 普攻可接 && h <= 19 && v <= 1.5f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻2段" && h >= 2 && h <= 10 && v <= 1.5f) 按下(出招按键::普攻);
        if (!strong && !window && 子技能一可接 && h >= 10 && h <= 19) 按下(出招按键::子技能一);
        // A target out of line by 1.6 or more fails the normal attack checks above, which need 1.5
        // or less, so the sub-skill covers that case.
        if (子技能一可接 && h <= 18 && v >= 1.6f) 按下(出招按键::子技能一);
    } else if (state == "走位") {
        if (子技能一可接 && h <= 4 && v <= 2) 按下(出招按键::子技能一);
        if (攻击状态 == "一技能3段" && h <= 3 && v <= 2) 按下(出招按键::普攻);
        if (攻击状态 == "一技能1段" && h <= 3 && v <= 2) 按下(出招按键::一技能);
    }
}
