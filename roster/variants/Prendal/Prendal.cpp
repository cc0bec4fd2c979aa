/*
 * Decides which of Prendal's attacks a press starts and keeps the energy, aura, sub-skill and
 * ultimate freeze consistent. Grab callbacks leave flags that the frame script reads later to
 * choose between a follow-up and a miss. Energy has two uses: the normal variant gains it through
 * Prendal能量增加, while the strong one fills it in Update when hit. The ultimate stops the animation
 * while a tracked effect lives, and Update releases it once that effect or the attack ends.
 */
#include "roster/variants/Prendal/Prendal.h"

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/攻击特效脚本.h"

ENGINE_REGISTER_COMPONENT(Prendal);

void Prendal::Awake() {
    Character::Awake();
    // Looks the child up by name when no reference has been set.
    if (!强化特效)
        if (engine::Transform* t = transform()->Find("强化特效")) 强化特效 = t->gameObject();
}

void Prendal::图标() {
    技能图标刷新();
    // The HUD may be absent. An icon list with fewer than seven entries passes an empty name
    // instead of reading past the end.
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get())
        hud->能量条图标更新(this, 阵营of(角色控制方), 技能图标.size() > 6 ? 技能图标[6] : std::string());
}

void Prendal::Start() {
    Character::Start();
    图标();
    if (强者()) 显示强化特效(true);
}

void Prendal::切换上场() { 图标(); }

void Prendal::显示强化特效(bool 显示) {
    if (engine::GameObject* aura = 强化特效.Get()) aura->SetActive(显示);
}

engine::GameObject* Prendal::生成技能特效(int 序号, const std::string& 动画, engine::Vec2 位置) {
    return 生成攻击特效(技能特效(序号), 位置, {1, 1}, static_cast<int>(攻击方向.x), 动画, this, 角色归属, "暂无", 0);
}

void Prendal::召唤Quenvak(float dx, float dy) {
    if (!底座位置) return;
    const engine::Vec3 p = 底座位置->position();
    // A negative dx is behind the fighter: at x 20 facing -1, a dx of -10 gives x 30.
    生成技能特效(2, "阴Quenvak", {p.x + dx * 攻击方向.x, p.y + dy});
}

void Prendal::Prendal能量增加(int 能量) {
    if (强者()) return;
    // The frame script passes 30 for the plain form of skill two and 60 for the other two, so one
    // of each reaches 90. Nothing is capped here; the special move sets the energy back to 0.
    当前能量 += static_cast<float>(能量);
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (当前能量 >= 90) {
        显示强化特效(true);
        if (hud) hud->子技能一启用(this, 阵营of(角色控制方), 技能图标.size() > 5 ? 技能图标[5] : std::string());
        子技能一可接 = true;
    }
    if (hud) hud->状态UI更新();
}

void Prendal::解除奥义冻结() {
    // Makes repeated calls harmless: the animation stop is lifted once per freeze.
    if (!奥义冻结中) return;
    奥义冻结中 = false;
    奥义特效 = nullptr;
    动画停止解除();
}

void Prendal::Update() {
    Character::Update();
    一技能黄条值 = 一技能3段可接计时 > 0 ? 一技能3段可接计时 / 3 : (一技能2段可接计时 > 0 ? 一技能2段可接计时 / 3 : 0);
    if (强者() && 受击状态 != "无" && !是否死亡 && 当前能量 < 90) {
        // At 4 per second, an empty meter needs 22.5 s of being hit. Reaching 90 empties it and
        // calls the beast 10 behind the fighter.
        当前能量 += engine::Time::deltaTime() * 4;
        if (当前能量 >= 90) {
            当前能量 = 0;
            播放音效(30, 31);
            召唤Quenvak(-10, -1);
        }
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
    }
    // The ultimate's freeze ends with its effect: also when the fighter is hit, dies or the effect
    // of this use is gone.
    if (奥义冻结中) {
        engine::GameObject* fx = 奥义特效.Get();
        攻击特效脚本* script = fx && fx->activeInHierarchy() ? fx->GetComponentInChildren<攻击特效脚本>(true) : nullptr;
        // A pooled effect can be active again for another use, so being active is not enough: the
        // generation and the bound fighter must match too.
        const bool effectLive = script && script->是否同一次出池(奥义特效代数) && script->绑定角色.Get() == this;
        if (!effectLive || 受击状态 != "无" || 是否死亡 || 攻击状态 != "奥义") 解除奥义冻结();
    }
}

void Prendal::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "特殊技"})) {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "二技能3段"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        if (!是否霸体) 霸体等级 = 0;
    }
}

