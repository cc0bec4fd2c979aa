/*
 * Runs a hovering fighter whose moves depend on two flight forms, a gauge and a timed shield. The
 * button methods check the hit state, the current stage and the cooldowns, then switch stage; the
 * frame table run by A动画事件 does the rest of each move and opens or closes some of the windows the
 * buttons read. Update moves the gauge, ends the shield, steers the flying projectile and keeps
 * icons in step with the state. The shield timer and hit count are shared by buttons, hits and
 * frame labels, so whoever zeroes the timer must also see to lifting the shield.
 */
#include "roster/guests2/Dovrell/Dovrell.h"

#include <algorithm>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/guests2/Dovrell/Dovrell特效脚本.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Dovrell);

namespace {

}  // namespace

engine::Vec3 Dovrell::底座() const { return 底座位置 ? 底座位置->position() : engine::Vec3{}; }
// Falls back to the base, which itself falls back to the origin, so callers get a position even
// before the transforms are bound.
engine::Vec3 Dovrell::身体() const { return 角色位置 ? 角色位置->position() : 底座(); }

// Effects are pooled, so the stored object may since have been returned or handed out again. The
// shot counts as the same one only if it is active, bound to this fighter and of the stored
// generation; otherwise the reference is dropped and later calls return early.
Dovrell特效脚本* Dovrell::当前3a特效() {
    engine::GameObject* object = Dovrell3a特效.Get();
    if (!object) return nullptr;
    Dovrell特效脚本* script = object->GetComponentInChildren<Dovrell特效脚本>(true);
    if (object->activeSelf() && script && script->绑定角色.Get() == this && script->是否同一次出池(Dovrell3a特效出池代数))
        return script;
    Dovrell3a特效 = nullptr;
    return nullptr;
}

// A null object or one without the effect script clears the reference, so a failed spawn cannot
// leave the previous shot steerable.
void Dovrell::保存3a特效(engine::GameObject* 对象) {
    Dovrell特效脚本* script = 对象 ? 对象->GetComponentInChildren<Dovrell特效脚本>(true) : nullptr;
    Dovrell3a特效 = script ? 对象 : nullptr;
    if (script) Dovrell3a特效出池代数 = script->出池代数;
}

void Dovrell::护盾动画播放(const char* 状态) {
    if (engine::Animator* a = 护盾动画.Get()) a->Play(状态, 0, 0);
}

// The timer is left above 0 because Update closes the shield only while counting down from a
// positive value. Writing 0 here would leave the shield up with nothing to lift it.
void Dovrell::护盾缩短() {
    if (二技能护盾计时 > 0) 二技能护盾计时 = 0.2f;
}

void Dovrell::刷新图标(int 一技能图标) {
    角色面板::技能图标更新(*this, {.一技能 = 角色面板::图标(*this, 一技能图标), .二技能 = 角色面板::图标(*this, 1), .奥义 = 角色面板::图标(*this, 2)});
}

// ---- lifecycle --------------------------------------------------------------------------------

void Dovrell::Awake() {
    Character::Awake();
    if (!护盾动画) {
        engine::Transform* t = transform()->Find("护盾");
        护盾动画 = t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
    }
}

void Dovrell::Start() {
    Character::Start();
    特殊形态 = "低飞";
    // 50 is exactly what sub-skill one asks for, so the first ascent needs no waiting.
    当前能量 = 50;
    刷新图标(0);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 4));
}

void Dovrell::切换上场() {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    // Update lights this button only when 子技能一可接 changes, so a button that was already available
    // has to be shown again here.
    if (hud && (特殊形态 == "高飞" || (特殊形态 == "低飞" && 当前能量 >= 50))) 角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
    刷新图标(0);
    角色面板::能量条图标更新(*this, 角色面板::图标(*this, 4));
}

