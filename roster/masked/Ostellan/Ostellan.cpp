/*
 * Runs a fighter whose moves are chosen by running timers rather than by attack state alone. The
 * use methods open windows, Update counts them down and turns them into icons, bars, materials and
 * particles, and the next input reads what is left. The hit and grab callbacks feed the target
 * lists: held targets stay in 界隐抓取目标 until 界隐抓取计时 runs out and 界隐释放 launches them. A perfect evade
 * fills 当前能量, which at 12 opens the free phasing mode that 使用子技能一 toggles.
 */
#include "battle/镜头效果.h"
#include "roster/masked/Ostellan/Ostellan.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/残影.h"
#include "fighter/角色面板.h"
#include "roster/masked/Ostellan/Ostellan特效脚本.h"
#include "state/BattleResultRecorder.h"
#include "state/全局管理脚本.h"
#include "summon/秘卷通灵功能.h"

ENGINE_REGISTER_COMPONENT(Ostellan);
ENGINE_DECLARE_EVENT_FUNCTION(Ostellan空间一击窗口, "后摇子技能二可接");

namespace {

// Changes only the alpha of the base sprite: 抓取回调 passes 0 to hide it on a held target, and 释放到
// passes 1 to bring it back.
void 阴影(Character& c, float alpha) {
    if (engine::SpriteView* s = c.底座贴图.Get()) s->color = {1, 1, 1, alpha};
}

}  // namespace

// Divisor of the hold bar in Update: a fresh grab sets 界隐抓取计时 to 2, so the bar starts at 2 / 2 =
// 1.
Ostellan::Ostellan() { 界隐抓取时长 = 2; }

void Ostellan::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("cd1", cd1);
    v.Field("cd2", cd2);
    v.Field("cd2mini", cd2mini);
    v.Field("完美虚化材质", 完美虚化材质);
    v.Field("正常材质", 正常材质);
}

std::string Ostellan::图标(int i) const { return 角色面板::图标(*this, i); }

// Positive dx is ahead of the fighter whichever way it faces: at x 10 facing left, dx 0.5 gives
// 9.5. Without a base the origin stands in.
engine::Vec2 Ostellan::前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    return {b.x + dx * 朝向(), b.y + dy};
}

// Measured from the body instead of the base, so effects follow the fighter into the air.
engine::Vec2 Ostellan::图像前方(float dx, float dy) const {
    const engine::Vec3 s = 角色位置 ? 角色位置->position() : engine::Vec3{};
    return {s.x + dx * 朝向(), s.y + dy};
}

void Ostellan::纯特效(int 序号, const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小) {
    if (const engine::GameObject* tpl = 技能特效(序号)) 生成纯特效({.特效 = tpl, .生成位置 = 位置, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段,
                                                         .绑定角色 = this});
}

// A 方向 of 0 means the current facing. The object made for 滤镜3 is kept in 放逐动画; the other filters
// are not remembered.
void Ostellan::滤镜(const std::string& 片段, int 方向) {
    const engine::GameObject* tpl = 技能特效(1);
    if (!tpl) return;
    engine::Vec2 at = 主镜头位置();
    engine::GameObject* made = 生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = 方向 ? 方向 : 朝向(), .动画 = 片段, .跟随类型 = "跟随相机",
                                      .绑定角色 = this});
    if (片段 == "Ostellan滤镜3") 放逐动画 = made;
}

void Ostellan::检测显示(bool on) {
    // Acts only on a change of state, so Update can ask for it every frame.
    if (engine::GameObject* d = 完美防反检测.Get(); d && d->activeSelf() != on) d->SetActive(on);
}

void Ostellan::转身() { 设置朝向(-朝向()); }

