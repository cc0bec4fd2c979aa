// Dovrell's frame script: what each clip's frame labels do, and every box those labels spawn at the
// fighter's base along its facing. The skill-one dash, the combination and its launch reach higher
// in high flight, so their rows come in a low-flight and a high-flight version.
#include "battle/战斗通用事件.h"
#include "battle/镜头效果.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/guests2/Dovrell/Dovrell.h"
#include "roster/guests2/Dovrell/Dovrell特效脚本.h"
#include "roster/阶段内消失.h"

namespace {

using namespace 镜头效果;
using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 吸 = 攻击框行::吸附参数;
using T = Dovrell;

// The clip defaults to the airborne one, so rows name it only when a standing or lying target
// should play something else. The other two helpers always take it from the row.
constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }
constexpr 效 无(float a, const char* m) { return {"暂无", a, m}; }
constexpr 攻击框行::类型参数 自定义{"自定义", 0};

// One box: label, point category, follow, damage, strength, the three reactions, knock-back
// ("水平击退": strength, speed, drag), pull, hit-stop, shake, hit sound, flash and the geometry
// (offset, size, air band, duration).
constexpr 行 B(const char* 说明, const char* 豆, bool 跟随, int 伤害, int 强度, 效 空, 效 站, 效 躺, int 退强, float 速度,
              float 阻力, 吸 吸附, float 卡, 攻击框行::抖动参数 抖, int 音, const char* 滤镜, float dx, float 宽, float 深,
              float 低, float 高, float 持续) {
    // Knock-back is "水平击退" in every row made here, so a box that should barely push has to say so
    // through its speed and drag. The air band takes both ends, because high-flight rows start
    // above the ground.
    return 行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随, .dx = dx, .宽 = 宽, .深 = 深,
            .持续 = 持续, .高度 = {false, 低, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 退强, 速度, 阻力}, .卡肉 = 卡,
            .抖动 = 抖, .音效 = 音, .火花 = 自定义, .被抓 = {"暂无", 0, "受击动作"}, .破抓标志 = "", .吸附 = 吸附, .命中滤镜 = 滤镜};
}
constexpr 吸 无吸(float x, float t, float v) { return {"暂无", x, t, v}; }
// Takes the row by value and returns the changed copy, so a finished row can be extended inside a
// constant. It adds the reaction for a grabbed target and the tag of the grab that the hit breaks.
constexpr 行 破(行 r, 效 e, const char* tag) {
    r.被抓 = e;
    r.破抓标志 = tag;
    return r;
}
// The grab boxes and the launching hit must carry the same tag, or the launch would not match the
// grab it is meant to end. One constant keeps them equal.
constexpr const char* k组合抓 = "Dovrell组合技抓取";

constexpr 抓 C(int 伤害, float dx, float 偏移, 攻击框行::抖动参数 抖, const char* 滤镜, const char* 抓取回调, float 低, float 高) {
    // Both grabs of the combination come from here and hold with "跟随抓取" under the same tag. They
    // differ in damage, placement, shake, flash, callback and air band.
    return 抓{.说明 = "组合技", .给豆类型 = "组合技", .伤害 = 伤害, .强度 = 2, .跟随 = "跟随底座", .dx = dx, .宽 = 8, .深 = 2,
            .高度 = {false, 低, 高}, .对地 = true, .抓取标志 = k组合抓, .对抓取效果 = "跟随抓取", .抓取高度 = -0.7f, .受击动作 = "抓取受击2",
            .抓取时间 = 2, .破抓标志 = k组合抓, .偏移 = 偏移, .抖动 = 抖, .音效 = 1, .火花 = 自定义, .命中滤镜 = 滤镜, .抓取回调 = 抓取回调,
            .持续 = 0.2f, .击退 = {"停止", 2, 1, 15}};
}