void Dovrell::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    if (!是否时停) {
        if (当前能量 < 100 && 特殊形态 == "低飞") {
            // The gauge refills by 3 per second, or 1.5 while being hit; from 50 to 100 takes
            // about 17 seconds unhurt. In high flight a full gauge lasts 10 seconds, or 20 for the
            // strong variant.
            当前能量 += dt * (受击状态 == "无" ? 3.0f : 1.5f);
        } else if (当前能量 > 0 && 特殊形态 == "高飞") {
            当前能量 -= dt * (是强者() ? 5.0f : 10.0f);
            if (当前能量 <= 0) {
                当前能量 = 0;
                // The form changes at once, but the descent move plays only when the fighter is
                // idle. A running attack is not cut off by the empty gauge.
                特殊形态 = "低飞";
                if (攻击状态 == "无" && 受击状态 == "无") 攻击转阶段("子技能二", "子技能二", 0);
            }
        }
    }
    if (受击状态 != "无" && 特殊形态 == "高飞") 特殊形态 = "低飞";
    if (特殊形态 == "低飞") {
        // 子技能一可接 remembers whether the button is lit, so the panel is touched only when the gauge
        // crosses 50.
        if (当前能量 < 50 && 子技能一可接) {
            角色面板::子技能关闭(*this, 1);
            子技能一可接 = false;
        } else if (当前能量 >= 50 && !子技能一可接) {
            角色面板::子技能一启用(*this, 角色面板::图标(*this, 3));
            子技能一可接 = true;
        }
    }
    一技能黄条值 = 一技能2段可接计时 > 0 ? 一技能2段可接计时 / 3 : 0;
    if (二技能护盾计时 > 0 && !是否时停) {
        二技能护盾计时 -= dt;
        二技能黄条值 = 二技能护盾计时 * 0.5f;
        // At 0 the window is over as well: a remainder of exactly 0 would otherwise keep the
        // shield up for good.
        if (二技能护盾计时 <= 0) {
            护盾动画播放("Dovrell护盾关");
            护盾解除();
        }
    }
    if (二技能护盾计时 <= 0) 二技能黄条值 = 0;
    if (是否可控3a && 攻击状态 == "普攻3段（飞行）") {
        if (Dovrell特效脚本* shot = 当前3a特效()) {
            engine::Transform* root = shot->底座变换();
            const engine::Vec3 p = root->position();
            // Input moves the shot's root by 8 per second sideways and 3.5 vertically: full right
            // input for half a second shifts it by 4. The boxes of the effect are not handled
            // here.
            root->SetPosition({p.x + 输入方向.x * 8 * dt, p.y + 输入方向.y * 3.5f * dt, 0});
        }
    }
    // 是否技能图标切换 makes this run once when the 3 second window opens and once when it closes, whether
    // it ran out or was used.
    if (一技能2段可接计时 > 0 && !是否技能图标切换) {
        刷新图标(5);
        是否技能图标切换 = true;
    } else if (一技能2段可接计时 <= 0 && 是否技能图标切换) {
        刷新图标(0);
        是否技能图标切换 = false;
    }
    // Frame label 3 of this move normally restores the speed. If the move is interrupted earlier,
    // that label never comes and the change is undone here.
    if (攻击状态 != "普攻4段（飞行）" && 是否变速) 变速解除();
    // The shield's picture shows while the shield is up.
    if (engine::Animator* a = 护盾动画.Get()) {
        engine::SpriteView* view = 护盾图_.Get();
        if (!view || view->gameObject() != a->gameObject()) 护盾图_ = view = a->gameObject()->GetComponent<engine::SpriteView>();
        if (view) view->SetEnabled(是否护盾);
    }
}

