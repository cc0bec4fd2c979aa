// Lessrin's effect objects: the frame events of their clips, one row per (clip, label), the boxes
// those rows spawn and the statue's detection. Places are measured from the object's root along
// its facing; every box is bound to the object and owned by the fighter.
#include "roster/celestial/Lessrin/Lessrin特效脚本.h"

#include "battle/镜头效果.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Lessrin特效脚本);

namespace {

using namespace 镜头效果;
using E = Lessrin特效脚本;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

// Expands to a designated initialiser, which a function cannot return. C++ wants designators in
// declaration order, so 带 has to stay between .持续 and the reaction fields, and 退 after the
// reactions.
#define 带(lo, hi) .高度 = {false, lo, hi}
#define 退(s, v, d) .击退 = {"水平击退", s, v, d}

// The second argument is the reaction clip. Most rows take the default; kD3 and kM1 pass "空中受击2"
// instead.
constexpr 效 飞(float p, const char* a = "空中受击1") { return {"击飞", p, a}; }
constexpr 效 浮(float p) { return {"浮空", p, "空中受击2"}; }
constexpr 行::类型参数 斩0{"斩击", 0}, 打5{"打击", 5};
constexpr 行::抖动参数 无1{"暂无", 1};

// Works on a copy and hands it back, so a row can be built and bound in one constant expression. A
// row written without it would lose the "跟随底座" binding.
constexpr 行 随(行 r) {
    r.跟随 = "跟随底座";
    return r;
}

constexpr 行 kW1 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 220, .强度 = 1, .dx = 9.5f, .宽 = 22, .深 = 2.3f,
                      .持续 = 0.2f, 带(0, 7.3f), .浮空 = 浮(4), .站立 = 浮(4), .躺地 = 浮(4), 退(1, 15, 15), .音效 = 0,
                      .火花 = 斩0, .吸附 = {"水平吸附", 6.5f, 0.1f, 40}});
// Shared finisher of both wheel clips; only reach and height differ. The ground row kW2 sits 10
// ahead and covers heights 0 to 7.5, the air row kW4 sits 8 ahead and covers 0 to 14.
constexpr 行 轮击(float dx, float hi) {
    return 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 300, .强度 = 1, .dx = dx, .宽 = 22, .深 = 2.3f, .持续 = 0.2f,
               带(0, hi), .浮空 = 飞(14), .站立 = 飞(14), .躺地 = 飞(15), 退(1, -25, 5), .卡肉 = 0.15f, .音效 = 1,
               .火花 = 斩0, .命中滤镜 = "闪白"});
}
constexpr 行 kW2 = 轮击(10, 7.5f);
constexpr 行 kW3 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 220, .强度 = 1, .dx = 7.5f, .宽 = 21, .深 = 2.3f,
                      .持续 = 0.2f, 带(0, 14), .浮空 = 浮(5), .站立 = 浮(5), .躺地 = 浮(5), 退(1, 15, 15), .音效 = 0,
                      .火花 = 斩0, .吸附 = {"水平吸附", 6, 0.1f, 40}});
constexpr 行 kW4 = 轮击(8, 14);
// The reaction depends on the target's state: a standing one is only stunned for 0.3 on the
// ground, while an airborne or downed one is floated with force 3.
constexpr 行 kR1 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 80, .强度 = 1, .dx = 7.5f, .宽 = 22, .深 = 2.5f,
                      .持续 = 0.15f, 带(0, 6.5f), .浮空 = {"浮空", 3, "空中受击2"}, .站立 = {"僵直", 0.3f, "地面受击2"},
                      .躺地 = {"浮空", 3, "空中受击2"}, 退(1, 5, 15), .卡肉 = 0.05f, .音效 = 0, .火花 = 斩0,
                      .吸附 = {"水平吸附", 6, 0.12f, 30}});
constexpr 行 kR2 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 130, .强度 = 1, .dx = 8, .宽 = 23, .深 = 2.8f,
                      .持续 = 0.15f, 带(0, 6.5f), .浮空 = 飞(10), .站立 = 飞(11), .躺地 = 飞(11), 退(1, 15, 5), .卡肉 = 0.3f,
                      .音效 = 0, .火花 = 斩0, .击退方向 = -1, .命中滤镜 = "闪白"});