// clang-format off
constexpr 行 kA = B("普攻2段", "普攻", true, 100, 0, 飞(10), 僵(1.3f, "地面受击2"), 无(0, "受击动作"), 0, 20, 8, 无吸(2, 0.1f, 15), 0.15f, {"单次", 1}, 1, "暂无", 0, 12, 2, 0, 12, 0.15f);
// The low and high rows of a pair cover 0 to 6.5 and 3 to 11. Changing damage or timing in one
// needs the same change in the other, or the move would differ by flight form.
constexpr 行 kB低 = B("一技能", "一技能", true, 400, 1, 飞(12), 僵(2, "地面受击1"), 飞(15, "受击动作"), 1, 5, 15, {"水平吸附", 5, 0.15f, 60}, 0.2f, {"两次", 2}, 2, "闪白", -1, 8, 2, 0, 6.5f, 0.4f);
constexpr 行 kB高 = B("一技能", "一技能", true, 400, 1, 飞(12), 僵(2, "地面受击2"), 无(0, "受击动作"), 1, 5, 15, {"水平吸附", 5, 0.15f, 60}, 0.2f, {"两次", 2}, 2, "闪白", -1, 8, 2, 3, 11, 0.4f);
// Only this first grab reports "组合技抓取命中", the text that 抓取回调 compares. If the two strings differ,
// the flag stays false and the follow-up never starts.
constexpr 抓 kC1低 = C(400, -1, 3, {"两次", 2}, "闪白", "组合技抓取命中", 0, 6.5f);
constexpr 抓 kC1高 = C(400, -1, 3, {"两次", 2}, "闪白", "组合技抓取命中", 3, 11);
// The second grab deals 120 and holds the target further out, 4.5 instead of 3. Its callback is
// "暂无", so it leaves the hit flag alone.
constexpr 抓 kC2低 = C(120, 1, 4.5f, {"单次", 1}, "暂无", "暂无", 0, 6.5f);
constexpr 抓 kC2高 = C(120, 1, 4.5f, {"单次", 1}, "暂无", "暂无", 3, 11);
// The launch does not follow the fighter. Targets that are not grabbed get "暂无" reactions, while a
// grabbed one is sent off with 飞(15), or 飞(13) in the high row.
constexpr 行 kD低 = 破(B("一技能", "一技能", false, 150, 1, 无(13, "空中受击1"), 无(2, "地面受击1"), 无(15, "受击动作"), 1, 15, 8, 无吸(5, 0.15f, 60), 0.25f, {"定格", 1}, 2, "闪白", 1, 12, 2, 0, 6.5f, 0.2f), 飞(15), k组合抓);
constexpr 行 kD高 = 破(B("一技能", "一技能", false, 150, 1, 无(13, "空中受击1"), 无(2, "空中受击1"), 无(0, "受击动作"), 1, 15, 8, 无吸(5, 0.15f, 60), 0.25f, {"定格", 1}, 2, "闪白", 1, 12, 2, 3, 11, 0.2f), 飞(13), k组合抓);
constexpr 行 kE = B("二技能", "二技能", true, 300, 1, 飞(10), 飞(13), 飞(13), 1, 15, 10, 无吸(0, 0.1f, 15), 0.13f, {"暂无", 0}, 1, "闪白", 0, 10, 2, 0, 8, 0.2f);
// The 400 here is only the base value; label 2 of "二技能2段" replaces it in a copy with the total for
// the absorbed hits.
constexpr 行 kF = B("二技能", "二技能", true, 400, 1, 飞(13), 飞(15), 飞(15), 0, 15, 8, 无吸(0, 0.1f, 15), 0.25f, {"暂无", 0}, 2, "暂无", 0, 16, 3.5f, 0, 12, 0.2f);
constexpr 行 kG = B("一技能", "奥义", true, 150, 1, 飞(6), 僵(2, "地面受击1"), 飞(8), 1, 3, 15, 无吸(5, 0.15f, 60), 0.3f, {"暂无", 0}, 1, "闪白", 0, 40, 9, 0, 12, 0.3f);
// clang-format on

float F(const T& t) { return static_cast<float>(t.朝向()); }
bool 低飞(const T& t) { return t.特殊形态 == "低飞"; }
// The distance is mirrored by the facing and y stays at the base: with the base at x = 10 and
// facing left, a distance of 8 gives x = 2.
engine::Vec2 前(const T& t, float x) {
    const engine::Vec3 b = t.底座();
    return {b.x + x * F(t), b.y};
}
// Pure effects use template 1 and the attack effects below use template 0. A missing template
// spawns nothing, and the move goes on without it.
void 纯(T& t, const char* clip, engine::Vec2 at) {
    if (const engine::GameObject* tpl = t.技能特效(1)) t.生成纯特效({.特效 = tpl, .生成位置 = at, .水平方向 = t.朝向(), .动画 = clip,
                                                            .绑定角色 = &t});
}
// The result can be null when the template is missing. 保存3a特效 accepts that and then holds no shot.
engine::GameObject* 特效(T& t, const char* clip, engine::Vec2 at) {
    const engine::GameObject* tpl = t.技能特效(0);
    return tpl ? t.生成攻击特效(tpl, at, {1, 1}, t.朝向(), clip, &t, t.角色归属, "暂无", 0) : nullptr;
}
战斗通用事件* 导演() { return 战斗通用事件::Instance.Get(); }

