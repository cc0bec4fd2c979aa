/*
 * Drives a fighter that swallows opponents and strikes them on release. A landed grab reaches
 * 抓取回调, which hides the target, lists it and starts one shared timer; while it runs, normal attack
 * and both skills can switch to their release stages. Frame events in k帧表 then call 释放到 to put the
 * listed targets back, and Update does so through 界隐超时 if the timer runs out first. The ultimate
 * freezes its own clip until its strike is gone or the fighter is interrupted, and the strong
 * variant starts it unasked at low health.
 */
#include "battle/镜头效果.h"
#include "roster/masked/Sarvolt/Sarvolt.h"

#include <algorithm>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "control/人机控制脚本.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "fighter/角色面板.h"
#include "roster/masked/面具组框行.h"
#include "roster/masked/Sarvolt/Sarvolt特效脚本.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Sarvolt);

namespace {

using A = Sarvolt;
using 效 = 攻击框行::状态效果;

constexpr 效 S(const char* e, float p, const char* a = "空中受击1") { return {e, p, a}; }
constexpr 效 k无{"暂无", 0, "受击动作"};
using 镜头效果::径向模糊;
using 镜头效果::抖动;

using 面具组::框;

// Every grab of the fighter: the swallow at grab height 20 under the tag "Sarvolt抓取".
constexpr 抓取框行 抓(float dx, float 宽, float 深, int 伤害, int 音) {
    // The callback name must stay equal to the one 抓取回调 tests, or a landed grab would neither hide
    // nor list its target. The grab time of 3.5 is longer than the 2 s hold, so the fighter's own
    // timer comes first.
    return 抓取框行{.说明 = "普攻3段", .给豆类型 = "普攻", .伤害 = 伤害, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, 7}, .对地 = false, .抓取标志 = "Sarvolt抓取", .抓取高度 = 20, .受击动作 = "抓取受击1", .抓取时间 = 3.5f,
            .破抓标志 = "Sarvolt抓取", .偏移 = -1, .抖动 = {"单次", 1}, .音效 = 音, .抓取回调 = "界隐抓取命中检测"};
}

constexpr 攻击框行 k普攻1 = 框("普攻1段", 0.2f, 10, 1.5f, 6.5f, 0.15f, 150, 0, "普攻", S("击飞", 5),
                            S("僵直", 0.45f, "地面受击1"), k无, {"水平击退", 0, 13, 10}, 0, 0, {}, 1, {"斩击", 1});
constexpr 攻击框行 k普攻2a = 框("普攻2段", 3.3f, 9.7f, 1.5f, 6, 0.15f, 140, 0, "普攻", S("击飞", 4.5f),
                             S("僵直", 0.6f, "地面受击2"), S("击飞", 5), {"水平击退", 0, 13, 8}, 0, 0, {"单次", 2}, 1,
                             {"斩击", 1});
// Works on a copy of the row, so a box can be given another knockback direction while the table
// constants stay constant expressions.
constexpr 攻击框行 方向(攻击框行 r, int d) {
    r.击退方向 = d;
    return r;
}
// Belongs to the backward dash in frame 3 of 普攻2段, whose speed is -25, hence the reversed
// knockback direction.
constexpr 攻击框行 k普攻2b = 方向(框("普攻2段", 1, 13, 1.5f, 5.5f, 0.15f, 160, 0, "普攻", S("击飞", 7),
                                  S("僵直", 0.5f, "地面受击1"), S("击飞", 9), {"水平击退", 0, 18, 8}, 0, 0, {"单次", 2},
                                  2, {"斩击", 1}),
                               -1);
constexpr 攻击框行 普攻4() {
    攻击框行 r = 框("普攻", 3, 8, 2, 7, 0.2f, 250, 0, "普攻", S("击飞", 11), S("击飞", 12), S("击飞", 12),
                  {"水平击退", 0, 10, 5}, 0.2f, 0.15f, {"定格", 1}, 3, {"打击", 4});
    r.跟随 = "不跟随";
    r.被抓 = S("击飞", 10);
    // The same tag the grab rows carry, which ties this box to targets held by this fighter's own
    // grab; 被抓 gives the effect for a grabbed target.
    r.破抓标志 = "Sarvolt抓取";
    return r;
}
constexpr 攻击框行 k普攻4 = 普攻4();
constexpr 攻击框行 k一技能2a = 框("一技能", 7, 15.8f, 2, 7, 0.15f, 170, 1, "一技能", S("击飞", 3), S("僵直", 0.5f, "地面受击1"),
                               k无, {"水平击退", 0, 8, 10}, 0, 0, {}, 4, {"属性", 1});