void Ostellan::Start() {
    Character::Start();
    if (engine::Transform* base = 底座位置.Get()) {
        if (engine::Transform* t = base->Find("角色位置/组合技抓取位置")) 组合技抓取位置 = t;
        if (!完美防反检测)
            if (engine::Transform* t = base->Find("角色位置/完美防反检测")) 完美防反检测 = t->gameObject();
        if (!虚化粒子)
            if (engine::Transform* t = base->Find("角色位置/虚化粒子")) 虚化粒子 = t->gameObject();
        if (!移动虚化粒子)
            if (engine::Transform* t = base->Find("角色位置/移动虚化粒子")) 移动虚化粒子 = t->gameObject();
    }
    if (!虚化残影) 虚化残影 = gameObject()->GetComponentInChildren<残影>(true);
    // A clone gets no space object of its own. The pool generation is stored beside the reference
    // because a pooled object can be handed out again while the old reference still points at it.
    if (角色控制方 != "幻分身" && 底座位置) {
        engine::GameObject* made =
            生成攻击特效(技能特效(5), {0, 0}, {1, 1}, 朝向(), "Ostellan界隐空间1", this, 角色归属, "暂无", 0);
        Ostellan攻击特效* space = made ? made->GetComponentInChildren<Ostellan攻击特效>(true) : nullptr;
        界隐空间 = space;
        界隐空间出池代数 = space ? space->出池代数 : -1;
    }
    切换上场();
    放逐血量百分比 = 0.14f;
    // Skill two starts with two full charges, each worth cd2mini.
    二技能能量 = 2 * cd2mini;
    检测显示(false);
}

void Ostellan::切换上场() {
    角色面板::技能图标更新(*this, {.一技能 = 图标(0), .二技能 = 图标(1), .奥义 = 图标(2)});
}

// Returns the space object only while it is the same pool checkout, still bound to this fighter
// and active. Otherwise both stored values are cleared, so callers must accept null.
Ostellan攻击特效* Ostellan::空间() {
    Ostellan攻击特效* s = 界隐空间.Get();
    const bool live = s && s->是否同一次出池(界隐空间出池代数) && s->绑定角色.Get() == this &&
                      s->gameObject()->activeInHierarchy();
    if (!live) {
        界隐空间 = nullptr;
        界隐空间出池代数 = -1;
        return nullptr;
    }
    return s;
}

void Ostellan::空间切换(bool 音效) {
    Ostellan攻击特效* s = 空间();
    if (!s || !s->特效动画) return;
    // Clip 2 goes to 3 and any other clip goes to 2, so the first switch after the starting clip 1
    // also lands on 2.
    if (s->特效动画->CurrentStateName() == "Ostellan界隐空间2") {
        s->特效转阶段("Ostellan界隐空间3", 0);
        if (音效) 播放音效(25);
    } else {
        s->特效转阶段("Ostellan界隐空间2", 0);
        if (音效) 播放音效(36);
    }
}

void Ostellan::自由虚化切换() {
    滤镜("Ostellan滤镜5");
    空间切换(true);
    // Locks the toggle for 0.35 s; Update counts it down only while the mode is open.
    自由虚化cd = 0.35f;
    是否自由虚化 = !是否自由虚化;
}

Character* Ostellan::首个界隐目标() const {
    for (const engine::Ref<Character>& r : 界隐抓取目标)
        if (Character* c = r.Get()) return c;
    return nullptr;
}

void Ostellan::清空界隐目标() { 界隐抓取目标.clear(); }

// Puts each living target dx ahead on the fighter's own ground line, with its body dy above the
// fighter's body. The z values are kept, and the base sprite becomes visible again.
void Ostellan::释放到(float dx, float dy) {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const float sy = 角色位置 ? 角色位置->position().y : b.y;
    for (const engine::Ref<Character>& r : 界隐抓取目标) {
        Character* c = r.Get();
        if (!c || c->受击状态 == "死亡" || !c->底座位置 || !c->角色位置) continue;
        阴影(*c, 1);
        c->底座位置->SetPosition({b.x + dx * 朝向(), b.y, c->底座位置->position().z});
        c->角色位置->SetPosition({b.x + dx * 朝向(), sy + dy, c->角色位置->position().z});
    }
}

// Targets are moved out before they are launched, and the list is cleared last because both passes
// read it. Dead targets are dropped without a launch, and with an empty list only the timer reset
// and the sound remain.
void Ostellan::界隐释放() {
    界隐抓取计时 = 0;
    播放音效(42);
    释放到(0.5f, 1.5f);
    for (const engine::Ref<Character>& r : 界隐抓取目标)
        if (Character* c = r.Get(); c && c->受击状态 != "死亡") c->击飞(2, 12, "空中受击1");
    if (!界隐抓取目标.empty()) {
        清空界隐目标();
        纯特效(0, "Ostellan纯特效2", 前方(0.5f, 2));
    }
}