void 奥义起手(T& t) {
    // The form is tested before it is changed. From low flight the fighter only rises; from high
    // flight it comes down, switches to "低飞" and hits around itself with kG, so the rest of the
    // ultimate runs in low flight either way.
    if (低飞(t)) {
        纯(t, "子技能烟", 前(t, 0));
        抖动("上下", 2);
        t.起跳(3, 15, 15);
    } else {
        t.起跳(2, -10, 15);
        t.特殊形态 = "低飞";
        纯(t, "奥义炸气", 前(t, 0));
        t.生成攻击框(kG);
        抖动("两次", 2);
    }
    t.时停(6.1f);
    // The height is taken from the base and the x from the body, so the shot is framed alike from
    // both flight forms.
    if (战斗通用事件* d = 导演()) d->镜头特写({t.身体().x, t.底座().y + 4.5f, 0}, 20, 2, 0.8f, 20);
    t.播放音效(35);
    t.播放音效(36, 37);
}

void 组合技跟进(T& t) {
    // After a miss the clip simply plays on. After a hit it is moved to frame 22, where the
    // follow-up belongs, without restarting the move.
    if (!t.是否组合技抓取命中) return;
    // The body is used instead of the base, because the fighter hovers and the backdrop must sit
    // at its height.
    const engine::Vec3 b = t.身体();
    纯(t, "组合技背景", {b.x + 4 * F(t), b.y});
    if (战斗通用事件* d = 导演()) d->镜头特写不限位({b.x + 2.5f * F(t), b.y + 1, 0}, 30, 1.3f, 0.75f, 30);
    t.攻击转阶段("组合技", "组合技", 22, false);
    t.播放音效(38);
}

