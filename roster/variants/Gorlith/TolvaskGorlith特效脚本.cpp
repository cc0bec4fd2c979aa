/*
 * Turns the frame events of several effect clips into hit boxes, shakes and movement through one
 * table, looked up by clip name and event number. The lightning ball alone keeps state: its events
 * bind the owner, start the chase and test for arrival, Update moves it between events, and 命中回调
 * reports a touch. Arrival and touch both end in 雷球开始爆炸, whose clip jump leads on to the explosion
 * box. The other clips mostly just spawn prepared rows.
 */
#include "battle/镜头效果.h"
#include "roster/variants/Gorlith/TolvaskGorlith特效脚本.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"
#include "roster/variants/Gorlith/Gorlith.h"

ENGINE_REGISTER_COMPONENT(TolvaskGorlith特效脚本);

namespace {

using 行 = 攻击框行;
using 效 = 攻击框行::状态效果;
using 特 = TolvaskGorlith特效脚本;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 效 无反应{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }

// The lightning ball: its contact box and its explosion.
constexpr 行 k雷球接触 = {.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 20, .强度 = 0, .跟随 = "跟随底座", .宽 = 5.5f,
                          .深 = 2, .持续 = 0.7f, .高度 = 离地(9.5f), .浮空 = 飞(1), .站立 = {"僵直", 0.5f, "地面受击1"},
                          .躺地 = {"触地", 0.5f, "地面受击2"}, .击退 = {"急停", 0, 10, 10}, .卡肉 = 0.15f, .音效 = 0,
                          .被抓 = 无反应, .命中回调 = "雷球检测"};
// Unlike the contact row this one names no hit callback, so a hit by the explosion does not report
// back as a touch of the ball.
constexpr 行 k雷球爆炸 = {.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 400, .强度 = 1, .跟随 = "跟随底座", .宽 = 6,
                          .深 = 2, .持续 = 0.2f, .高度 = 离地(14.5f), .浮空 = 飞(17), .站立 = 飞(17), .躺地 = 飞(17),
                          .击退 = {"水平击退", 1, 5, 10}, .卡肉 = 0.2f, .音效 = 0, .火花 = {"属性", 2},
                          .被抓 = 无反应, .命中滤镜 = "闪蓝"};

// The fire breath of a slide: label and point category `豆`.
constexpr 行 吐火1(const char* 豆) {
    // The first breath staggers a standing target and pulls it in, the second launches it. Their
    // base damages are 150 and 250, so 400 when both land.
    return {.说明 = 豆, .给豆类型 = 豆, .伤害 = 150, .强度 = 1, .跟随 = "跟随底座", .宽 = 10, .深 = 2.6f, .持续 = 0.3f,
            .高度 = 离地(11), .浮空 = {"浮空", 4.5f, "空中受击1"}, .站立 = {"僵直", 0.9f, "地面受击1"}, .躺地 = 无反应,
            .击退 = {"水平击退", 1, 15, 5}, .卡肉 = 0.1f, .抖动 = {"单次", 1}, .音效 = 4, .火花 = {"属性", 1},
            .被抓 = 无反应, .吸附 = {"水平吸附", 3, 0.2f, 30}};
}
constexpr 行 吐火3(const char* 豆) {
    return {.说明 = 豆, .给豆类型 = 豆, .伤害 = 250, .强度 = 1, .跟随 = "跟随底座", .dx = 2, .宽 = 16, .深 = 3,
            .持续 = 0.2f, .高度 = 离地(11), .浮空 = 飞(16), .站立 = 飞(17), .躺地 = 飞(17),
            .击退 = {"水平击退", 1, 5, 15}, .卡肉 = 0.15f, .音效 = 4, .火花 = {"属性", 1}, .被抓 = 无反应,
            .吸附 = {"水平吸附", 3, 0.15f, 20}, .命中滤镜 = "闪红"};
}

// The thrown spear.
constexpr 行 k长矛1 = {.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 400, .强度 = 1, .跟随 = "跟随底座", .dx = 12,
                       .宽 = 16, .深 = 2.2f, .持续 = 0.2f, .高度 = 离地(12), .浮空 = 飞(6),
                       .站立 = {"僵直", 0.7f, "地面受击1"}, .躺地 = 飞(8), .击退 = {"水平击退", 1, 15, 5},
                       .抖动 = {"两次", 3}, .音效 = 0, .火花 = {"属性", 2}, .被抓 = 无反应,
                       .吸附 = {"水平吸附", 2, 0.1f, 40}, .命中滤镜 = "闪蓝"};
// This box reaches wider than the first, 26 against 16, and launches a standing target that the
// first one only staggers.
constexpr 行 k长矛2 = {.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 500, .强度 = 1, .跟随 = "跟随底座", .dx = 12,
                       .宽 = 26, .深 = 2.2f, .持续 = 0.2f, .高度 = 离地(12), .浮空 = 飞(17), .站立 = 飞(19),
                       .躺地 = 飞(19), .击退 = {"水平击退", 1, 5, 15}, .卡肉 = 0.15f, .抖动 = {"单次", 1}, .音效 = 0,
                       .火花 = {"属性", 2}, .被抓 = 无反应, .命中滤镜 = "闪蓝"};

// The ultimate's release: one box shape, four strengths.
constexpr 行 释放(int 伤害, 效 浮, 效 站, 效 躺, 效 抓, float 卡肉 = 0, const char* 破抓 = "") {
    return {.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 伤害, .强度 = 1, .跟随 = "跟随底座", .dx = 12, .宽 = 24,
            .深 = 4.5f, .持续 = 0.2f, .高度 = 离地(18), .浮空 = 浮, .站立 = 站, .躺地 = 躺,
            .击退 = {"水平击退", 1, 0, 5}, .卡肉 = 卡肉, .抖动 = {"单次", 1}, .音效 = 0, .火花 = {"属性", 4},
            .被抓 = 抓, .破抓标志 = 破抓};
}
// The index is the event number used in the frame table, so moving a row changes which hit it
// belongs to. Base damages add up to 150 + 90 + 130 + 150 = 520, and the last row launches
// hardest. Only the first row carries the grab-break mark.
constexpr 行 k释放[] = {
    释放(150, 飞(6, "空中受击2"), 飞(8), 飞(8, "空中受击2"), 飞(10), 0.15f, "Gorlith奥义抓取"),
    释放(90, 飞(2, "空中受击2"), 飞(2), 飞(2, "空中受击2"), {"暂无", 10, "空中受击1"}),
    释放(130, 飞(6, "空中受击2"), 飞(6), 飞(6, "空中受击2"), {"暂无", 10, "空中受击1"}),
    释放(150, 飞(12, "空中受击2"), 飞(14), 飞(14, "空中受击2"), {"暂无", 10, "空中受击1"}, 0.18f),
};

// The fifth normal's fireball.
constexpr 行 k火球 = {.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 200, .强度 = 0, .跟随 = "跟随底座", .dx = 4, .宽 = 12,
                      .深 = 2, .持续 = 0.2f, .高度 = 离地(15), .浮空 = 飞(15), .站立 = 飞(15), .躺地 = 飞(15),
                      .击退 = {"水平击退", 0, 1, 5}, .卡肉 = 0.15f, .抖动 = {"单次", 3}, .音效 = 3,
                      .火花 = {"属性", 1}, .被抓 = 无反应, .命中滤镜 = "闪红"};

using 镜头效果::抖动;

void 吐火事件1(特& s, const char* 豆) {
    s.水平移动(10, 30);
    s.生成攻击框(吐火1(豆));
}
void 吐火事件3(特& s, const char* 豆) {
    抖动("上下", 2);
    抖动("两次", 2);
    s.生成攻击框(吐火3(豆));
}

// The same event number means different things under different clips, so a row needs both keys.
// Renaming a clip without its rows here would leave its events without effect.
const 帧事件行<特> k帧表[] = {
    // The lightning ball.
    {"二技能三段雷球", 1,
     [](特& s) {
         // The cast gives null when the owner is not a Gorlith; the ball then stays in place and
         // explodes at event 3. Clearing the flag lets this flight answer a touch.
         s.临时绑定角色 = dynamic_cast<Gorlith*>(s.绑定角色.Get());
         s.雷球爆炸 = false;
     }},
    {"二技能三段雷球", 2,
     [](特& s) {
         s.生成攻击框(k雷球接触);
         // Works as a switch: Update tests it for being above 0 but does not count it down, so the
         // flight goes on until the explosion sets it to 0.
         s.雷球追踪计时 = 2;
         s.雷球销毁计时 = 4;
     }},
    {"二技能三段雷球", 3,
     [](特& s) {
         // A ball whose owner is gone has no point to fly to: it explodes where it is.
         const Gorlith* owner = s.临时绑定角色.Get();
         const engine::Vec3 at = s.底座变换()->position();
         if (!owner || engine::Vec3::Distance(at, owner->雷球追踪位置) <= 0.1f) {
             s.雷球开始爆炸(9);
         } else {
             // Not there yet: the clip goes to frame 5 and the chase stays on, so the flight can
             // last as long as the distance needs.
             s.特效转阶段("二技能三段雷球", 5);
             s.雷球追踪计时 = 2;
         }
     }},
    {"二技能三段雷球", 4,
     [](特& s) {
         s.生成攻击框(k雷球爆炸);
         // The sound belongs to the owner and is skipped if that is gone; the box above has been
         // spawned regardless.
         if (Character* owner = s.绑定角色.Get()) owner->播放音效(26, 27);
         抖动("上下", 2);
     }},
    // The fire breath of the slides.
    {"一技能滑普攻吐火", 1, [](特& s) { 吐火事件1(s, "一技能"); }},
    {"一技能滑普攻吐火", 2, [](特& s) { s.特效限位 = true; }},
    {"一技能滑普攻吐火", 3, [](特& s) { 吐火事件3(s, "一技能"); }},
    {"二技能滑普攻吐火", 1, [](特& s) { 吐火事件1(s, "二技能"); }},
    {"二技能滑普攻吐火", 2, [](特& s) { s.特效限位 = true; }},
    {"二技能滑普攻吐火", 3, [](特& s) { 吐火事件3(s, "二技能"); }},
    // The thrown spear.
    {"一技能脱手特效", 1, [](特& s) { s.生成攻击框(k长矛1); 抖动("上下", 1); }},
    {"一技能脱手特效", 2, [](特& s) { s.生成攻击框(k长矛2); 抖动("上下", 2); }},
    // The ultimate's release.
    {"Gorlith奥义脱手特效", 0, [](特& s) { s.生成攻击框(表行(k释放, 0)); }},
    {"Gorlith奥义脱手特效", 1, [](特& s) { s.生成攻击框(表行(k释放, 1)); }},
    {"Gorlith奥义脱手特效", 2, [](特& s) { s.生成攻击框(表行(k释放, 2)); 抖动("上下", 1); }},
    {"Gorlith奥义脱手特效", 3, [](特& s) { s.生成攻击框(表行(k释放, 3)); 抖动("上下", 2); }},
    // The fireball.
    {"第5A火球特效", 1, [](特& s) { s.生成攻击框(k火球); }},
};

}  // namespace

