/*
 * Runs a fighter whose skill two opens a timed phase with a limited number of sub-skills, and
 * whose perfect counter during that phase lengthens it and unlocks a combo and a small ultimate.
 * Button methods check the hit state, timers and chain flags before changing stage, grab callbacks
 * record hits and swallow targets, and Update expires whatever they started. Animation waits,
 * vanishes and swallowed targets outlast a single call, so Update and OnDisable both end them when
 * a move is broken off. References to pooled effects are paired with a use number and checked
 * before use.
 */
#include "roster/masked/Quelvar/Quelvar.h"

#include <algorithm>
#include <cmath>

#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "control/人机控制脚本.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/主镜头.h"
#include "fighter/残影.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色面板.h"
#include "roster/masked/Quelvar/Quelvar特效脚本.h"

ENGINE_REGISTER_COMPONENT(Quelvar);

namespace {

void 阴影(Character& c, float alpha) {
    if (engine::SpriteView* s = c.底座贴图.Get()) s->color = {1, 1, 1, alpha};
}

}  // namespace

std::string Quelvar::图标名(int i) const {
    // An index outside the list, such as the -1 callers pass for a slot, gives an empty name
    // instead of reading past the end.
    return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string();
}

void Quelvar::图标(int 一, int 二, int 奥) {
    角色面板::技能图标更新(*this, {.一技能 = 图标名(一), .二技能 = 图标名(二), .奥义 = 图标名(奥)});
}

engine::Vec2 Quelvar::前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    return {b.x + dx * 朝向(), b.y + dy};
}

// Takes x from the base and height from the sprite, so the point rises with the fighter in the
// air. Facing left with the base at x 10, dx 2 gives 8.
engine::Vec2 Quelvar::图像前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const float sy = 角色位置 ? 角色位置->position().y : b.y;
    return {b.x + dx * 朝向(), sy + dy};
}

void Quelvar::纯特效(int 序号, const std::string& 片段, engine::Vec2 位置, engine::Vec2 大小, 跟随类型值 跟随) {
    if (const engine::GameObject* tpl = 技能特效(序号)) 生成纯特效({.特效 = tpl, .生成位置 = 位置, .生成大小 = 大小, .水平方向 = 朝向(), .动画 = 片段,
                                                         .跟随类型 = 跟随, .绑定角色 = this});
}

void Quelvar::滤镜(const std::string& 片段) {
    engine::Vec2 at = 主镜头位置();
    纯特效(4, 片段, at, {1, 1}, "跟随相机");
}

engine::GameObject* Quelvar::特效(int 序号, const std::string& 片段, engine::Vec2 位置) {
    return 生成攻击特效(技能特效(序号), 位置, {1, 1}, 朝向(), 片段, this, 角色归属, "暂无", 0);
}

void Quelvar::遮罩(const char* 状态) {
    if (engine::Animator* a = 虚化遮罩动画.Get()) a->Play(状态);
}

void Quelvar::残影开关(bool on) {
    if (残影* g = 残影组件.Get()) g->openGhoseEffect = on;
}

// Having the AI component is not enough, since it can be present but switched off; inactive
// children are searched as well.
bool Quelvar::人机驱动() const {
    const 人机控制脚本* ai = gameObject()->GetComponentInChildren<人机控制脚本>(true);
    return ai && ai->是否启用人机;
}

void Quelvar::Start() {
    Character::Start();
    if (engine::Transform* base = 底座位置.Get()) {
        if (!完美防反检测)
            if (engine::Transform* t = base->Find("角色位置/完美防反检测")) 完美防反检测 = t->gameObject();
        if (!虚化遮罩动画)
            if (engine::Transform* t = base->Find("角色位置/虚化遮罩"))
                虚化遮罩动画 = t->gameObject()->GetComponent<engine::Animator>();
    }
    if (!残影组件) 残影组件 = gameObject()->GetComponentInChildren<残影>(true);
    // The detector stays off until skill two opens its short window.
    if (engine::GameObject* d = 完美防反检测.Get()) d->SetActive(false);
    图标(0, 1, 2);
    角色面板::能量条图标更新(*this, 图标名(8));
    角色面板::能量条图标更新(*this, 图标名(强化形态 == "强者" ? 9 : 8));
}

