// Lessrin's frame script: what each clip's frame labels do, and every box those labels spawn.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/celestial/Lessrin/Lessrin.h"
#include "roster/阶段内消失.h"

namespace {

using namespace 镜头效果;
using L = Lessrin;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// The fifth stage's rise is longer than its clip: once the fighter is free it stands on its base.
// The landing of a free fighter in Character::冲刺 takes a jump that is over or a hover a move left
// behind, not a rise still climbing: left to it, this one would carry the free fighter on up to
// its full height and put it down only there.
engine::Routine 落地于阶段结束(L& l, unsigned 阶段) {
    while (l.阶段序号 == 阶段 && l.攻击状态 != "无") co_await engine::NextFrame{};
    // A new move also ends the wait by changing 阶段序号. 攻击状态 is then not "无", so the test fails and
    // that move keeps control of the height.
    if (l.攻击状态 == "无" && l.受击状态 == "无" && l.是否跳跃) l.落地();
}

// Both macros expand to designated initialisers, which C++ accepts only in the order the fields
// are declared, so each must keep its place within a row.
#define 带(lo, hi) .高度 = {false, lo, hi}
#define 退(s, v, d) .击退 = {"水平击退", s, v, d}

constexpr 效 飞(float p, const char* a = "空中受击1") { return {"击飞", p, a}; }
constexpr 行::类型参数 单次1{"单次", 1}, 单次2{"单次", 2}, 单次3{"单次", 3}, 无1{"无", 1};

// Works on a copy and changes just the follow kind, so a row can be wrapped where it is defined.
constexpr 行 随(行 r) {
    r.跟随 = "跟随底座";
    return r;
}

// This row and kA2 set no 躺地 effect, unlike the later rows, so lying targets get whatever the row
// type has as its default.
constexpr 行 kA1 = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 100, .强度 = 0, .dx = 0.55f, .宽 = 5.8f, .深 = 1.5f,
                      .持续 = 0.15f, 带(0, 6.3f), .浮空 = 飞(5), .站立 = {"僵直", 0.5f, "地面受击1"}, 退(0, 20, 7),
                      .卡肉 = 0.05f, .抖动 = 单次1, .音效 = 0, .火花 = {"打击", 1}});
constexpr 行 kA2 = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 130, .强度 = 0, .dx = 0.4f, .宽 = 6.2f, .深 = 1.5f,
                      .持续 = 0.2f, 带(0, 7.2f), .浮空 = 飞(6), .站立 = {"僵直", 0.6f, "地面受击1"}, 退(0, 15, 5),
                      .卡肉 = 0.05f, .抖动 = 单次1, .音效 = 0, .火花 = {"打击", 2}});
// A3a and A3b name the follow kind "跟", which the boxes do not know: they stay where spawned.
constexpr 行 拉(float dx, float 宽) {
    return {.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 80, .强度 = 0, .跟随 = "跟", .dx = dx, .宽 = 宽, .深 = 1.5f,
            .持续 = 0.2f, 带(0, 12), .浮空 = 飞(7), .站立 = 飞(11), .躺地 = 飞(11), 退(0, 5, 5), .音效 = 2,
            .火花 = {"打击", 4}, .吸附 = {"水平吸附", 8, 0.1f, 30}, .命中滤镜 = "闪白"};
}
constexpr 行 kA3a = 拉(4.5f, 12);
constexpr 行 kA3b = 拉(7.5f, 20);
// The three 浮空 values of 0 are placeholders: label 1 of 普攻4段 fills in the fighter's height on a
// copy before spawning the box.
constexpr 行 kA4a = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 50, .强度 = 0, .dx = 7.5f, .宽 = 19, .深 = 1.7f, .持续 = 0.2f,
                      带(0, 18), .浮空 = {"浮空", 0, "空中受击1"}, .站立 = {"浮空", 0, "空中受击1"},
                      .躺地 = {"浮空", 0, "空中受击1"}, 退(0, -10, 8), .卡肉 = 0.05f, .音效 = 0, .火花 = {"打击", 5},
                      .击退方向 = 2, .吸附 = {"中心吸附", 6, 0.1f, 25}});
constexpr 行 kA4b = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 100, .强度 = 0, .dx = 7.5f, .宽 = 20, .深 = 1.7f,
                      .持续 = 0.2f, 带(0, 18), .浮空 = 飞(10), .站立 = 飞(12), .躺地 = 飞(12), 退(0, -15, 8), .卡肉 = 0.3f,
                      .抖动 = 单次2, .音效 = 1, .火花 = {"打击", 1}, .吸附 = {"中心吸附", 6, 0.1f, 15}});