// Whoever is held is let go when the fighter leaves the stage.
void Ostellan::OnDisable() {
    // The release runs before the base class shuts the fighter down; otherwise the targets would
    // stay listed with their base sprites hidden.
    if (!界隐抓取目标.empty()) 界隐释放();
    Character::OnDisable();
}

void Ostellan::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    // A holder that died lets its swallowed targets go.
    if (受击状态 == "死亡" && !界隐抓取目标.empty()) 界隐释放();

    角色面板::专属秘卷图标替换(*this, 专属秘卷图标替换, "反", 5);

    // The clip's own event opens and closes this window; clearing it outside the two clips covers
    // a clip cut off before its closing event.
    if (!属于(当前动画名, {"一技能虚化2", "反弹3"})) 子技能二可接 = false;
    const bool 空间一击 = 属于(当前动画名, {"一技能虚化2", "反弹3"}) && 子技能二可接 && 一技能抓取;
    // The open mode drains 1 point per second, or 2 while phased, so a full 12 lasts 12 s or 6 s.
    // The invulnerability is a short 0.1 s renewed each frame, so it ends soon after phasing does.
    if (是否开启自由虚化) {
        if (是否自由虚化) {
            定时无敌(0.1f);
            当前能量 -= 2 * dt;
        } else {
            当前能量 -= dt;
        }
        if (当前能量 <= 0) {
            当前能量 = 0;
            是否开启自由虚化 = false;
            // Running dry while phased plays the leaving filter and switches the space here; the
            // flag itself falls on the next Update, through the branch for the closed mode.
            if (是否自由虚化) {
                滤镜("Ostellan滤镜5");
                空间切换(true);
            }
        }
        自由虚化cd -= dt;
        if (自由虚化cd <= 0) {
            // Clamped to exactly 0 because 使用子技能一 compares with == 0.
            自由虚化cd = 0;
            角色面板::子技能一启用(*this, 图标(3));
        } else if (空间一击) {
            角色面板::子技能一启用(*this, 图标(3));
            自由虚化cd = 0;
        } else if (hud) {
            角色面板::子技能关闭(*this, 1);
        }
    } else {
        if (hud) {
            if (当前能量 == 12 || 空间一击) 角色面板::子技能一启用(*this, 图标(3));
            else 角色面板::子技能关闭(*this, 1);
        }
        自由虚化cd = 0;
        是否自由虚化 = false;
    }

    // One charge costs cd2mini and the store holds two. Energy grows by 1 per second, so cd2mini
    // is also the seconds a charge takes.
    二技能禁用 = 二技能能量 < cd2mini;
    二技能能量 = std::min(2 * cd2mini, 二技能能量 + dt);

    // Phasing has priority on this bar: 0.25 s left shows 0.5, and from 0.5 s upward it is full.
    // Otherwise the bar shows the remaining hold time.
    普攻黄条值 = 虚化时间 > 0 ? 虚化时间 * 2 : 界隐抓取计时 / 界隐抓取时长;
    if (普攻追踪时长 > 0) {
        普攻追踪时长 -= dt;
    } else {
        普攻追踪时长 = 0;
        普攻追踪.clear();
    }
    // Half the bar is one charge: energy equal to cd2mini gives 0.5, twice that gives 1.
    二技能黄条值 = cd2mini > 0 ? 二技能能量 / cd2mini * 0.5f : 0;
    一技能黄条值 = std::max(一技能2段可接计时, 一技能3段可接计时) / 3;
    完美虚化计时 = std::max(0.0f, 完美虚化计时 - dt);
    幻术计时 = std::max(0.0f, 幻术计时 - dt);
    // The speed change belongs to these three clips, so leaving them by any route, a hit included,
    // ends it here.
    if (是否变速 && !属于(当前动画名, {"一技能虚化", "一技能虚化2", "一技能虚化3"})) 变速解除();
    if (幻术计时 > 0 && 攻击状态 == "反弹1") 定时无敌(0.2f);

    engine::SpriteView* sprite = 角色贴图.Get();
    if (虚化时间 > 0 || 是否自由虚化) {
        虚化时间 = std::max(0.0f, 虚化时间 - dt);
        if (残影* g = 虚化残影.Get()) g->openGhoseEffect = true;
        const bool moving = 当前动画名 == "移动";
        if (engine::GameObject* p = 移动虚化粒子.Get()) p->SetActive(moving);
        if (engine::GameObject* p = 虚化粒子.Get()) p->SetActive(!moving);
        // The material set by a perfect evade lasts only as long as 虚化时间; once that is zero the
        // normal one is put back.
        if (虚化时间 <= 0 && sprite && !正常材质.empty()) sprite->SetMaterial(正常材质);
    } else {
        虚化时间 = 0;
        if (残影* g = 虚化残影.Get()) g->openGhoseEffect = false;
        if (engine::GameObject* p = 移动虚化粒子.Get()) p->SetActive(false);
        if (engine::GameObject* p = 虚化粒子.Get()) p->SetActive(false);
        if (sprite && !正常材质.empty()) sprite->SetMaterial(正常材质);
    }
    // Skill two and the 反 scroll share the detector, so it goes off only when both windows are
    // over.
    if (完美虚化计时 <= 0 && 幻术计时 <= 0) 检测显示(false);

    if (界隐抓取计时 > 0) {
        界隐抓取计时 -= dt;
        if (界隐抓取计时 <= 0) 界隐释放();
    }
    if (攻击状态 == "组合技" && 底座位置) {
        const engine::Vec3 b = 底座位置->position();
        // During the combo the targets are pinned every frame to the hold point, or to 3 ahead and
        // 2 up if there is none. Their bases stay on the fighter's ground line while their bodies
        // take the hold height.
        const engine::Vec3 hold = 组合技抓取位置 ? 组合技抓取位置->position() : engine::Vec3{b.x + 3 * 朝向(), b.y + 2, 0};
        for (const engine::Ref<Character>& r : 界隐抓取目标) {
            Character* c = r.Get();
            if (!c || c->受击状态 == "死亡" || !c->底座位置 || !c->角色位置) continue;
            c->底座位置->SetPosition({hold.x, b.y, c->底座位置->position().z});
            c->角色位置->SetPosition({hold.x, hold.y, c->角色位置->position().z});
        }
    }
    if (hud) {
        // The icon follows the order in which 使用一技能 picks its move: held target first, then the
        // third stage, then the second.
        const int one = 界隐抓取计时 > 0 ? 4 : 一技能3段可接计时 > 0 ? 7 : 一技能2段可接计时 > 0 ? 6 : 0;
        角色面板::技能图标更新(*this, {.一技能 = 图标(one), .二技能 = 图标(1), .奥义 = 图标(2)});
    }
    if (攻击状态 == "无" && 受击状态 == "无" && 判断胜利()) 攻击转阶段("胜利动作", "胜利动作", 0);
    if (hud) hud->状态UI更新();
}

