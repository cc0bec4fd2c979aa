/*
 * Turns button presses into Rolvane's attack stages and keeps the timers, energy and parry state
 * that those stages depend on. The key handlers check the hit state, the current stage and its
 * chain window, then enter the next stage through 攻击转阶段; the frame events of that stage spawn the
 * boxes and clones. Update refills the energy, steers the moving flame and closes windows whose
 * stage has ended. The AI hook only presses the same buttons, so it passes through the same checks
 * as a player.
 */
#include "roster/organisation/Rolvane/Rolvane.h"

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/organisation/Rolvane/Rolvane特效脚本.h"
#include "fighter/主镜头.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Rolvane);

namespace {

}  // namespace

// A non-null result is alive and has a base, so callers may use 底座位置 without testing it.
Character* Rolvane::在场(const engine::Ref<Character>& c) {
    Character* p = c.Get();
    if (!p || p->是否死亡 || !p->底座位置) return nullptr;
    return p;
}

// Effects are pooled, so a stored reference can outlive its use and point to an object that is
// inactive or serves another fighter. The binding check filters out the second case.
Rolvane特效脚本* Rolvane::效果(const engine::Ref<engine::GameObject>& 对象) const {
    engine::GameObject* o = 对象.Get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    Rolvane特效脚本* s = o->GetComponentInChildren<Rolvane特效脚本>(true);
    return s && s->绑定角色.Get() == this ? s : nullptr;
}

void Rolvane::图标() {
    技能图标刷新();
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 4));
}

void Rolvane::Start() {
    Character::Start();
    图标();
    // One point below a threshold: 49 needs about 0.7 s at 1.5 per second to reach the 50 of the
    // sub-skill, while 99 pays for one use at once and leaves 49.
    当前能量 = 强者() ? 99 : 49;
}

void Rolvane::切换上场() {
    图标();
    // Update enables the icon only while 子技能一可接 is false, so after the icons are redrawn an
    // already earned sub-skill has to be shown again here.
    if (当前能量 >= 50)
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
}

// The flag pairs one 无敌解除 with one 无敌, so repeated calls do not release invincibility that
// something else has granted.
void Rolvane::解除主动替身无敌() {
    if (!主动替身无敌) return;
    主动替身无敌 = false;
    无敌解除();
}

void Rolvane::Update() {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "傀儡术", 5);
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // The active substitution's invincibility ends with its stage.
    if (主动替身无敌 && 攻击状态 != "主动替身") 解除主动替身无敌();
    // Being hit or leaving the stage falls to the else branch, which ends the steering window at
    // once. The bar shows half the time left: 1.7 s gives 0.85.
    if (一技能2段可接计时 > 0 && 受击状态 == "无" && 攻击状态 == "一技能2段") {
        一技能黄条值 = 一技能2段可接计时 * 0.5f;
        if (Rolvane特效脚本* flame = 效果(一技能冥火)) {
            float x = 输入方向.x, y = 输入方向.y;
            const 人机控制脚本* ai = 人机控制器.Get();
            if (ai && ai->是否启用人机) {
                Character* target = ai->锁定目标.Get();
                if (target && target->底座位置) {
                    const engine::Vec3 t = target->底座位置->position();
                    const engine::Vec3 f = flame->transform()->position();
                    x = t.x < f.x ? -1.0f : 1.0f;
                    y = t.y < f.y ? -1.0f : 1.0f;
                } else {
                    x = y = 0;  // no target to steer at: the flame holds still
                }
            }
            flame->冥火移动(x, y);
        }
    } else {
        一技能黄条值 = 0;
        一技能2段可接计时 = 0;
    }
    二技能黄条值 = 二技能2段可接计时 > 0 ? 二技能2段可接计时 * 0.5f : 0;
    if (普攻强化计时 > 0 && !是否时停) {
        普攻强化计时 -= dt;
        普攻黄条值 = 普攻强化计时 * 0.5f;
        if (普攻强化计时 <= 0) 普攻强化计时 = 普攻黄条值 = 0;
    }
    // From 0 to the 50 of a sub-skill takes about 33 s, or 18 s for 强者. The cap is tested before
    // adding, so the value can end slightly above 100.
    if (当前能量 < 100 && !是否时停) 当前能量 += dt * (强者() ? 2.8f : 1.5f);
    if (当前能量 >= 50 && !子技能一可接) {
        角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
        子技能一可接 = true;
    }
    if (hud) hud->状态UI更新();
    if (防反可触发计时 > 0 && !是否时停) 防反可触发计时 -= dt;
}

void Rolvane::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (属于(clip, {"奥义", "秘卷分身"})) {
        if (霸体等级 <= 2) 霸体等级 = 3;
    } else if (属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "组合技一", "组合技二", "强化普攻"})) {
        if (!是否霸体) 霸体等级 = 1;
    } else if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        if (霸体等级 >= 1 && !是否霸体) 霸体等级 = 0;
    }
    if (当前动画名 == "主动替身" && 霸体等级 <= 1) 霸体等级 = 2;
}