constexpr 行 kS1 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 130, .强度 = 1, .dx = 1, .宽 = 12, .深 = 2.2f,
                      .持续 = 0.2f, 带(0, 6), .浮空 = 飞(10), .站立 = 飞(12), .躺地 = 飞(12), 退(0, 15, 8), .卡肉 = 0.3f,
                      .抖动 = 单次2, .音效 = 3, .吸附 = {"中心吸附", 1, 0.1f, 7}});

// The grabs of the dashing grab: grounded targets too (unless told), "跟随抓取" under "Lessrin抓取".
constexpr 抓 G(float dx, float 宽, float lo, float hi, bool 对地, float 高, float 时间, float 偏移, 行::类型参数 抖动, int 音效,
              float 持续, const char* 回调 = "暂无") {
    // "Lessrin抓取" stands both as the mark a grab sets and as the one it may break, which lets each
    // grab of the chain take over a target held by the one before. kP1 names the same mark, so
    // renaming it means changing it there too.
    return 抓{.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 150, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 宽, .深 = 2,
            .高度 = {false, lo, hi}, .对地 = 对地, .抓取标志 = "Lessrin抓取", .对抓取效果 = "跟随抓取", .抓取高度 = 高, .受击动作 = "抓取受击1",
            .抓取时间 = 时间, .破抓标志 = "Lessrin抓取", .偏移 = 偏移, .抖动 = 抖动, .音效 = 音效, .抓取回调 = 回调, .持续 = 持续,
            .击退 = {"暂无", 0, 0, 0}};
}
// Must stay identical to the text compared in Lessrin::抓取回调; otherwise a catch would never reach
// the follow-up.
constexpr const char* k抓中 = "Lessrin抓取二技能命中检测";
// The ground version reaches from 0 to 6 and takes grounded targets; the air version reaches from
// 3 to 13 and does not. Label 0 of 二技能2段 picks one by the fighter's height.
constexpr 抓 kG1g = G(-0.5f, 9, 0, 6, true, 1.1f, 4, 2.4f, 单次1, 1, 0.25f, k抓中);
constexpr 抓 kG1a = G(-0.5f, 9, 3, 13, false, 1.1f, 4, 2.4f, 单次1, 0, 0.25f, k抓中);
// The height band of kG2, kG3 and kG4 is a starting value that 分高抓 replaces before spawning.
constexpr 抓 kG2 = G(2, 10, 0, 7, false, 1, 1.5f, 4, 单次3, 0, 0.5f);
constexpr 抓 kG3 = G(2, 10, 0, 7, false, 1, 1.8f, 4, 单次1, 4, 0.5f);
constexpr 抓 kG4 = G(2, 10, 0, 7, false, 1.3f, 2, 4, 单次1, 0, 0.5f);
// The band 0 to 8 is for use near the ground; the air case in label 1 replaces it with 4.9 to
// 18.5. Held targets are launched by 15 like the others.
constexpr 行 kP1 = 随({.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 300, .强度 = 1, .dx = 1, .宽 = 10, .深 = 2, .持续 = 0.2f,
                      带(0, 8), .浮空 = 飞(15, "空中受击2"), .站立 = 飞(15, "空中受击2"), .躺地 = 飞(15, "空中受击2"),
                      退(1, 1, 5), .抖动 = 单次3, .音效 = 5, .火花 = {"打击", 5}, .被抓 = 飞(15, "空中受击2"),
                      .破抓标志 = "Lessrin抓取", .吸附 = {"暂无吸附", 4, 0.1f, 20}});
constexpr 行 kU1 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 600, .强度 = 1, .dx = 7, .宽 = 25, .深 = 4.5f, .持续 = 0.25f,
                      带(0, 10), .浮空 = {"浮空", 2.5f, "抓取受击2"}, .站立 = {"浮空", 2.5f, "抓取受击2"},
                      .躺地 = {"浮空", 2.5f, "抓取受击2"}, 退(1, 8, 5), .卡肉 = 2, .抖动 = 无1, .音效 = 7, .火花 = {"打击", 5},
                      .吸附 = {"水平吸附", 5, 0.15f, 50}});
