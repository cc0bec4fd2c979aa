// Falstren's effect objects: the frame script of the waves and the finisher, and their callbacks.
#include "battle/镜头效果.h"
#include "roster/marker/Falstren/Falstren特效脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/marker/Falstren/Falstren.h"

ENGINE_REGISTER_COMPONENT(Falstren特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;
using 特 = Falstren特效脚本;

constexpr 效 无{"暂无", 0, "受击动作"};
// The shorthands 飞 and 浮 differ only in the effect name they set. Both fall back to the first
// airborne hurt clip, so a row names a clip only when it needs another one.
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }

// A hit box of the effect: knock-back "水平击退" of the box's strength; the arguments are the
// columns of its row.
constexpr 行 R(const char* 豆, 框跟随值 跟随, int 伤害, int 强度, float dx, float 宽, float 深, float 持续, float 低,
              float 高, 效 浮空, 效 站立, 效 躺地, float 退速, float 退阻, float 卡肉, 攻击框行::抖动参数 抖动, int 音效, 类 火花) {
    // 豆 fills both the description and 给豆类型, so rewording the label of a row would also change the
    // energy type it carries.
    return 行{.说明 = 豆, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 低, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 强度, 退速, 退阻}, .卡肉 = 卡肉, .抖动 = 抖动,
            .音效 = 音效, .火花 = 火花};
}
// A wave box fixes the columns that the waves share: energy type "二技能", strength 1, a box that
// follows the base, low edge 0 and 退阻 10. For kW3 the leading arguments therefore read as damage
// 250, dx -2, width 10, depth 2, 0.55 s and a height from 0 to 7.
constexpr 行 波(int 伤害, float dx, float 宽, float 深, float 持续, float 高, 效 浮空, 效 站立, 效 躺地, float 退速, float 卡肉,
               攻击框行::抖动参数 抖动, int 音效, 类 火花) {
    return R("二技能", "跟随底座", 伤害, 1, dx, 宽, 深, 持续, 0, 高, 浮空, 站立, 躺地, 退速, 10, 卡肉, 抖动, 音效, 火花);
}
// The wrappers take the row by value and return the changed copy, so they can be nested in a
// constant expression. kW5 passes through 波, then 中心吸, then 回.
constexpr 行 回(行 r, const char* key) {
    r.命中回调 = key;
    return r;
}
constexpr 行 中心吸(行 r, float v) {
    r.吸附 = {"中心吸附", 0, 0.1f, v};
    return r;
}
// The flag has to match the 抓取标志 that G writes into the finisher's grabs letter for letter, so
// change both spellings together.
constexpr 行 破(行 r, 效 被抓) {
    r.被抓 = 被抓;
    r.破抓标志 = "Falstren奥义抓取";
    return r;
}
constexpr 攻击框行::抖动参数 单1{"单次", 1}, 单2{"单次", 2};
constexpr 类 属1{"属性", 1};
constexpr 类 打(int n) { return {"打击", n}; }

constexpr 行 kW1a = 中心吸(波(80, 0, 18, 3, 0.2f, 8.5f, 浮(3), 飞(7), 飞(7), 15, 0, 单1, 1, 属1), 30);
// Same strike as kW1a with dx 1 instead of 0; the two rows should be tuned together.
constexpr 行 kW1b = 中心吸(波(80, 1, 18, 3, 0.2f, 8.5f, 浮(3), 飞(7), 飞(7), 15, 0, 单1, 1, 属1), 30);
constexpr 行 kW2 = [] {
    行 r = 波(100, 2, 18, 2.5f, 0.2f, 8.5f, 飞(10), 飞(12), 飞(12), 5, 0.15f, 单2, 2, 属1);
    return r;
}();
// A callback key set here reaches the fighter only if 命中回调 at the end of the file lists it too.
constexpr 行 kW3 = 回(波(250, -2, 10, 2, 0.55f, 7, 浮(3.5f), 飞(12), 飞(12), 25, 0.15f, 单2, 1, 打(5)), "二技能命中2");
constexpr 行 kW4 = 回(波(300, -2, 9, 2, 0.55f, 10, 浮(4), 飞(12), 飞(12), 25, 0.15f, 单2, 1, 打(5)), "二技能命中2");
constexpr 行 kW5 = 回(中心吸(波(80, 0, 19, 3, 0.15f, 10, 浮(4.5f), 飞(8), 飞(8), 5, 0, 单1, 1, 属1), 20), "二技能命中3");
constexpr 行 kW6 = 回(波(100, 0, 20, 3, 0.2f, 10, 飞(8), 飞(12), 飞(12), 5, 0.05f, 单2, 2, 属1), "二技能命中3");
// The finisher's strikes stay where they are made.
constexpr 框跟随值 k原地 = "不跟随";
constexpr 行 kF2 = 破(R("奥义", k原地, 80, 2, 0, 30, 5, 0.1f, 0, 15, 浮(4.5f, "抓取受击2"), 飞(12, "抓取受击2"),
                        飞(12, "抓取受击2"), 3, 10, 0.05f, 单1, 1, 打(5)),
                      飞(3, "抓取受击2"));
