/*
 * Runs the summoned toad as a cycle of clips. Frame events in k帧表 start its boxes, moves and
 * effects and choose the next clip, while 移动次数计数, raised at each unridden take-off, tells 跳后决定
 * when the cycle ends. Update corrects the root after the base class has run: first back inside
 * the stage, then onto the rider's base. Hits marked "Fravolk普攻标记" are passed to the owning
 * fighter through 命中回调.
 */
#include "roster/heroes/Fravolk/Fravolk特效脚本.h"

#include <algorithm>
#include <cmath>

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/heroes/Fravolk/Fravolk.h"

ENGINE_REGISTER_COMPONENT(Fravolk特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Fravolk特效脚本;

constexpr 效 飞(float p) { return {"击飞", p, "空中受击1"}; }
constexpr 效 浮(float p) { return {"浮空", p, "空中受击1"}; }

// A hop's slam box: 14 × 2.5 behind the root, reach 7, pulling to the root's facing side.
constexpr 行 蛙跳(float t, int 伤害, 效 浮空, 效 站立, 效 躺地, float 阻力, float 吸速, float 卡肉) {
    return {.说明 = "二技能蛙跳", .给豆类型 = "二技能", .伤害 = 伤害, .强度 = 1, .跟随 = "跟随底座", .dx = -2, .宽 = 14,
            .深 = 2.5f, .持续 = t, .高度 = {false, 0, 7}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地,
            .击退 = {"水平击退", 1, 15, 阻力}, .卡肉 = 卡肉, .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 1},
            .吸附 = {"中心吸附", 1, 0.1f, 吸速}, .命中回调 = "Fravolk普攻标记"};
}
// kT1 to kT3 belong to events 1 to 3 of a free hop, kR1 to kR3 to those of a ridden one. A full
// free hop deals 100 + 120 + 180 = 400, a ridden one 80 + 100 + 120 = 300.
constexpr 行 kT1 = 蛙跳(0.15f, 100, 飞(6), 飞(8), 飞(8), 6, 80, 0.1f);
constexpr 行 kT2 = 蛙跳(0.1f, 120, 浮(3), 飞(8), 飞(8), 8, 45, 0);
constexpr 行 kT3 = 蛙跳(0.1f, 180, 飞(12), 飞(12), 飞(12), 8, 45, 0.1f);
constexpr 行 kR1 = 蛙跳(0.1f, 80, 飞(6), 飞(8), 飞(8), 6, 80, 0);
constexpr 行 kR2 = 蛙跳(0.1f, 100, 浮(3), 飞(8), 飞(8), 8, 40, 0);
constexpr 行 kR3 = 蛙跳(0.1f, 120, 飞(10), 飞(12), 飞(12), 8, 40, 0.15f);

// 破抓标志 must stay the same string as 抓取标志 in 吐舌: it ties this blow to the targets the tongue holds,
// and 被抓 gives their launch.
constexpr 行 破抓(float R) {
    return {.说明 = "蛤蟆吐舌破抓", .给豆类型 = "二技能", .伤害 = 120, .强度 = 1, .跟随 = "跟随底座", .dx = 8, .宽 = 18,
            .深 = 2, .持续 = 0.08f, .高度 = {false, 0, R}, .浮空 = 飞(8), .站立 = 飞(10), .躺地 = 飞(10),
            .击退 = {"水平击退", 1, 18, 10}, .卡肉 = 0.1f, .抖动 = {"单次", 3}, .音效 = 1, .火花 = {"打击", 1},
            .被抓 = 飞(8), .破抓标志 = "蛤蟆吐舌抓取", .吸附 = {"水平吸附", -4, 0.1f, 90}, .命中回调 = "Fravolk普攻标记"};
}
constexpr 抓 吐舌(float dx, float 宽, float R, float 偏移) {
    return {.说明 = "蛤蟆吐舌抓取", .给豆类型 = "二技能", .伤害 = 80, .强度 = 1, .跟随 = "跟随底座", .dx = dx, .宽 = 宽,
            .深 = 2, .高度 = {false, 0, R}, .对地 = true, .抓取标志 = "蛤蟆吐舌抓取", .对抓取效果 = "固定抓取",
            .抓取高度 = 2, .受击动作 = "抓取受击1", .抓取时间 = 1, .破抓标志 = "蛤蟆吐舌抓取", .偏移 = 偏移,
            .抖动 = {"单次", 1}, .音效 = 0, .火花 = {"暂无", 1}, .持续 = 0.12f, .击退 = {"暂无", 1, 10, 20}};
}