bool Ostellan::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "后摇子技能二可接") {
        子技能二可接 = arg.intValue != 0;
        return true;
    }
    return Character::OnAnimationEvent(function, arg);
}

void Ostellan::双击摇杆() {
    if (受击状态 == "无" && 攻击状态 == "无") 攻击转阶段("伸懒腰", "伸懒腰", 0);
}

void Ostellan::冷却重置() {
    Character::冷却重置();
    二技能能量 = 2 * cd2mini;
}

// Does nothing unless a phasing clip plays or the fighter is airborne. Callers run it before 落地,
// since landing first could lose the height it tests.
void Ostellan::佯攻打断() {
    if (!(属于(当前动画名, {"一技能虚化", "一技能虚化2"}) || 浮空高度 > 0)) return;
    定时无敌(0.2f);
    变速解除();
    if (组合技可接 || 浮空高度 > 0) 纯特效(0, "Ostellan纯特效1", 图像前方(0, 0));
}

// The amount is a share of the base speed: 0.2 of a speed of 10 adds 2. Repeated calls add up, but
// the timer is replaced, not extended.
void Ostellan::Ostellan加移速(float 加速比例, float 时间) {
    加速计时 = 时间;
    加速累积 += 移动速度 * 加速比例;
    额外移速 += 移动速度 * 加速比例;
    是否加速 = true;
}