constexpr 攻击框行 k一技能2b = 框("一技能", 7.5f, 15.5f, 2, 8, 0.15f, 200, 1, "一技能", S("击飞", 13), S("击飞", 14), k无,
                               {"水平击退", 0, 10, 15}, 0.15f, 0, {}, 4, {"属性", 1}, "闪红");
constexpr 攻击框行 k二技能1a = 框("二技能", 0, 13, 3, 9, 0.1f, 200, 1, "二技能", S("浮空", 3.5f), S("僵直", 0.7f, "地面受击1"),
                               k无, {"水平击退", 0, 5, 15}, 0.05f, 0, {"单次", 1}, 4, {"打击", 1});
constexpr 攻击框行 k二技能1b = 框("二技能", 0, 13, 3, 9, 0.1f, 250, 1, "二技能", S("击飞", 11), S("僵直", 0.7f, "地面受击1"),
                               k无, {"水平击退", 0, 5, 15}, 0.1f, 0, {"单次", 2}, 4, {"打击", 1});
constexpr 攻击框行 k二技能2a = 框("二技能", 3, 12, 2, 7, 0.1f, 140, 1, "二技能", S("浮空", 2.5f), S("僵直", 0.5f, "地面受击1"),
                               k无, {"水平击退", 0, 2, 15}, 0, 0, {}, 1, {"打击", 1});
constexpr 攻击框行 k二技能2b = 框("二技能", 3, 13, 2, 8, 0.15f, 150, 1, "二技能", S("击飞", 12), S("击飞", 13), k无,
                               {"水平击退", 0, 5, 15}, 0.15f, 0, {}, 2, {"打击", 1});

void 特效(A& a, int 序号, const char* clip, float dx, float dy) {
    a.生成攻击特效(a.技能特效(序号), a.前方(dx, dy), {1, 1}, a.朝向(), clip, &a, a.角色归属, "暂无", 0);
}
// A hit stop of 0 is skipped; 二技能2段 uses that to launch its targets without a pause.
void 释放击飞(A& a, float dx, float dy, float 卡肉) {
    a.释放到(dx, dy, [&](Character& c) {
        if (卡肉 > 0) c.卡肉(卡肉);
        c.击飞(2, 2, "空中受击1");
    });
}