const 帧事件行<T> k帧表[] = {
    {"出场", 1, [](T& t) { t.播放音效(0, 1); }},
    {"起身", 1, [](T& t) { t.起跳(2, 20, 0); }},
    {"替身", 1, [](T& t) { t.滞空(2); t.播放音效(32); }},
    {"死亡", 1, [](T& t) { t.播放音效(33); }},
    {"普攻1段", 2, [](T& t) { t.播放音效(25); 特效(t, "1a特效", 前(t, 0)); }},
    {"普攻2段", 1, [](T& t) { t.水平冲刺(2, 15, 20); }},
    {"普攻2段", 2, [](T& t) { t.播放音效(26); 特效(t, "2a特效", 前(t, 0)); }},
    {"普攻3段", 1, [](T& t) { t.定时无敌(0.3f); t.播放音效(27); t.水平冲刺(2.5f, -25, 20); }},
    {"普攻3段", 2, [](T& t) { t.播放音效(25); 特效(t, "3a特效", 前(t, 0)); }},
    {"普攻4段", 1, [](T& t) { t.水平冲刺(2, 20, 15); t.播放音效(29, 30); }},
    {"普攻4段", 2, [](T& t) { t.播放音效(31); 特效(t, "4a特效", 前(t, 7.5f)); }},
    {"子技能一", 1, [](T& t) { t.播放音效(27); t.定时无敌(0.5f); }},
    {"子技能一", 2, [](T& t) { 纯(t, "子技能烟", 前(t, 0)); t.起跳(5, 15, 15); t.生成攻击框(kA); }},
    {"子技能一", 3, [](T& t) { t.特殊形态 = "高飞"; }},
    {"子技能二", 1, [](T& t) { t.播放音效(28); }},
    {"子技能二", 2, [](T& t) { 纯(t, "子技能烟", 前(t, 0)); t.起跳(5, -20, 15); }},
    {"子技能二", 3, [](T& t) { t.特殊形态 = "低飞"; }},
    {"普攻1段（飞行）", 1, [](T& t) { t.播放音效(15); t.播放音效(16, 17); }},
    {"普攻1段（飞行）", 2, [](T& t) { 特效(t, "空中1a特效", 前(t, 2)); }},
    {"普攻2段（飞行）", 1, [](T& t) { t.播放音效(18); }},
    {"普攻2段（飞行）", 2, [](T& t) { 特效(t, "空中2a特效", 前(t, 2)); }},
    {"普攻3段（飞行）", 1, [](T& t) { t.是否可控3a = false; t.播放音效(19, 20, 22, 23); }},
    {"普攻3段（飞行）", 2, [](T& t) { t.播放音效(21); t.保存3a特效(特效(t, "空中3a特效", 前(t, 12))); }},
    {"普攻3段（飞行）", 3, [](T& t) { t.是否可控3a = true; }},
    {"普攻3段（飞行）", 4,
     [](T& t) {
         // Steering ends first, so Update no longer moves the shot once its place has been taken
         // for "普攻4段（飞行）".
         t.是否可控3a = false;
         // The blast of the next step lands where the steered shot stands (a shot already gone
         // back to its pool leaves the last place kept).
         if (Dovrell特效脚本* shot = t.当前3a特效()) {
             const engine::Vec3 p = shot->底座变换()->position();
             t.Dovrell4a追踪位置 = {p.x, p.y};
         }
     }},
    {"普攻4段（飞行）", 1, [](T& t) { t.变速启动(t.移动速度 * 0.75f); }},
    {"普攻4段（飞行）", 2, [](T& t) { t.播放音效(24); 特效(t, "空中4a特效", t.Dovrell4a追踪位置); }},
    {"普攻4段（飞行）", 3, [](T& t) { t.变速解除(); }},
    {"一技能1段", 1, [](T& t) { t.播放音效(2, 3, 4); t.组合技可接 = true; }},
    {"一技能1段", 2,
     [](T& t) {
         // The window for the combination closes as the wave leaves, so skill two can no longer
         // turn this stage into the grab.
         t.组合技可接 = false;
         t.播放音效(5);
         特效(t, 低飞(t) ? "一技能1段特效" : "一技能1段特效2", 前(t, 0));
     }},
    {"一技能2段", 1, [](T& t) { t.播放音效(6, 7, 12); t.播放音效(8); t.组合技可接 = true; }},
    {"一技能2段", 2, [](T& t) { t.组合技可接 = false; t.水平冲刺(14, 50, 20); t.生成攻击框(低飞(t) ? kB低 : kB高); }},
    {"组合技", 1, [](T& t) { t.是否组合技抓取命中 = false; t.水平冲刺(14, 50, 20); t.定时无敌(0.3f); }},
    {"组合技", 2, [](T& t) { t.生成抓取框(低飞(t) ? kC1低 : kC1高); }},
    {"组合技", 3, 组合技跟进},
    {"组合技", 4, [](T& t) { t.生成抓取框(低飞(t) ? kC2低 : kC2高); }},
    {"组合技", 5,
     [](T& t) {
         // The form is read when the label fires, so the launch uses the band of the height the
         // fighter has now, as the two grabs before it do.
         t.生成攻击框(低飞(t) ? kD低 : kD高);
         const engine::Vec3 b = t.身体();
         纯(t, "组合技炸气", {b.x + 4 * F(t), b.y + 1.5f});
     }},
    {"组合技", 6, [](T& t) { t.水平冲刺(3.5f, -35, 20); }},
    {"组合技", 41, [](T& t) { t.播放音效(39, 40, 41); }},
    {"二技能1段", 1, [](T& t) { t.播放音效(9, 10, 13); t.播放音效(11); t.护盾受击次数 = 0; }},
    {"二技能1段", 2,
     [](T& t) {
         // The hit count was cleared at label 1, before the shield exists, so it holds only hits
         // taken by this shield. If the move is interrupted before this label, neither shield nor
         // timer starts.
         t.护盾(0.99f);
         t.护盾动画播放("Dovrell护盾开");
         // From here Update counts down and closes the shield by itself, after 2 seconds or 3 for
         // the strong variant.
         t.二技能护盾计时 = t.是强者() ? 3 : 2;
     }},
    {"二技能1段", 3, [](T& t) { t.生成攻击框(kE); 抖动("两次", 2); }},
    {"二技能2段", 1, [](T& t) { t.播放音效(14); t.护盾动画播放("Dovrell护盾炸"); const engine::Vec3 b = t.身体(); 纯(t, "二技能炸气", {b.x, b.y}); }},
    {"二技能2段", 2,
     [](T& t) {
         // The row is copied because the table's own is constant. Two absorbed hits give 400 + 150
         // * 2 = 700, and none gives the plain 400.
         行 r = kF;
         r.伤害 = 400 + 150 * t.护盾受击次数;
         t.生成攻击框(r);
         抖动("定格", 1);
     }},
    {"二技能2段", 3, [](T& t) { t.护盾解除(); }},
    {"奥义", 1, 奥义起手},
    {"奥义", 2, [](T& t) { 特效(t, "奥义特效", 前(t, 8)); }},
    {"奥义", 3, [](T& t) { 阶段内定时消失(t, 5); t.滞空(2); }},
    {"奥义", 4, [](T&) { 镜头恢复(); }},
};

}  // namespace

// The clip name selects the rows and 触发帧 the label within them, so a renamed clip needs the same
// change in the table or its labels do nothing.
void Dovrell::A动画事件(int 触发帧) { 执行帧事件<T>("Dovrell帧表", k帧表, *this, 当前动画名, 触发帧); }