// Pulling hit shared by the ground and air spreads. kD1 is 22 wide and 7.3 high, kD5 is 20 wide
// and 14 high; a change here reaches both clips.
constexpr 行 散(float dx, float 宽, float hi) {
    return 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 100, .强度 = 1, .dx = dx, .宽 = 宽, .深 = 2.4f, .持续 = 0.2f,
               带(0, hi), .浮空 = 浮(5), .站立 = 浮(5), .躺地 = 浮(5), 退(1, 15, 15), .音效 = 0, .火花 = 打5,
               .吸附 = {"水平吸附", 6.5f, 0.1f, 40}});
}
constexpr 行 kD1 = 散(7, 22, 7.3f);
constexpr 行 kD2 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 300, .强度 = 1, .dx = 7.5f, .宽 = 23, .深 = 2.6f,
                      .持续 = 0.2f, 带(0, 7.5f), .浮空 = 飞(12), .站立 = 飞(13), .躺地 = 飞(13), 退(1, -15, 5), .卡肉 = 0.25f,
                      .音效 = 0, .火花 = 打5, .命中滤镜 = "闪白"});
constexpr 行 kD3 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 100, .强度 = 1, .dx = 10, .宽 = 13, .深 = 2.4f,
                      .持续 = 0.2f, 带(0, 7.5f), .浮空 = 飞(10, "空中受击2"), .站立 = 飞(11, "空中受击2"),
                      .躺地 = 飞(11, "空中受击2"), .音效 = 0, .火花 = 打5});
constexpr 行 kD4 = 随({.说明 = "一技能", .给豆类型 = "一技能", .伤害 = 300, .强度 = 1, .dx = 6.5f, .宽 = 22, .深 = 2.6f,
                      .持续 = 0.2f, 带(0, 14), .浮空 = 飞(14), .站立 = 飞(14), .躺地 = 飞(15), 退(1, -15, 5), .卡肉 = 0.4f,
                      .音效 = 0, .火花 = 打5, .命中滤镜 = "闪白"});
constexpr 行 kD5 = 散(6, 20, 14);
// Sets no 躺地 reaction and no knock-back, so both keep the row type's defaults. The air smash
// copies this row and changes its height alone.
constexpr 行 kM1 = 随({.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 250, .强度 = 1, .dx = -1, .宽 = 15, .深 = 2.4f,
                      .持续 = 0.2f, 带(0, 11.8f), .浮空 = 飞(10, "空中受击2"), .站立 = 飞(11, "空中受击2"), .音效 = 0,
                      .火花 = {"打击", 0}});
// Grab rows are another type, so 随 cannot bind them and 跟随 is set by hand. The flag "Lessrin普攻抓取"
// must stay spelled as in kF2 and kT3, whose 破抓标志 refers to this grab.
constexpr 抓 kF1 = [] {
    return 抓{.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 280, .强度 = 2, .跟随 = "跟随底座", .dx = -3, .宽 = 16, .深 = 2.1f,
            .高度 = {false, 0, 13}, .对地 = true, .抓取标志 = "Lessrin普攻抓取", .对抓取效果 = "固定抓取", .抓取高度 = 0.5f,
            .受击动作 = "抓取受击2", .抓取时间 = 5, .破抓标志 = "Lessrin普攻抓取", .抖动 = {"单次", 3}, .音效 = 1,
            .击退 = {"暂无", 0, 0, 0}};
}();
// Gives a reaction for 被抓 alone and leaves the airborne, standing and downed ones at their
// defaults: it is the follow-up to kF1 and launches the held target with force 16.
constexpr 行 kF2 = 随({.说明 = "普攻", .给豆类型 = "普攻", .伤害 = 100, .强度 = 0, .dx = -3.3f, .宽 = 15, .深 = 2.1f,
                      .持续 = 0.4f, 带(0, 7.5f), 退(0, -10, 5), .卡肉 = 0.15f, .抖动 = {"单次", 1}, .音效 = 0, .被抓 = 飞(16),
                      .破抓标志 = "Lessrin普攻抓取", .击退方向 = -1, .命中滤镜 = "闪白"});