void Ostellan::使用普攻() {
    if (受击状态 != "无") return;
    auto stage = [&](const char* s) { 攻击转阶段(s, s, 0); };
    if (攻击状态 == "一技能虚化" && 二技能可接) {
        变速解除();
        定时无敌(0.1f);
        // Without a perfect evade the same clip goes on under the new state 一技能虚化a, entered at 73
        // instead of 0; the changed state name keeps this branch from matching again.
        if (!是否佯攻触发完美虚化) 攻击转阶段("一技能虚化a", "一技能虚化", 73);
        else stage("二技能");
        return;
    }
    if (攻击状态 == "一技能虚化2" && 二技能可接) {
        变速解除();
        定时无敌(0.1f);
        落地();
        攻击转阶段("一技能虚化2a", "一技能虚化2", 84);
        return;
    }
    if ((攻击状态 == "反弹1" || 攻击状态 == "反弹2") && 反弹可位移) {
        // Ending 幻术计时 stops Update from keeping the detector on, and clearing 反弹可位移 allows one
        // such move per use of the scroll.
        幻术计时 = 0;
        反弹可位移 = false;
        定时消失(0.3f);
        纯特效(0, "Ostellan纯特效1", 图像前方(0, 0));
        stage("反弹过渡");
        return;
    }
    // A normal attack while phased spends the rest of the phase on the skill-two strike. The
    // stages of skill one are left out, so there the press falls through to the checks below.
    if (虚化时间 > 0 && (攻击状态 == "无" || 二技能可接) && !属于(攻击状态, {"一技能1段", "一技能2段", "一技能3段"})) {
        佯攻打断();
        落地();
        虚化时间 = 0;
        定时无敌(0.15f);
        stage("二技能");
        return;
    }
    if ((攻击状态 == "无" || 普攻可接) && 界隐抓取计时 > 0) {
        if (是否自由虚化) 自由虚化切换();
        // The hold timer is set back to 2 s so that the targets are not released as the stage
        // starts.
        界隐抓取计时 = 2;
        stage("二技能吐火");
        return;
    }
    const bool chain = 属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"});
    // From a cancellable state outside the chain the chain begins at stage one. Inside it the
    // steps below apply, and stage five has no follow-up.
    if ((攻击状态 == "无" && 特殊形态 == "暂无") || (普攻可接 && !chain)) {
        stage("普攻1段");
        return;
    }
    if (!普攻可接) return;
    if (攻击状态 == "普攻1段") {
        stage("普攻2段");
    } else if (攻击状态 == "普攻2段") {
        定时消失(0.8f);
        stage("普攻3段");
    } else if (攻击状态 == "普攻3段") {
        定时消失(0.4f);
        stage("普攻4段");
    } else if (攻击状态 == "普攻4段") {
        定时消失(0.4f);
        stage("普攻5段");
    }
}

void Ostellan::使用一技能() {
    const bool free = 受击状态 == "无" && (攻击状态 == "无" || 一技能可接);
    if (!free) return;
    // With a target held, skill one becomes the combo if any part of it is usable: an open
    // follow-up window or a finished cooldown. It closes both windows and gives the hold 3 s.
    if (界隐抓取计时 > 0 && (一技能2段可接计时 > 0 || 一技能3段可接计时 > 0 || 一技能冷却计时 <= 0)) {
        是否佯攻触发完美虚化 = false;
        技能冷却("一技能", cd1);
        一技能2段可接计时 = 一技能3段可接计时 = 0;
        界隐抓取计时 = 3;
        攻击转阶段("组合技", "组合技", 0);
        return;
    }
    // Follow-ups are tested before the cooldown, because the opening stage already started it.
    // Each use closes its own window and opens the next for 3 s, so the order is one, two, three.
    if (一技能3段可接计时 > 0) {
        是否佯攻触发完美虚化 = false;
        佯攻打断();
        落地();
        定时消失(0.5f);
        一技能抓取 = false;
        技能冷却("一技能", cd1);
        攻击转阶段("一技能3段", "一技能3段", 0);
        一技能3段可接计时 = 0;
    } else if (一技能2段可接计时 > 0) {
        是否佯攻触发完美虚化 = false;
        佯攻打断();
        落地();
        一技能抓取 = false;
        技能冷却("一技能", cd1 + 2);
        攻击转阶段("一技能2段", "一技能2段", 0);
        一技能2段可接计时 = 0;
        一技能3段可接计时 = 3;
    } else if (一技能冷却计时 <= 0) {
        是否佯攻触发完美虚化 = false;
        佯攻打断();
        落地();
        一技能2段可接计时 = 3;
        技能冷却("一技能", cd1 + 2);
        攻击转阶段("一技能1段", "一技能1段", 0);
        一技能模糊1 = false;
    } else {
        return;
    }
    是否佯攻 = false;
}

