// Umrath's frame script: Yorrand's frames with Umrath's own sounds, dashes and numbers. The boxes
// start from Yorrand's rows (Yorrand框行.h) and change what differs.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "roster/guests2/Umrath/Umrath.h"
#include "roster/guests2/Yorrand/Yorrand框行.h"
#include "roster/阶段内消失.h"

namespace {

using namespace 镜头效果;
using namespace Yorrand框;
using U = Umrath;

// The row comes in by value, so Yorrand's shared constant stays as it is and only the copy gets a
// new knock-back speed and resistance. A caller that wants to change the speed alone passes the
// row's own resistance back in, as N1 and N2 do.
constexpr 行 退速(行 r, float 速度, float 阻力) {
    r.击退.速度 = 速度;
    r.击退.阻力 = 阻力;
    return r;
}
constexpr 类 属性2{"属性", 2};
// The skill boxes hit with strength 1 and keep a knock-back strength of 2.
constexpr 行 技(行 r) {
    r.强度 = 1;
    r.击退.强度 = 2;
    r.火花 = 属性2;
    return r;
}

// A row defined here hides Yorrand's row of the same name in the table below, which is why each
// initializer must spell out the Yorrand框 qualifier. N4, N5, C1, S1, S2 and K6 have no definition
// here, so the table uses Yorrand's rows for them unchanged.
inline constexpr 行 N1 = 退速(Yorrand框::N1, 12, Yorrand框::N1.击退.阻力);
inline constexpr 行 N2 = [] {
    行 r = 退速(Yorrand框::N2, 13, Yorrand框::N2.击退.阻力);
    r.躺地 = {"触地", 0.6f, "空中受击1"};
    return r;
}();
inline constexpr 行 N3 = [] {
    行 r = 退速(Yorrand框::N3, 35, 5);
    r.dx = 1;
    r.宽 = 9;
    r.深 = 1.5f;
    return r;
}();
inline constexpr 行 N6 = [] {
    行 r = Yorrand框::N6;
    r.伤害 = 60;
    return r;
}();
inline constexpr 行 N7 = [] {
    行 r = 退速(Yorrand框::N7, 35, 8);
    r.宽 = 13;
    r.深 = 1.5f;
    return r;
}();
inline constexpr 行 C2 = [] {
    行 r = Yorrand框::C2;
    r.火花 = {"斩击", 3};
    return r;
}();
inline constexpr 行 S3 = [] {
    行 r = 停(Yorrand框::S3, 0.1f);
    r.高度 = {false, 0, 6};
    r.浮空 = 浮(5, "空中受击1");
    return r;
}();
inline constexpr 行 S4 = [] {
    行 r = 停(退速(Yorrand框::S4, 5, 10), 0.2f);
    r.浮空 = 飞(12);
    r.站立 = 飞(13);
    r.躺地 = 飞(13);
    return r;
}();
inline constexpr 行 S5 = 停(退速(Yorrand框::S5, 35, 5), 0.25f, 0.1f);
inline constexpr 行 K1 = 技(Yorrand框::K1);
inline constexpr 行 K2 = 吸(技(Yorrand框::K2), "水平吸附", 2.5f, 0.1f, 10);
inline constexpr 行 K3 = 吸(技(Yorrand框::K3), "水平吸附", 2.5f, 0.1f, 10);
inline constexpr 行 K4 = [] {
    行 r = 技(Yorrand框::K4);
    r.持续 = 0.1f;
    return r;
}();
inline constexpr 行 K5 = [] {
    行 r = 技(Yorrand框::K5);
    r.持续 = 0.1f;
    r.击退.阻力 = 5;
    return r;
}();
inline constexpr 抓 G1 = [] {
    抓 r = Yorrand框::G1;
    r.火花 = 属性2;
    return r;
}();
// The ultimate's grab holds in place on the ground and knocks back horizontally.
inline constexpr 抓 U1 = [] {
    抓 r = Yorrand框::U1;
    r.对抓取效果 = "固定抓取";
    r.抓取高度 = 0;
    r.受击动作 = "地面受击2";
    r.破抓标志 = "Yorrand奥义抓取";
    r.偏移 = 0;
    r.击退 = {"水平击退", 2, 1, 15};
    return r;
}();

// Spawns an effect from template 0, and the clip name decides which rows of the effect's own frame
// script run. dx counts along the facing: with the base at x 10 and dx 4, the effect appears at 14
// facing right and at 6 facing left. A missing template spawns nothing.
void 球(U& u, const char* clip, float dx = 0, float dy = 0, int 序号 = 0) {
    const engine::Vec3 b = u.底座();
    if (const engine::GameObject* tpl = u.技能特效(0))
        u.生成攻击特效(tpl, {b.x + dx * u.朝向(), b.y + dy}, {1, 1}, u.朝向(), clip, &u, u.角色归属, "暂无", 序号);
}

// Turns the fighter against the target's attack direction: a target attacking toward -1 makes it
// face 1. With any other x than -1 or 1 the facing stays as it was.
void 面向(U& u, const Character& t) {
    if (t.攻击方向.x == -1) u.设置朝向(1);
    else if (t.攻击方向.x == 1) u.设置朝向(-1);
}

// The turn has to come before the move, because the offset is measured along the new facing. A
// target at x 10 attacking left makes the fighter face right, so dx -2 lands at 8, in front of it,
// and dx 1 lands at 11, behind it. With no opponent to track, the fighter neither turns nor moves.
void 闪到最近(U& u, float dx) {
    Character* t = u.追踪最近敌方();
    if (!t) return;
    面向(u, *t);
    const engine::Vec3 p = t->底座位置->position();
    if (u.底座位置) u.底座位置->SetPosition({p.x + dx * u.朝向(), p.y, 0});
}

void 特写(engine::Vec3 at, float 时间, float 缩放) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写(at, 20, 时间, 缩放, 10);
}

