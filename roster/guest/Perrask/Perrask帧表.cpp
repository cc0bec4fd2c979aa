// Perrask's frame script: what each clip's frame labels do, and every box those labels spawn, at
// the fighter's base along its facing.
#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/guest/Perrask/Perrask.h"
#include "roster/guest/Perrask/Perrask技能特效脚本.h"
#include "state/MyTools.h"

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using P = Perrask;

// The k5a row below copies this one, so a field edited here changes both boxes unless the copy
// sets it again.
constexpr 行 k5a检测 = {.说明 = "普攻5段", .给豆类型 = "普攻", .伤害 = 200, .强度 = 0, .跟随 = "跟随底座", .宽 = 2, .深 = 1.5f,
                        .持续 = 0.3f, .高度 = {false, 0, 4.5f}, .浮空 = {"检测", 10, "空中受击2"},
                        .站立 = {"检测", 13, "空中受击2"}, .躺地 = {"检测", 13, "空中受击2"}, .击退 = {"水平击退", 0, 20, 8},
                        .抖动 = {"定格", 1}, .音效 = 0, .火花 = {"暂无", 3}, .被抓 = {"暂无", 12, "空中受击1"},
                        .破抓标志 = "", .吸附 = {"暂无", 1, 0.1f, 20}, .命中回调 = "5a检测"};
constexpr 行 k5a = [] {
    行 r = k5a检测;
    r.宽 = 5.8f;
    r.持续 = 0.2f;
    r.浮空 = {"击飞", 10, "空中受击2"};
    r.站立 = r.躺地 = {"击飞", 13, "空中受击2"};
    r.卡肉 = 0.2f;
    r.音效 = 1;
    r.火花 = {"打击", 3};
    r.命中回调 = "暂无";
    return r;
}();
// Builds one pull of skill two; the boxes of labels 41 and 42 differ only in these four arguments.
// 抓取标志 and 破抓标志 hold the same string, which k二终 names again as its own 破抓标志, so the three must
// change together.
constexpr 抓 二抓(float 抓高, float 偏移, int 方向, float 速度) {
    抓 r{};
    r.说明 = "二技能抓";
    r.给豆类型 = "二技能抓";
    r.伤害 = 150;
    r.强度 = 2;
    r.跟随 = "跟随底座";
    r.dx = 5.5f;
    r.宽 = 15;
    r.深 = 2;
    r.高度 = {false, 0, 8};
    r.对地 = true;
    r.抓取标志 = "Lisvrat二技能抓取";
    r.对抓取效果 = "固定抓取";
    r.抓取高度 = 抓高;
    r.受击动作 = "抓取受击1";
    r.抓取时间 = 0.6f;
    r.破抓标志 = "Lisvrat二技能抓取";
    r.偏移 = 偏移;
    r.击退 = {"水平击退", 2, 速度, 6};
    r.击退方向 = 方向;
    r.抖动 = {"上下", 2};
    r.音效 = 8;
    r.火花 = {"打击", 5};
    r.持续 = 0.15f;
    return r;
}
constexpr 行 k二终 = {.说明 = "二技能抓", .给豆类型 = "二技能", .伤害 = 200, .强度 = 1, .跟随 = "跟随底座", .dx = 5.5f, .宽 = 15,
                      .深 = 2, .持续 = 0.2f, .高度 = {false, 0, 8}, .浮空 = {"暂无", 10, "空中受击2"},
                      .站立 = {"暂无", 13, "空中受击2"}, .躺地 = {"暂无", 13, "空中受击2"}, .击退 = {"水平击退", 1, 80, 3},
                      .卡肉 = 0.1f, .抖动 = {"单次", 2}, .音效 = 0, .火花 = {"打击", 3}, .被抓 = {"击飞", 8, "空中受击1"},
                      .破抓标志 = "Lisvrat二技能抓取", .吸附 = {"暂无", 1, 0.1f, 20}, .命中滤镜 = "闪蓝", .命中回调 = "普攻标记"};
// Copies a skill-two pull, then gives it its own 抓取标志 and a hold of 2.5 s instead of 0.6. 破抓标志 is
// not overridden, so it still carries the skill-two string, and damage stays 150.
constexpr 抓 k组一抓 = [] {
    抓 r = 二抓(2.5f, 1.5f, 1, 15);
    r.dx = 6;
    r.宽 = 14;
    r.抓取标志 = "Lisvrat组合技一抓取";
    r.抓取时间 = 2.5f;
    r.击退 = {"急停", 2, 15, 6};
    return r;
}();

float F(const P& p) { return static_cast<float>(p.朝向()); }
engine::Vec2 前(const P& p, float x, float y) {
    const engine::Vec3 b = p.底座();
    return {b.x + x * F(p), b.y + y};
}
engine::Vec3 精灵(const P& p) { return p.角色位置 ? p.角色位置->position() : p.底座(); }
using 镜头效果::抖动;
using 镜头效果::波动;