void Ostellan::使用二技能() {
    // In the first two stages skill two is a feint: it pays a charge and opens a 0.4 s
    // perfect-evade window, but starts no clip of its own here.
    if (二技能可接 && 属于(当前动画名, {"一技能1段", "一技能2段"}) && 二技能冷却计时 <= 0 && 二技能能量 >= cd2mini &&
        !是否佯攻) {
        二技能能量 -= cd2mini;
        是否佯攻 = true;
        是否佯攻触发完美虚化 = false;
        定时消失(1.5f);
        完美虚化计时 = 0.4f;
        检测显示(true);
        技能冷却("二技能", cd2 - 2);
        return;
    }
    if (二技能可接 && 当前动画名 == "一技能3段" && 二技能冷却计时 <= 0 && 二技能能量 >= cd2mini) {
        二技能能量 -= cd2mini;
        是否界隐抓取 = false;
        定时消失(1.5f);
        技能冷却("二技能", cd2 - 2);
        检测显示(true);
        // From the third stage the height decides: airborne it moves straight into 一技能虚化2, on the
        // ground it only marks the feint.
        if (浮空高度 > 0) {
            完美虚化计时 = 0.3f;
            镜头效果::黑白化(0.3f);
            攻击转阶段("一技能虚化2", "一技能虚化2", 0);
            播放音效(20);
        } else {
            是否佯攻 = true;
            完美虚化计时 = 0.45f;
        }
        return;
    }
    if (受击状态 == "无" && (攻击状态 == "无" || 二技能可接) && 二技能冷却计时 <= 0 && 虚化时间 <= 0 &&
        二技能能量 >= cd2mini) {
        二技能能量 -= cd2mini;
        技能冷却("二技能", cd2);
        定时无敌(0.6f);
        虚化时间 = 0.6f;
        // The perfect-evade window is the first 0.25 s of a 0.6 s phase.
        完美虚化计时 = 0.25f;
        检测显示(true);
        Ostellan加移速(0.2f, 0.3f);
        播放音效(31);
    }
}

void Ostellan::使用子技能一() {
    // Tested before the free phasing toggle, as both share this button. It uses up 一技能抓取, so one
    // grab allows one strike.
    if (属于(当前动画名, {"一技能虚化2", "反弹3"}) && 子技能二可接 && 一技能抓取 && !是否界隐抓取) {
        是否界隐抓取 = true;
        一技能抓取 = false;
        定时无敌(2);
        攻击转阶段("一技能虚化3", "一技能虚化3", 0, false);
        return;
    }
    if (受击状态 == "无" && (攻击状态 == "无" || 子技能一可接) && 是否开启自由虚化 && 自由虚化cd == 0) 自由虚化切换();
}

void Ostellan::使用奥义() {
    if (当前奥义点数 < 4 || 受击状态 != "无" || !(攻击状态 == "无" || 奥义可接) || 是否时停) return;
    佯攻打断();
    攻击转阶段("奥义", "奥义", 0);
    时停(0.41666666f);
    定时无敌(3);
    当前奥义点数 = 0;
    落地();
    霸体等级 = 3;
    // Gives the held targets 5 s, longer than the 3 s of invulnerability, so they are not let go
    // early in the ultimate.
    if (界隐抓取计时 > 0) 界隐抓取计时 = 5;
}