// Rows are matched by clip name and trigger frame through A动画事件. A clip's release row, such as
// frame 11 of 普攻4段, must come before the hold timer set by the button handler runs out, or 界隐超时
// releases the targets instead.
const 帧事件行<A> k帧表[] = {
    {"出场", 1, [](A& a) { a.纯特效("放大", a.图像上(1.5f)); a.播放音效(27, 28, 29); }},
    {"普攻1段", 1, [](A& a) { a.播放音效(0, 1); a.生成攻击框(k普攻1); }},
    {"普攻2段", 1, [](A& a) { a.水平冲刺(1.5f, 20, 20); a.播放音效(2, 3); }},
    {"普攻2段", 2, [](A& a) { a.生成攻击框(k普攻2a); }},
    {"普攻2段", 3,
     [](A& a) {
         if (MyTools::生成随机数(0, 1) == 0) a.播放音效(4, 5);
         else a.播放音效(6, 7);
         a.水平冲刺(1.8f, -25, 20);
         a.生成攻击框(k普攻2b);
     }},
    {"普攻3段", 1, [](A& a) { a.播放音效(8, 9, 10, 11); a.水平冲刺(2, 20, 15); }},
    {"普攻3段", 2, [](A& a) { a.生成抓取框(抓(1.2f, 10, 2.4f, 180, 0)); }},
    {"普攻4段", 1, [](A& a) { a.起跳(3, 20, 10); a.播放音效(12, 13, 14, 15); }},
    {"普攻4段", 2, [](A& a) { a.生成攻击框(k普攻4); }},
    {"普攻4段", 3, [](A& a) { a.起跳(5, -20, 10); }},
    {"普攻4段", 4, [](A& a) { a.落地(); }},
    {"普攻4段", 11, [](A& a) { a.纯特效("放大", a.前方(3, 5)); 释放击飞(a, 3, 3, 0.2f); }},
    {"一技能滑普攻", 1, [](A& a) { a.定时无敌(0.2f); }},
    {"一技能滑普攻", 2,
     [](A& a) {
         a.播放音效(8, 9, 10, 11);
         a.水平冲刺(13, 50, 35);
         // This clip opens a second grab box at frame 3, so the same target may be reported twice;
         // 抓取回调 guards against listing it twice.
         a.生成抓取框(抓(1, 8, 2.3f, 200, 2));
     }},
    {"一技能滑普攻", 3, [](A& a) { a.生成抓取框(抓(2.2f, 7.5f, 2, 200, 2)); }},
    {"二技能滑普攻", 1, [](A& a) { a.定时无敌(0.2f); a.水平冲刺(3, 30, 25); a.起跳(2, 20, 20); }},
    {"二技能滑普攻", 2, [](A& a) { a.播放音效(8, 9, 10, 11); a.生成抓取框(抓(1, 8, 2.3f, 200, 2)); }},
    {"二技能滑普攻", 3,
     [](A& a) {
         a.生成抓取框(抓(2.2f, 7.5f, 2, 200, 2));
         a.水平冲刺(4, 30, 20);
         a.起跳(5, -25, 25);
     }},
    {"二技能滑普攻", 4, [](A& a) { a.落地(); }},
    {"一技能1段", 1,
     [](A& a) {
         a.播放音效(16, 17);
         if (a.强化形态 == "强者") {
             // The strong variant sends two fires, one unit above and one below the line of the
             // single fire.
             特效(a, 0, "一技能双火", 5, 1);
             特效(a, 0, "一技能双火", 5, -1);
         } else {
             特效(a, 0, "一技能火", 5, 0);
         }
     }},
    {"一技能2段", 0, [](A& a) { a.播放音效(18, 19); 径向模糊(2, 0.8f); }},
    {"一技能2段", 1,
     [](A& a) {
         a.纯特效("放大", a.前方(4, 4));
         // The targets are put back before the boxes of frames 2 and 3 appear, so they are visible
         // and in front of the fighter when those strike.
         释放击飞(a, 4, 2, 0.4f);
         // Replaces the cooldown of 10 that 使用一技能 asked for on entering this stage.
         if (a.强化形态 == "强者") a.技能冷却("一技能", 1);
     }},
    {"一技能2段", 2, [](A& a) { a.生成攻击框(k一技能2a); }},
    {"一技能2段", 3, [](A& a) { a.生成攻击框(k一技能2b); }},
    {"二技能1段", 1, [](A& a) { a.播放音效(20, 21); a.滞空(3); a.四面瞬移(0, 11, 2); }},
    {"二技能1段", 2, [](A& a) { a.生成攻击框(k二技能1a); }},
    {"二技能1段", 3, [](A& a) { a.起跳(5, -25, 25); }},
    {"二技能1段", 4, [](A& a) { a.落地(); }},
    {"二技能1段", 11,
     [](A& a) {
         if (a.强化形态 == "强者") a.追踪范围内敌方(7, 3);
         else a.追踪范围内敌方(5, 1.5f);
         a.纯特效("放大", a.图像上(1.5f));
     }},
    {"二技能1段", 21, [](A& a) { 特效(a, 0, "爆裂符1", 0, 0); }},
    {"二技能1段", 22, [](A& a) { a.生成攻击框(k二技能1b); }},
    {"二技能2段", 1,
     [](A& a) {
         a.播放音效(22, 23);
         径向模糊(2, 1.2f);
         a.纯特效("放大", a.前方(4.5f, 4));
         释放击飞(a, 4.5f, 2, 0);
     }},
    {"二技能2段", 2, [](A& a) { a.生成攻击框(k二技能2a); }},
    {"二技能2段", 3, [](A& a) { a.生成攻击框(k二技能2b); }},
    {"二技能2段", 21, [](A& a) { 特效(a, 0, "爆裂符2", 5, 0); }},
    {"奥义", 1,
     [](A& a) {
         a.时停(3.2f);
         a.消失();
         a.播放音效(24 + MyTools::生成随机数(0, 2));
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec2 s = a.图像上(4);
             d->镜头特写({s.x, s.y, 0}, 20, 2, 0.7f, 20);
         }
     }},
    {"奥义", 2,
     [](A& a) {
         抖动("上下", 2);
         if (const engine::GameObject* seal = engine::Resources::Load("通灵印"))
             a.生成纯特效(seal, a.前方(0, 0), {1.2f, 1.2f}, a.朝向(), "通灵印", "不跟随", &a);
         engine::GameObject* made = a.生成攻击特效(a.技能特效(2), a.前方(2, 0), {1, 1}, a.朝向(), "奥义特效", &a,
                                                   a.角色归属, "暂无", 0);
         Sarvolt特效脚本* fx = made ? made->GetComponentInChildren<Sarvolt特效脚本>(true) : nullptr;
         a.奥义特效 = fx;
         // The use number tells this strike from a later use of the same pooled object. If no
         // strike was made, the fields hold null and -1, and the wait begun at frame 4 ends at the
         // next update.
         a.奥义特效出池代数 = fx ? fx->出池代数 : -1;
     }},
    {"奥义", 3, [](A& a) { a.纯特效("缩小", a.图像上(1.5f)); }},
    {"奥义", 4,
     [](A& a) {
         // The clip stands still here, so frame 5 with its camera reset and reappearance cannot
         // come until 奥义等待结束 lets the clip run on.
         a.动画停止();
         a.奥义等待 = true;
     }},
    {"奥义", 5,
     [](A& a) {
         镜头效果::镜头恢复();
         a.纯特效("放大", a.图像上(1.5f));
         a.消失解除();
     }},
};

}  // namespace