void Dovrell::默认状态维护() {
    Character::默认状态维护();
    const bool moving = 输入方向.x != 0 || 输入方向.y != 0;
    if (攻击状态 == "无" && 受击状态 == "无" && 攻击转阶段保护计时 <= 0) {
        if (engine::Animator* a = 角色动画.Get()) {
            if (特殊形态 == "高飞") a->Play(moving ? "移动（飞行）" : "待机（飞行）");
            else if (特殊形态 == "低飞") a->Play(moving ? "移动" : "待机");
        }
    }
    // Hover height is corrected only outside the band 1.7 to 2.3, so small drifts around 2 do not
    // trigger the call. Skills are left out because they set their own height; stages containing
    // "普攻" are included.
    if (受击状态 == "无" && (攻击状态 == "无" || 攻击状态.find("普攻") != std::string::npos) && 特殊形态 == "低飞" &&
        (浮空高度 < 1.7f || 浮空高度 > 2.3f))
        滞空(2);
}

void Dovrell::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // The ultimate is raised to 3 before the 是否霸体 check, so it applies even when that flag makes
    // the other clips keep their level.
    if (霸体等级 <= 2 && clip == "奥义") {
        霸体等级 = 3;
        return;
    }
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "组合技"}))
        霸体等级 = 1;
    else if (霸体等级 >= 1 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "子技能一", "子技能二", "普攻1段（飞行）",
                                          "普攻2段（飞行）", "普攻3段（飞行）", "普攻4段（飞行）"}))
        霸体等级 = 0;
}

// The gauge is raised to 99 but never lowered, so a value between 99 and 100 stays.
void Dovrell::冷却重置() {
    Character::冷却重置();
    if (当前能量 < 99) 当前能量 = 99;
}

// ---- buttons ----------------------------------------------------------------------------------

void Dovrell::使用普攻() {
    if (受击状态 != "无") return;
    const std::string s = 攻击状态;  // a copy: the stage changes below
    const bool chain = 普攻可接;
    // A chain also starts afresh from a stage outside the listed ones once 普攻可接 is open, for
    // example after "普攻4段". The listed stages continue with their own successor instead.
    const bool 起手 = s == "无" || (chain && !属于(s, {"普攻1段", "普攻2段", "普攻3段", "普攻1段（飞行）", "普攻2段（飞行）",
                                                     "普攻3段（飞行）"}));
    // With the shield running, an opener skips ahead: to "普攻4段" in low flight, or to the steered
    // shot "普攻3段（飞行）" in high flight. It spends the shield, which line by line is cut to 0.2 s
    // after the stage has changed.
    const bool shield = 二技能护盾计时 > 0;
    const char* next = nullptr;
    bool turn = true;
    if (起手 && 特殊形态 == "低飞") next = shield ? "普攻4段" : "普攻1段";
    else if (起手 && 特殊形态 == "高飞") next = shield ? "普攻3段（飞行）" : "普攻1段（飞行）";
    else if (chain && s == "普攻1段") next = "普攻2段";
    else if (chain && s == "普攻2段") next = "普攻3段";
    else if (chain && s == "普攻3段") next = "普攻4段";
    else if (chain && s == "普攻1段（飞行）") next = "普攻2段（飞行）";
    else if (chain && s == "普攻2段（飞行）") next = "普攻3段（飞行）", turn = false;
    else if (chain && s == "普攻3段（飞行）") next = "普攻4段（飞行）";
    if (!next) return;
    普攻可接 = false;
    if (turn) 攻击转阶段(next, next, 0);
    else 攻击转阶段(next, next, 0, false);
    if (起手 && shield) 二技能护盾计时 = 0.2f;
}

void Dovrell::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接)) return;
    // The follow-up is tested before the cooldown, because the first press has already started one
    // of 14. Using it closes the window and sets the cooldown to 12.
    if (一技能2段可接计时 > 0) {
        护盾缩短();
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else if (一技能冷却计时 <= 0) {
        护盾缩短();
        技能冷却("一技能", 14);
        一技能2段可接计时 = 3;
        攻击转阶段("一技能1段", "一技能1段", 0);
    }
}