void Quelvar::切换上场() {
    图标(0, 1, 2);
    角色面板::能量条图标更新(*this, 图标名(8));
}

Quelvar纯特效* Quelvar::当前界隐小() {
    Quelvar纯特效* s = 界隐小.Get();
    // The swirl returns to a pool and may be playing for another use, so the use number, the owner
    // and the active state are all compared. A stale reference is dropped here, and callers only
    // need to test for nullptr.
    const bool live = s && s->出池代数 == 界隐小出池代数 && s->绑定角色.Get() == this &&
                      s->gameObject()->activeInHierarchy();
    if (!live) {
        界隐小 = nullptr;
        界隐小出池代数 = -1;
        return nullptr;
    }
    return s;
}

Quelvar特效脚本* Quelvar::当前木遁() {
    Quelvar特效脚本* s = 绑定木遁.Get();
    const bool live = s && s->是否同一次出池(绑定木遁出池代数) && s->绑定角色.Get() == this &&
                      s->gameObject()->activeInHierarchy();
    if (!live) {
        绑定木遁 = nullptr;
        绑定木遁出池代数 = -1;
        return nullptr;
    }
    return s;
}

void Quelvar::记住木遁(engine::GameObject* made) {
    Quelvar特效脚本* s = made ? made->GetComponentInChildren<Quelvar特效脚本>(true) : nullptr;
    // Reference and use number are stored as a pair; passing nullptr clears both.
    绑定木遁 = s;
    绑定木遁出池代数 = s ? s->出池代数 : -1;
}

void Quelvar::等待(engine::GameObject* made) {
    Quelvar特效脚本* s = made ? made->GetComponentInChildren<Quelvar特效脚本>(true) : nullptr;
    等待特效 = s;
    等待特效出池代数 = s ? s->出池代数 : -1;
}

void Quelvar::等待结束() {
    // Remembers whether a wait was running, so the animation is released once per wait and calling
    // this without one, as OnDisable may, does nothing to it.
    const bool waited = 动画等待;
    动画等待 = false;
    等待特效 = nullptr;
    等待特效出池代数 = -1;
    if (waited) 动画停止解除();
}

void Quelvar::阶段消失开始() {
    // The flag keeps the vanish and its undo in pairs: however often a move starts or ends the
    // phase, 消失 and 消失解除 each run once.
    if (!阶段消失) 消失();
    阶段消失 = true;
}

void Quelvar::阶段消失结束() {
    if (阶段消失) 消失解除();
    阶段消失 = false;
}

void Quelvar::子技能结束() {
    遮罩("无遮罩");
    子技能可用次数 = 0;
    子技能一可接 = false;
    子技能二可接 = false;
}

void Quelvar::虚化开始攻击() {
    // From here Update no longer takes sub-skill uses away as time passes, and it freezes the
    // remaining 0.5 s while one of the listed air or sub-skill moves is running.
    虚化是否攻击 = true;
    二技能虚化计时 = 0.5f;
    遮罩("无遮罩");
}

void Quelvar::触发完美防反() {
    二技能是否触发完美防反 = true;
    // The detector goes off along with its timer, so one skill two yields at most one counter.
    if (engine::GameObject* d = 完美防反检测.Get()) d->SetActive(false);
    完美防反触发计时 = 0;
    时停(0.5f);
    时缓(0.8f, 0.2f);
    定时无敌(3.2f);
    // The counter overwrites what was left: 3 uses, or 6 when strong, over a phase of 3.2 s, as
    // long as the invulnerability.
    子技能可用次数 = 强化形态 == "强者" ? 6 : 3;
    二技能虚化计时 = 3.2f;
    播放音效(24, 25, 26, 27);
    // Goes through the checked getter so that a swirl already reused elsewhere is not sent back to
    // the pool.
    if (Quelvar纯特效* swirl = 当前界隐小()) swirl->对象池销毁();
    界隐小 = nullptr;
    界隐小出池代数 = -1;
    纯特效(0, "界隐大", 前方(0, 0));
    残影开关(true);
    滤镜("佯攻滤镜");
}