std::string Sarvolt::图标(int i) const {
    return i >= 0 && i < static_cast<int>(技能图标.size()) ? 技能图标[i] : std::string();
}

engine::Vec2 Sarvolt::前方(float dx, float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    return {b.x + dx * 朝向(), b.y + dy};
}

// Takes x from the base but height from the image, so an effect stays with the body in a jump. 前方
// measures from the ground position instead.
engine::Vec2 Sarvolt::图像上(float dy) const {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    const float sy = 角色位置 ? 角色位置->position().y : b.y;
    return {b.x, sy + dy};
}

void Sarvolt::纯特效(const std::string& 片段, engine::Vec2 位置) {
    if (const engine::GameObject* tpl = 技能特效(1)) 生成纯特效(tpl, 位置, {1, 1}, 朝向(), 片段, "不跟随", this);
}

void Sarvolt::Start() {
    Character::Start();
    切换上场();
}

void Sarvolt::切换上场() {
    角色面板::技能图标更新(*this, 图标(0), 图标(1), 图标(2));
}

// The base lands on the fighter's own ground line and only the image is raised. With the fighter's
// base at (10, -2) facing left, dx 4 and dy 2 give a target base at (6, -2) and an image at (6,
// 0). 反应 must not add to 界隐抓取目标, because the loop is still walking through it.
template <class F>
void Sarvolt::释放到(float dx, float dy, F&& 反应) {
    const engine::Vec3 b = 底座位置 ? 底座位置->position() : engine::Vec3{};
    for (const engine::Ref<Character>& r : 界隐抓取目标) {
        Character* c = r.Get();
        // Dead targets and those without a base or image are left as they are, but the clear below
        // still takes them off the list.
        if (!c || c->受击状态 == "死亡" || !c->底座位置 || !c->角色位置) continue;
        if (engine::SpriteView* s = c->底座贴图.Get()) s->color = {1, 1, 1, 1};
        c->底座位置->SetPosition({b.x + dx * 朝向(), b.y, c->底座位置->position().z});
        c->角色位置->SetPosition({b.x + dx * 朝向(), b.y + dy, c->角色位置->position().z});
        反应(*c);
    }
    // The timer goes to 0 together with the list, so Update does not run a timeout for targets
    // already released.
    界隐抓取计时 = 0;
    界隐抓取目标.clear();
}

void Sarvolt::界隐超时() {
    播放音效(30);
    纯特效("放大", 前方(0.5f, 0.5f));
    const float sy = 角色位置 ? 角色位置->position().y : 0;
    const float by = 底座位置 ? 底座位置->position().y : 0;
    // 释放到 measures height from the base, so the image's height above the base is added. With the
    // base at -2 and the image at 1, dy is 3.5 and the targets appear at 1.5, half a unit above
    // the fighter's image.
    释放到(0.5f, sy - by + 0.5f, [](Character& c) { c.击飞(2, 8, "空中受击1"); });
}

// Does nothing unless a wait is running, so it can be called from both OnDisable and Update.
void Sarvolt::奥义等待结束() {
    if (!奥义等待) return;
    奥义等待 = false;
    奥义特效 = nullptr;
    奥义特效出池代数 = -1;
    动画停止解除();
    消失解除();
    // Shown again even while other invulnerability layers run: the wait hid it, the wait is over.
    if (是否消失) {
        是否消失 = false;
        if (engine::SpriteView* s = 底座贴图.Get()) s->color.a = 1;
    }
}

