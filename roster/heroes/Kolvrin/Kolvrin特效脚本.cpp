/*
 * Turns the trigger numbers in an effect's animation into hit boxes, grabs, camera work and
 * further effects. B动画事件 looks up the running clip and the trigger number in k帧表, and the matching
 * row acts on the effect, using the box constants defined before the table. Rows that need the
 * fighter reach it through 绑定角色 and leave that step out when it is absent. In the held ultimate
 * 奥义次数 counts rounds and 奥义可发射 marks the firing window; on the explosion objects 奥义命中 limits the
 * energy paid back through 命中回调.
 */
#include "battle/镜头效果.h"
#include "roster/heroes/Kolvrin/Kolvrin特效脚本.h"

#include "battle/战斗通用事件.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/帧事件表.h"
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/heroes/Kolvrin/Kolvrin.h"

ENGINE_REGISTER_COMPONENT(Kolvrin特效脚本);

namespace {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 特 = Kolvrin特效脚本;

constexpr 效 飞(float p, const char* a = "空中受击1") { return {"击飞", p, a}; }
constexpr 效 浮(float p, const char* a = "空中受击1") { return {"浮空", p, a}; }
constexpr 效 k无效{"暂无", 0, "受击动作"};
constexpr 行::类型参数 T(const char* t, int n) { return {t, n}; }

// One row of the box tables: follow, label, reach, damage, strength, category, dx, size,
// duration, reactions, knock-back, hit-stop, shake, sound, spark, flash, callback.
constexpr 行 R(const char* 跟随, const char* 说明, float r, int 伤害, int 强度, const char* 豆, float dx, float 宽, float 深,
              float 持续, 效 浮空, 效 站立, 效 躺地, 行::击退参数 击退, float 卡肉, 行::类型参数 抖动, int 音效,
              行::类型参数 火花, const char* 滤镜 = "暂无", const char* 回调 = "暂无") {
    // Designated initialisers have to follow the declaration order of 攻击框行, so a field added here
    // must go in at its declared place. Fields left out keep their defaults until one of the
    // wrappers below fills them.
    return {.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深,
            .持续 = 持续, .高度 = {false, 0, r}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = 击退, .卡肉 = 卡肉,
            .抖动 = 抖动, .音效 = 音效, .火花 = 火花, .命中滤镜 = 滤镜,
            .命中回调 = 回调};
}
// Takes the row by value and returns the changed copy, so wrappers can be nested around R in a
// constant. The parameters are not in the order of the field: kE1 passes 5 and 30, which become 位置
// 5 and 速度 30 with the default 时间 0.1 between them.
constexpr 行 吸(行 r, const char* kind, float 位置, float 速度, float 时间 = 0.1f) {
    r.吸附 = {kind, 位置, 时间, 速度};
    return r;
}
// Fills the reaction of a grabbed target together with the grab flag the row refers to. kE10 names
// "Kolvrin普攻抓取", the flag that kEG1 and kEG2 put on their grabs, so these strings have to be
// changed together.
constexpr 行 被抓(行 r, 效 e, const char* 破抓) {
    r.被抓 = e;
    r.破抓标志 = 破抓;
    return r;
}
constexpr 行 反向(行 r) {
    r.击退方向 = -1;
    return r;
}
constexpr 行 在主人(行 r) {
    r.原点为角色 = true;
    return r;
}
// The kind comes last here although it is first in the struct, so that rows with the usual "水平击退"
// can leave it out.
constexpr 行::击退参数 K(int s, float v, float d, const char* k = "水平击退") { return {k, s, v, d}; }

constexpr const char* k底 = "跟随底座";
constexpr const char* k不 = "不跟随";
constexpr 效 k抓22{"暂无", 22, "空中受击1"};

constexpr 行 kE1 = 吸(R(k底, "一技能", 9.5f, 100, 1, "一技能", -1, 11, 3.2f, 0.2f, 浮(4, "空中受击2"), 飞(5, "空中受击2"),
                        飞(5, "空中受击2"), K(1, 10, 10), 0, T("单次", 1), 1, T("斩击", 1)),
                      "水平吸附", 5, 30);
constexpr 行 kE2 = 吸(R(k底, "一技能", 8.5f, 100, 1, "一技能", -1, 12, 3.2f, 0.2f, 浮(3, "空中受击2"), 飞(5, "空中受击2"),
                        飞(5, "空中受击2"), K(1, 10, 10), 0, T("单次", 1), 1, T("斩击", 1)),
                      "水平吸附", 4, 30);
constexpr 行 kE3 = 吸(R(k不, "一技能", 8, 50, 1, "一技能", 0, 12, 3.2f, 0.2f, 浮(3.5f), 飞(6), 飞(6), K(0, 10, 10, "暂无"), 0,
                        T("暂无", 1), 0, T("斩击", 1)),
                      "中心吸附", 0, 15);
constexpr 行 kE4 = 吸(R(k不, "一技能", 8, 50, 1, "一技能", 0, 13, 3.2f, 0.2f, 浮(3), 飞(6), 飞(6), K(0, 10, 10, "暂无"), 0,
                        T("暂无", 1), 1, T("暂无", 1)),
                      "中心吸附", 0, 15);
constexpr 行 kE5 = R(k不, "一技能", 8, 80, 1, "一技能", 0, 13, 3.5f, 0.2f, 浮(3.3f), 飞(6), 飞(6), K(0, 2, 15), 0, T("单次", 1), 1,
                     T("斩击", 1));
constexpr 行 kE6 = R("不底座", "一技能爆炸", 8, 150, 1, "一技能", 0, 14.5f, 3.8f, 0.3f, 飞(14), 飞(15), 飞(15), K(0, 10, 10),
                     0.15f, T("暂无", 0), 1, T("打击", 4));
constexpr 行 kE7 = R(k不, "一技能", 8, 80, 1, "一技能", 0, 13, 3.5f, 0.2f, 浮(4), 飞(6), 飞(6), K(0, 2, 15), 0, T("暂无", 1), 1,
                     T("暂无", 1));
constexpr 行 kE8 = 反向(被抓(R("不底座", "一技能爆炸", 10, 900, 1, "一技能", 0, 13, 3.5f, 0.3f, 飞(20), 飞(22), 飞(22),
                               K(2, 10, 8), 0.4f, T("暂无", 0), 1, T("打击", 4)),
                             飞(22), "Kolvrin组合技抓取"));
constexpr 行 kE9 = 被抓(R("不底座", "一技能爆炸", 12, 1600, 1, "一技能", 0, 20, 4, 0.3f, 飞(21), 飞(23), 飞(23), K(2, 10, 15),
                          0.45f, T("暂无", 0), 1, T("打击", 4)),
                        飞(23), "Kolvrin组合技抓取");
constexpr 行 kE10 = 被抓(R(k不, "普攻", 5, 80, 0, "普攻", 0, 8, 2, 0.1f, 飞(6, "空中受击2"), 飞(6, "空中受击2"),
                           飞(6, "空中受击2"), K(0, 42, 8), 0.1f, T("单次", 1), 2, T("打击", 5)),
                         飞(6, "空中受击2"), "Kolvrin普攻抓取");
constexpr 行 kE11 = R(k底, "分身", 7, 150, 0, "普攻", 0, 13, 2, 0.2f, 飞(8), 飞(10), 飞(10), K(0, 25, 6), 0.15f, T("两次", 2), 2,
                      T("自定义", 2));
constexpr 行 kE12 = R(k底, "分身", 10, 180, 0, "普攻", 0, 7, 2, 0.2f, 飞(12), 飞(13), 飞(13), K(0, 15, 10), 0.25f, T("定格", 1),
                      3, T("自定义", 2), "闪白");
constexpr 行 kE13 = R(k底, "一技能分身", 4.5f, 50, 1, "一技能", 1, 5, 2, 1, 飞(5), 飞(6), 飞(6), K(0, 8, 10), 0, T("暂无", 1), 0,
                      T("打击", 1));
constexpr 行 kE14 = R(k底, "一技能分身", 6, 300, 1, "一技能", 1.5f, 7, 2, 1, 飞(14), 飞(15), 飞(15), K(0, 15, 10), 0.2f,
                      T("单次", 3), 2, T("打击", 4));
// Shared shape of the explosion boxes. The lying reaction reuses the standing one, and 阻力 comes
// before 速度 here but after it in K: kE19 passes 6 and 15, giving speed 15 and drag 6.
constexpr 行 爆(float 宽, float r, int 伤害, 效 浮空, 效 站立, float 阻力, float 速度, float 卡肉, 行::类型参数 抖动,
               const char* 回调) {
    return 被抓(R("不底座", "奥义", r, 伤害, 1, "奥义", 0, 宽, 6, 0.2f, 浮空, 站立, 站立, K(1, 速度, 阻力), 卡肉, 抖动, 1,
                  T("打击", 7), "暂无", 回调),
                k抓22, "暂无");
}
constexpr 行 kE15 = 爆(18, 12, 150, 浮(3.5f), 飞(8), 10, 5, 0, T("单次", 1), "奥义命中1");
constexpr 行 kE16 = 爆(18, 12, 200, 飞(10), 飞(12), 10, 5, 0.15f, T("暂无", 0), "奥义命中1");
constexpr 行 kE17 = 爆(30, 12, 180, 浮(3.5f), 飞(8), 10, 5, 0, T("单次", 1), "奥义命中1");
constexpr 行 kE18 = 爆(45, 15, 180, 浮(4), 飞(8), 10, 5, 0.05f, T("单次", 1), "奥义命中1");
// The one explosion row with "奥义命中2", which 命中回调 pays with 20 energy instead of 5.
constexpr 行 kE19 = 爆(50, 15, 300, 飞(8), 飞(10), 6, 15, 0.15f, T("暂无", 0), "奥义命中2");
constexpr 行 kE20 = 在主人(R(k不, "奥义", 10, 120, 1, "奥义", 3, 33, 5.5f, 0.15f, 浮(5), 飞(6), 飞(6), K(0, 2, 15), 0,
                            T("单次", 2), 1, T("斩击", 4)));
constexpr 行 kE21 = 在主人(R(k不, "奥义", 10, 160, 1, "奥义", 3, 33, 6, 0.15f, 浮(6), 飞(6), 飞(6), K(0, 2, 15), 0.05f,
                            T("单次", 2), 2, T("斩击", 4)));
constexpr 行 kE22 = 在主人(R(k不, "奥义", 12, 350, 1, "奥义", 3, 36, 6, 0.3f, 飞(14), 飞(15), 飞(15), K(0, 15, 5), 0.1f,
                            T("暂无", 0), 2, T("打击", 4)));

constexpr 抓 G(const char* 说明, float r, int 伤害, const char* 豆, float dx, float 宽, float 深, float 持续, const char* 动作,
              float 高, float 时间, float 偏移, const char* 标志, 行::击退参数 击退, int 击退方向, 行::类型参数 抖动, int 音效,
              行::类型参数 火花) {
    // One flag string serves as both 抓取标志 and 破抓标志, so a grab built here carries the same name in
    // both fields.
    return {.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = k不, .dx = dx, .宽 = 宽, .深 = 深,
            .高度 = {false, 0, r}, .对地 = true, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 高, .受击动作 = 动作,
            .抓取时间 = 时间, .破抓标志 = 标志, .偏移 = 偏移, .抖动 = 抖动, .音效 = 音效, .火花 = 火花, .持续 = 持续,
            .击退 = 击退, .击退方向 = 击退方向};
}
constexpr 抓 kEG1 = G("普攻抓取", 6, 50, "普攻", 1.5f, 8, 2, 0.2f, "抓取受击1", 4.5f, 1, 2, "Kolvrin普攻抓取", K(2, 5, 10), 1,
                      T("暂无", 1), 0, T("打击", 1));
constexpr 抓 kEG2 = G("普攻抓取", 6, 50, "普攻", 1.5f, 8, 2, 0.2f, "抓取受击1", 2.5f, 1, 1, "Kolvrin普攻抓取", K(2, 15, 10), 1,
                      T("暂无", 3), 0, T("打击", 1));
// The dx of 3 is a placeholder for the table's copy of this row: "奥义中段" trigger 1 works out a new
// dx from the owner's position before spawning the grab.
constexpr 抓 kEG3 = G("奥义", 10, 180, "奥义", 3, 35, 5.5f, 0.15f, "抓取受击2", 3.5f, 1.5f, 0, "Kolvrin奥义抓取",
                      K(2, 5, 5, "停止"), 1, T("单次", 1), 1, T("打击", 1));

engine::Vec3 根(const 特& s) { return s.底座变换()->position(); }
// dx counts along the effect's facing: with 攻击方向 -1, a dx of 15 lands at x - 15. dy is plain
// height and does not flip.
engine::Vec2 前(const 特& s, float dx, float dy = 0) { return {根(s).x + dx * s.攻击方向, 根(s).y + dy}; }
// Gives null both for an effect without an owner and for an owner of another class, so callers
// test the result before using it.
Kolvrin* 主人(const 特& s) { return dynamic_cast<Kolvrin*>(s.绑定角色.Get()); }
engine::Vec3 主人底(const 特& s) {
    const Character* o = s.绑定角色.Get();
    // Falls back to the effect's own base when the owner or its base transform is missing, so
    // camera shots and the ultimate's grab still have a point to work from.
    return o && o->底座位置 ? o->底座位置->position() : 根(s);
}

using 镜头效果::径向模糊;
using 镜头效果::抖动;

void 特写(engine::Vec3 at, float v, float t, float z, float s) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头特写不限位(at, v, t, z, s);
}
engine::Vec2 相机位置() {
    if (engine::Camera* camera = engine::Camera::main(); camera && camera->gameObject()) {
        const engine::Vec3 p = camera->transform()->position();
        return {p.x, p.y};
    }
    // Without a main camera the default position is used, and the effect is still spawned.
    return {};
}
// A pure effect of this effect's own list.
void 自纯(特& s, int i, engine::Vec2 at, const char* clip, bool 相机 = false) {
    // With 相机 set, `at` is ignored in favour of the camera's position and the effect follows the
    // camera, which is why such rows pass {}. A missing template spawns nothing.
    if (const engine::GameObject* tpl = s.通用特效(i))
        s.生成纯特效(tpl, 相机 ? 相机位置() : at, {1, 1}, s.攻击方向, clip, 相机 ? "跟随相机" : "不跟随", &s);
}
// A pure effect of the owner's list, spawned by the owner.
void 主纯(特& s, int i, engine::Vec2 at, const char* clip, bool 相机 = false) {
    if (Kolvrin* k = 主人(s)) {
        if (相机) {
            k->纯特效(i, {}, clip, true);
            return;
        }
        // The template and the spawning belong to the owner, but the facing is this effect's: a
        // clone turned against its owner gets smoke turned its own way.
        if (const engine::GameObject* tpl = k->通用特效(i)) k->生成纯特效(tpl, at, {1, 1}, s.攻击方向, clip, "不跟随", k);
    }
}
void 爆框(特& s, const 行& r) {
    // Reopens the energy gain for the box about to be spawned. Without this reset the first box to
    // hit would use up the gain for the whole explosion.
    s.奥义命中 = false;
    s.生成攻击框(r);
}
int 杆类型(float x) { return x == 0 ? 1 : x == -1 ? 2 : x == 1 ? 3 : 0; }