constexpr 行 kT1 = 随({.说明 = "秘卷", .给豆类型 = "秘卷", .伤害 = 350, .强度 = 1, .dx = 4, .宽 = 18, .深 = 2.3f, .持续 = 0.2f,
                      带(0, 7), .浮空 = 飞(5), .站立 = 飞(5), .躺地 = 飞(5), 退(1, 10, 5), .卡肉 = 0.1f, .抖动 = 无1, .音效 = 0,
                      .火花 = {"打击", 0}, .命中滤镜 = "闪白"});
constexpr 行 kT2 = 随({.说明 = "秘卷", .给豆类型 = "秘卷", .伤害 = 150, .强度 = 1, .dx = 10, .宽 = 22, .深 = 2.5f, .持续 = 0.2f,
                      带(0, 7), .浮空 = 飞(3), .站立 = 飞(5), .躺地 = 飞(5), 退(1, 10, 5), .抖动 = 无1, .音效 = 1, .火花 = 斩0,
                      .吸附 = {"水平吸附", 6.5f, 0.1f, 40}});
// A detection box rather than a blow: zero damage, "检测" for each reaction, and a 1.67 duration
// against 0.2 for the statue's other rows. Its 命中回调 text must equal the one compared in 命中回调
// below, or a hit is silently ignored.
constexpr 行 kT3 = 随({.说明 = "秘卷", .给豆类型 = "秘卷", .伤害 = 0, .强度 = 0, .dx = 10, .宽 = 22, .深 = 2.5f, .持续 = 1.67f,
                      带(0, 6), .浮空 = {"检测", 15, "空中受击1"}, .站立 = {"检测", 16, "空中受击1"},
                      .躺地 = {"检测", 16, "空中受击1"}, 退(0, 10, 5), .抖动 = 无1, .音效 = 10, .被抓 = {"检测", 16, "空中受击1"},
                      .破抓标志 = "Lessrin普攻抓取", .命中回调 = "Lessrin石像检测命中"});
constexpr 行 kT4 = 随({.说明 = "秘卷", .给豆类型 = "秘卷", .伤害 = 150, .强度 = 1, .dx = 10, .宽 = 22, .深 = 2.5f, .持续 = 0.2f,
                      带(0, 7), .浮空 = 飞(14), .站立 = 飞(16), .躺地 = 飞(16), 退(1, 10, 5), .抖动 = 无1, .音效 = 1, .火花 = 斩0,
                      .击退方向 = -1});

