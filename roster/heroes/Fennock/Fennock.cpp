/*
 * Controls a fighter with a timed, guarded form, a lingering flame and a fourth normal hit that
 * advances through three versions. The key methods test 攻击状态 together with several timers, start a
 * stage and open or close the window for the next press; Update then runs those timers down and
 * feeds the bars, the icon and the form's clips. Flame and blast are pooled objects, so each is
 * kept as a reference plus its use number and checked before it is relied on. The form should be
 * ended by shortening 骨架持续计时, so that Update can clear its guard as well.
 */
#include "roster/heroes/Fennock/Fennock.h"

#include <algorithm>
#include <cmath>

#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "roster/heroes/Fennock/Fennock特效脚本.h"
#include "fighter/角色面板.h"

ENGINE_REGISTER_COMPONENT(Fennock);

namespace {

// Counts `t` down by `dt`, not below 0.
void 倒数(float& t, float dt) { t = std::max(0.0f, t - dt); }

// The effect script of a pooled root while it is out of the pool as the use `代数` of `owner`.
Fennock特效脚本* 仍在服务(engine::Ref<engine::GameObject>& ref, int 代数, const Character* owner) {
    engine::GameObject* g = ref.Get();
    if (!g) return nullptr;
    Fennock特效脚本* s = g->GetComponentInChildren<Fennock特效脚本>(true);
    // A pooled object can return to the pool and be handed out again while the reference still
    // points at it. The use number and the owner tell such a reuse apart, and a stale reference is
    // dropped at once.
    if (!s || g->destroyRequested() || !g->activeInHierarchy() || !s->是否同一次出池(代数) || s->绑定角色.Get() != owner) {
        ref = nullptr;
        return nullptr;
    }
    return s;
}

}  // namespace

Fennock特效脚本* Fennock::持续黑炎() { return 仍在服务(二技能黑炎, 二技能黑炎出池代数, this); }

void Fennock::收下持续黑炎(engine::GameObject* 黑炎) {
    二技能黑炎 = 黑炎;
    Fennock特效脚本* s = 黑炎 ? 黑炎->GetComponentInChildren<Fennock特效脚本>(true) : nullptr;
    二技能黑炎出池代数 = s ? s->出池代数 : 0;
    // The second stage opens only for a flame that carries the effect script; without one the use
    // number is 0 and the window is left as it was.
    if (s) 二技能2段可接计时 = 3;
}

engine::GameObject* Fennock::生成特效(int 序号, engine::Vec2 at, const std::string& clip) {
    return 生成攻击特效(技能特效(序号), at, {1, 1}, static_cast<int>(攻击方向.x), clip, this, 角色归属, "暂无", 0);
}

void Fennock::推送图标(int 二技能图标) {
    显示UI脚本* hud = 显示UI脚本::Instance.Get();
    if (!hud) return;
    // A short icon list yields an empty name instead of reading past its end.
    auto icon = [this](int i) { return i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string(); };
    角色面板::技能图标更新(*this, {.一技能 = icon(0), .二技能 = icon(二技能图标), .奥义 = icon(2)});
}

void Fennock::Start() {
    Character::Start();
    推送图标(1);
}

void Fennock::切换上场() { 推送图标(1); }

// Guard and timer must be set together: Update ends the form as soon as it finds the timer running
// without 是否格挡.
void Fennock::进入骨架(float 守时, int 次数, float 时间) {
    格挡(守时, 次数, 2);
    骨架持续计时 = 时间;
    特殊形态 = "骨架";
}

