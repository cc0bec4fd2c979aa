/*
 * Turns animation labels of the effect clips into attack boxes, grab boxes, movement, camera
 * shakes and sounds. Box data sits in constexpr rows, and one frame table maps a clip name plus a
 * label to a small action that spawns those rows. Control enters through the animation event,
 * which looks up the current state name. Results come back later through the hit and grab
 * callbacks, which compare the callback text of the row that caused them. State that outlives one
 * label lives in fields of the effect, so an early label has to set such a field before the box
 * that depends on it is spawned.
 */
#include "battle/镜头效果.h"
#include "roster/village/Olvren/Olvren特效脚本.h"

#include <cmath>

#include "battle/战斗通用事件.h"
#include "battle/显示UI脚本.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "state/MyTools.h"

ENGINE_REGISTER_COMPONENT(Olvren特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 特 = Olvren特效脚本;

// Height band from 0 up to h; 空中 further down builds one that starts at 0.5 instead.
constexpr 行::高度带 离地(float h) { return {false, 0, h}; }

// Boxes of this effect follow its root unless a row says otherwise.
constexpr 行 随底座(行 r) {
    r.跟随 = "跟随底座";
    return r;
}
constexpr 抓 随底座(抓 r) {
    r.跟随 = "跟随底座";
    return r;
}

// The trap: the detection area D1 and the strike T1.
constexpr 行 kD1 = 随底座({.说明 = "一技能", .给豆类型 = "二技能", .伤害 = 0, .强度 = 0, .宽 = 20, .深 = 4, .持续 = 2,
                             .高度 = 离地(10), .浮空 = {"检测", 3.5f, "空中受击1"}, .站立 = {"检测", 0.5f, "空中受击1"},
                             .躺地 = {"检测", 5, "空中受击1"}, .击退 = {"暂无", 0, 10, 10}, .抖动 = {"暂无", 1},
                             .火花 = {"暂无", 1}, .被抓 = {"暂无", 0, "受击动作"}, .吸附 = {"暂无", 2, 0.1f, 20},
                             .命中回调 = "木人陷阱"});
// Carries all the damage of the trap: kD1 deals 0 and exists to report contact through its
// callback, while this row deals 600.
constexpr 行 kT1 = 随底座({.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 600, .强度 = 1, .dx = 1, .宽 = 23, .深 = 4,
                             .持续 = 0.2f, .高度 = 离地(15), .浮空 = {"击飞", 16, "空中受击1"},
                             .站立 = {"击飞", 18, "空中受击1"}, .躺地 = {"击飞", 18, "空中受击1"},
                             .击退 = {"水平击退", 1, 15, 10}, .卡肉 = 0.3f, .抖动 = {"定格", 2}, .音效 = 2,
                             .火花 = {"打击", 3}, .被抓 = {"暂无", 14, "空中受击1"}, .破抓标志 = "暂无",
                             .吸附 = {"暂无", 0, 0.1f, 50}});

// The clips that the fighter never plays, with the values their rules state; what they leave open
// is a plain launch ("击飞" 10) of reach 6 for 0.2 s with the hit spark "打击" 3.
constexpr 行::状态效果 k击飞{"击飞", 10, "空中受击1"};
// Keeps the row's own follow mode when its origin is the fighter, otherwise ties the box to the
// effect root.
constexpr 行 简(行 r) {
    r.跟随 = r.原点为角色 ? r.跟随 : "跟随底座";
    return r;
}
constexpr 行 B(float dx, float 宽, float 深, int 伤害, int 强度, const char* 豆, float 高 = 6,
              行::状态效果 浮 = k击飞, 行::状态效果 站 = k击飞, 行::状态效果 躺 = k击飞) {
    // Fields not assigned here keep the defaults of the row type. The three status effects default
    // to the same launch, so a short call treats floating, standing and lying targets alike.
    行 r{};
    r.说明 = 豆;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = 离地(高);
    r.浮空 = 浮;
    r.站立 = 站;
    r.躺地 = 躺;
    r.击退 = {"水平击退", 1, 10, 10};
    r.火花 = {"打击", 3};
    return 简(r);
}
// The modifiers from here on take a row by value and return the changed copy, so they nest inside
// constexpr tables: 音(吸(B(...), 9), 1) is a B row with pull position 9 and sound 1.
constexpr 行 音(行 r, int 音效) {
    r.音效 = 音效;
    return r;
}
constexpr 行 吸(行 r, float 位置) {
    r.吸附 = {"中心吸附", 位置, 0.1f, 40};
    return r;
}
constexpr 行 退向(行 r, int 方向) {
    r.击退方向 = 方向;
    return r;
}
constexpr 行 停(行 r) {
    r.击退 = {"停止", 1, 0, 0};
    return r;
}
constexpr 行 滤(行 r) {
    r.命中滤镜 = "闪白";
    return r;
}
constexpr 行 自定义火花(行 r) {
    r.火花 = {"自定义", 0};
    return r;
}
constexpr 行 重(行 r) {
    r.卡肉 = 0.25f;
    r.抖动 = {"定格", 1};
    return r;
}
// Clears the effect for the three free states and launches through 被抓 alone, so the launch is
// meant for a target that is held.
constexpr 行 只抓(行 r, float 参数) {
    r.浮空 = r.站立 = r.躺地 = {"暂无", 0, "空中受击1"};
    r.被抓 = {"击飞", 参数, "空中受击1"};
    return r;
}
// Has to wrap B from the outside, because B ends by writing the follow mode itself through 简.
constexpr 行 世界(行 r) {
    r.跟随 = "不跟随";
    return r;
}

// The two helpers also differ in the hit clip they name: 空中受击2 for floating, 空中受击1 for launching.
constexpr 行::状态效果 浮(float a) { return {"浮空", a, "空中受击2"}; }
constexpr 行::状态效果 飞(float a) { return {"击飞", a, "空中受击1"}; }

// One row for each of labels 1 to 4, 460 damage in total (100 + 100 + 130 + 130). The lift grows
// from 2.5 to 4.5 and the pull position from 9 to 11, row by row.
constexpr 行 k木龙[] = {
    音(B(-11, 14, 2, 100, 1, "一技能", 6, 浮(2.5f), 飞(8), 飞(8)), 1),
    音(吸(B(-4, 26, 2.5f, 100, 1, "一技能", 6, 浮(3), 飞(8), 飞(8)), 9), 1),
    音(吸(B(1, 25, 2.5f, 130, 1, "一技能", 6, 浮(4), 飞(9), 飞(9)), 10), 1),
    音(吸(B(2, 25, 2.5f, 130, 1, "一技能", 6, 浮(4.5f), 飞(10), 飞(10)), 11), 1),
};
// Same shapes and effects as k木龙, with 20 more damage per row (540 in total) and sound 5 on each,
// so a change of geometry there usually belongs here too.
constexpr 行 k木龙防反[] = {
    音(B(-11, 14, 2, 120, 1, "一技能", 6, 浮(2.5f), 飞(8), 飞(8)), 5),
    音(吸(B(-4, 26, 2.5f, 120, 1, "一技能", 6, 浮(3), 飞(8), 飞(8)), 9), 5),
    音(吸(B(1, 25, 2.5f, 150, 1, "一技能", 6, 浮(4), 飞(9), 飞(9)), 10), 5),
    音(吸(B(2, 25, 2.5f, 150, 1, "一技能", 6, 浮(4.5f), 飞(10), 飞(10)), 11), 5),
};
// The height band climbs from 6 to 25 over the five labels, for 950 damage in total. The last row
// alone has the strong launch and the hit stop.
constexpr 行 k木龙大佛[] = {
    B(0, 25, 4, 150, 2, "一技能", 6),  B(0, 25, 4, 150, 2, "一技能", 10), B(0, 25, 4, 200, 2, "一技能", 15),
    B(0, 25, 4, 200, 1, "一技能", 20), 重(B(0, 25, 4, 250, 1, "一技能", 25, 飞(16), 飞(18), 飞(18))),
};
constexpr 行 k下砸[] = {
    停(B(0, 12, 2.5f, 100, 1, "二技能")),
    B(0, 12, 2.5f, 300, 1, "二技能", 6, 飞(13), 飞(15), 飞(15)),
};
// The rows belong to labels 1, 3, 4 and 5, not to consecutive labels, so the index is not the
// label minus one throughout.
constexpr 行 k转刀[] = {
    自定义火花(B(-1, 13, 2, 100, 1, "二技能")),
    自定义火花(B(-1.5f, 15, 2, 50, 1, "二技能")),
    自定义火花(B(-1.5f, 15, 2, 50, 1, "二技能")),
    滤(退向(自定义火花(B(-2, 12, 2, 100, 1, "二技能")), -1)),
};
constexpr 行 k飞行击 = 退向(只抓(B(0, 7, 2, 200, 1, "二技能"), 14), -1);
constexpr 行 k小手终 = B(0, 25, 4, 300, 1, "二技能", 6, 飞(16), 飞(18), 飞(18));
constexpr 行 k强化击 = B(0, 20, 4, 350, 1, "二技能");
// The band reaches up to 30 instead of the default 6, so these hits also cover targets high in the
// air.
constexpr 行 k大佛普攻[] = {B(0, 12, 2, 300, 0, "普攻", 30), B(0, 12, 2, 200, 0, "普攻", 30),
                            B(0, 12, 2, 200, 0, "普攻", 30)};
constexpr 行 k普攻木人[] = {B(-3, 10, 1.5f, 60, 0, "普攻"), B(-3, 10, 1.5f, 100, 0, "普攻")};
constexpr 行 k组合终 = B(0, 12, 3, 300, 1, "组合技");
// Built by a lambda called on the spot because several fields of a B row change together and the
// result must still be constexpr. It deals 0 damage and only pulls.
constexpr 行 k组合吸 = [] {
    行 r = B(-2, 16, 5, 0, 0, "组合技");
    r.浮空 = r.站立 = r.躺地 = {"纯吸附", 0, "受击动作"};
    r.吸附 = {"中心吸附", 0, 0.2f, 40};
    return r;
}();
// The 70 of the second row is replaced when label 4 spawns it; the other two rows are used as
// written.
constexpr 行 k奥义击[] = {世界(B(0, 25, 5, 300, 1, "奥义")), 世界(B(0, 25, 5, 70, 1, "奥义")),
                          世界(B(0, 25, 5, 150, 1, "奥义"))};

// Grabs of the brief clips: 2 s fixed grabs unless stated.
constexpr 抓 GB(float dx, float 宽, float 深, int 伤害, const char* 标志, float 高度, float 时间,
               const char* 回调 = "暂无", float 偏移 = 0, const char* 豆 = "二技能") {
    抓 r{};
    r.说明 = 豆;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = 离地(8);
    r.抓取标志 = 标志;
    // Grab and release share one flag, so a strike meant to act on the held target must name
    // exactly the same text.
    r.破抓标志 = 标志;
    r.抓取高度 = 高度;
    r.受击动作 = "抓取受击2";
    r.抓取时间 = 时间;
    r.偏移 = 偏移;
    r.抓取回调 = 回调;
    r.火花 = {"打击", 7};
    return 随底座(r);
}
// Turns off the grounded case and lifts the band to start at 0.5, so a target standing on the
// ground is not what this grab looks for.
constexpr 抓 空中(抓 r) {
    r.对地 = false;
    r.高度 = {false, 0.5f, 8};
    return r;
}
constexpr 抓 世界(抓 r) {
    r.跟随 = "不跟随";
    return r;
}
constexpr 抓 k飞行抓1 = 空中(GB(0, 7, 2, 300, "Derrask二技能抓取", 1.2f, 2, "二技能木人抓取检测"));
constexpr 抓 k飞行抓2 = 空中(GB(0, 7, 2, 100, "Derrask二技能抓取", 0.5f, 2));
// Mirrored pairs at 23, 17 and 10 on either side, then one box in the centre. The offset has the
// opposite sign to dx (dx 23 has -8, dx -23 has 8). The frame table takes them as indices 0 and 1,
// 2 and 3, 4 and 5, then 6.
constexpr 抓 k小手[] = {
    GB(23, 14, 3, 100, "Derrask二技能小手抓取", 1, 2, "暂无", -8), GB(-23, 14, 3, 100, "Derrask二技能小手抓取", 1, 2, "暂无", 8),
    GB(17, 14, 3, 100, "Derrask二技能小手抓取", 1, 2, "暂无", -8), GB(-17, 14, 3, 100, "Derrask二技能小手抓取", 1, 2, "暂无", 8),
    GB(10, 14, 3, 150, "Derrask二技能小手抓取", 1, 2, "暂无", -8), GB(-10, 14, 3, 150, "Derrask二技能小手抓取", 1, 2, "暂无", 8),
    GB(0, 18, 3, 600, "Derrask二技能小手抓取", 2, 3),
};
constexpr 抓 k强化抓 = GB(0, 25, 4, 600, "Bostrem二技能抓取", 3, 2.5f);
constexpr 抓 k组合抓 = GB(-2, 10, 2, 150, "Kembrow组合技抓取", 1, 2, "暂无", 0, "组合技");
constexpr 抓 k奥义抓1 = 世界(GB(0, 28, 5, 300, "Bostrem奥义抓取", 5, 3, "暂无", 0, "奥义"));
constexpr 抓 k奥义抓2 = 世界(GB(0, 28, 5, 100, "Bostrem奥义抓取", 5, 4, "彩蛋检测", 0, "奥义"));

using 镜头效果::径向模糊;
using 镜头效果::抖动;

// Needs an effect whose root transform exists, as the pointer is used directly.
engine::Vec3 根(特& s) { return s.底座变换()->position(); }

// The pure effect `名称` of this effect's template list (by name), at `at`.
void 纯特效(特& s, const char* 名称, engine::Vec2 at, 跟随类型值 跟随) {
    // Empty entries are skipped and the first matching name wins; without a match nothing is
    // spawned. The name doubles as the clip to play, so template and clip must be named alike.
    for (const engine::Ref<const engine::GameObject>& tpl : s.通用特效预制体)
        if (tpl && tpl->name == 名称) {
            s.生成纯特效({.特效 = tpl.Get(), .生成位置 = at, .水平方向 = s.攻击方向, .动画 = 名称, .跟随类型 = 跟随, .绑定特效 = &s});
            return;
        }
}

// The second column is the label passed by the animation event, whereas the number given to 特效转阶段
// is a frame of the clip. The lambdas capture nothing and work on the effect they receive.
const 帧事件行<特> k帧表[] = {
    // The trap.
    {"二技能木人陷阱", 2, [](特& s) { s.是否可以陷阱 = true; s.生成攻击框(kD1); }},
    {"二技能木人陷阱", 3, [](特& s) { s.是否可以陷阱 = false; }},
    {"二技能木人陷阱", 4,
     [](特& s) {
         s.播放音效(2);
         // Spawned whenever the clip reaches label 4, whether or not the detection box caught
         // anyone; a detection only makes the clip jump.
         s.生成攻击框(kT1);
         抖动("上下", 2);
         径向模糊(3, 0.6f);
     }},
    {"二技能木人陷阱", 5, [](特& s) { s.播放音效(0); }},
    // Wood dragons.
    {"一技能木龙", 1, [](特& s) { s.是否飞行物 = true; 抖动("上下", 1); s.播放音效(3); s.生成攻击框(表行(k木龙, 0)); }},
    {"一技能木龙", 2, [](特& s) { s.生成攻击框(表行(k木龙, 1)); }},
    {"一技能木龙", 3, [](特& s) { s.生成攻击框(表行(k木龙, 2)); }},
    {"一技能木龙", 4, [](特& s) { s.生成攻击框(表行(k木龙, 3)); }},
    {"一技能木龙防反", 1, [](特& s) { s.是否飞行物 = true; 抖动("上下", 1); s.播放音效(3); s.生成攻击框(表行(k木龙防反, 0)); }},
    {"一技能木龙防反", 2, [](特& s) { s.生成攻击框(表行(k木龙防反, 1)); }},
    {"一技能木龙防反", 3, [](特& s) { s.生成攻击框(表行(k木龙防反, 2)); }},
    {"一技能木龙防反", 4, [](特& s) { s.生成攻击框(表行(k木龙防反, 3)); }},
    {"一技能木龙大佛", 1, [](特& s) { 抖动("上下", 2); s.播放音效(3); s.生成攻击框(表行(k木龙大佛, 0)); }},
    {"一技能木龙大佛", 2, [](特& s) { s.生成攻击框(表行(k木龙大佛, 1)); }},
    {"一技能木龙大佛", 3, [](特& s) { s.生成攻击框(表行(k木龙大佛, 2)); }},
    {"一技能木龙大佛", 4, [](特& s) { s.生成攻击框(表行(k木龙大佛, 3)); }},
    {"一技能木龙大佛", 5, [](特& s) { 抖动("上下", 2); s.生成攻击框(表行(k木龙大佛, 4)); }},
    // The flying wooden man.
    {"二技能木人飞行", 1,
     [](特& s) {
         s.特效限位 = true;
         // Cleared before the grab is spawned, because the callback reacts only while this is
         // false, and a value left from an earlier run would silence it.
         s.二技能是否抓取命中 = false;
         s.生成抓取框(k飞行抓1);
         s.水平移动(17, 60);
     }},
    {"二技能木人飞行", 2, [](特& s) { if (s.二技能是否抓取命中) s.特效转阶段("二技能木人飞行", 40); }},
    {"二技能木人飞行", 3,
     [](特& s) {
         // Set even without a catch, so a late report of the first grab can no longer change the
         // movement. The second grab names no callback.
         s.二技能是否抓取命中 = true;
         s.生成抓取框(k飞行抓2);
         抖动("上下", 1);
         s.播放音效(1);
     }},
    {"二技能木人飞行", 4, [](特& s) { s.生成攻击框(k飞行击); }},
    {"二技能木人飞行", 5, [](特& s) { s.播放音效(0); }},
    // The slamming wooden man.
    {"二技能木人下砸", 1, [](特& s) { s.特效限位 = true; }},
    {"二技能木人下砸", 2, [](特& s) { s.水平瞬移(10); s.木人追踪(9); }},
    {"二技能木人下砸", 3, [](特& s) { s.生成攻击框(表行(k下砸, 0)); }},
    {"二技能木人下砸", 4,
     [](特& s) {
         s.播放音效(1);
         抖动("上下", 2);
         // The table is constexpr, so the row is copied and the shake changed on the copy.
         行 r = 表行(k下砸, 1);
         r.抖动 = {"两次", 2};
         s.生成攻击框(r);
     }},
    {"二技能木人下砸", 5, [](特& s) { s.播放音效(0); }},
    {"二技能木人结印", 1, [](特& s) { s.播放音效(0); }},
    // The spinning-blade wooden man.
    {"二技能木人转刀", 1, [](特& s) { s.是否飞行物 = true; s.水平移动(14, 35); s.生成攻击框(表行(k转刀, 0)); }},
    {"二技能木人转刀", 3, [](特& s) { s.特效单次限位(10); s.生成攻击框(表行(k转刀, 1)); }},
    {"二技能木人转刀", 4, [](特& s) { s.生成攻击框(表行(k转刀, 2)); }},
    {"二技能木人转刀", 5, [](特& s) { 抖动("上下", 2); s.生成攻击框(表行(k转刀, 3)); }},
    {"二技能木人转刀", 6, [](特& s) { s.播放音效(0); }},
    {"二技能木人转刀", 41, [](特& s) { s.水平移动(2, -20); }},
    // Buddha hands.
    {"二技能小手大佛", 1, [](特& s) { 抖动("上下", 1); s.播放音效(3); s.生成抓取框(表行(k小手, 0)); s.生成抓取框(表行(k小手, 1)); }},
    {"二技能小手大佛", 2, [](特& s) { s.生成抓取框(表行(k小手, 2)); s.生成抓取框(表行(k小手, 3)); }},
    {"二技能小手大佛", 3, [](特& s) { s.生成抓取框(表行(k小手, 4)); s.生成抓取框(表行(k小手, 5)); }},
    {"二技能小手大佛", 4, [](特& s) { 抖动("上下", 2); s.生成抓取框(表行(k小手, 6)); }},
    {"二技能小手大佛", 5, [](特& s) { 抖动("定格", 1); s.生成攻击框(k小手终); }},
    // The strengthened wooden man.
    {"二技能木人强化", 1, [](特& s) { s.生成抓取框(k强化抓); 抖动("上下", 2); 抖动("单次", 2); }},
    {"二技能木人强化", 2,
     [](特& s) {
         行 r = k强化击;
         // Must match the flag of k强化抓 from label 1, so that this strike refers to the target held
         // by that grab.
         r.破抓标志 = "Bostrem二技能抓取";
         r.被抓 = {"击飞", 14, "空中受击1"};
         s.生成攻击框(r);
         抖动("上下", 2);
         s.播放音效(1);
     }},
    // Buddha normals.
    {"大佛普攻1", 2, [](特& s) { 抖动("上下", 1); 抖动("单次", 2); s.生成攻击框(表行(k大佛普攻, 0)); }},
    {"大佛普攻2", 2, [](特& s) { 抖动("上下", 1); 抖动("单次", 2); s.生成攻击框(表行(k大佛普攻, 1)); }},
    {"大佛普攻3", 2, [](特& s) { 抖动("上下", 1); 抖动("单次", 2); s.生成攻击框(表行(k大佛普攻, 2)); }},
    // Wooden-man normals.
    {"普攻木人1", 1, [](特& s) { s.特效限位 = s.是否飞行物 = true; s.水平移动(13.5f, 35); }},
    {"普攻木人1", 2, [](特& s) { 抖动("上下", 1); s.生成攻击框(表行(k普攻木人, 0)); }},
    {"普攻木人1", 3, [](特& s) { s.播放音效(0); }},
    {"普攻木人2", 1, [](特& s) { s.特效限位 = s.是否飞行物 = true; s.水平移动(15.5f, 45); }},
    {"普攻木人2", 2, [](特& s) { 抖动("上下", 1); s.生成攻击框(表行(k普攻木人, 1)); }},
    {"普攻木人2", 3, [](特& s) { s.播放音效(0); }},
    {"普攻木遁", 2, [](特& s) { s.播放音效(0); }},
    // The combo effect.
    {"组合技特效", 1, [](特& s) { s.特效限位 = true; s.水平移动(25, 25); s.循环计数 = 0; }},
    {"组合技特效", 2, [](特& s) { s.生成抓取框(k组合抓); }},
    {"组合技特效", 3,
     [](特& s) {
         // With the counter at 0 from label 1, the first three visits here count up to 1, 2 and 3
         // and return to frame 2. The fourth finds 3, resets the counter and goes on to frame 14.
         if (s.循环计数 >= 3) {
             s.循环计数 = 0;
             s.特效转阶段("组合技特效", 14);
         } else {
             ++s.循环计数;
             s.特效转阶段("组合技特效", 2);
         }
     }},
    {"组合技特效", 4,
     [](特& s) {
         纯特效(s, "组合技滤镜", {0, 0}, "跟随相机");
         s.生成攻击框(k组合终);
     }},
    {"组合技特效", 21,
     [](特& s) {
         s.生成攻击框(k组合吸);
         // The position is read once and the pit does not follow, so it stays where the effect was
         // at this moment.
         const engine::Vec3 at = 根(s);
         纯特效(s, "坑", {at.x, at.y}, "不跟随");
     }},
    // The ultimate effect.
    {"奥义特效", 1, [](特& s) { s.生成抓取框(k奥义抓1); 抖动("上下", 2); 径向模糊(3.5f, 0.5f); }},
    {"奥义特效", 2,
     [](特& s) {
         s.特效单次限位(0);
         s.生成抓取框(k奥义抓2);
         if (战斗通用事件* d = 战斗通用事件::Instance.Get()) {
             const engine::Vec3 at = 根(s);
             d->镜头特写不限位({at.x, at.y + 10, 0}, 65, 7, 1.35f, 60);
         }
     }},
    {"奥义特效", 3, [](特& s) { s.生成攻击框(表行(k奥义击, 0)); }},
    {"奥义特效", 4,
     [](特& s) {
         行 r = 表行(k奥义击, 1);
         // Damage grows by 15 per step of 特殊序号: 0 gives 70, 2 gives 100.
         r.伤害 = 70 + 15 * s.特殊序号;
         s.生成攻击框(r);
     }},
    {"奥义特效", 5,
     [](特& s) {
         s.生成攻击框(表行(k奥义击, 2));
         抖动("上下", 2);
         // The fighter may be gone by now, so its two releases are guarded, while the camera is
         // restored in either case.
         if (Character* owner = s.绑定角色.Get()) {
             owner->动画停止解除();
             owner->消失解除();
         }
         镜头效果::镜头恢复();
     }},
};

}  // namespace