// The first two columns are the clip name and the trigger number its events carry. The numbers of
// one clip need not be consecutive: 普攻4段 uses 1, 3, 21 and 22.
const 帧事件行<U> k帧表[] = {
    {"出场", 1, [](U& u) { u.播放音效(0, 1); }},
    {"出场", 2, [](U&) { 抖动("上下", 2); 抖动("定格", 1); }},
    {"普攻1段", 1, [](U& u) { u.播放音效(0, 1); u.水平冲刺(0.6f, 20, 20); }},
    {"普攻1段", 2, [](U& u) { u.生成攻击框(N1); }},
    {"普攻2段", 1, [](U& u) { u.水平冲刺(1.5f, 20, 20); u.播放音效(2, 3); }},
    {"普攻2段", 2, [](U& u) { u.生成攻击框(N2); }},
    {"普攻3段", 1, [](U& u) { u.播放音效(8, 9); u.水平冲刺(2, 20, 15); }},
    {"普攻3段", 2, [](U& u) { u.生成攻击框(N3); }},
    {"普攻4段", 1, [](U& u) { u.水平冲刺(2, 20, 15); u.播放音效(12, 13); 阶段内格挡(u, 1, 3, 2); }},
    {"普攻4段", 3, [](U& u) { u.水平冲刺(1, 25, 15); u.生成攻击框(N4); }},
    {"普攻4段", 21, [](U& u) { u.生成攻击框(N5); }},
    {"普攻4段", 22, [](U& u) { u.水平冲刺(2, 25, 15); u.生成攻击框(N6); }},
    {"普攻5段", 1, [](U& u) { u.播放音效(8, 9); u.水平冲刺(2.5f, 20, 15); u.格挡(0.5f, 3, 2); }},
    {"普攻5段", 2, [](U& u) { u.生成攻击框(N7); }},
    {"普攻防反", 1, [](U& u) { u.播放音效(16, 17); 阶段内定时消失(u, 1); u.护盾解除(); }},
    {"普攻防反", 2, [](U& u) { 闪到最近(u, -2); u.时停(0.1f); }},
    {"普攻防反", 3, [](U& u) { u.生成攻击框(C1); }},
    {"普攻防反", 4, [](U& u) { u.播放音效(8, 9); u.水平冲刺(2, 20, 15); }},
    {"普攻防反", 5, [](U& u) { u.生成攻击框(C2); }},
    {"强化普攻1段", 1, [](U& u) { u.播放音效(2, 3); }},
    {"强化普攻1段", 2, [](U& u) { u.生成攻击框(S1); 球(u, "普攻雷球1"); }},
    {"强化普攻2段", 1, [](U& u) { u.播放音效(2, 3); u.雷球标记目标 = nullptr; }},
    {"强化普攻2段", 2, [](U& u) { u.水平冲刺(0.5f, -10, 20); u.生成攻击框(S2); 球(u, "普攻雷球1"); }},
    {"强化普攻2段", 3, [](U& u) { u.生成攻击框(S2); 球(u, "普攻雷球2"); }},
    {"强化普攻2段", 4, [](U& u) { u.水平冲刺(1.5f, -20, 20); }},
    {"强化普攻3段", 1, [](U& u) { u.播放音效(2, 3); }},
    {"强化普攻3段", 2, [](U& u) { u.定时消失(0.5f); }},
    {"强化普攻3段", 3,
     [](U& u) {
         // A dead mark counts as none.
         Character* mark = u.雷球标记目标.Get();
         // 强化普攻2段 clears the mark on its event 1, so that a target marked before that stage is not
         // chased here.
         if (mark && mark->底座位置 && !mark->是否死亡 && u.底座位置) {
             const engine::Vec3 p = mark->底座位置->position();
             // Stops one unit short of the mark on the side the fighter comes from: with the mark
             // at x 10 and an attack direction of 1 it lands at 9.
             u.底座位置->SetPosition({p.x - u.攻击方向.x, p.y, 0});
         } else {
             // With no usable mark the stage still closes distance, by a plain dash.
             u.水平冲刺(5, 25, 20);
         }
     }},
    {"强化普攻3段", 5, [](U& u) { u.水平冲刺(2, 15, 20); u.起跳(6, -20, 30); }},
    {"强化普攻3段", 41, [](U& u) { u.水平冲刺(2, 20, 20); u.起跳(3, 25, 20); u.生成攻击框(S3); }},
    {"强化普攻3段", 42, [](U& u) { u.水平冲刺(1.5f, 20, 20); u.起跳(2, 15, 20); u.生成攻击框(S4); }},
    {"强化普攻4段", 1, [](U& u) { u.播放音效(2, 3); }},
    {"强化普攻4段", 2, [](U& u) { u.水平冲刺(1, 20, 20); u.起跳(1, 15, 20); u.生成攻击框(S5); }},
    {"强化普攻4段", 3, [](U& u) { u.水平冲刺(5, -25, 20); u.起跳(8, -20, 30); }},
    {"一技能1段", 1, [](U& u) { u.播放音效(16, 17); u.切换形态(true); u.二技能循环次数 = 3; }},
    {"一技能1段", 3,
     [](U& u) {
         // Event 1 sets the counter to 3, so this event jumps back three times (3, 2, 1) and lets
         // the clip run on at the fourth arrival. The re-entry point must lie after event 1, or
         // the counter would be refilled and the loop would not end.
         if (u.二技能循环次数 < 1) return;
         --u.二技能循环次数;
         u.攻击转阶段("一技能1段", "一技能1段", 10, false);
     }},
    {"一技能1段", 4, [](U& u) { u.生成攻击框(K1); }},
    {"一技能1段", 21, [](U& u) { u.播放音效(16, 17); u.生成攻击框(K2); u.奥义可接 = true; }},
    {"一技能1段", 22, [](U& u) { u.生成攻击框(K3); }},
    {"一技能2段", 1, [](U& u) { u.播放音效(16, 17); u.切换形态(true); u.二技能循环次数 = 2; u.时停(0.3f); }},
    {"一技能2段", 2, [](U& u) { u.定时消失(1); u.护盾解除(); }},
    {"一技能2段", 3, [](U& u) { 闪到最近(u, 1); u.时停(0.3f); }},
    {"一技能2段", 5,
     [](U& u) {
         // The same counter serves both stages of skill one, and each stage sets it on its event
         // 1. Here it starts at 2, which gives two jumps back before the clip goes on.
         if (u.二技能循环次数 < 1) return;
         --u.二技能循环次数;
         u.攻击转阶段("一技能2段", "一技能2段", 27, false);
     }},
    {"一技能2段", 41, [](U& u) { u.生成抓取框(G1); }},
    {"一技能2段", 42, [](U& u) { u.生成攻击框(K4); }},
    {"一技能2段", 43, [](U& u) { u.生成攻击框(K5); }},
    {"二技能1段", 1, [](U& u) { u.播放音效(20, 21); u.切换形态(false); }},
    {"二技能1段", 2,
     [](U& u) {
         // The vertical input shifts the spike by 2 per unit and is also handed on as its index:
         // input 1 gives a spike 2 higher with index 1. The cast cuts toward zero, so an input of
         // 0.5 raises the spike by 1 but keeps index 0.
         const float 竖 = u.输入方向.y;
         球(u, "二技能刺1", 4, 2 * 竖, static_cast<int>(竖));
     }},
    {"二技能2段", 1, [](U& u) { u.播放音效(22, 23); u.时停(0.4f); u.切换形态(false); u.护盾解除(); }},
    {"二技能2段", 2,
     [](U& u) {
         // This spike starts at the opponent's base instead of the fighter's and goes straight to
         // the last spike clip. Without an opponent none is spawned.
         Character* t = u.追踪最近敌方();
         if (!t) return;
         const engine::Vec3 p = t->底座位置->position();
         if (const engine::GameObject* tpl = u.技能特效(0))
             u.生成攻击特效(tpl, {p.x, p.y}, {1, 1}, u.朝向(), "二技能刺3", &u, u.角色归属, "暂无", 0);
     }},
    {"二技能2段", 3, [](U& u) { u.定时消失(0.6f); }},
    {"二技能2段", 4, [](U& u) { 闪到最近(u, 0); u.滞空(5); }},
    {"二技能2段", 41, [](U& u) { u.时停(0.2f); u.起跳(6, -30, 20); }},
    {"二技能2段", 51,
     [](U& u) {
         u.落地();
         // The pit is only a visual, placed 0.6 ahead of the base, so at 9.4 for a fighter at x 10
         // facing left. The contact comes from the grab box below and from K6 on event 52.
         const engine::Vec3 b = u.底座();
         if (const engine::GameObject* tpl = u.技能特效(1))
             u.生成纯特效({.特效 = tpl, .生成位置 = {b.x + 0.6f * u.朝向(), b.y}, .生成大小 = {1.2f, 1.2f}, .水平方向 = u.朝向(), .动画 = "砸地坑",
                      .绑定角色 = &u});
         u.生成抓取框(Yorrand框::G2);
         抖动("上下", 1);
     }},
    {"二技能2段", 52, [](U& u) { u.生成攻击框(K6); }},
    {"奥义", 1,
     [](U& u) {
         u.时停(0.6f);
         u.播放音效(24);
         u.护盾解除();
         const engine::Vec3 s = u.角色位置 ? u.角色位置->position() : u.底座();
         特写({s.x, s.y + 4, 0}, 0.6f, 0.9f);
         // Cleared before event 3 puts out the grab box, so a grab that landed in an earlier
         // ultimate does not count for this one.
         u.是否奥义抓取命中 = false;
     }},
    {"奥义", 2, [](U& u) { u.水平冲刺(2, -30, 25); }},
    {"奥义", 3, [](U& u) { u.水平冲刺(18, 40, 10); 径向模糊(3, 0.5f); u.生成抓取框(U1); }},
    {"奥义", 4, [](U& u) { u.奥义追击(0); }},
    {"奥义", 5, [](U&) { 镜头恢复(); }},
};

}  // namespace

// Calls Character's handler directly and so bypasses 鸣神剑士, whose handling of the same event would
// otherwise run on top of this table. The clip name is read after the base call has returned.
void Umrath::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Umrath>("Umrath帧表", k帧表, *this, 当前动画名, 触发帧);
}