void Fennock::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // 1. The form lasts while both its timer and its guard last.
    if (骨架持续计时 <= 0) {
        一技能黄条值 = 0;
    } else if (是否格挡) {
        骨架持续计时 -= dt;
        一技能黄条值 = 骨架持续计时 / 3;
        if (骨架持续计时 <= 0) {
            骨架持续计时 = 0;
            特殊形态 = "暂无";
            格挡解除();
        }
    } else {
        // The guard is gone before the time is up, so the form ends with it.
        一技能黄条值 = 0;
        骨架持续计时 = 0;
        特殊形态 = "暂无";
        if (霸体等级 > 2) 格挡解除();
    }
    // 2. The skill-two bar: the second-stage window, else the combo window.
    if (二技能2段可接计时 > 0) {
        二技能黄条值 = 二技能2段可接计时 / 3;
    } else if (组合技可接计时 > 0) {
        // This countdown waits while the second-stage window is open, because that case is taken
        // first.
        倒数(组合技可接计时, dt);
        二技能黄条值 = 组合技可接计时 / 0.6f;
    } else {
        二技能黄条值 = 0;
    }
    // 3. The skill-two icon follows the second-stage window.
    if (二技能2段可接计时 > 0 && !二技能图标是否切换) {
        推送图标(3);
        二技能图标是否切换 = true;
    } else if (二技能2段可接计时 <= 0 && 二技能图标是否切换) {
        推送图标(1);
        二技能图标是否切换 = false;
    }
    // 4. The form's own idle and walk.
    if (攻击状态 == "无" && 受击状态 == "无" && 在骨架() && 当前动画名 != "一技能1段（移动）")
        if (engine::Animator* a = 角色动画.Get()) a->Play(输入方向.x != 0 || 输入方向.y != 0 ? "移动（骨架）" : "待机（骨架）");
    // 5.
    倒数(黑炎强化计时, dt);
    倒数(普攻防误触计时, dt);
    // 6. The energy bar shows the open fourth-hit window.
    if (普攻4段2可接计时 > 0) {
        倒数(普攻4段2可接计时, dt);
        // The window is 6 s, so 3 s left shows as 50. The key methods keep at most one of the two
        // fourth-hit windows open.
        当前能量 = std::clamp(普攻4段2可接计时 * 100 / 6, 0.0f, 100.0f);
    } else if (普攻4段3可接计时 > 0) {
        倒数(普攻4段3可接计时, dt);
        当前能量 = std::clamp(普攻4段3可接计时 * 100 / 6, 0.0f, 100.0f);
    } else if (当前能量 > 0) {
        当前能量 = 0;
    }
    // 7.
    倒数(卡双刀计时, dt);
    倒数(卡单刀计时, dt);
    奥义定身维护();
}

// Releases the freeze and the hiding once the blast has gone or the fighter has left the ultimate,
// for instance by being hit. Both may have been lifted already, so each is tested first.
void Fennock::奥义定身维护() {
    if (!奥义定身) return;
    const bool blastGone = !仍在服务(奥义特效, 奥义特效出池代数, this);
    if (!blastGone && 受击状态 == "无" && 攻击状态 == "奥义") return;
    奥义定身 = false;
    if (是否动画停止) 动画停止解除();
    if (是否消失) 消失解除();
}

void Fennock::霸体更新() {
    const std::string& clip = 当前动画名;
    if (霸体等级 > 0 && !是否霸体 && 攻击状态 == "无" && !是否护盾 && clip != "一技能1段（移动）") 霸体等级 = 0;
    bool three = false;
    if (攻击状态 == "秘卷" || 攻击状态 == "通灵") {
        霸体等级 = 3;
        three = true;
    } else if (霸体等级 <= 2 && (攻击状态 == "奥义" || 攻击状态 == "胜利")) {
        霸体等级 = 3;
        three = true;
    }
    // An ordinary level 1 skips to the last step. Otherwise a skill clip sets the level to 1, even
    // from 2, unless 是否霸体 holds it; a level below 1 on another clip returns as it is.
    if (!(霸体等级 == 1 && !three)) {
        if (是否霸体) {
            if (霸体等级 < 1) return;
        } else if (属于(clip, {"一技能1段", "一技能1段（移动）", "一技能2段", "二技能1段", "二技能2段", "组合技1", "组合技2"})) {
            霸体等级 = 1;
        } else if (霸体等级 < 1) {
            return;
        }
    }
    // The "新普攻4段" clips are not listed, so this step leaves their level alone.
    if (!是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) 霸体等级 = 0;
}

