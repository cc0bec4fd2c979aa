/*
 * Turns the numbered animation events of Marvoth's effect objects into hit boxes, grab boxes,
 * walls and camera work. B动画事件 takes the clip now playing and the event number, and the matching
 * row of k帧表 runs a small handler on the effect. Most handlers spawn boxes from constant rows,
 * many of them built at compile time from B and the modifiers wrapped around it. A grab row and
 * the blow that ends its hold are tied by a shared flag string, so the two must be changed
 * together.
 */
#include "battle/镜头效果.h"
#include "roster/organisation/Marvoth/Marvoth特效脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Marvoth特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Marvoth特效脚本;

// B gives this to targets already held, and it stays in force unless the row passes through 破.
constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击2") { return {"浮空", a, 动作}; }

// A hit box of these objects: 0.15 s, shake "单次" 1, nothing on grabbed targets; the follow kind
// and the hit sound are the row's.
constexpr 行 B(const char* 说明, 框跟随值 跟随, int 伤害, int 强度, const char* 豆, float dx, float 宽, float 深,
              float 高, 效 浮空, 效 站立, 效 躺地, int 击强, float 击速, float 击阻, int 音效) {
    // 说明 and 给豆类型 are set apart from each other: the snake rows carry 一技能 in the first and 普攻 in
    // the second.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 0.15f,
            .高度 = {false, 0, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .抖动 = {"单次", 1},
            .音效 = 音效, .被抓 = 无};
}
// Each modifier receives a copy of the row, changes its own fields and returns it, so calls can be
// nested and the outer one has the last word. 时 with 0.2 thus replaces the 0.15 set by B.
constexpr 行 时(行 r, float t) { r.持续 = t; return r; }
constexpr 行 卡(行 r, float t) { r.卡肉 = t; return r; }
constexpr 行 震(行 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 火(行 r, const char* k, int n) { r.火花 = {k, n}; return r; }
constexpr 行 吸(行 r, const char* k, float x, float t, float v) { r.吸附 = {k, x, t, v}; return r; }
constexpr 行 滤(行 r, const char* f) { r.命中滤镜 = f; return r; }
// The flag must equal the 抓取标志 of the grab to be ended, and 抓取 is the reaction given to the target
// that was held.
constexpr 行 破(行 r, 效 抓取, const char* 标志) { r.被抓 = 抓取; r.破抓标志 = 标志; return r; }

// The snake's first hit is the weak one, 80 damage with a horizontal pull, and gathers targets for
// k蛇3, which does 160 and launches them at 12 or 14.
constexpr 行 k蛇2 = 火(吸(B("一技能", "不跟随", 80, 0, "普攻", 7, 23, 2, 6, 浮(2), 飞(6, "空中受击2"), 飞(6, "空中受击2"), 0, 8, 10, 0),
                        "水平吸附", 4, 0.1f, 30), "打击", 2);
constexpr 行 k蛇3 = 火(震(卡(B("一技能", "不跟随", 160, 0, "普攻", 7, 23, 2, 6, 飞(12), 飞(14), 飞(14), 0, 10, 10, 0), 0.15f), "单次", 2),
                    "打击", 2);
// One row for all three gates: 800 damage, lasting 0.2 s, with a launch of 13 for airborne targets
// and 15 for the others.
constexpr 行 k门 = 火(震(卡(时(B("一技能", "不跟随", 800, 1, "一技能", 0, 8, 2, 8.5f, 飞(13), 飞(15), 飞(15), 1, 20, 10, 0), 0.2f), 0.15f),
                         "单次", 2), "打击", 4);
// 抓取时间 2 has to cover the gap between events 1 and 2 of the clone's clip, because k分身击 is the blow
// that ends this hold.
constexpr 抓 k分身抓 = [] {
    return 抓{.说明 = "二技能", .给豆类型 = "二技能", .伤害 = 300, .强度 = 2, .跟随 = "跟随底座", .dx = 7.5f, .宽 = 18, .深 = 2,
            .高度 = {false, 0, 7}, .对地 = true, .抓取标志 = "Marvoth蛇手抓取", .对抓取效果 = "固定抓取", .抓取高度 = 0.5f,
            .受击动作 = "抓取受击2", .抓取时间 = 2, .破抓标志 = "Marvoth蛇手抓取", .偏移 = 5, .抖动 = {"单次", 2}, .音效 = 2,
            .火花 = {"打击", 4}, .命中滤镜 = "闪黑", .抓取回调 = "二技能抓取检测", .持续 = 0.15f};
}();
// Names the hold of k分身抓 and launches the held target at 15. A target caught by both takes 300 +
// 150 = 450 before any scaling.
constexpr 行 k分身击 = 火(震(卡(破(时(B("二技能", "跟随底座", 150, 1, "二技能", 8, 18, 2, 8, 飞(10, "空中受击2"), 飞(12, "空中受击2"),
                                      飞(12, "空中受击2"), 1, 15, 10, 2), 0.2f), 飞(15), "Marvoth蛇手抓取"), 0.2f), "两次", 2),
                        "打击", 7);
// The box follows the root, so it travels with the thrown sword, and its pull carries the same 60
// as the 水平移动 call that sends the sword off.
constexpr 行 k剑1 = [] {
    行 r = 火(卡(吸(B("普攻", "跟随底座", 150, 2, "普攻", -2, 8, 2, 7, 浮(1.5f), 飞(5, "空中受击2"), 飞(5, "空中受击2"), 2, 20, 10, 0),
                   "水平吸附", 7, 0.15f, 60), 0.05f), "自定义", 0);
    return r;
}();
constexpr 行 k剑2 = 火(震(卡(时(B("普攻", "跟随底座", 150, 2, "普攻", -2, 10, 2, 8.5f, 飞(13), 飞(15), 飞(15), 2, 15, 10, 0), 0.2f), 0.15f),
                         "单次", 2), "自定义", 0);
constexpr 行 k奥2 = 吸(B("奥义", "不跟随", 150, 2, "奥义", 8, 35, 6, 8, 飞(10), 飞(12), 飞(12), 2, 20, 5, 2), "水平吸附", 10, 0.2f, 35);
constexpr 行 k奥3 = 吸(B("奥义", "不跟随", 150, 2, "奥义", 10, 43, 6, 10, 浮(3, "空中受击1"), 飞(12), 飞(12), 2, 20, 5, 2), "中心吸附", 8,
                      0.2f, 20);
// The blow that ends the ultimate's hold: its flag matches k奥抓, and held targets fly at 15 like
// standing ones.
constexpr 行 k奥5 = 滤(火(震(卡(破(时(B("奥义", "不跟随", 600, 1, "奥义", 18, 28, 6, 15, 飞(13), 飞(15), 飞(15), 1, 3, 15, 0), 0.2f), 飞(15),
                                   "Marvoth奥义抓取"), 0.3f), "定格", 1), "打击", 4), "闪白");
constexpr 抓 k奥抓 = [] {
    return 抓{.说明 = "普攻抓取", .给豆类型 = "普攻", .伤害 = 180, .强度 = 2, .跟随 = "不跟随", .dx = 18, .宽 = 24, .深 = 6,
            .高度 = {false, 0, 10}, .对地 = true, .抓取标志 = "Marvoth奥义抓取", .对抓取效果 = "固定抓取", .抓取高度 = 3,
            .受击动作 = "抓取受击1", .抓取时间 = 4, .破抓标志 = "Marvoth奥义抓取", .偏移 = 0, .抖动 = {"暂无", 0}, .音效 = 0,
            .火花 = {"打击", 1}, .持续 = 0.2f, .击退 = {"停止", 2, 5, 10}};
}();
// This row does not pass through 破, so it names no hold, and targets held by k奥抓 are left for k奥5
// to release.
constexpr 行 k奥41 = 滤(火(震(B("奥义", "不跟随", 400, 2, "奥义", 18, 26, 6, 10, 飞(13, "空中受击2"), 飞(15, "空中受击2"),
                              飞(15, "空中受击2"), 2, 20, 5, 2), "定格", 1), "属性", 3), "闪白");

using 镜头效果::抖动;

// A close-up at the root + (dx × facing, dy).
void 特写(特& s, float dx, float dy, float v, float t, float z, float zs) {
    // Without the shared battle object the close-up is skipped, and the boxes of the same event
    // still spawn. dx is mirrored by the facing: 18 becomes -18 when the effect faces left.
    战斗通用事件* d = 战斗通用事件::Instance.Get();
    if (!d) return;
    const engine::Vec3 at = s.底座变换()->position();
    d->镜头特写不限位({at.x + dx * s.攻击方向, at.y + dy, 0}, v, t, z, zs);
}

// The gate's wall, one unit behind it, owned by the fighter.
void 门墙(特& s) {
    // The wall is spawned through the fighter, so an effect that has lost its owner puts up none.
    Character* owner = s.绑定角色.Get();
    if (!owner) return;
    const engine::Vec3 at = s.底座变换()->position();
    owner->生成墙体框({.说明 = "罗刹门", .墙体类型 = "阻挡", .归属 = s.归属.c_str(), .宽 = 4, .深 = 3, .高度 = {.高 = 8},
                       .持续 = 2.8f}, {at.x - 1.0f * s.攻击方向, at.y}, owner);
}

// All three gate clips share this handler and 门墙, so within this table the gates differ by clip
// name alone.
void 门起(特& s) {
    s.特效单次限位(0);
    s.生成攻击框(k门);
}

// The second column is an identifier, not a position in time: 31, 41 and 42 are separate events,
// and the clip decides when each one fires.
const 帧事件行<特> k帧表[] = {
    {"普攻蛇", 1, [](特& s) { s.特效单次限位(5); 抖动("上下", 2); }},
    {"普攻蛇", 2, [](特& s) { s.生成攻击框(k蛇2); }},
    {"普攻蛇", 3, [](特& s) { s.生成攻击框(k蛇3); 抖动("上下", 2); }},
    {"一技能门1", 1, 门起},
    {"一技能门1", 2, 门墙},
    {"一技能门2", 1, 门起},
    {"一技能门2", 2, 门墙},
    {"一技能门3", 1, 门起},
    {"一技能门3", 2, 门墙},
    {"二技能蛇分身", 1, [](特& s) { s.生成抓取框(k分身抓); }},
    {"二技能蛇分身", 2, [](特& s) { s.生成攻击框(k分身击); }},
    {"子技能剑", 1,
     [](特& s) {
         // Both flags are set before the move and the box, so the flight has them in force from
         // its start.
         s.特效限位 = true;
         s.是否飞行物 = true;
         s.水平移动(13, 60);
         s.生成攻击框(k剑1);
     }},
    {"子技能剑", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(k剑2); }},
    {"奥义特效", 1, [](特& s) { s.特效单次限位(-8); 特写(s, 4, 3.5f, 30, 4, 1, 20); }},
    {"奥义特效", 2, [](特& s) { 抖动("上下", 2); s.生成攻击框(k奥2); 特写(s, 14, 5, 20, 5, 1.25f, 20); }},
    {"奥义特效", 3, [](特& s) { s.生成攻击框(k奥3); }},
    {"奥义特效", 4, [](特& s) { 特写(s, 18, 7, 50, 5, 1, 50); }},
    {"奥义特效", 5, [](特& s) { 抖动("上下", 2); s.生成攻击框(k奥5); }},
    {"奥义特效", 6, [](特&) { 镜头效果::镜头恢复(); }},
    {"奥义特效", 31, [](特& s) { s.生成抓取框(k奥抓); }},
    {"奥义特效", 41, [](特& s) { 抖动("上下", 1); s.生成攻击框(k奥41); }},
    {"奥义特效", 42, [](特&) { 镜头效果::径向模糊(4.5f, 1); }},
};

}  // namespace

void Marvoth特效脚本::B动画事件(int 触发帧) {
    // The state name is read when the event arrives, so the same number means different things in
    // different clips: 2 is a bite in 普攻蛇 and a wall in a gate clip.
    engine::Animator* animator = 特效动画.Get();
    if (!animator) return;
    执行帧事件<特>("Marvoth特效帧表", k帧表, *this, animator->CurrentStateName(), 触发帧);
}