// Each row is keyed by clip name and event label, so renaming an animator state without its rows
// leaves that clip without boxes, sounds or shakes. The lambdas capture nothing and reach the
// effect through e.
const 帧事件行<E> k帧表[] = {
    {"银轮地面", 0, [](E& e) { e.生成攻击框(kW1); 抖动("两次", 1); }},
    {"银轮地面", 1, [](E& e) { e.生成攻击框(kW2); 抖动("定格", 2); }},
    {"银轮空中", 0, [](E& e) { e.生成攻击框(kW3); 抖动("两次", 1); }},
    {"银轮空中", 1, [](E& e) { e.生成攻击框(kW4); 抖动("定格", 2); }},
    {"银轮空中", 5, [](E& e) { e.移动子物体(3.85f, -1.7f); }},
    {"Lessrin球乱射", 0, [](E& e) { e.生成攻击框(kR1); 抖动("两次", 1); }},
    {"Lessrin球乱射", 1, [](E& e) { e.生成攻击框(kR2); 抖动("定格", 1); }},
    {"Lessrin球散射", 0, [](E& e) { e.生成攻击框(kD1); 抖动("两次", 2); }},
    {"Lessrin球散射", 1, [](E& e) { e.生成攻击框(kD2); 抖动("定格", 1); }},
    {"Lessrin球散射", 2, [](E& e) { e.生成攻击框(kD3); 抖动("单次", 2); }},
    {"Lessrin球空中散射", 0, [](E& e) { e.移动子物体(-2, 3.2f); }},
    {"Lessrin球空中散射", 1, [](E& e) { e.生成攻击框(kD4); 抖动("定格", 1); }},
    {"Lessrin球空中散射", 5, [](E& e) { e.生成攻击框(kD5); 抖动("两次", 2); }},
    {"Lessrin球砸开", 0, [](E& e) { e.生成攻击框(kM1); 抖动("定格", 2); }},
    {"Lessrin球空中砸开", 0,
     [](E& e) {
         // Copied because kM1 is constant and shared with the ground smash. The air version covers
         // heights 5 to 15 instead of 0 to 11.8.
         行 r = kM1;
         r.高度 = {false, 5, 15};
         e.生成攻击框(r);
         抖动("定格", 2);
         e.停止移动();
     }},
    {"Lessrin球空中砸开", 1, [](E& e) { e.移动子物体(0, 4.5f); }},
    {"Lessrin球空中砸开", 2, [](E& e) { e.水平移动(3, 5); }},
    {"Lessrin球砸开", 100, [](E& e) { e.播放音效(0); }},
    {"Lessrin球空中砸开", 100, [](E& e) { e.播放音效(0); }},
    {"Lessrin大拳砸下", 0, [](E& e) { e.播放音效(1); e.生成抓取框(kF1); 抖动("上下", 3); }},
    {"Lessrin大拳砸下", 1,
     [](E& e) {
         // The pinned target is held longer while the owner is in its ultimate.
         行 r = kF2;
         // The owner may be gone by this frame; a null owner falls back to 0.15, the value kF2
         // already carries.
         Character* owner = e.绑定角色.Get();
         r.卡肉 = owner && owner->攻击状态 == "奥义" ? 0.8f : 0.15f;
         e.生成攻击框(r);
     }},
    {"Lessrin石像出现", 0, [](E& e) { e.播放音效(0); e.生成攻击框(kT1); 抖动("定格", 2); }},
    {"Lessrin石像出现", 1, [](E& e) { 抖动("上下", 1); e.生成攻击框(kT2); }},
    {"Lessrin石像出现", 2, [](E& e) { e.石像可攻击 = true; e.生成攻击框(kT3); }},
    {"Lessrin石像出现", 11, [](E& e) { 抖动("上下", 2); e.生成攻击框(kT4); }},
    {"Lessrin石像出现", 21, [](E& e) { e.石像可攻击 = false; }},
};

}  // namespace

// Only the child's path is added to the visited fields; 子 is resolved from it in Awake, and 石像可攻击
// is run-time state.
void Lessrin特效脚本::VisitFields(engine::FieldVisitor& v) {
    攻击特效脚本::VisitFields(v);
    v.Field("子", 子名称);
}

// A child that is already set wins over the path. The search starts at 特效底座, or at this object
// when there is none, and a path that finds nothing leaves 子 empty, which 移动子物体 tolerates.
void Lessrin特效脚本::Awake() {
    攻击特效脚本::Awake();
    if (子 || 子名称.empty()) return;
    engine::GameObject* root = 特效底座.Get();
    if (engine::Transform* t = (root ? root->transform() : transform())->Find(子名称)) 子 = t->gameObject();
}

// Without an animator the result is empty, which B动画事件 takes as a reason to skip the table.
std::string Lessrin特效脚本::当前片段() const {
    engine::Animator* a = 特效动画.Get();
    return a ? a->CurrentStateName() : std::string();
}

void Lessrin特效脚本::移动子物体(float dx, float dy) {
    engine::GameObject* child = 子.Get();
    if (!child) return;
    const Character* owner = 绑定角色.Get();
    const engine::Vec3 p = transform()->position();
    // With the object at x 10 facing -1, dx 3.85 puts the child at x 6.15. An owner floating at 2
    // turns dy -1.7 into +0.3. Depth is always reset to 0.
    child->transform()->SetPosition({p.x + dx * 攻击方向, p.y + dy + (owner ? owner->浮空高度 : 0), 0});
}

void Lessrin特效脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    // Read after the base class has handled the event, and by value, so the rows are matched
    // against one fixed name even if a handler changes the stage.
    const std::string clip = 当前片段();
    if (clip.empty()) return;
    执行帧事件<E>("Lessrin特效帧表", k帧表, *this, clip, 触发帧);
}

// Label 2 of the statue clip opens 石像可攻击 and label 21 closes it; a hit reported outside that span
// does nothing.
void Lessrin特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 != "Lessrin石像检测命中" || !石像可攻击) return;
    // Cleared before the stage change so that a box touching several targets moves the statue on
    // once, not once per target.
    石像可攻击 = false;
    特效转阶段("Lessrin石像出现", 140);
}