void Fennock::使用普攻() {
    if (受击状态 != "无") return;
    // A reference to the live state: once 转阶段 has run it may name the new stage, so nothing after
    // that call should rely on it.
    const std::string& s = 攻击状态;
    if (s == "无" && 骨架持续计时 > 0) {
        普攻可接 = false;
        组合技可接计时 = 0;
        // Must stay above 0. At 0 Update would take its first branch, which leaves 特殊形态 and the
        // guard standing; the short rest lets it end both.
        骨架持续计时 = 0.2f;
        转阶段("一技能2段");
    } else if (s == "无" && 卡单刀计时 > 0) {
        卡单刀计时 = 0;
        普攻可接 = false;
        转阶段不转身("新普攻4段1");
        普攻4段2可接计时 = 6;
        普攻4段3可接计时 = 0;
    } else if (s == "无" && 普攻防误触计时 <= 0) {
        普攻可接 = false;
        转阶段("普攻1段");
    } else if (s == "普攻1段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻2段");
    } else if (s == "普攻2段" && 普攻可接) {
        普攻可接 = false;
        转阶段("普攻3段");
    } else if (s == "二技能2段" && 普攻可接) {
        // The press is just remembered in the flag; no stage starts here and the window stays
        // open.
        二技能是否滑普攻 = true;
    } else if (s == "普攻3段" && 普攻可接 && 普攻4段2可接计时 <= 0 && 普攻4段3可接计时 <= 0) {
        普攻可接 = false;
        自身翻转();
        转阶段不转身("新普攻4段1");
        // The 6 s window carries over into the next chain: reaching "普攻3段" again in time gives
        // "新普攻4段2", once more "新普攻4段3", and after that the first version returns.
        普攻4段2可接计时 = 6;
    } else if (s == "普攻3段" && 普攻可接 && 普攻4段2可接计时 > 0) {
        普攻可接 = false;
        转阶段不转身("新普攻4段2");
        自身翻转();
        普攻4段2可接计时 = 0;
        普攻4段3可接计时 = 6;
    } else if (s == "普攻3段" && 普攻可接 && 普攻4段3可接计时 > 0) {
        普攻可接 = false;
        转阶段不转身("新普攻4段3");
        自身翻转();
        普攻4段3可接计时 = 0;
    } else if (s == "新普攻4段3" && 组合技可接) {
        组合技可接 = false;
        转阶段不转身("新普攻4段3", 31);
        定时消失(0.3f);
    } else if (s == "一技能2段" && 普攻可接) {
        卡单刀计时 = 0;
        普攻可接 = false;
        转阶段("新普攻4段1");
        普攻4段2可接计时 = 6;
        普攻4段3可接计时 = 0;
    } else if (s == "新普攻4段1" && 卡双刀计时 > 0 && 普攻可接) {
        // Spending 卡双刀计时 allows one repeat of this hit for each time it is set.
        卡双刀计时 = 0;
        普攻可接 = false;
        转阶段("新普攻4段1");
        普攻4段2可接计时 = 6;
        普攻4段3可接计时 = 0;
    }
}

void Fennock::使用一技能() {
    if (受击状态 == "无" && 攻击状态 == "无" && 当前动画名 == "移动" && 一技能冷却计时 <= 0 && 骨架持续计时 <= 0) {
        技能冷却("一技能", 10);
        普攻防误触计时 = 0.1f;
        组合技可接计时 = 0.7f;
        // The state stays "无" while walking, so other methods recognise this skill by its clip
        // name. 普攻防误触计时 above keeps a normal attack pressed within 0.1 s from replacing it with
        // "普攻1段".
        攻击转阶段("无", "一技能1段（移动）", 0);
    } else if (受击状态 == "无" && (攻击状态 == "无" || 一技能可接) && 一技能冷却计时 <= 0 && 骨架持续计时 <= 0) {
        技能冷却("一技能", 10);
        组合技可接计时 = 0.7f;
        转阶段("一技能1段");
    }
}

void Fennock::使用二技能() {
    if (受击状态 != "无") return;
    const bool free = 攻击状态 == "无" || 二技能可接;
    const bool ready = 二技能冷却计时 <= 0 && 二技能2段可接计时 <= 0;
    const bool walkingSkillOne = 攻击状态 == "无" && 当前动画名 == "一技能1段（移动）";
    auto reset = [this] {
        技能冷却("二技能", 10);
        组合技可接计时 = 0;
        二技能2段可接计时 = 0;
    };
    // The combos are tested before the plain uses, whose conditions can hold at the same moment
    // and would otherwise take the press.
    if (ready && 组合技可接计时 > 0 && (攻击状态 == "一技能1段" || (free && 骨架持续计时 > 0) || walkingSkillOne)) {
        reset();
        转阶段("组合技1");
    } else if (free && 骨架持续计时 > 0 && ready && 是强者()) {
        reset();
        二技能是否滑普攻 = false;
        转阶段("二技能强化");
    } else if ((攻击状态 == "一技能1段" || 当前动画名 == "一技能1段（移动）") && 组合技可接计时 > 0 &&
               二技能2段可接计时 > 0) {
        reset();
        转阶段("组合技2");
        定时无敌(0.3f);
    } else if (free && 二技能2段可接计时 > 0 && 持续黑炎()) {
        技能冷却("二技能", 11);
        二技能2段可接计时 = 0;
        转阶段("二技能2段");
        if (骨架持续计时 > 0) 骨架持续计时 = 0.1f;
    } else if (free && 二技能冷却计时 <= 0) {
        // Also reached with the second-stage window still open when the flame no longer exists:
        // the press then starts a new first stage, provided the cooldown is over.
        技能冷却("二技能", 10);
        二技能是否滑普攻 = false;
        转阶段("二技能1段");
        if (骨架持续计时 > 0) 骨架持续计时 = 0.1f;
    }
}