void Rolvane::使用普攻() {
    if (受击状态 != "无") return;
    const std::string& s = 攻击状态;
    const bool free = s == "无";
    auto begin = [&](const char* clip) {
        普攻可接 = false;
        攻击转阶段(clip, clip, 0);
    };
    if (free && 普攻强化计时 > 0) {
        普攻可接 = false;
        // Not 0, because Update touches the bar only while this timer is positive: the last 0.1 s
        // lets it clear both.
        普攻强化计时 = 0.1f;
        攻击转阶段("强化普攻", "强化普攻", 0);
    } else if (s == "主动替身" && 普攻可接 && 强者()) {
        消失解除();
        普攻可接 = false;
        攻击转阶段("秘卷", "秘卷分身", 0);
        霸体等级 = 3;
    } else if (free && 强者()) {
        begin("普攻2段改");
    } else if (s == "普攻2段改" && 普攻可接) {
        begin("普攻3段");
    } else if (free) {
        begin("普攻1段");
    } else if (s == "普攻1段" && 普攻可接) {
        begin("普攻2段");
    } else if (s == "普攻2段" && 普攻可接) {
        begin("普攻3段");
    } else if (s == "普攻3段" && 普攻可接) {
        普攻可接 = false;
        // Stage 4 is not reached by this key; the frame script enters it when the clone swap is
        // made with up held.
        攻击转阶段("普攻5段", "普攻5段", 0, false);
    } else if (s == "普攻4段" && 普攻可接) {
        begin("普攻5段");
    } else if (s == "一技能2段" && 组合技可接) {
        组合技可接 = false;
        一技能2段可接计时 = 0;
        if (Rolvane特效脚本* flame = 效果(一技能冥火)) flame->特效转阶段("冥火一技能", 1);
    }
}

void Rolvane::使用一技能() {
    if (受击状态 != "无") return;
    if ((攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0) {
        攻击转阶段("一技能1段", "一技能1段", 0);
        技能冷却("一技能", 12);
    } else if (攻击状态 == "一技能1段" && 组合技可接) {
        组合技可接 = false;
        一技能2段可接计时 = 1.7f;
        攻击转阶段("一技能2段", "一技能2段", 0);
        技能冷却("一技能", 14);
    } else if (攻击状态 == "二技能1段" && 组合技可接 && 一技能冷却计时 <= 0) {
        技能冷却("一技能", 10);
        技能冷却("二技能", 10);
        二技能2段可接计时 = 0;
        攻击转阶段("组合技一", "组合技一", 0);
    }
}

void Rolvane::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接)) return;
    // Tested before the cooldown, which the first press has already set to 10; in the other order
    // the second press would be refused.
    if (二技能2段可接计时 > 0) {
        二技能2段可接计时 = 0;
        技能冷却("二技能", 10);
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else if (二技能冷却计时 <= 0) {
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
}

void Rolvane::使用秘卷() {
    if (绑定秘卷 != "傀儡术") {
        Character::使用秘卷();
        return;
    }
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接) || 秘卷冷却计时 > 0 || 是否时停) return;
    攻击转阶段("秘卷", "秘卷分身", 0);
    霸体等级 = 3;
    落地();
    秘卷冷却计时 = 16;
}

void Rolvane::使用子技能一() {
    if (受击状态 != "无" || !子技能一可接 || 当前能量 < 50 || !(秘卷通灵可接 || 攻击状态 == "无")) return;
    子技能一可接 = false;
    当前能量 -= 50;
    // 99 - 50 leaves 49 and closes the icon. With 50 or more left it stays open and Update makes
    // the sub-skill ready again.
    if (当前能量 < 50)
        角色面板::子技能关闭(*this, 1);
    攻击转阶段("主动替身", "主动替身", 0);
}

void Rolvane::触发防反(Character* 攻击方, bool 是否有飞行物) {
    if (攻击状态 != "主动替身" || 主动替身防反成功 || 受击状态 != "无") return;
    // Set before the stage is replayed, so a second box cannot trigger the parry again and label 2
    // of the clip does not take the failed route.
    主动替身防反成功 = true;
    定时消失(是否有飞行物 ? 1 : 1.3f);
    时停(0.3f, 0.3f);
    攻击转阶段("主动替身", "主动替身", 是否有飞行物 ? 92 : 25);
    播放音效(2);
    if (const engine::GameObject* tpl = 技能特效(2)) {
        engine::Vec2 at = 主镜头位置();
        生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = static_cast<int>(攻击方向.x), .动画 = "防反滤镜", .跟随类型 = "跟随相机", .绑定角色 = this});
    }
    防反追踪敌方 = 攻击方;
}

void Rolvane::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    // Only the first target caught is kept; the frame script clears the flag when the ultimate
    // starts.
    if (回调效果 != "奥义抓取命中检测" || 奥义抓取命中) return;
    奥义抓取命中 = true;
    奥义标记敌方 = 命中目标;
}

void Rolvane::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    Character* target = 人机->锁定目标.Get();
    if (!target) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    if (state == "攻击") {
        if (攻击状态 == "二技能1段" && 组合技可接 && h <= 4 && v <= 1.5f) 按下(出招按键::一技能);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 15 && v <= 2) 按下(出招按键::一技能);
        if (一技能冷却计时 <= 0 && h > 15) 按下(出招按键::一技能);
        if (属于(攻击状态, {"一技能1段", "一技能2段"}) && (h > 15 || v > 1.5f)) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h <= 13 && v <= 1.5f) 按下(出招按键::二技能);
        if (属于(攻击状态, {"普攻1段", "普攻2段"}) && h <= 8 && v <= 1.5f) 按下(出招按键::普攻);
        if (攻击状态 == "普攻3段" && h <= 14 && v <= 1.5f) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 2) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 4 && v <= 2) 按下(出招按键::二技能);
        if (攻击状态 == "普攻3段" && h <= 3 && v <= 1) 按下(出招按键::普攻);
        const bool acting = target->攻击状态 != "无" && target->攻击状态 != "替身";
        if (当前能量 >= 50 && 秘卷通灵可接 && h <= 18 && v <= 2 && (acting || 人机->是否躲避通灵)) 按下(出招按键::子技能一);
    }
}