void Quelvar::释放到(float dx, float dy, const std::function<void(Character&)>& 反应) {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const float sy = 角色位置 ? 角色位置->position().y : b.y;
    // The list is copied and emptied before any reaction runs, so a target swallowed again by a
    // reaction stays listed.
    const std::vector<engine::Ref<Character>> held = 界隐抓取目标;
    界隐抓取目标.clear();
    for (const engine::Ref<Character>& r : held) {
        Character* c = r.Get();
        if (!c || c->受击状态 == "死亡" || !c->底座位置 || !c->角色位置) continue;
        阴影(*c, 1);
        c->底座位置->SetPosition({b.x + dx * 朝向(), b.y, c->底座位置->position().z});
        // Height is counted from the fighter's sprite, not its base: an airborne fighter throws
        // its targets out at its own height. Each target keeps its own z.
        c->角色位置->SetPosition({b.x + dx * 朝向(), sy + dy, c->角色位置->position().z});
        反应(*c);
    }
}

void Quelvar::界隐超时() {
    // Zeroed before the release so that the countdown in Update cannot fire it a second time.
    界隐抓取计时 = 0;
    播放音效(32);
    纯特效(0, "界隐释放", 前方(2, 3.5f));
    释放到(2, 3.5f, [](Character& c) {
        c.卡肉(0.2f);
        c.击飞(2, 8, "空中受击1");
    });
    镜头效果::抖动("两次", 2);
}

void Quelvar::加入界隐(Character* 目标, float 时间, const char* 字幕) {
    bool listed = false;
    for (const engine::Ref<Character>& r : 界隐抓取目标) listed = listed || r.Get() == 目标;
    // The list holds a target once, but a repeated grab still restarts the timer. One timer serves
    // all held targets, so the latest grab decides for everyone. 目标 must not be null; the grab
    // callback checks that.
    if (!listed) 界隐抓取目标.push_back(目标);
    阴影(*目标, 0);
    界隐抓取计时 = 时间;
    if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示(字幕, 1.5f);
}

// Leaving the stage lets the swallowed targets go and ends a wait or vanish of its own moves.
void Quelvar::OnDisable() {
    // Targets are released before the base class disables the fighter, so none stays hidden
    // without a holder.
    if (!界隐抓取目标.empty()) 界隐超时();
    等待结束();
    阶段消失结束();
    Character::OnDisable();
}