void Prendal::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    const char* next = nullptr;
    if (s == "无") next = "普攻1段";
    else if (!普攻可接) return;
    else if (s == "普攻1段") next = "普攻2段";
    else if (s == "普攻2段") next = "普攻3段";
    else if (s == "普攻3段") next = "普攻4段";
    else if (s == "普攻4段") next = "普攻5段";
    if (!next) return;
    攻击转阶段(next, next, 0);
    普攻可接 = false;
    // Wrapped in a string because comparing two char pointers would compare addresses, not text.
    if (强者() && std::string(next) == "普攻5段") {
        播放音效(30, 31);
        召唤Quenvak(-5, -1);
    }
}

void Prendal::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    攻击转阶段("一技能1段", "一技能1段", 0);
    技能冷却("一技能", 10);
}

void Prendal::使用二技能() {
    if (受击状态 != "无" || 二技能冷却计时 > 0) return;
    const char* 阶段 = nullptr;
    float cd = 0;
    // The combo forms are tested before the plain one, so an open combo window wins even if 二技能可接
    // is set as well. They also cost less: 10 s against 12.
    if (攻击状态 == "普攻4段" && 组合技可接) {
        阶段 = "二技能2段";
        cd = 10;
    } else if (属于(攻击状态, {"一技能1段", "一技能2段"}) && 组合技可接) {
        阶段 = "二技能3段";
        cd = 10;
    } else if (攻击状态 == "无" || 二技能可接) {
        阶段 = "二技能1段";
        cd = 12;
    }
    if (!阶段) return;
    技能冷却("二技能", cd);
    攻击转阶段(阶段, 阶段, 0);
    if (强者()) {
        播放音效(30, 31);
        召唤Quenvak(-6, -1);
    }
}

void Prendal::使用子技能一() {
    if (受击状态 != "无" || !子技能一可接 || !(攻击状态 == "无" || 秘卷通灵可接)) return;
    // One press uses up the opening; in the normal variant 90 energy has to be gathered again.
    子技能一可接 = false;
    攻击转阶段("特殊技", "特殊技", 0);
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->子技能关闭(this, 阵营of(角色控制方), 1);
}

void Prendal::抓取回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "普攻抓取命中检测") {
        普攻抓取命中 = true;
    } else if (回调效果 == "一技能抓取命中检测") {
        一技能抓取命中 = true;
    } else if (回调效果 == "奥义爆炸") {
        if (!底座位置) return;
        const engine::Vec3 p = 底座位置->position();
        engine::GameObject* blast = 生成技能特效(1, "奥义爆炸", {p.x, p.y});
        // The freeze now follows the blast instead of the close-up effect, so the fighter stays
        // stopped until the blast is over. Without a script on the blast, Update ends the freeze.
        if (奥义冻结中 && blast) {
            奥义特效 = blast;
            攻击特效脚本* script = blast->GetComponentInChildren<攻击特效脚本>(true);
            奥义特效代数 = script ? script->出池代数 : 0;
        }
        if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
            // Centres on the sprite, which can be off the base during a jump, and falls back to
            // the base.
            const engine::Vec3 s = 角色位置 ? 角色位置->position() : p;
            d->镜头特写不限位({s.x, s.y + 5, 0}, 60, 5, 1.1f, 25);
        }
    }
}

void Prendal::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& s = 攻击状态;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (二技能冷却计时 <= 0 && h < 10 && v <= 3) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && 攻击状态 == "普攻4段" && h <= 4 && v <= 2 && 普攻抓取命中) 按下(出招按键::二技能);
        if (二技能冷却计时 <= 0 && 攻击状态 == "一技能1段" && h <= 4 && v <= 2 && 一技能抓取命中) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (二技能冷却计时 <= 0 && h < 16.5f && v <= 1.5f) 按下(出招按键::二技能);
        // The reach goes from 11 to 14 once the energy is 90, when skill one's dash is longer.
        if (当前能量 < 90 && 一技能冷却计时 <= 0 && h <= 11 && v <= 2.5f) 按下(出招按键::一技能);
        if (当前能量 >= 90 && 一技能冷却计时 <= 0 && h <= 14 && v <= 2.5f) 按下(出招按键::一技能);
        if (h <= 9 && v <= 1.5f && 属于(攻击状态, {"普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
        if (h <= 7 && v <= 1.5f && 属于(攻击状态, {"普攻1段", "普攻2段"}) && 普攻可接) 按下(出招按键::普攻);
    } else if (state == "走位") {
        // Saved for a target that is itself attacking.
        if (子技能一可接 && h <= 5 && v <= 2 && target->攻击状态 != "无") 按下(出招按键::子技能一);
        if (二技能冷却计时 <= 0 && h <= 3 && v <= 2) 按下(出招按键::二技能);
        if (h <= 4 && v <= 1.5f && 属于(s, {"普攻3段", "普攻4段"}) && 普攻可接) 按下(出招按键::普攻);
    }
}