void TolvaskGorlith特效脚本::Update() {
    攻击特效脚本::Update();
    const float dt = engine::Time::deltaTime();
    if (雷球追踪计时 > 0) {
        if (const Gorlith* owner = 临时绑定角色.Get()) {
            engine::Transform* root = 底座变换();
            // The target is read from the owner each frame, so a point that changes during the
            // flight bends the ball's path.
            const engine::Vec3 at = root->position(), to = owner->雷球追踪位置;
            const float step = 40 * dt;
            const float d = engine::Vec3::Distance(at, to);
            // Landing exactly on the point avoids overshooting, lets the 0.1 arrival test succeed
            // and keeps a zero distance out of the division. With dt = 0.02 the step is 0.8; at a
            // distance of 5 the ball covers 0.8 / 5 = 0.16 of the way.
            if (d <= step || d <= 0) root->SetPosition(to);
            else root->SetPosition(at + (to - at) * (step / d));
        }
    }
    雷球销毁计时 = 雷球销毁计时 > 0 ? 雷球销毁计时 - dt : 0;
}

// Arrival or a lost owner comes in with frame 9, a touch with frame 8. Zeroing the chase timer is
// what stops Update from moving the ball any further.
void TolvaskGorlith特效脚本::雷球开始爆炸(int 帧) {
    雷球爆炸 = true;
    雷球追踪计时 = 0;
    雷球销毁计时 = 0;
    特效转阶段("二技能三段雷球", 帧);
}

void TolvaskGorlith特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Gorlith特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void TolvaskGorlith特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    // The contact box can hit several characters, or hit again after the explosion began; the flag
    // lets only the first report restart the clip.
    if (回调效果 == "雷球检测" && !雷球爆炸) 雷球开始爆炸(8);
}