// From here on the boxes start at height 7 or 8 and use 无 for standing and lying targets, which
// suits a target held in the air. kF4 holds it at height 10, inside both 7 to 15 and 8 to 18;
// lowering that hold under 7 would take the target out of the boxes' range.
constexpr 行 kF5 = 破(R("奥义", k原地, 300, 1, 0, 30, 5, 0.2f, 7, 15, 浮(12), 无, 无, 1, 10, 0.2f, {"定格", 1}, 1, 打(5)), 飞(6));
constexpr 行 kF6 = R("奥义", k原地, 150, 1, 0, 30, 5, 0.15f, 7, 15, 浮(12), 无, 无, 1, 10, 0.05f, 单1, 1, 打(1));
constexpr 行 kF7 = R("奥义", k原地, 200, 1, 0, 30, 5, 0.15f, 8, 18, 飞(10), 无, 无, 25, 10, 0.1f, 单2, 1, {"暂无", 0});

// The finisher's grabs: stay where made, strength 2, grab the airborne, fixed grab, flash "闪白".
constexpr 抓 G(float dx, float 宽, float 深, float 高, int 伤害, float 高度, const char* 动作, float 时间, float 偏移, 攻击框行::抖动参数 抖动) {
    return 抓{.说明 = "奥义抓取", .给豆类型 = "奥义", .伤害 = 伤害, .强度 = 2, .跟随 = "不跟随", .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, 高}, .对地 = true, .抓取标志 = "Falstren奥义抓取", .对抓取效果 = "固定抓取", .抓取高度 = 高度, .受击动作 = 动作,
            .抓取时间 = 时间, .破抓标志 = "Falstren奥义抓取", .偏移 = 偏移, .抖动 = 抖动, .音效 = 0, .火花 = {"暂无", 0}, .命中滤镜 = "闪白",
            .持续 = 0.2f};
}
// The first 4 is the height of the hold and the second one its time in seconds; the 100 before
// them is damage.
constexpr 抓 kF1 = G(-5, 35, 6, 16, 100, 4, "抓取受击2", 4, 3, {"单次", 3});
constexpr 抓 kF3 = G(0, 30, 5, 15, 50, 8, "抓取受击2", 3, 3, 单1);
constexpr 抓 kF4 = G(0, 30, 5, 15, 100, 10, "空中受击1", 3, 0, 单2);

using 镜头效果::径向模糊;

// Each row joins a clip name and a trigger number to an action. The name has to equal the animator
// state that B动画事件 reads, so renaming a clip means renaming its rows.
const 帧事件行<特> k帧表[] = {
    {"二技能1段特效", 1, [](特& s) { s.生成攻击框(kW1a); }},
    {"二技能1段特效", 2, [](特& s) { s.生成攻击框(kW1b); }},
    {"二技能1段特效", 3, [](特& s) { s.生成攻击框(kW2); }},
    {"二技能2段特效1", 1, [](特& s) { s.是否飞行物 = true; s.水平移动(20, 50); s.生成攻击框(kW3); }},
    {"二技能2段特效2", 1, [](特& s) { s.是否飞行物 = true; s.水平移动(20, 50); s.生成攻击框(kW4); }},
    {"二技能3段特效", 1, [](特& s) { s.生成攻击框(kW5); }},
    {"二技能3段特效", 2, [](特& s) { s.生成攻击框(kW6); }},
    {"奥义巨灵特效", 1,
     [](特& s) {
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 at = s.底座变换()->position();
             d->镜头特写不限位({at.x, at.y + 10, 0}, 100, 8, 1.2f, 100);
         }
     }},
    {"奥义巨灵特效", 2, [](特& s) { 径向模糊(3, 2); s.生成抓取框(kF1); }},
    {"奥义巨灵特效", 4,
     [](特& s) {
         // The freeze is undone through the base class, but 奥义定格 exists only on Falstren and needs
         // the cast. Both steps are skipped when the owner is gone, while the camera is restored
         // regardless.
         if (Character* owner = s.绑定角色.Get()) owner->动画停止解除();
         if (Falstren* owner = dynamic_cast<Falstren*>(s.绑定角色.Get())) owner->奥义定格 = false;
         镜头效果::镜头恢复();
     }},
    {"奥义巨灵特效", 21, [](特& s) { s.生成攻击框(kF2); }},
    {"奥义巨灵特效", 22, [](特& s) { s.生成抓取框(kF3); }},
    {"奥义巨灵特效", 23, [](特& s) { s.生成抓取框(kF4); }},
    {"奥义巨灵特效", 31, [](特& s) { 径向模糊(3, 2.5f); s.生成攻击框(kF5); }},
    {"奥义巨灵特效", 32, [](特& s) { s.生成攻击框(kF6); }},
    {"奥义巨灵特效", 33, [](特& s) { s.生成攻击框(kF7); }},
};

}  // namespace

void Falstren特效脚本::B动画事件(int 触发帧) {
    // The clip playing at this moment selects the rows, so without an animator no event can be
    // matched and the call does nothing.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<Falstren特效脚本>("Falstren特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Falstren特效脚本::命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) {
    // kW3 and kW4 send "二技能命中2", kW5 and kW6 send "二技能命中3". Other keys end here, as does a hit
    // whose fighter no longer exists.
    if ((回调效果 == "二技能命中3" || 回调效果 == "二技能命中2") && 特效绑定角色)
        特效绑定角色->命中回调(回调效果, 特效绑定角色, 命中目标);
}