void Quelvar::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    显示UI脚本* hud = 角色面板::界面();
    // A holder that died lets its swallowed targets go.
    if (受击状态 == "死亡" && !界隐抓取目标.empty()) 界隐超时();
    // The combo and the small ultimate wait for their strike; the wait also ends when the fighter
    // is hit or dies, when the strike is gone or when the move is over.
    if (动画等待) {
        Quelvar特效脚本* fx = 等待特效.Get();
        const bool live = fx && fx->是否同一次出池(等待特效出池代数) && fx->绑定角色.Get() == this &&
                          fx->gameObject()->activeInHierarchy();
        if (!live || 受击状态 != "无" || 当前血量 <= 0 || !属于(当前动画名, {"组合技一", "小奥义"})) 等待结束();
    }
    // Being interrupted changes the attack state, so a fighter knocked out of one of these moves
    // becomes visible again here.
    if (阶段消失 && !属于(攻击状态, {"奥义", "小奥义", "组合技一"})) 阶段消失结束();

    if (完美防反触发计时 > 0) {
        完美防反触发计时 -= dt;
        if (完美防反触发计时 <= 0) {
            完美防反触发计时 = 0;
            // The window has run out without a counter, so the detector stops listening.
            if (engine::GameObject* d = 完美防反检测.Get()) d->SetActive(false);
        }
    }
    if (完美虚化普攻防误触计时 > 0) 完美虚化普攻防误触计时 = std::max(0.0f, 完美虚化普攻防误触计时 - dt);
    if (子技能可用次数 < 1) {
        子技能一可接 = false;
        子技能二可接 = false;
        // The buttons stay on the panel until the last sub-skill has finished, even though no use
        // is left.
        if (!属于(攻击状态, {"子技能一", "子技能二"}) && hud) 角色面板::子技能关闭(*this, 3);
    }
    if (二技能虚化计时 > 0) {
        // Once the fighter has attacked, these moves pause the phase timer, so it cannot run out
        // in the middle of one. Time stop pauses it too.
        const bool holds = 虚化是否攻击 && 属于(攻击状态, {"一技能1段空中", "一技能2段空中", "子技能一", "子技能二",
                                                      "子技能一佯攻", "子技能二佯攻"});
        if (!是否时停 && !holds) 二技能虚化计时 -= dt;
        当前能量 = 二技能虚化计时 / 3 * 100;
        // Unused time costs uses. After a normal counter, 3 uses drop to 2 below 2 s and to 1
        // below 1 s; after a strong one, 6 drop to 5 and then 4. Uses already spent count toward
        // this: with 2 left at 1.5 s nothing is taken until 1 s. Attacking stops the loss.
        if (!虚化是否攻击) {
            const int n = 子技能可用次数;
            const float t = 二技能虚化计时;
            if (强化形态 == "强者") {
                if (n > 5 && t < 2) 子技能可用次数 = 5;
                else if (n == 5 && t < 1) 子技能可用次数 = 4;
            } else {
                if (n == 3 && t < 2) 子技能可用次数 = 2;
                else if (n == 2 && t < 1) 子技能可用次数 = 1;
            }
        }
        // A hit ends the phase as surely as the timer does, taking the remaining sub-skills and
        // the afterimage with it.
        if (二技能虚化计时 <= 0 || 受击状态 != "无") {
            二技能虚化计时 = 0;
            子技能结束();
            残影开关(false);
        }
    } else {
        当前能量 = 0;
    }
    if (界隐抓取计时 > 0) {
        界隐抓取计时 -= dt;
        // Scaled to the 2 s hold of the ordinary swallow, so 1 s left shows half a bar.
        二技能黄条值 = std::max(0.0f, 界隐抓取计时) * 0.5f;
        if (界隐抓取计时 <= 0) 界隐超时();
    } else {
        二技能黄条值 = 0;
    }
    if (一技能2段可接计时 > 0) {
        一技能黄条值 = 一技能2段可接计时 / 3;
    } else {
        一技能黄条值 = 0;
        // The flag makes this a single restore when the second-stage window closes, not a panel
        // update every frame.
        if (一技能图标是否改变) {
            图标(0, -1, -1);
            一技能图标是否改变 = false;
        }
    }
    // Undoes the icons and the lowered unlock cost once the fighter is no longer in a sub-skill of
    // a perfect counter; the ultimate then needs 4 points again.
    if (组合技图标是否改变 && !(二技能是否触发完美防反 && 属于(攻击状态, {"子技能一", "子技能二"}))) {
        图标(0, -1, 2);
        奥义解锁点数 = 4;
        组合技图标是否改变 = false;
    }
}