void Olvren特效脚本::B动画事件(int 触发帧) {
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    // Rows are matched by the state playing when the event fires, so renaming a clip in the
    // animator means renaming its rows too.
    执行帧事件<Olvren特效脚本>("Olvren特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}

void Olvren特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    if (回调效果 == "木人陷阱" && 是否可以陷阱) {
        // Lowered before the jump, so a second target reported by the same detection box cannot
        // send the clip back to frame 105.
        是否可以陷阱 = false;
        特效转阶段("二技能木人陷阱", 105);
    }
}

void Olvren特效脚本::抓取回调(const std::string& 回调效果, Character*, Character* 命中目标) {
    if (回调效果 == "彩蛋检测") {
        if (!命中目标 || !命中目标->transform()) return;
        const engine::Transform* parent = 命中目标->transform()->parent();
        // The name is compared in full, suffix included, so only an instance with exactly this
        // parent name gets past; everyone else leaves without sound or caption.
        if (!parent || parent->gameObject()->name != "Amrelk(Clone)") return;
        播放音效(0);
        std::string name = parent->gameObject()->name;
        // Cuts from the suffix onwards for the caption, so "Amrelk(Clone)" becomes "Amrelk".
        if (const std::size_t cut = name.find("(Clone)"); cut != std::string::npos) name.erase(cut);
        if (显示UI脚本* hud = 显示UI脚本::Instance.Get()) hud->字幕显示("抓住你了，" + name + "！", 2);
    } else if (回调效果 == "二技能木人抓取检测" && !二技能是否抓取命中) {
        // The flag latches on the first catch, so further reports do not restart the slower
        // movement set here in place of the 17 and 60 of label 1.
        二技能是否抓取命中 = true;
        水平移动(2.5f, 20);
    }
}

void Olvren特效脚本::木人追踪(float 水平追踪范围) {
    std::string foes;
    // An effect belonging to neither side has no opponents to look for and stays where it is.
    if (归属 == "己方") foes = "敌方";
    else if (归属 == "敌方") foes = "己方";
    else return;
    engine::Transform* root = 底座变换();
    const engine::Vec3 at = root->position();
    // Starts as the search radius and then shrinks to the closest distance found so far.
    float best = 100;
    bool found = false;
    engine::Vec3 target;
    for (Character* c : world()->FindObjectsOfType<Character>()) {
        if (c->角色归属 != foes || !c->底座位置) continue;
        const engine::Vec3 p = c->底座位置->position();
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d <= best) {
            best = d;
            target = p;
            found = true;
        }
    }
    if (!found) return;
    // The nearest fighter is picked by straight distance and only then tested per axis. If the
    // nearest is 3 across and 2 deep, the depth test fails and a farther one at 8 across and 0
    // deep is not tried.
    const float dx = std::fabs(target.x - at.x), dy = std::fabs(target.y - at.y);
    if (归属 == "己方")
        engine::Log::Info("追踪距离x：" + MyTools::数字文本(dx) + ";追踪距离y: " + MyTools::数字文本(dy));
    if (dx <= 水平追踪范围 && dy <= 1) root->SetPosition({target.x, target.y, 0});
}