// Whoever is held is let go, and a waiting ultimate ends, when the fighter leaves the stage.
void Sarvolt::OnDisable() {
    // The empty check keeps the release sound and effect from playing when nobody is held.
    if (!界隐抓取目标.empty()) 界隐超时();
    奥义等待结束();
    Character::OnDisable();
}

void Sarvolt::Update() {
    Character::Update();
    const float dt = engine::Time::deltaTime();
    // A dead fighter lets its targets go at once instead of holding them until the timer ends.
    if (受击状态 == "死亡" && !界隐抓取目标.empty()) 界隐超时();
    if (界隐抓取计时 > 0) {
        界隐抓取计时 -= dt;
        // The hold starts at 2 s, so half the remaining time gives a full bar of 1, and 1 s left
        // shows 0.5.
        一技能黄条值 = 二技能黄条值 = std::max(0.0f, 界隐抓取计时) * 0.5f;
        if (界隐抓取计时 <= 0) {
            界隐抓取计时 = 0;
            界隐超时();
        }
    } else {
        一技能黄条值 = 二技能黄条值 = 0;
    }
    // The ultimate's wait ends with its strike, or when the fighter is hit, dies or the strike is gone.
    if (奥义等待) {
        Sarvolt特效脚本* fx = 奥义特效.Get();
        // Being active is not enough for a pooled object: it must also be the same use and still
        // belong to this fighter.
        const bool live = fx && fx->是否同一次出池(奥义特效出池代数) && fx->绑定角色.Get() == this &&
                          fx->gameObject()->activeInHierarchy();
        if (!live || 受击状态 != "无" || 当前血量 <= 0 || 攻击状态 != "奥义") 奥义等待结束();
    }
    // Fires once, below 30 percent: with 1000 total health, 300 does not trigger it but 299 does.
    // While the fighter is grabbed or time is stopped the check fails and is made again on the
    // next update.
    if (强化形态 == "强者" && 当前血量 > 0 && 总血量 * 0.3f > 当前血量 && !是否强者大蒸 && 受击状态 != "抓取" && !是否时停) {
        // The points are saved before the substitution and the forced ultimate, then written back
        // at the end, so this automatic use leaves the count as it was.
        大蒸时奥义点 = 当前奥义点数;
        是否强者大蒸 = true;
        替身();
        if (底座位置) 底座位置->SetPosition({0, -2, 底座位置->position().z});
        攻击转阶段("奥义", "奥义", 0);
        落地();
        if (显示UI脚本* hud = 角色面板::界面()) hud->状态UI更新();
        霸体等级 = 3;
        自身卡肉(2);
        替身冷却计时 = 3;
        当前奥义点数 = 大蒸时奥义点;
    }
}

// The ultimate's clip is raised to 3. The skill clips get 1 and the normal attacks drop to 0, both
// only while 是否霸体 is off.
void Sarvolt::霸体更新() {
    Character::霸体更新();
    const std::string& clip = 当前动画名;
    if (霸体等级 <= 2 && clip == "奥义") 霸体等级 = 3;
    if (!是否霸体 && 属于(clip, {"一技能1段", "一技能2段", "二技能1段", "二技能2段", "一技能滑普攻", "二技能滑普攻"}))
        霸体等级 = 1;
    if (霸体等级 >= 1 && !是否霸体 && 属于(clip, {"普攻1段", "普攻2段", "普攻3段", "普攻4段"})) 霸体等级 = 0;
}

void Sarvolt::使用普攻() {
    if (受击状态 != "无") return;
    const bool held = 界隐抓取计时 > 0;
    // Clears the follow-up flag before changing stage, so one opening cannot be used twice.
    auto stage = [&](const char* s) {
        普攻可接 = false;
        攻击转阶段(s, s, 0);
    };
    if (攻击状态 == "无" && held) {
        普攻可接 = false;
        // Leaves the release stage 0.8 s to reach its own release at frame 11. If the clip is
        // interrupted first, the timer still frees the targets.
        界隐抓取计时 = 0.8f;
        攻击转阶段("普攻4段", "普攻4段", 0);
    } else if (攻击状态 == "无") {
        stage("普攻1段");
    } else if (普攻可接 && 攻击状态 == "普攻1段") {
        stage("普攻2段");
    } else if (普攻可接 && 攻击状态 == "普攻2段") {
        stage("普攻3段");
    } else if (普攻可接 && 攻击状态 == "普攻3段" && held) {
        普攻可接 = false;
        // Coming straight from the grab stage gives 1 s instead of the 0.8 s used from idle.
        界隐抓取计时 = 1;
        攻击转阶段("普攻4段", "普攻4段", 0);
    } else if (普攻可接 && 攻击状态 == "一技能1段") {
        stage("一技能滑普攻");
    } else if (普攻可接 && 攻击状态 == "二技能1段") {
        stage("二技能滑普攻");
    }
}