void Quelvar::使用普攻() {
    if (受击状态 != "无") return;
    auto stage = [&](const char* s) {
        普攻可接 = false;
        攻击转阶段(s, s, 0);
    };
    if (攻击状态 == "无" && 界隐抓取计时 <= 0 && 特殊形态 == "暂无") {
        stage("普攻1段");
    } else if (攻击状态 == "无" && 界隐抓取计时 > 0 && 特殊形态 == "暂无") {
        普攻可接 = false;
        // Cuts the hold to 0.1 s, so the timeout in Update throws the targets out just after this
        // strike begins unless the hold is changed first.
        界隐抓取计时 = 0.1f;
        攻击转阶段("普攻3段", "普攻3段", 0, false);
    } else if (普攻可接 && 属于(攻击状态, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段"})) {
        if (攻击状态 == "普攻1段") stage("普攻2段");
        else if (攻击状态 == "普攻2段") stage("普攻3段");
        else if (攻击状态 == "普攻3段") {
            stage("普攻4段");
            起跳(0.1f, 20, 10);
        } else if (攻击状态 == "普攻4段") stage("普攻5段");
        else stage("普攻6段");
    } else if (属于(攻击状态, {"子技能一", "子技能二"}) && 普攻可接) {
        // The guard timer holds back AI presses only; a player's press goes through at once.
        if (人机驱动() && 完美虚化普攻防误触计时 > 0) return;
        普攻可接 = false;
        const char* next = 攻击状态 == "子技能一" ? "强化普攻" : "强化普攻2";
        攻击转阶段(next, next, 0, false);
    } else if (强化形态 == "强者" && 攻击状态 == "奥义" && 强者奥义可脱手) {
        // Cleared first so a single press is accepted; the ultimate then continues from 202
        // instead of its beginning.
        强者奥义可脱手 = false;
        攻击转阶段("奥义", "奥义", 202, false);
    }
}

void Quelvar::使用一技能() {
    if (受击状态 != "无") return;
    const bool a = 攻击状态 == "无" || 一技能可接;
    // Both first stages share this: the cooldown starts at once, and a 4 s window opens in which
    // the button gives the second stage in spite of that cooldown. The icon shows which one is
    // ready.
    auto first = [&](const char* s) {
        技能冷却("一技能", 13);
        攻击转阶段(s, s, 0);
        一技能2段可接计时 = 4;
        图标(3, -1, -1);
        一技能图标是否改变 = true;
    };
    // The order of the branches matters: an open second-stage window is tried before a new first
    // stage, and a running phase sends either one to its air version further down.
    if (a && 一技能2段可接计时 > 0 && 二技能虚化计时 <= 0) {
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else if (a && 一技能冷却计时 <= 0 && 界隐抓取计时 <= 0 && 二技能虚化计时 <= 0) {
        first("一技能1段");
    } else if (属于(攻击状态, {"子技能一", "子技能二"}) && 二技能是否触发完美防反 && 子技能抓取是否命中 && 普攻可接 &&
               (一技能2段可接计时 > 0 || 一技能冷却计时 <= 0)) {
        // Closing the window keeps the combo and the second stage from both being paid for with
        // the same first stage.
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        // Entered from sub-skill one the combo plays from 0, from sub-skill two it joins at 40.
        攻击转阶段("组合技一", "组合技一", 攻击状态 == "子技能一" ? 0 : 40, false);
    } else if (攻击状态 == "一技能1段空中" && 一技能可接 && 一技能2段可接计时 > 0 && 浮空高度 > 0.5f) {
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        // Chained straight from the air first stage, so it starts at 10; the branch below starts
        // the same move at 0.
        攻击转阶段("一技能2段空中", "一技能2段空中", 10);
    } else if (a && 一技能2段可接计时 > 0 && 二技能虚化计时 > 0) {
        一技能2段可接计时 = 0;
        技能冷却("一技能", 12);
        攻击转阶段("一技能2段空中", "一技能2段空中", 0);
    } else if (a && 一技能冷却计时 <= 0 && (界隐抓取计时 > 0 || 二技能虚化计时 > 0)) {
        first("一技能1段空中");
    }
}

void Quelvar::使用二技能() {
    // The current attack state is not checked, so skill two can interrupt the fighter's own moves;
    // only being hit or the cooldown refuses it.
    if (受击状态 != "无" || 二技能冷却计时 > 0) return;
    二技能是否触发完美防反 = false;
    虚化是否攻击 = false;
    遮罩("虚化遮罩");
    技能冷却("二技能", 12);
    定时无敌(2);
    二技能虚化计时 = 2;
    // The counter is possible for the first 0.25 s, while the phase itself lasts 2 s.
    完美防反触发计时 = 0.25f;
    if (engine::GameObject* d = 完美防反检测.Get()) d->SetActive(true);
    播放音效(20, 21, 22, 23);
    // The swirl of an earlier skill two, if still playing, is replaced.
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const float sy = 角色位置 ? 角色位置->position().y : b.y;
    // Cleared before spawning, so if the template or its component is absent no earlier swirl is
    // taken for the current one.
    界隐小 = nullptr;
    界隐小出池代数 = -1;
    if (const engine::GameObject* tpl = 技能特效(0))
        if (engine::GameObject* made = 生成纯特效({.特效 = tpl, .生成位置 = {b.x, sy}, .水平方向 = 朝向(), .动画 = "界隐小", .跟随类型 = "跟随角色",
                                              .绑定角色 = this}))
            if (Quelvar纯特效* swirl = made->GetComponentInChildren<Quelvar纯特效>(true)) {
                界隐小 = swirl;
                界隐小出池代数 = swirl->出池代数;
            }
    子技能可用次数 = 强化形态 == "强者" ? 3 : 2;
    角色面板::子技能一启用(*this, 图标名(5));
    角色面板::子技能二启用(*this, 图标名(6));
    子技能一可接 = true;
    子技能二可接 = true;
}

void Quelvar::使用奥义() {
    if (受击状态 == "无" && 属于(攻击状态, {"子技能一", "子技能二"}) && 二技能是否触发完美防反 && 子技能抓取是否命中 &&
        普攻可接 && 当前奥义点数 > 0) {
        奥义点变动(-1);
        // Both cases play the clip "小奥义", but only the second also has that name as its state.
        // Code that tells them apart must look at 攻击状态, while 霸体更新 goes by clip and covers both.
        if (攻击状态 == "子技能一") 攻击转阶段("奥义", "小奥义", 0, false);
        else 攻击转阶段("小奥义", "小奥义", 40, false);
        return;
    }
    Character::使用奥义();
}

void Quelvar::使用子技能一() {
    if (受击状态 == "无" && 攻击状态 == "子技能一" && 组合技可接) {
        组合技可接 = false;
        // Only the state changes: the running clip goes on, no use is spent, and the phase timer
        // stays frozen because Update lists the feint states too.
        攻击状态 = "子技能一佯攻";
    } else if (子技能可用次数 >= 1 && 受击状态 == "无" && 子技能一可接 && (二技能可接 || 秘卷通灵可接 || 攻击状态 == "无")) {
        攻击转阶段("子技能一", "子技能一", 0);
        // A use is paid when the move starts, whether or not it hits; the feint above costs
        // nothing more.
        --子技能可用次数;
    }
}

void Quelvar::使用子技能二() {
    if (受击状态 == "无" && 攻击状态 == "子技能二" && 组合技可接) {
        组合技可接 = false;
        攻击状态 = "子技能二佯攻";
    } else if (子技能可用次数 >= 1 && 受击状态 == "无" && 子技能二可接 && (二技能可接 || 秘卷通灵可接 || 攻击状态 == "无")) {
        攻击转阶段("子技能二", "子技能二", 0);
        --子技能可用次数;
    }
}

void Quelvar::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    // Placed before the early return so these clips reach level 3 even while 是否霸体 is set.
    if (霸体等级 <= 2 && 属于(clip, {"奥义", "小奥义", "组合技一"})) 霸体等级 = 3;
    if (是否霸体) return;
    if (属于(clip, {"一技能1段", "一技能2段", "一技能1段空中", "一技能2段空中", "子技能一", "子技能二"})) 霸体等级 = 1;
    if (属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段", "普攻5段", "普攻6段", "强化普攻", "强化普攻2"})) 霸体等级 = 0;
}

void Quelvar::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (!命中目标) return;
    if (回调效果 == "普攻抓取命中检测") {
        普攻抓取是否命中 = true;
    } else if (回调效果 == "子技能抓取命中检测") {
        // A sub-skill may catch several targets; the first one does the work and the rest stop
        // here, so the close-up and the wood's removal happen once.
        if (子技能抓取是否命中) return;
        子技能抓取是否命中 = true;
        if (Quelvar特效脚本* wood = 当前木遁(); wood && 底座位置) {
            const engine::Vec3 w = wood->底座变换()->position();
            const engine::Vec3 b = 底座位置->position();
            // The wood is removed only when it stands near the fighter: a gap of 6 across and 1 up
            // qualifies, 8 across does not.
            if (std::abs(w.x - b.x) <= 7 && std::abs(w.y - b.y) <= 1.5f) wood->木遁销毁();
        }
        if (攻击状态 == "子技能二" && 角色位置)
            if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
                const engine::Vec3 s = 角色位置->position();
                d->镜头特写限位({s.x, s.y + 3, 0}, 15, 0.4f, 0.8f, 30, 0, 1.5f);
            }
    } else if (回调效果 == "界隐抓取命中检测") {
        加入界隐(命中目标, 2, "进来吧，别挣扎。");
    } else if (回调效果 == "组合技一抓取命中检测") {
        // Held for 6 s, against 2 s for the ordinary swallow, to give the combo time to finish
        // with its target.
        加入界隐(命中目标, 6, "这里没有人能救你。");
        组合技命中目标 = 命中目标;
    }
}