void Fennock::秘卷通灵(bool 秘卷) {
    const float cooldown = 秘卷 ? 秘卷冷却计时 : 通灵冷却计时;
    if (受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && cooldown <= 0 && !是否时停 && 骨架持续计时 > 0)
        骨架持续计时 = 0.1f;
    // The flag is changed for the base call alone and then restored, whether or not that call
    // starts a move.
    const bool twoForms = 是否双形态受击;
    是否双形态受击 = false;  // the plain clip "秘卷通灵" in every form
    if (秘卷) Character::使用秘卷();
    else Character::使用通灵();
    是否双形态受击 = twoForms;
}

void Fennock::使用秘卷() { 秘卷通灵(true); }
void Fennock::使用通灵() { 秘卷通灵(false); }

void Fennock::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "组合技抓取命中检测") {
        组合技抓取是否命中 = true;
    } else if (回调效果 == "彩蛋检测") {
        组合技抓取是否命中 = true;
        engine::GameObject* root = 命中目标 ? 命中目标->底座对象() : nullptr;
        // A missing target or base object skips the subtitle, while the hit flag above is already
        // set.
        if (root && root->name == "Gorlith(Clone)")
            if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("你已经不是从前的你了。", 2);
    }
}

void Fennock::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const std::string& s = 攻击状态;
    if (state == "攻击") {
        if (二技能冷却计时 <= 0 && h <= 15 && v <= 1.5f) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h >= 10 && h <= 14 && v <= 1.6f) 按下(出招按键::二技能);
        if (一技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::一技能);
        if (s == "一技能1段" && 二技能2段可接计时 > 0 && h <= 6 && v <= 2) 按下(出招按键::二技能);
    } else if (state == "追击") {
        if (二技能冷却计时 <= 0 && h <= 16.5f && v <= 1.5f) 按下(出招按键::二技能);
        // Stage two is pressed in two distance bands: at 12 this line does it, at 4 the next one,
        // and at 7 neither.
        if (二技能2段可接计时 > 0 && h >= 10 && h <= 16 && v <= 1.5f) 按下(出招按键::二技能);
        if (二技能2段可接计时 > 0 && h <= 5 && v <= 1.6f) 按下(出招按键::二技能);
        if (s == "二技能2段" && h <= 5 && v <= 1.6f) 按下(出招按键::普攻);
        if (s == "普攻3段" && 普攻4段2可接计时 > 0 && h <= 9 && v <= 2) 按下(出招按键::普攻);
        if (s == "新普攻4段1" && 卡双刀计时 > 0 && 普攻可接 && h <= 9 && v <= 2) 按下(出招按键::普攻);
        if (一技能冷却计时 <= 0 && h <= 12 && v <= 1.5f) 按下(出招按键::一技能);
        if (在骨架() && h <= 16 && v <= 1.6f) 按下(出招按键::普攻);
        if (s == "普攻1段" && h <= 6 && v <= 1) 按下(出招按键::普攻);
        if (s == "普攻2段" && h <= 8 && v <= 1) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (一技能冷却计时 <= 0 && h <= 5 && v <= 1.5f) 按下(出招按键::一技能);
        if (s == "一技能1段" && 二技能2段可接计时 > 0 && h <= 6 && v <= 2) 按下(出招按键::二技能);
        if (在骨架() && h <= 4 && v <= 1.8f) 按下(出招按键::普攻);
        if (s == "普攻3段" && 普攻4段3可接计时 > 0 && h <= 4 && v <= 1.8f) 按下(出招按键::普攻);
        if (s == "普攻3段" && 普攻4段2可接计时 > 0 && h <= 4 && v <= 1.8f) 按下(出招按键::普攻);
        if (s == "新普攻4段1" && 卡双刀计时 > 0 && 普攻可接 && h <= 5 && v <= 2) 按下(出招按键::普攻);
    }
}