// Rows are found by clip name and trigger number together, so the same number means different
// things in different clips, and a renamed clip no longer reaches its rows.
const 帧事件行<特> k帧表[] = {
    {"手里剑飞行", 0, [](特& s) { s.特效限位 = true; s.是否飞行物 = true; s.水平移动(12.5f, 28); }},
    {"手里剑飞行", 1, [](特& s) { s.生成攻击框(kE1); }},
    {"手里剑飞行", 2, [](特& s) { s.生成攻击框(kE2); }},
    {"手里剑飞行", 3, [](特& s) { s.特效转阶段("手里剑爆炸", 0); }},
    {"手里剑爆炸", 0, [](特& s) { s.是否飞行物 = true; s.生成攻击框(kE3); 抖动("两次", 2); s.特效限位 = true; }},
    {"手里剑爆炸", 1, [](特& s) { s.生成攻击框(kE4); }},
    {"手里剑爆炸", 2, [](特& s) { s.生成攻击框(kE5); }},
    {"手里剑爆炸", 3, [](特& s) { s.生成攻击框(kE6); 抖动("上下", 2); }},
    {"手里剑爆炸", 21, [](特& s) { 抖动("两次", 2); s.生成攻击框(kE7); 径向模糊(3.5f, 0.6f); }},
    {"组合技1", 0, [](特& s) { 抖动("两次", 2); s.特效单次限位(3); }},
    {"组合技2", 0, [](特& s) { 抖动("两次", 2); s.特效单次限位(0); }},
    {"组合技1", 1, [](特& s) { 自纯(s, 0, {}, "闪白", true); 径向模糊(3.5f, 0.8f); }},
    {"组合技2", 1, [](特& s) { 自纯(s, 0, {}, "闪白", true); 径向模糊(3.5f, 0.8f); }},
    {"组合技1", 2, [](特& s) { s.生成攻击框(kE8); 抖动("定格", 1); 抖动("上下", 2); }},
    {"组合技2", 2, [](特& s) { s.生成攻击框(kE9); 抖动("定格", 1); 抖动("上下", 2); }},
    {"5a1", 1, [](特& s) { s.生成抓取框(kEG1); }},
    {"5a1", 2, [](特& s) { s.生成抓取框(kEG2); }},
    {"5a1", 3,
     [](特& s) {
         // 特殊序号 chooses the follow-up clone: 1 puts "5a2" 15 ahead and facing back, 0 puts "5a3" 8
         // ahead with the same facing, and other values spawn none.
         if (s.特殊序号 == 1) s.派生("5a2", 前(s, 15), -s.攻击方向);
         else if (s.特殊序号 == 0) s.派生("5a3", 前(s, 8), s.攻击方向);
     }},
    {"5a1", 4, [](特& s) { s.生成攻击框(kE10); 主纯(s, 0, 前(s, 0), "4a烟雾"); }},
    {"5a1", 5, [](特& s) { 自纯(s, 1, 前(s, 0), "分身烟雾"); }},
    {"5a2", 1, [](特& s) { s.特效单次限位(0); }},
    {"5a2", 2, [](特& s) { s.生成攻击框(kE11); }},
    {"5a2", 3, [](特& s) { 自纯(s, 1, 前(s, 0), "分身烟雾"); }},
    {"5a2", 21, [](特& s) { 主纯(s, 0, 前(s, 0), "落地烟雾"); }},
    {"5a3", 1, [](特& s) { s.特效单次限位(-4); }},
    {"5a3", 2, [](特& s) { s.生成攻击框(kE12); }},
    {"5a3", 3, [](特& s) { 主纯(s, 0, 前(s, -1), "落地烟雾"); 自纯(s, 1, 前(s, -1), "分身烟雾"); }},
    {"5a3", 31, [](特& s) { 自纯(s, 1, 前(s, 0, 4), "分身烟雾"); }},
    {"分身一技能攻击3", 1, [](特& s) { s.生成攻击框(kE13); s.水平移动(2, 35); s.特效限位 = true; s.竖直移动(1.2f, 20); }},
    {"分身一技能攻击3", 4, [](特& s) { s.分身是否触发 = false; s.生成攻击框(kE14); }},
    {"分身一技能攻击3", 8, [](特& s) { 主纯(s, 0, 前(s, 0), "分身烟雾"); }},
    {"奥义前段", 1,
     [](特& s) {
         const engine::Vec3 b = 主人底(s);
         特写({b.x, b.y + 8, 0}, 15, 4.5f, 2, 15);
         s.特效转阶段("奥义中段", 0);
     }},
    {"奥义中段", 0,
     [](特& s) {
         const engine::Vec3 b = 主人底(s);
         特写({b.x + 3 * s.攻击方向, b.y + 8, 0}, 15, 4.3f, 1.85f, 0.1f);
     }},
    {"奥义中段", 1,
     [](特& s) {
         // The grab at the owner's base.
         抓 r = kEG3;
         const float f = static_cast<float>(s.攻击方向);
         // Converts a world position into an offset along the facing, so the box lands 3 ahead of
         // the owner wherever the effect stands. With the owner at x 10, the effect at 2 and
         // facing -1: (10 - 3 - 2) * -1 = -5, and 5 against that facing from 2 is 7, which is 10 -
         // 3.
         r.dx = (主人底(s).x + 3 * f - 根(s).x) * f;
         s.生成抓取框(r);
     }},
    {"奥义中段", 2, [](特& s) { s.生成攻击框(kE20); }},
    {"奥义中段", 3, [](特& s) { s.生成攻击框(kE21); }},
    {"奥义中段", 4,
     [](特& s) {
         s.生成攻击框(kE22);
         抖动("两次", 2);
         if (Kolvrin* k = 主人(s)) {
             // Hands the fighter back: its own clip moves on to frame 40, then the animation stop
             // and 奥义定身 are lifted. Leaving out either release would keep the fighter held after
             // the effect has finished with it.
             k->攻击转阶段("奥义", "奥义", 40, false);
             k->动画停止解除();
             k->奥义定身 = false;
         }
     }},
    {"奥义中段", 31, [](特& s) { 主纯(s, 1, {}, "闪白", true); 抖动("上下", 2); 径向模糊(3.5f, 0.4f); }},
    {"奥义长按", 1, [](特& s) { s.奥义次数 = 0; }},
    {"奥义长按", 21, [](特& s) { s.奥义可发射 = true; }},
    {"奥义长按", 31, [](特& s) { s.奥义可发射 = true; }},
    {"奥义长按", 22,
     [](特& s) {
         // The window closes here and the shot goes off by itself, aimed by the owner's stick at
         // this moment. An effect without an owner counts as type 1, which still moves the clip on
         // but spawns no explosion.
         s.奥义可发射 = false;
         const Character* o = s.绑定角色.Get();
         if (const int type = o ? 杆类型(o->输入方向.x) : 1) s.奥义长按发射(type);
     }},
    {"奥义长按", 32, [](特& s) { s.奥义可发射 = false; }},
    {"奥义长按", 4,
     [](特& s) {
         // Counts the round, then takes the count back if a strong owner can pay 50 energy. From
         // count 0 with 100 energy and no gains, two rounds are paid and leave the count at 0; the
         // next three raise it to 1, 2 and 3, and at 3 the clip is no longer sent back to frame 5.
         ++s.奥义次数;
         if (Kolvrin* k = 主人(s); k && k->是强者() && k->当前能量 >= 50) {
             k->当前能量 -= 50;
             --s.奥义次数;
         }
         if (s.奥义次数 <= 2) s.特效转阶段("奥义长按", 5);
     }},
    {"奥义长按", 5,
     [](特& s) {
         if (Character* o = s.绑定角色.Get())
             o->生成攻击特效(o->技能特效(0), 前(s, 0), {1, 1}, s.攻击方向, "奥义长按爆炸4", o, o->角色归属, "暂无", 0);
     }},
    {"奥义长按", 6,
     [](特& s) {
         if (Kolvrin* k = 主人(s)) {
             k->攻击转阶段("奥义长按", "奥义长按", 22, false);
             k->动画停止解除();
             k->奥义定身 = false;
         }
         // Outside the owner test, so the camera is restored even when the fighter is gone.
         镜头效果::镜头恢复();
     }},
    {"奥义长按爆炸1", 1, [](特& s) { s.特效单次限位(0); 爆框(s, kE15); }},
    {"奥义长按爆炸2", 1, [](特& s) { s.特效单次限位(0); 爆框(s, kE15); }},
    {"奥义长按爆炸3", 1, [](特& s) { s.特效单次限位(0); 爆框(s, kE15); }},
    {"奥义长按爆炸1", 2, [](特& s) { 爆框(s, kE16); 抖动("定格", 1); 抖动("上下", 2); }},
    {"奥义长按爆炸2", 2, [](特& s) { 爆框(s, kE16); 抖动("定格", 1); 抖动("上下", 2); }},
    {"奥义长按爆炸3", 2, [](特& s) { 爆框(s, kE16); 抖动("定格", 1); 抖动("上下", 2); }},
    {"奥义长按爆炸4", 1, [](特& s) { s.特效单次限位(0); 爆框(s, kE17); }},
    {"奥义长按爆炸4", 2, [](特& s) { 爆框(s, kE18); }},
    {"奥义长按爆炸4", 3, [](特& s) { 爆框(s, kE19); 抖动("定格", 1); 抖动("上下", 2); }},
};

}  // namespace