void Ostellan::使用秘卷() {
    const bool ready = 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 秘卷冷却计时 <= 0 && !是否时停 &&
                       !是否自由虚化;
    if (绑定秘卷 == "反") {
        if (!ready) return;
        是否界隐抓取 = false;
        一技能抓取 = false;
        反弹可位移 = true;
        检测显示(true);
        佯攻打断();
        霸体等级 = 3;
        落地();
        急停();
        技能冷却("秘卷", 25);
        攻击转阶段("反弹1", "反弹1", 0);
        幻术计时 = 1.2f;
        return;
    }
    if (ready) {
        // May go above two charges for a moment; the next Update cuts it back. With cd2mini 10, 15
        // + 10 = 25 becomes 20.
        if (绑定秘卷 == "复") 二技能能量 += cd2mini;
        佯攻打断();
        攻击转阶段("秘卷", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->秘卷(绑定秘卷, this);
    } else if (!是否自由虚化) {
        Character::使用秘卷();
    }
}

void Ostellan::使用通灵() {
    const bool ready = 受击状态 == "无" && (攻击状态 == "无" || 秘卷通灵可接) && 通灵冷却计时 <= 0 && !是否时停;
    if (ready) {
        if (是否自由虚化) return;
        佯攻打断();
        攻击转阶段("通灵", "秘卷通灵", 0);
        霸体等级 = 3;
        落地();
        急停();
        if (秘卷通灵功能* s = 秘卷通灵功能::Instance.Get()) s->通灵(绑定通灵, this);
    } else if (!是否自由虚化) {
        Character::使用通灵();
    }
}

void Ostellan::触发完美防反() {
    播放音效(26, 27, 28);
    检测显示(false);
    // Capped at exactly 12, which the test below relies on: from empty, two perfect evades give 6
    // and then 12 and open the mode.
    当前能量 = std::min(12.0f, 当前能量 + 6);
    if (当前能量 == 12 && !是否开启自由虚化) {
        是否开启自由虚化 = true;
        是否自由虚化 = false;
    }
    完美虚化计时 = 0;
    时停(0.3f);
    if (属于(当前动画名, {"一技能虚化", "一技能虚化2"})) {
        定时无敌(1.5f);
        变速启动(移动速度 * 1.4f);
        // Prolongs a phase that is already running, but doesn't start one.
        if (虚化时间 > 0) 虚化时间 = 1.5f;
        是否佯攻触发完美虚化 = true;
    } else {
        if (属于(攻击状态, {"一技能3段", "一技能2段"})) 是否佯攻触发完美虚化 = true;
        定时无敌(1.2f);
        Ostellan加移速(0.3f, 1.2f);
        if (虚化时间 > 0) 虚化时间 = 1.2f;
    }
    if (engine::SpriteView* s = 角色贴图.Get(); s && !完美虚化材质.empty()) s->SetMaterial(完美虚化材质);
    滤镜("Ostellan滤镜2");
}

void Ostellan::霸体更新() {
    Character::霸体更新();
    // The base class runs first and these rules then override it by state and clip. A perfect
    // evade shows here as armour 2 instead of 1 in the later phasing states.
    if (霸体等级 <= 2 && 属于(攻击状态, {"奥义", "反弹1", "反弹2", "反弹3", "反弹过渡", "胜利动作"})) 霸体等级 = 3;
    const std::string& clip = 当前动画名;
    if (!是否霸体 && 属于(clip, {"一技能1段", "一技能2段", "一技能3段", "一技能虚化", "二技能", "二技能吐火", "组合技"}))
        霸体等级 = 1;
    if (霸体等级 >= 1 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "伸懒腰"}))
        霸体等级 = 0;
    if (攻击状态 == "一技能虚化3") 霸体等级 = 2;
    if (属于(攻击状态, {"一技能虚化a", "一技能虚化2", "一技能虚化2a", "一技能虚化3"})) 霸体等级 = 是否佯攻触发完美虚化 ? 2 : 1;
}

void Ostellan::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "Ostellan一技能一段2") {
        if (命中目标->霸体等级 <= 1 && 命中目标->受击状态 != "抓取" && 底座位置 && 命中目标->底座位置) {
            // Targets left more than 4 behind are brought up to 4 behind. With the fighter at 10
            // facing right the limit is 6: a target at 3 moves to 6, one at 8 stays. Armour above
            // 1 or an existing grab prevents it.
            const float p = 底座位置->position().x - 4 * 朝向();
            engine::Vec3 t = 命中目标->底座位置->position();
            if ((朝向() > 0 && t.x < p) || (朝向() < 0 && t.x > p)) {
                t.x = p;
                命中目标->底座位置->SetPosition(t);
            }
            if (命中目标->浮空高度 > 1) 命中目标->浮空(1, 1, "空中受击2");
        }
        一技能模糊1 = true;
    } else if (回调效果 == "Ostellan2a") {
        // The timer is shared, so a new hit renews the tracking of every target in the list, and
        // Update empties them all together.
        普攻追踪.push_back(命中目标);
        普攻追踪时长 = 2;
    } else if (回调效果 == "Ostellan火") {
        普攻追踪.push_back(命中目标);
        普攻追踪时长 = 3;
    }
}