engine::GameObject* 特效(P& p, const char* clip, engine::Vec2 at, int 序号 = 0) {
    const engine::GameObject* tpl = p.技能特效(序号);
    return tpl ? p.生成攻击特效(tpl, at, {1, 1}, p.朝向(), clip, &p, p.角色归属, "暂无", 0) : nullptr;
}
void 特写(engine::Vec3 at, float v, float t, float z, float zv) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写(at, v, t, z, zv);
}
// "at the marked target's base" with an offset along the facing, else `前` (x, 0).
engine::Vec2 标记处(P& p, float 偏, float 否则) {
    // 普攻3段 passes -6 and 0: facing right with the marked target at x 20, the effect starts at 14,
    // six units short of it. Without a mark it starts at the fighter's own base.
    if (Character* t = p.标记目标()) {
        const engine::Vec3 q = t->底座位置->position();
        return {q.x + 偏 * F(p), q.y};
    }
    return 前(p, 否则, 0);
}
void 弹墙(P& p) {
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const int f = p.朝向();
    const float edge = f == 1 ? d->地图x轴边缘[1] : d->地图x轴边缘[0];
    const float x = f == 1 ? edge + 0.7f : edge - 0.7f;
    // The farther the fighter is from the edge it faces, the higher the speed and the lower the
    // drag. Facing right from x 5 with the edge at 20, the distance is 15, which gives 25 and 9; a
    // distance of exactly 9 already falls in that band.
    const float dist = std::fabs(edge - p.底座().x);
    const float speed = dist < 9 ? 20 : dist < 18 ? 25 : dist < 27 ? 30 : 37;
    const float drag = dist < 9 ? 10 : dist < 18 ? 9 : dist < 27 ? 8 : 5;
    d->生成墙体框({.说明 = "弹墙", .墙体类型 = "反弹", .宽 = 3, .深 = 3, .高度 = {.高 = 20}, .持续 = 0.8f, .伤害 = 200,
                   .强度 = 2, .击飞力度 = 13, .击退 = {"水平击退", 0, speed, drag}, .击退方向 = -f, .卡肉 = 0.15f,
                   .抖动 = {"单次", 2}}, {x, p.底座().y}, &p);
}
// Decides how the flight goes on: with time left of the 3 s set at label 2 the clip restarts from
// frame 15, otherwise it jumps to frame 58. These are start frames, not label numbers of the
// table.
void 飞行续(P& p, bool 变速) {
    if (p.组合技飞行计时 > 0) {
        p.攻击转阶段("组合技二", "组合技二", 15, false);
        if (变速) p.变速启动(0.8f * p.移动速度);
    } else {
        p.攻击转阶段("组合技二", "组合技二", 58, false);
    }
}