// One button, two stages: with someone held it goes to the release stage with a cooldown of 10,
// otherwise to the fire stage with 12. The hold is reset to 0.5 s, and frame 1 of the release
// stage normally ends it sooner.
void Sarvolt::使用一技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 一技能可接) || 一技能冷却计时 > 0) return;
    if (界隐抓取计时 > 0) {
        界隐抓取计时 = 0.5f;
        技能冷却("一技能", 10);
        攻击转阶段("一技能2段", "一技能2段", 0);
    } else {
        技能冷却("一技能", 12);
        攻击转阶段("一技能1段", "一技能1段", 0);
    }
}

void Sarvolt::使用二技能() {
    if (受击状态 != "无" || !(攻击状态 == "无" || 二技能可接) || 二技能冷却计时 > 0) return;
    if (界隐抓取计时 > 0) {
        界隐抓取计时 = 0.5f;
        技能冷却("二技能", 10);
        攻击转阶段("二技能2段", "二技能2段", 0);
    } else {
        技能冷却("二技能", 10);
        攻击转阶段("二技能1段", "二技能1段", 0);
        // The first stage hides the fighter for 0.3 s behind this effect while its first frame
        // event moves it; the release stage keeps it in view.
        纯特效("缩小", 图像上(1.5f));
        定时消失(0.3f);
    }
}

void Sarvolt::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "界隐抓取命中检测" || !命中目标) return;
    bool listed = false;
    for (const engine::Ref<Character>& r : 界隐抓取目标) listed = listed || r.Get() == 命中目标;
    // A target caught again is not listed twice, but the hold below still starts afresh.
    if (!listed) 界隐抓取目标.push_back(命中目标);
    if (engine::SpriteView* s = 命中目标->底座贴图.Get()) s->color = {1, 1, 1, 0};
    // One timer serves the whole list, so catching a second target also extends the hold on the
    // first.
    界隐抓取计时 = 2;
    if (显示UI脚本* hud = 角色面板::界面()) hud->字幕显示("进来吧！", 1.5f);
}

void Sarvolt::困难人机自定义(人机控制脚本* 人机) {
    if (!人机) return;
    const float h = 人机->当前水平距离, v = 人机->当前竖直距离;
    const std::string& state = 人机->人机状态;
    if (state == "攻击" || state == "追击") {
        if (一技能冷却计时 <= 0 && h <= 17 && v <= 2) 按下(出招按键::一技能);
        if (二技能冷却计时 <= 0 && h > 5 && h <= 10 && v <= 2.5f) 按下(出招按键::二技能);
        // Held targets are placed by the release itself, so distance is not checked here.
        if (state == "攻击" && 界隐抓取计时 > 0) {
            if (一技能冷却计时 <= 0) 按下(出招按键::一技能);
            if (二技能冷却计时 <= 0) 按下(出招按键::二技能);
        }
        // Turns a skill's first stage into its sliding grab when the target is near enough; 使用普攻
        // still waits for 普攻可接.
        if (攻击状态 == "一技能1段" && h <= 12 && v <= 2) 按下(出招按键::普攻);
        if (攻击状态 == "二技能1段" && h <= 6 && v <= 2) 按下(出招按键::普攻);
    } else if (state == "走位") {
        if (攻击状态 == "一技能1段") 按下(出招按键::普攻);
        if (二技能冷却计时 <= 0 && h <= 4 && v <= 1.5f) 按下(出招按键::二技能);
    }
}

void Sarvolt::A动画事件(int 触发帧) {
    // The shared handling runs first, then this fighter's rows for the clip now playing.
    Character::A动画事件(触发帧);
    执行帧事件<A>("Sarvolt帧表", k帧表, *this, 当前动画名, 触发帧);
}