void Ostellan::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "Ostellan一技能抓取") {
        一技能抓取 = true;
    } else if (回调效果 == "Ostellan抓取转向" || 回调效果 == "Ostellan虚化2抓取") {
        命中目标->设置朝向(-朝向());
        if (回调效果 == "Ostellan虚化2抓取") 一技能抓取 = true;
    } else if (回调效果 == "Ostellan二技能抓取") {
        bool listed = false;
        // A target grabbed twice is listed once, but the hold timer starts again.
        for (const engine::Ref<Character>& r : 界隐抓取目标) listed = listed || r.Get() == 命中目标;
        if (!listed) 界隐抓取目标.push_back(命中目标);
        阴影(*命中目标, 0);
        界隐抓取计时 = 2;
        全局管理脚本* g = 全局管理脚本::Instance.Get();
        const bool lead = g && (g->己方角色实例.Get() == 命中目标 || g->敌方角色实例.Get() == 命中目标);
        // Banishing happens once, never by a clone, and only to a side's lead fighter at or below
        // the health share: at 0.14, a maximum of 1000 means 140 or less.
        if (角色控制方 != "幻分身" && 是否放逐 == 0 && 放逐血量百分比 * 命中目标->总血量 >= 命中目标->当前血量 && lead) {
            放逐目标 = 命中目标;
            命中目标->复活次数 = 0;
            if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
                const engine::Vec2 b = 前方(0, 4);
                d->镜头特写不限位({b.x, b.y, 0}, 25, 9, 1.01f, 10);
            }
            是否放逐 = 1;
            时停(7.5f);
            // The hold outlasts the 7.5 s time stop, and the invulnerability outlasts the hold.
            界隐抓取计时 = 8;
            定时无敌(9);
            滤镜("Ostellan滤镜3", 1);
            if (角色归属 == "己方") BattleResultRecorder::AddSeasonAchievementProgress("赛季成就6", 1, 10);
        }
    }
}

void Ostellan::Ostellan生成弹墙() {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d || !底座位置 || d->地图x轴边缘.size() < 2) return;
    const engine::Vec3 b = 底座位置->position();
    const float e = 朝向() == 1 ? d->地图x轴边缘[1] : d->地图x轴边缘[0];
    const float gap = std::abs(e - b.x);
    // The push back from the wall grows with the distance to the edge ahead, in four steps: a gap
    // of 20 gives 18.75. The direction is opposite to the facing, so targets return toward the
    // fighter.
    const float v = gap < 9 ? 7.5f : gap < 18 ? 15 : gap < 27 ? 18.75f : 22.5f;
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 0.5f, .伤害 = 200,
                   .强度 = 2, .击飞力度 = 14, .击退 = {"水平击退", 0, v, 1}, .击退方向 = -朝向(), .卡肉 = 0.1f,
                   .抖动 = {"单次", 2}}, {e + 0.7f * 朝向(), b.y}, this);
}

void Ostellan::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const std::string& state = 人机->人机状态;
    if (state != "攻击" && state != "追击" && state != "走位") return;
    const float dx = 人机->当前水平距离, dy = 人机->当前竖直距离;
    if (一技能冷却计时 <= 0 && dx <= 18 && dy <= 2 && 一技能2段可接计时 == 0 && 一技能3段可接计时 == 0) 按下(出招按键::一技能);
    if (一技能冷却计时 <= 0 && dx <= 12 && dy <= 2 && 一技能2段可接计时 > 0) 按下(出招按键::一技能);
    // The order of the two presses matters: skill two starts the phase, and the normal attack then
    // turns it into the strike.
    if (二技能冷却计时 <= 0 && dx <= 4 && dy <= 2) {
        按下(出招按键::二技能);
        按下(出招按键::普攻);
    }
    // The third stage is kept for a target clearly off the fighter's line, with a vertical
    // distance between 1.2 and 3.
    if (一技能3段可接计时 > 0 && dx >= 7 && dx <= 15 && dy > 1.2f && dy <= 3) 按下(出招按键::一技能);
}