// 二技能抓取命中 is cleared at label 1 of skill two, before label 2 spawns the effect, so a grab from an
// earlier use cannot take the jump to frame 32 at label 3. 一技能可长按 is likewise opened at label 0 of
// skill one and closed when the small ray fires.
const 帧事件行<P> k帧表[] = {
    {"出场", 1, [](P& p) { p.播放音效(15); }},
    {"替身", 1, [](P& p) { p.播放音效(7); }},
    {"普攻1段", 1, [](P& p) { p.播放音效(0); 特效(p, "1a", 前(p, 0, 0)); }},
    {"普攻1段", 2, [](P& p) { 特效(p, "1a2", 前(p, 0, 0)); }},
    {"普攻2段", 1, [](P& p) { p.播放音效(1); 特效(p, "2a", 标记处(p, 0, 6)); }},
    {"普攻3段", 1, [](P& p) { p.播放音效(2); 特效(p, "3a", 标记处(p, -6, 0)); }},
    {"普攻4段", 1, [](P& p) { p.播放音效(3); }},
    {"普攻4段", 2, [](P& p) { 特效(p, "4a", 标记处(p, 0, 8.5f)); }},
    {"普攻5段", 1, [](P& p) { p.播放音效(4); p.定时无敌(0.25f); p.水平冲刺(9, 40, 20); p.生成攻击框(k5a检测); }},
    {"普攻5段", 2, [](P& p) { p.生成攻击框(k5a); }},
    {"一技能1段", 0, [](P& p) { p.组合技可接 = false; p.一技能可长按 = true; p.一技能命中 = false; }},
    {"一技能1段", 1, [](P& p) { p.一技能可长按 = false; p.播放音效(5); p.播放音效(8); 特效(p, "一技能小炮", 前(p, 0, 0)); }},
    {"一技能2段", 1, [](P& p) { p.播放音效(6); p.播放音效(9); 特效(p, "一技能大炮", 前(p, -0.5f, 0)); }},
    {"主动替身", 1, [](P& p) { p.播放音效(14); }},
    {"二技能1段", 1, [](P& p) { p.二技能抓取命中 = false; p.播放音效(10); }},
    {"二技能1段", 2, [](P& p) { 波动(0.4f, 30); 抖动("上下", 2); 特效(p, "二技能", 前(p, 6.5f, 0)); }},
    {"二技能1段", 3, [](P& p) { if (p.二技能抓取命中) p.攻击转阶段("二技能1段", "二技能1段", 32, false); }},
    {"二技能1段", 5, [](P& p) { 弹墙(p); }},
    {"二技能1段", 41, [](P& p) { p.播放音效(11); p.生成抓取框(二抓(6, 1, -1, 15)); }},
    {"二技能1段", 42, [](P& p) { p.播放音效(11); p.生成抓取框(二抓(2.5f, 4, 1, 16)); }},
    {"二技能1段", 43, [](P& p) { p.播放音效(12); p.生成攻击框(k二终); }},
    {"嘲讽", 1, [](P& p) { p.播放音效(13); }},
    {"嘲讽", 2, [](P& p) { p.Lisvrat回能(); }},
    {"组合技一", 1, [](P& p) { p.播放音效(17); p.生成抓取框(k组一抓); }},
    {"组合技一", 2, [](P& p) { p.播放音效(9); p.播放音效(9); 特效(p, "组合技一", 前(p, 7.5f, 0)); }},
    {"组合技二", 1, [](P& p) { p.起跳(3.5f, 20, 0); p.播放音效(6); }},
    {"组合技二", 2, [](P& p) { p.格挡(3, 3, 1); p.组合技飞行计时 = 3; p.变速启动(0.8f * p.移动速度); }},
    {"组合技二", 3, [](P& p) { 飞行续(p, false); }},
    {"组合技二", 4, [](P& p) { p.播放音效(5); p.播放音效(8); 特效(p, "组合技小炮", 前(p, 0, 0)); }},
    {"组合技二", 5, [](P& p) { 飞行续(p, true); }},
    {"组合技二", 6, [](P& p) { p.播放音效(20); p.变速解除(); p.起跳(4, -30, 10); }},
    {"组合技二", 7, [](P& p) { p.落地(); }},
    {"奥义", 1,
     [](P& p) {
         p.播放音效(14);
         p.时停(0.5f);
         const engine::Vec3 s = 精灵(p);
         特写({s.x + 3 * F(p), s.y + 3, 0}, 30, 2, 0.9f, 30);
     }},
    {"奥义", 2,
     [](P& p) {
         抖动("上下", 2);
         engine::GameObject* o = nullptr;
         // Only a marked target fills o. Without one the blast starts 12 ahead of the fighter and
         // is not kept, so label 3 skips its repositioning.
         if (Character* t = p.标记目标()) {
             const engine::Vec3 q = t->底座位置->position();
             特写({q.x, q.y + 3, 0}, 65, 7, 1, 60);
             o = 特效(p, "奥义特效", {q.x, q.y}, 2);
         } else {
             const engine::Vec3 s = 精灵(p);
             特写({s.x + 12 * F(p), s.y + 3, 0}, 65, 7, 1, 60);
             特效(p, "奥义特效", 前(p, 12, 0), 2);
         }
         Perrask技能特效脚本* s = o ? o->GetComponentInChildren<Perrask技能特效脚本>(true) : nullptr;
         p.奥义特效 = s ? o : nullptr;
         if (s) p.奥义特效出池代数 = s->出池代数;
     }},
    {"奥义", 3,
     [](P& p) {
         engine::GameObject* o = p.奥义特效.Get();
         Perrask技能特效脚本* s = o ? o->GetComponentInChildren<Perrask技能特效脚本>(true) : nullptr;
         // The object comes from a pool, so the reference alone could mean a later use of it; the
         // generation number tells them apart. With the blast at x 30 and the fighter facing
         // right, the base lands at 18, the same 12 units of spacing as in the unmarked case.
         if (s && o->activeSelf() && s->是否同一次出池(p.奥义特效出池代数) && p.底座位置) {
             const engine::Vec3 r = s->底座变换()->position();
             p.底座位置->SetPosition({r.x - 12 * F(p), r.y, 0});
         }
         p.播放音效(18);
         p.滞空(7);
         p.水平瞬移(-3);
     }},
    {"奥义", 4, [](P& p) { p.落地(); }},
    {"奥义", 5,
     [](P& p) {
         p.播放音效(16);
         镜头效果::镜头恢复();
         if (MyTools::生成随机数(1, 3) == 1)
             if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("标记到了，逃不掉的。", 2);
     }},
};

}  // namespace

void Perrask::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    执行帧事件<Perrask>("Perrask帧表", k帧表, *this, 当前动画名, 触发帧);
}