// With a width of 100 and heights from 0 to 100, this box still covers targets that kU1 left
// floating at 2.5 or knocked away.
constexpr 行 kU2 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 1600, .强度 = 1, .宽 = 100, .深 = 4.5f, .持续 = 0.25f,
                      带(0, 100), .浮空 = {"浮空", 12, "空中受击2"}, .站立 = {"浮空", 12, "空中受击2"},
                      .躺地 = {"浮空", 12, "空中受击2"}, 退(1, 8, 5), .卡肉 = 1.8f, .抖动 = 无1, .音效 = 6, .火花 = {"打击", 5}});
constexpr 行 kU3 = 随({.说明 = "奥义", .给豆类型 = "奥义", .伤害 = 600, .强度 = 1, .宽 = 100, .深 = 4.5f, .持续 = 0.15f,
                      带(0, 100), .浮空 = 飞(12, "空中受击2"), .站立 = 飞(12, "空中受击2"), .躺地 = 飞(12, "空中受击2"),
                      退(1, 8, 5), .卡肉 = 0.3f, .抖动 = 无1, .音效 = 6, .火花 = {"打击", 5}, .吸附 = {"水平吸附", 5, 0.1f, 20}});

int 朝向(const L& l) { return static_cast<int>(l.攻击方向.x); }
// Without a base the origin is used, and without a sprite 角色处 falls back to the base, so callers
// need no null check of their own.
engine::Vec3 底座处(const L& l) { return l.底座位置 ? l.底座位置->position() : engine::Vec3{}; }
engine::Vec3 角色处(const L& l) { return l.角色位置 ? l.角色位置->position() : 底座处(l); }

// A pure effect of `通用特效预制体`[i] at (dx, dy) from the base, or (dx, sprite y + dy) when `从角色`.
void 纯(L& l, int i, const char* clip, float dx, float dy, 跟随类型值 跟随, bool 从角色 = false,
       const engine::GameObject* tpl = nullptr) {
    // The x always comes from the base and only the y can come from the sprite. With the base at
    // (10, 0), the sprite at height 5, facing -1, dx 2 and dy 1, the effect appears at (8, 6) when
    // 从角色 is set and at (8, 1) otherwise. A given tpl replaces the effect chosen by i.
    const engine::Vec3 b = 底座处(l);
    const float y = 从角色 ? 角色处(l).y + dy : b.y + dy;
    l.生成纯特效({.特效 = tpl ? tpl : l.通用特效(i), .生成位置 = {b.x + dx * l.攻击方向.x, y}, .水平方向 = 朝向(l), .动画 = clip, .跟随类型 = 跟随,
             .绑定角色 = &l});
}

void 特效(L& l, int i, const char* clip, float dx, float dy = 0) {
    const engine::Vec3 b = 底座处(l);
    // Unlike 纯, this passes the fighter and her side along, so the spawned object can attack on
    // her behalf. Its position is counted from the base in both axes.
    l.生成攻击特效(l.通用特效(i), {b.x + dx * l.攻击方向.x, b.y + dy}, {1, 1}, 朝向(l), clip, &l, l.角色归属, "暂无", 0);
}

// Close-ups at the sprite + (dx × facing, dy).
void 特写(L& l, float dx, float dy, float v, float t, float z, float s, bool 不限位) {
    // Without a 战斗通用事件 the move simply plays without its close-up.
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 p = 角色处(l);
    const engine::Vec3 at{p.x + dx * l.攻击方向.x, p.y + dy, 0};
    if (不限位) d->镜头特写不限位(at, v, t, z, s);
    else d->镜头特写(at, v, t, z, s);
}

// The same 3.5 separates ground and air forms in 使用普攻, 使用一技能 and 使用子技能一, so the limits have to be
// changed together.
bool 地面(const L& l) { return l.浮空高度 < 3.5f; }
bool 空中(const L& l) { return l.浮空高度 > 3.5f; }

// A grab of the dashing grab's follow-up in its ground reach [0, 7] or air reach [4.9, 18.5]; none
// at exactly 3.5.
void 分高抓(L& l, 抓 r) {
    // r is a copy, so the band can be replaced here while the shared constant rows stay as they
    // are.
    if (地面(l)) r.高度 = {false, 0, 7};
    else if (空中(l)) r.高度 = {false, 4.9f, 18.5f};
    else return;
    l.生成抓取框(r);
}