void 砸坑特效(特& s) {
    const engine::Vec3 p = s.底座变换()->position();
    if (const engine::GameObject* tpl = s.通用特效(0))
        s.生成纯特效({.特效 = tpl, .生成位置 = {p.x - 2, p.y}, .水平方向 = s.攻击方向, .动画 = "蛤蟆下砸特效", .绑定特效 = &s});
}

// Update enforces the limit on later frames; this just switches it on and sets how far past the
// edge the toad may go.
void 限位(特& s) {
    s.特效限位 = true;
    s.特效限位裕度 = 2;
}

const 帧事件行<特> k帧表[] = {
    {"蛤蟆移动", 1,
     [](特& s) {
         s.播放音效(0);
         限位(s);
         // Counted at take-off, so event 4 of the same clip already includes this hop: after the
         // third the count is 3, which is > 2, and the toad vanishes.
         ++s.移动次数计数;
         s.水平移动(10, 45);
         const float h = s.蛤蟆y方向指令 == 1 ? 2.2f : s.蛤蟆y方向指令 == -1 ? -1.5f : 0;
         // Both slanted moves take the same starting point, so an upward command lifts the toad by
         // 2.2 in total, not 4.4. They last 0.5 / 10 = 0.05 s and 3 / 30 = 0.1 s; without a
         // command the second is left out.
         s.斜向移动(0.5f, 10, h);
         if (std::abs(h) > 0.01f) s.斜向移动(3, 30, h);
         // The command is used up here, so one stick input steers one hop.
         s.蛤蟆y方向指令 = 0;
         s.生成攻击框(kT1);
     }},
    {"蛤蟆移动", 2, [](特& s) { 限位(s); s.生成攻击框(kT2); }},
    {"蛤蟆移动", 3, [](特& s) { 限位(s); 砸坑特效(s); s.生成攻击框(kT3); s.播放音效(4); }},
    {"蛤蟆移动", 4, [](特& s) { s.跳后决定(); }},
    {"蛤蟆待机", 1, [](特& s) { s.特效转阶段("蛤蟆移动", 0); }},
    {"蛤蟆喷火", 1, [](特& s) { s.特效转阶段(s.移动次数计数 < 3 ? "蛤蟆移动" : "蛤蟆消散", 0); }},
    {"骑蛤蟆移动", 1, [](特& s) { 限位(s); s.生成攻击框(kR1); }},
    {"骑蛤蟆移动", 2, [](特& s) { s.生成攻击框(kR2); }},
    {"骑蛤蟆移动", 3, [](特& s) { 砸坑特效(s); s.生成攻击框(kR3); s.播放音效(4); }},
    {"骑蛤蟆移动", 4, [](特& s) { s.特效转阶段(s.是否骑乘状态 ? "骑蛤蟆待机" : "蛤蟆移动", 0); }},
    {"蛤蟆吐舌", 1, [](特& s) { s.生成抓取框(吐舌(4, 8, 8, 4)); }},
    {"蛤蟆吐舌", 2, [](特& s) { s.生成抓取框(吐舌(8, 18, 8, 6)); }},
    {"蛤蟆吐舌", 3, [](特& s) { s.生成攻击框(破抓(8)); }},
    {"蛤蟆吐舌", 4, [](特& s) { s.跳后决定(); }},
    {"骑蛤蟆吐舌", 1, [](特& s) { s.生成抓取框(吐舌(4, 8, 6, 4)); }},
    {"骑蛤蟆吐舌", 2, [](特& s) { s.生成抓取框(吐舌(8, 18, 6, 6)); }},
    {"骑蛤蟆吐舌", 3, [](特& s) { s.生成攻击框(破抓(6)); }},
    {"骑蛤蟆吐舌", 5, [](特& s) { s.特效转阶段("骑蛤蟆待机", 0); }},
};

}  // namespace

// The object is used again from a pool, so hop count, command and ride state of the previous
// summoning have to be cleared each time it is enabled.
void Fravolk特效脚本::OnEnable() {
    攻击特效脚本::OnEnable();
    移动次数计数 = 0;
    蛤蟆y方向指令 = 0;
    是否骑乘状态 = false;
    是否跟随角色 = false;
    跟随偏移 = {};
}