void Dovrell::使用二技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 二技能可接;
    if (free && 二技能护盾计时 > 0) {
        // Zeroing the timer keeps Update from playing the closing clip over the burst. The shield
        // itself stays up until frame label 3 of "二技能2段" lifts it, and the hit count is kept for
        // the burst damage.
        二技能护盾计时 = 0;
        技能冷却("二技能", 12);
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else if ((攻击状态 == "一技能1段" || 攻击状态 == "一技能2段") && 组合技可接 && 二技能冷却计时 <= 0) {
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        技能冷却("二技能", 10);
        攻击转阶段("组合技", "组合技", 2);
    } else if (free && 二技能冷却计时 <= 0) {
        技能冷却("二技能", 12);
        攻击转阶段("二技能1段", "二技能1段", 0);
    }
}

void Dovrell::使用子技能一() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 秘卷通灵可接)) return;
    if (特殊形态 == "低飞" && 当前能量 >= 50) 攻击转阶段("子技能一", "子技能一", 0);
    else if (特殊形态 == "高飞") 攻击转阶段("子技能二", "子技能二", 0);
}

void Dovrell::使用秘卷() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    // The scroll has two paths: free, it takes a stage of its own and cuts the shield; while being
    // hit, only the service's 受击 variant is called and the stage stays as it is.
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停) {
        护盾缩短();
        if (绑定秘卷 == "气旋" || 绑定秘卷 == "风杀阵") 移速增加(0.25f, 5);
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        急停();
        if (service) service->秘卷(绑定秘卷, this);
    } else if (受击状态 != "无" && 秘卷冷却计时 <= 0 && !是否时停) {
        if (service) service->受击秘卷(绑定秘卷, this);
    }
}

void Dovrell::使用通灵() {
    秘卷通灵功能* service = 秘卷通灵功能::Instance.Get();
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停) {
        护盾缩短();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        急停();
        if (service) service->通灵(绑定通灵, this);
    } else if (受击状态 != "无" && 通灵冷却计时 <= 0 && !是否时停) {
        if (service) service->受击通灵(绑定通灵, this);
    }
}

void Dovrell::使用奥义() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 当前奥义点数 < 4 || 是否时停) return;
    攻击转阶段("奥义", "奥义", 0);
    // At least 4 points are needed, but all points held are spent. The HUD is refreshed afterwards
    // so that it shows the new value.
    当前奥义点数 = 0;
    霸体等级 = 3;
    if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->状态UI更新();
}

// ---- hits -------------------------------------------------------------------------------------

void Dovrell::受击事件() {
    if (!是否护盾 || 受击状态 != "无") return;
    播放音效(34);
    ++护盾受击次数;
    if (护盾受击次数 >= (是强者() ? 5 : 3)) {
        // The timer goes to 0 together with the lifting, so Update does not close the same shield
        // a second time.
        二技能护盾计时 = 0;
        护盾动画播放("Dovrell护盾关");
        护盾解除();
    }
}

void Dovrell::抓取回调(const std::string& 回调效果, Character*, Character*) {
    // The combination clears this flag at label 1 and reads it at label 3 to decide whether the
    // follow-up happens.
    if (回调效果 == "组合技抓取命中") 是否组合技抓取命中 = true;
}

void Dovrell::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float x = 人机->当前水平距离, y = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        if (一技能冷却计时 <= 0 && x <= 17 && y <= 2.5f) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && x > 5 && x <= 14 && y <= 1.5f) 按下(出招按键::二技能);
    } else if (state == "走位") {
        if (攻击状态 == "一技能1段") 按下(出招按键::普攻);
        else if (攻击状态 == "二技能1段" && x <= 4 && y <= 1.5f) 按下(出招按键::普攻);
        // Close up, skill two is pressed to raise the shield. Once "二技能1段" is running, the next
        // line presses it again at any distance, which asks for the burst as soon as the stage
        // allows it.
        if (二技能冷却计时 <= 0 && x <= 4 && y <= 1.5f) 按下(出招按键::二技能);
        if (攻击状态 == "二技能1段") 按下(出招按键::二技能);
    }
}