void Quelvar::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    const Character* target = 人机->锁定目标.Get();
    const bool inSub = 属于(攻击状态, {"子技能一", "子技能二"});
    // True once a sub-skill grab has connected after a perfect counter, which is when skill one
    // becomes the combo and the ultimate button the small ultimate.
    const bool counterGrab = inSub && 二技能是否触发完美防反 && 子技能抓取是否命中;
    if (state == "攻击") {
        if (一技能冷却计时 <= 0 && target && target->替身冷却计时 >= 2 && target->替身冷却计时 <= 3) 按下(出招按键::一技能);
        if (子技能二可接 && !inSub && h >= 7 && h <= 14 && v > 1.2f && v <= 3) 按下(出招按键::子技能二);
        if (子技能一可接 && !inSub && h <= 16 && v <= 1.2f) 按下(出招按键::子技能一);
        if (一技能2段可接计时 > 0 && h <= 12 && v <= 2) 按下(出招按键::一技能);
        if ((一技能冷却计时 <= 0 || 一技能2段可接计时 > 0) && counterGrab) 按下(出招按键::一技能);
        // The AI waits for 2 points although the move itself needs and costs just 1.
        if (当前奥义点数 >= 2 && counterGrab) 按下(出招按键::奥义);
    } else if (state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 16 && v <= 2) 按下(出招按键::一技能);
        if (一技能2段可接计时 > 0 && h <= 15 && v <= 2) 按下(出招按键::一技能);
        if (攻击状态 == "普攻3段" && h <= 12 && v <= 1) 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 16 && v <= 2 && target && target->替身冷却计时 > 12) 按下(出招按键::二技能);
        if (子技能二可接 && !inSub && h >= 7 && h <= 15 && v > 1.2f && v <= 3) 按下(出招按键::子技能二);
        if (子技能一可接 && !inSub && h <= 16 && v <= 1.2f) 按下(出招按键::子技能一);
    } else if (state == "走位") {
        const bool busy = target && target->攻击状态 != "无" && target->攻击状态 != "替身";
        // Skill two is used here as a defence: at close range, when the target is in a move of its
        // own or a summon has to be dodged.
        if (二技能冷却计时 <= 0 && h <= 3 && v <= 1.5f && (busy || 人机->是否躲避通灵)) 按下(出招按键::二技能);
        if (子技能一可接 && h <= 4 && v >= 1 && v <= 2) 按下(出招按键::子技能一);
        if (子技能二可接 && h <= 8 && v < 1) 按下(出招按键::子技能二);
    }
}