void Kolvrin特效脚本::派生(const char* clip, engine::Vec2 at, int 方向) {
    Character* o = 绑定角色.Get();
    if (!o) return;
    // The owner's template and spawner are used, but the side comes from this effect's 归属, whereas
    // the explosions of the held ultimate take the owner's 角色归属.
    o->生成攻击特效(o->技能特效(0), at, {1, 1}, 方向, clip, o, 归属, "暂无", 0);
}

void Kolvrin特效脚本::奥义长按发射(int 类型) {
    const int n = 奥义次数;
    // Closed at once, so the window does not stay open after this shot.
    奥义可发射 = false;
    // After the third counted round there is no shot left: two sounds play and the clip jumps to
    // its ending at frame 107 without an explosion.
    if (n > 2) {
        播放音效(1);
        播放音效(8);
        特效转阶段("奥义长按", 107);
        return;
    }
    特效转阶段("奥义长按", 47);
    径向模糊(3.5f, 0.4f);
    抖动("上下", 2);
    Character* o = 绑定角色.Get();
    // A type outside 1 to 3 leaves the clip null, so no explosion is spawned although the held
    // clip has already moved to frame 47.
    const char* clip = 类型 == 3 ? "奥义长按爆炸3" : 类型 == 2 ? "奥义长按爆炸2" : 类型 == 1 ? "奥义长按爆炸1" : nullptr;
    // Offset along the facing: type 2 with 攻击方向 -1 gives -15 * -1, so the blast appears at x + 15,
    // behind the effect.
    const float dx = 类型 == 3 ? 15.0f : 类型 == 2 ? -15.0f : 0.0f;
    if (o && clip) o->生成攻击特效(o->技能特效(0), 前(*this, dx), {1, 1}, 攻击方向, clip, o, o->角色归属, "暂无", 0);
    auto pick = [this](int a, int b) { 播放音效(engine::Random::Range(0, 2) == 0 ? a : b); };
    // The round chooses the pair of sounds, 2 or 3 for count 0, 4 or 5 for count 1, 6 or 7 for
    // count 2; sound 0 is played on top in each case.
    if (奥义次数 == 2) pick(6, 7);
    else if (奥义次数 == 1) pick(4, 5);
    else if (奥义次数 == 0) pick(2, 3);
    播放音效(0);
}

void Kolvrin特效脚本::命中回调(const std::string& 回调效果, Character*, Character*) {
    // Pays once per box however many targets it touches, because 爆框 clears the flag and the first
    // hit sets it. "奥义长按爆炸4" can return at most 5 + 5 + 20 = 30, and that goes to a strong owner
    // alone.
    if ((回调效果 == "奥义命中1" || 回调效果 == "奥义命中2") && !奥义命中) {
        奥义命中 = true;
        if (Kolvrin* k = 主人(*this); k && k->是强者()) k->当前能量 += 回调效果 == "奥义命中1" ? 5 : 20;
    }
}

void Kolvrin特效脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    // Read after the base handler has run, so the lookup uses whatever clip is current by then.
    // The null test covers effects without an animator.
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Kolvrin特效帧表", k帧表, *this, clip, 触发帧);
}