// Unlike OnEnable, this also stops the movement, marks the toad as landed and lifts the stage
// limit, but it keeps 跟随偏移 and the stick command.
void Fravolk特效脚本::重置蛤蟆状态() {
    移动次数计数 = 0;
    是否骑乘状态 = false;
    是否跟随角色 = false;
    特效限位 = false;
    是否落地 = true;
    是否停止移动 = true;
    特效限位裕度 = 0;
}

void Fravolk特效脚本::跳后决定() {
    // The hop limit is tested first, so a toad that has used its hops vanishes even with an
    // opponent in range.
    if (是否达到最大移动次数()) 特效转阶段("蛤蟆消散", 0);
    else if (是否存在可追击敌人()) 特效转阶段("蛤蟆移动", 0);
    else 特效转阶段("蛤蟆待机", 0);
}

void Fravolk特效脚本::Update() {
    攻击特效脚本::Update();
    engine::Transform* root = 底座变换();
    const 战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (特效限位 && d) {
        const engine::Vec3 p = root->position();
        const float m = 特效限位裕度;
        // Only the vertical position triggers the correction. With an upper edge of 5 and a margin
        // of 2 the toad may drift up to 7; on reaching it, it is put back to 5, while x is limited
        // with the margin included.
        if (p.y <= d->地图y轴边缘[0] - m || p.y >= d->地图y轴边缘[1] + m) {
            是否停止移动 = true;
            root->SetPosition({std::clamp(p.x, d->地图x轴边缘[0] - m, d->地图x轴边缘[1] + m),
                               std::clamp(p.y, d->地图y轴边缘[0], d->地图y轴边缘[1]), 0});
        }
    }
    const Character* owner = 绑定角色.Get();
    // Comes after the limit, so the rider's base has the last word. In a clip outside this list
    // the toad stays where it is, even with 是否跟随角色 set.
    if (是否跟随角色 && owner && owner->底座位置 &&
        Character::属于(当前动画名, {"骑蛤蟆移动", "骑蛤蟆待机", "蛤蟆喷火", "骑蛤蟆吐舌"})) {
        const engine::Vec3 b = owner->底座位置->position();
        root->SetPosition({b.x + 跟随偏移.x, b.y + 跟随偏移.y, 0});
    }
}

bool Fravolk特效脚本::是否存在可追击敌人() const {
    const Character* owner = 绑定角色.Get();
    if (!owner) return false;
    const engine::Vec3 r = 底座变换()->position();
    engine::World* world = gameObject()->world();
    if (!world) return false;
    for (Character* c : world->FindObjectsOfType<Character>()) {
        // Skips the owner's side and fighters that are invulnerable, dead or without a base, so
        // none of them keeps the toad hopping.
        if (!c || c->角色归属 == owner->角色归属 || c->是否无敌 || c->受击状态 == "死亡" || !c->底座位置) continue;
        const engine::Vec3 p = c->底座位置->position();
        if (std::abs(p.x - r.x) <= 蛤蟆索敌水平范围 && std::abs(p.y - r.y) <= 蛤蟆索敌竖直范围) return true;
    }
    return false;
}

void Fravolk特效脚本::斜向移动(float 水平距离, float 水平速度, float 竖直偏移) {
    StartRoutine(斜向移动协程(水平距离, 水平速度, 竖直偏移));
}

engine::Routine Fravolk特效脚本::斜向移动协程(float d, float v, float h) {
    // Speed is raised to at least 1 and the time to at least 0.01 s, so the division by `duration`
    // below cannot be by zero.
    const float duration = std::max(d / std::max(v, 1.0f), 0.01f);
    float elapsed = 0;
    engine::Transform* root = 底座变换();
    const engine::Vec3 start = root->position();
    // The facing is read once here; turning the toad later does not bend a move under way.
    const engine::Vec3 target{start.x + d * static_cast<float>(攻击方向), start.y + h, start.z};
    // Moves started together all start from where the root stood when they were started: the
    // first step waits for the next frame, so one move's first placing is not another's start.
    co_await engine::NextFrame{};
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
        root->SetPosition({start.x + (target.x - start.x) * k, start.y + (target.y - start.y) * k, start.z});
        co_await engine::NextFrame{};
    }
    root->SetPosition(target);
}

void Fravolk特效脚本::命中回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 != "Fravolk普攻标记" || !命中目标) return;
    if (Fravolk* f = dynamic_cast<Fravolk*>(绑定角色.Get())) f->标记(命中目标);
}

void Fravolk特效脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Fravolk特效帧表", k帧表, *this, clip, 触发帧);
}