void 清窗(L& l) {
    // Closes the same seven windows as Lessrin::抓取回调. A window added to the follow-up of the grab
    // belongs in both places.
    l.移动可接 = l.一技能可接 = l.二技能可接 = l.奥义可接 = l.秘卷通灵可接 = l.普攻可接 = l.组合技可接 = false;
}

// A label is a number sent by the clip, not a frame position, and the order of rows says nothing
// about time. Labels from 500 up mostly play sounds, but some also change state, such as the
// shield time in 二技能1段, so they cannot be dropped as mere audio.
const 帧事件行<L> k帧表[] = {
    {"出场", 500, [](L& l) { l.播放音效(23, 22); }},
    {"普攻1段", 2, [](L& l) { l.水平冲刺(0.5f, 20, 30); l.生成攻击框(kA1); }},
    {"普攻1段", 500, [](L& l) { l.播放音效(1, 2); }},
    {"普攻2段", 2, [](L& l) { l.水平冲刺(1.2f, 20, 20); l.生成攻击框(kA2); }},
    {"普攻2段", 500, [](L& l) { l.播放音效(3, 4); }},
    {"普攻3段", 0, [](L& l) { l.生成攻击框(kA3a); 抖动("单次", 2); }},
    {"普攻3段", 1, [](L& l) { 纯(l, 0, "Lessrin1a特效", 0, 0, "不跟随"); }},
    {"普攻3段", 2, [](L& l) { l.定时无敌(0.6f); }},
    {"普攻3段", 3, [](L& l) { l.起跳(10, -20, -8); }},
    {"普攻3段", 4, [](L& l) { l.起跳(1.7f, 20, 10); l.水平冲刺(1, -20, 12); }},
    {"普攻3段", 5, [](L& l) { l.水平瞬移(4); }},
    {"普攻3段", 10, [](L& l) { l.生成攻击框(kA3b); 抖动("单次", 2); }},
    {"普攻3段", 500, [](L& l) { l.播放音效(6, 7); }},
    {"普攻4段", 0, [](L& l) { l.起跳(10, -21, -10); }},
    {"普攻4段", 1,
     [](L& l) {
         // Every target floats to the fighter's own height.
         行 r = kA4a;
         // At a height of 6 all three kinds of target are given 6, which keeps them level with her
         // for kA4b.
         r.浮空.参数 = r.站立.参数 = r.躺地.参数 = l.浮空高度;
         l.生成攻击框(r);
     }},
    {"普攻4段", 2, [](L& l) { l.生成攻击框(kA4b); }},
    {"普攻4段", 3, [](L& l) { l.滞空(l.浮空高度); }},
    {"普攻4段", 21, [](L& l) { l.变速启动(l.移动速度 * (l.强者() ? 1.f : 0.6f)); }},
    {"普攻4段", 22, [](L& l) { l.变速解除(); }},
    {"普攻4段", 500, [](L& l) { l.播放音效(8, 9); }},
    {"普攻5段", 0, [](L& l) { l.起跳(10, -150, -10); }},
    {"普攻5段", 1, [](L& l) { 特效(l, 1, "Lessrin大拳砸下", 9); }},
    {"普攻5段", 2, [](L& l) { l.滞空(l.浮空高度); }},
    {"普攻5段", 3, [](L& l) { l.起跳(10, 5, 10); l.StartRoutine(落地于阶段结束(l, l.阶段序号)); }},
    {"普攻5段", 500, [](L& l) { l.播放音效(11, 12); }},
    {"一技能1段", 0, [](L& l) { 特效(l, 11, "银轮地面", 0); }},
    {"一技能空中", 0, [](L& l) { 特效(l, 12, "银轮空中", 0); }},
    {"一技能空中", 1, [](L& l) { l.起跳(10, -18, 10); }},
    {"一技能空中", 2, [](L& l) { l.落地(); }},
    {"一技能空中", 3, [](L& l) { l.水平冲刺(1, -20, 30); l.起跳(1.5f, 5, 50); }},
    {"一技能1段", 500, [](L& l) { l.一技能命中 = false; l.播放音效(13, 14); }},
    {"一技能空中", 500, [](L& l) { l.一技能命中 = false; l.播放音效(13, 14); }},
    {"二技能1段", 0, [](L& l) { l.二技能1段可取消 = true; }},
    {"二技能1段", 1, [](L& l) { 纯(l, 0, "分身二技能", -3, 0, "不跟随", false, l.技能特效(0)); }},
    {"二技能1段", 2, [](L& l) { l.二技能1段可取消 = false; }},
    {"二技能1段", 500,
     [](L& l) {
         l.二技能1段可取消 = false;
         l.播放音效(20, 21);
         // Starts the countdown that Lessrin::Update turns into the shield bar; 2 is the value
         // that makes the bar begin at 1.
         l.二技能举盾时间 = 2;
     }},
    {"二技能2段", 0,
     [](L& l) {
         纯(l, 3, "Lessrin拖尾特效", 2, 0, "跟随角色", true);
         l.水平冲刺(9, 60, 15);
         // The height is read after 水平冲刺 has been started and picks one grab. A catch by it
         // reports to 抓取回调, which skips the clip ahead past the miss recovery.
         if (地面(l)) l.生成抓取框(kG1g);
         else if (空中(l)) l.生成抓取框(kG1a);
     }},
    {"二技能2段", 1,
     [](L& l) {
         l.起跳(20, -9, -10);
         if (地面(l)) {
             l.生成攻击框(kP1);
             特效(l, 1, "Lessrin球砸开", 7);
         } else if (空中(l)) {
             // A copy of kP1 with the same air band that 分高抓 uses, so the blow reaches targets
             // held in the air.
             行 r = kP1;
             r.高度 = {false, 4.9f, 18.5f};
             l.生成攻击框(r);
             特效(l, 1, "Lessrin球空中砸开", 7);
         }
     }},
    {"二技能2段", 2,
     [](L& l) {
         分高抓(l, kG2);
         反色(0.2f);
         特写(l, 1.5f, 2, 200, 0.75f, 0.7f, 30, true);
     }},
    {"二技能2段", 3,
     [](L& l) {
         // No catch: the miss recovery.
         清窗(l);
         // Leaving the state "二技能2段" also makes 抓取回调 refuse a late catch. The new name is one that
         // 空中招式 lists, so a normal press can follow the recovery once its window opens.
         l.攻击状态 = "技能2段抓取未命中";
         if (engine::Animator* a = l.角色动画.Get()) a->Play("技能2段抓取未命中", 0, 0);
         l.起跳(10, -9, -10);
     }},
    {"二技能2段", 4, [](L& l) { 分高抓(l, kG3); }},
    {"二技能2段", 5, [](L& l) { 分高抓(l, kG4); }},
    {"二技能2段", 6,
     [](L& l) {
         // Near the ground she rises a little with the target; from the air she starts to come
         // down instead.
         if (地面(l)) l.起跳(3, 6, 10);
         else if (空中(l)) l.起跳(1, -3, -10);
     }},
    {"二技能2段", 7,
     [](L& l) {
         // A scene without a camera hands out a stand-in that sits on no object.
         engine::Camera* cam = engine::Camera::main();
         if (engine::Transform* t = cam ? cam->transform() : nullptr) {
             const engine::Vec3 c = t->position();
             // Placed at the camera and following it, at a size of 100 each way, so the filter
             // stays over the view while the camera moves.
             l.生成纯特效({.特效 = l.通用特效(6), .生成位置 = {c.x, c.y}, .生成大小 = {100, 100}, .水平方向 = 朝向(l), .动画 = "Lessrin滤镜",
                      .跟随类型 = "跟随相机", .绑定角色 = &l});
         }
         纯(l, 4, "Lessrin2技能球特效", -1.3f, 6.8f, "跟随角色", true);
     }},
    {"二技能2段", 500, [](L& l) { l.播放音效(15, 16); }},
    {"二技能2段", 501, [](L& l) { l.定时无敌(0.3f); l.播放音效(17, 18); }},
    {"子技能短按", 2,
     [](L& l) {
         l.生成攻击框(kS1);
         // This window lets a normal press turn the barrage into 子技能开盾. It does not let skill two
         // start, because 使用二技能 excludes both barrage stages.
         l.二技能可接 = true;
         纯(l, 7, "Lessrin球出场特效", 0, 0, "不跟随");
     }},
    {"子技能短按", 3, [](L& l) { 特效(l, 8, "Lessrin球乱射", 0); l.变速解除(); }},
    {"子技能短按", 4, [](L& l) { l.子技能长按可接 = true; }},
    {"子技能短按", 5, [](L& l) { l.子技能长按可接 = false; }},
    {"子技能短按", 500, [](L& l) { l.播放音效(31, 32); }},
    {"子技能长按", 1,
     [](L& l) {
         // The afterimage and the speed of 0.8 begun here last until label 2. A way out of the
         // clip before that must end them itself, as the shield press does.
         l.残影开关(true);
         l.二技能可接 = true;
         l.变速启动(l.移动速度 * 0.8f);
     }},
    {"子技能长按", 2,
     [](L& l) {
         l.残影开关(false);
         l.变速解除();
         特效(l, 9, "Lessrin球散射", 0);
         // 20 is above the limit of 10 in 使用子技能一, so once the scatter is fired no press can replay
         // the clip. The next barrage sets the count back to 0.
         l.子技能长按段数 = 20;
     }},
    {"子技能长按", 3, [](L& l) { l.子技能长按可接 = true; }},
    {"子技能长按", 4, [](L& l) { l.子技能长按可接 = false; }},
    {"子技能长按", 500, [](L& l) { l.播放音效(34); }},
    {"子技能长按", 501, [](L& l) { l.播放音效(33); }},
    {"子技能空中", 0, [](L& l) { 特效(l, 10, "Lessrin球空中散射", -1.5f); }},
    {"子技能空中", 1, [](L& l) { l.起跳(10, -18, 10); }},
    {"子技能空中", 2, [](L& l) { l.落地(); }},
    {"子技能空中", 500, [](L& l) { l.播放音效(33); }},
    {"子技能开盾", 1, [](L& l) { 阶段内定时无敌(l, 0.9f); }},
    {"子技能开盾", 500, [](L& l) { l.播放音效(20, 21); }},
    {"奥义", 0, [](L& l) { 阶段内定时无敌(l, 7.9f); l.时停(6); l.滞空(50); }},
    {"奥义", 1,
     [](L& l) {
         // The backdrop does not follow her, so it stays where it was spawned while she moves on.
         // It is placed by the sprite's height because label 0 has lifted her to a hover of 50,
         // far from the base.
         纯(l, 13, "Lessrin奥义背景", 0, 6, "不跟随", true);
         特写(l, 0, 4, 6000, 3.5f, 0.7f, 10, true);
     }},
    {"奥义", 2, [](L& l) { 纯(l, 13, "Lessrin奥义", 0, 2, "不跟随", true); }},
    {"奥义", 3,
     [](L& l) {
         纯(l, 13, "Lessrin奥义背景2", 0, 6, "不跟随", true);
         特写(l, 0, 4, 20, 3.5f, 0.85f, 35, true);
     }},
    {"奥义", 4,
     [](L& l) {
         纯(l, 13, "Lessrin奥义后段", 1.5f, 2, "不跟随", true);
         特写(l, 1.5f, 2, 600, 5.5f, 1.5625f, 100, true);
     }},
    {"奥义", 5, [](L& l) { 镜头恢复(); l.滞空(12); }},
    {"奥义", 6,
     [](L& l) {
         l.起跳(15, -15, -10);
         纯(l, 15, "yanwu", 0, 0, "不跟随", true);
         // The one close-up in this script that goes through 镜头特写 instead of 镜头特写不限位. It looks 10
         // below the sprite as she drops.
         特写(l, 0, -10, 600, 0.5f, 1.01f, 100, false);
     }},
    {"奥义", 7, [](L& l) { 特写(l, 0, 2, 600, 3.5f, 1.5625f, 15, true); }},
    {"奥义", 100, [](L& l) { l.时停(0.35f); 抖动("两次", 2); }},
    {"奥义", 101, [](L& l) { 抖动("定格", 2); l.生成攻击框(kU1); }},
    {"奥义", 102, [](L& l) { 抖动("定格", 1); l.生成攻击框(kU2); l.生成月球地图(); }},
    {"奥义", 103, [](L& l) { l.起跳(1.5f, 5, 50); l.水平冲刺(2, -35, 10); }},
    {"奥义", 500, [](L& l) { l.播放音效(25, 24); 纯(l, 4, "Lessrin大招球特效", 0, 0, "不跟随", true); }},
    {"奥义", 501, [](L& l) { l.播放音效(26); 反色(0.3f); }},
    {"奥义", 502, [](L& l) { l.播放音效(27); l.生成攻击框(kU3); }},
};

}  // namespace

void Lessrin::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    // Looks up by clip name rather than 攻击状态, since the two can differ: the scroll runs in state
    // "秘卷" with the clip "召唤石像". A clip and label without a row have nothing to run in this table.
    执行帧事件<Lessrin>("Lessrin帧表", k帧表, *this, 当前动画名, 触发帧);
}
