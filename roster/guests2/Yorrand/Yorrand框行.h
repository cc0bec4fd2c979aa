/*
 * Builds the boxes at compile time, so each row is constant data that a frame script only has to
 * pass on. 框 and 抓框 turn one positional argument list into a filled row, and the small helpers
 * take a row by value, change a few fields and return the copy. Calls therefore nest from the
 * inside out, and where two set the same field the outer one wins. Grabs and the hits that end
 * them are linked by equal tag strings, and grab callbacks by the keys that 鸣神剑士::抓取回调 compares.
 */
#pragma once
// The boxes of Yorrand's frame script, one row per box in table order, at the fighter's base along
// its facing. Umrath's frame script starts from the same rows and changes its own numbers.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace Yorrand框 {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;

constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 僵(float a, const char* m) { return {"僵直", a, m}; }
constexpr 效 浮(float a, const char* m) { return {"浮空", a, m}; }
constexpr 效 无{"暂无", 0, "受击动作"};

// A box of the chain: horizontal knock-back of the box's strength, no grabbed reaction, pull or
// hit-stop unless a helper below adds them.
constexpr 行 框(const char* 片段, int 帧, const char* 说明, const char* 跟随, int 伤害, int 强度, const char* 豆, 效 空, 效 站,
               效 躺, 类 抖, int 音, 类 火, float dx, float 宽, float 深, float 高, float 持续, float 退速, float 阻力) {
    // The empty braces start the row from its type's defaults, so what is not assigned here, such
    // as the pull, the hit-stops and the break tag, keeps its default until a helper sets it.
    行 r{};
    r.片段 = 片段;
    r.帧 = 帧;
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 空;
    r.站立 = 站;
    r.躺地 = 躺;
    // The box strength doubles as the knock-back strength: K1, with strength 2, pushes with
    // strength 2 at speed 15 and drag 8.
    r.击退 = {"水平击退", 强度, 退速, 阻力};
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.被抓 = 无;
    return r;
}
// 卡肉 stops the target and 自身 the attacker. Both are written on each call, so leaving out 自身 sets
// it to 0: N3 gets 0.1 and 0.05, N4 gets 0.05 and 0.
constexpr 行 停(行 r, float 卡肉, float 自身 = 0) {
    r.卡肉 = 卡肉;
    r.自身卡肉 = 自身;
    return r;
}
constexpr 行 吸(行 r, const char* 效果, float x, float t, float v) {
    r.吸附 = {效果, x, t, v};
    return r;
}
// To end a grab, the tag must be spelled exactly like that grab's 抓取标志: K5 matches G1 and K6
// matches G2.
constexpr 行 破(行 r, 效 被抓, const char* 标志) {
    r.被抓 = 被抓;
    r.破抓标志 = 标志;
    return r;
}
constexpr 行 滤(行 r, const char* 滤镜) {
    r.命中滤镜 = 滤镜;
    return r;
}
// Only the knock-back direction changes; the box offset and the pull position stay as given.
constexpr 行 反向(行 r) {
    r.击退方向 = -1;
    return r;
}
// Replaces the whole band, including the height passed to 框: S5 passes 5 there but ends with -5 to
// 5 around the owner's own height.
constexpr 行 随身高(行 r, float 低, float 高) {
    r.高度 = {true, 低, 高};
    return r;
}

constexpr 类 单次(int n) { return {"单次", n}; }
constexpr 类 暂无{"暂无", 0};

// The numbers at the end of a row read: offset 1.2, width 9, depth 1.5, height 5, duration 0.1,
// then knock-back speed 15 and drag 6.
inline constexpr 行 N1 = 框("普攻1段", 2, "普攻1段", "跟随底座", 120, 0, "普攻", 飞(4.5f), 僵(0.6f, "地面受击2"), {"触地", 0.6f, "地面受击1"}, 单次(1), 1, {"斩击", 3}, 1.2f, 9, 1.5f, 5, 0.1f, 15, 6);
inline constexpr 行 N2 = 框("普攻2段", 2, "普攻2段", "跟随底座", 140, 0, "普攻", 飞(5.5f), 僵(0.6f, "地面受击2"), 飞(6), 单次(1), 1, {"斩击", 3}, 1.2f, 9, 1.5f, 5, 0.1f, 15, 6);
inline constexpr 行 N3 = 停(框("普攻3段", 2, "普攻3段", "跟随底座", 170, 0, "普攻", 飞(10), 僵(0.7f, "地面受击1"), 飞(11), 单次(2), 2, {"斩击", 4}, 1.5f, 10, 1.5f, 5.5f, 0.12f, 18, 6), 0.1f, 0.05f);
inline constexpr 行 N4 = 停(框("普攻4段", 3, "普攻2段", "跟随底座", 150, 0, "普攻", 飞(7, "空中受击2"), 飞(8, "空中受击2"), 飞(9, "空中受击2"), 单次(2), 2, {"斩击", 1}, 1.5f, 10, 1.8f, 6, 0.12f, 15, 8), 0.05f);
// From event 21 to event 22 the pull position moves from 3 to 1 along the facing, so N5 and N6
// together draw the target closer.
inline constexpr 行 N5 = 吸(破(框("普攻4段", 21, "普攻", "不跟随", 100, 0, "普攻", 浮(2, "空中受击2"), 僵(1.2f, "地面受击1"), 飞(12, "空中受击2"), 单次(1), 3, {"打击", 5}, 2, 11, 2, 6, 0.15f, 10, 8), 飞(10), ""), "水平吸附", 3, 0.1f, 15);
inline constexpr 行 N6 = 吸(破(框("普攻4段", 22, "普攻", "不跟随", 70, 0, "普攻", 浮(2, "空中受击2"), 僵(1.2f, "地面受击1"), 飞(12, "空中受击2"), 单次(1), 3, {"打击", 5}, 1.5f, 11, 2, 6, 0.15f, 10, 8), 飞(10), ""), "水平吸附", 1, 0.1f, 15);
inline constexpr 行 N7 = 停(框("普攻5段", 2, "普攻5段", "跟随底座", 260, 0, "普攻", 飞(15), 飞(15), 飞(15), 单次(2), 4, {"打击", 4}, 1.5f, 13, 2, 6, 0.2f, 20, 8), 0.2f);
inline constexpr 行 C1 = 框("普攻防反", 3, "普攻2段", "跟随底座", 140, 0, "普攻", 飞(4.5f), 僵(0.6f, "地面受击2"), 飞(5), 单次(1), 1, {"斩击", 1}, 1.2f, 10, 1.8f, 5.5f, 0.12f, 15, 6);
inline constexpr 行 C2 = 停(框("普攻防反", 5, "普攻3段", "跟随底座", 170, 0, "普攻", 飞(13), 飞(14), 飞(14), 单次(2), 2, {"斩击", 1}, 1.5f, 12, 2, 6, 0.15f, 18, 8), 0.2f);
inline constexpr 行 S1 = 框("强化普攻1段", 2, "普攻1段", "不跟随", 20, 0, "普攻", 飞(3), 僵(0.6f, "地面受击2"), 无, 暂无, 1, 暂无, 1.2f, 8, 1.5f, 5, 0.1f, 10, 6);
inline constexpr 行 S2 = 框("强化普攻2段", 2, "普攻2段", "不跟随", 20, 0, "普攻", 飞(3), 僵(0.6f, "地面受击2"), 无, 暂无, 1, 暂无, 1.2f, 8, 1.5f, 5, 0.1f, 10, 6);
inline constexpr 行 S3 = 停(框("强化普攻3段", 41, "普攻3段", "跟随底座", 120, 0, "普攻", 浮(5.5f, "空中受击1"), 飞(7), 飞(7), 暂无, 1, {"斩击", 4}, 1.2f, 10, 2, 6, 0.15f, 10, 8), 0.05f);
inline constexpr 行 S4 = 停(框("强化普攻3段", 42, "普攻3段", "跟随底座", 160, 0, "普攻", 飞(13), 飞(14), 飞(14), 暂无, 1, {"斩击", 4}, 1.2f, 10, 2, 8, 0.15f, 15, 8), 0.05f);
inline constexpr 行 S5 = 随身高(停(框("强化普攻4段", 2, "普攻4段", "跟随底座", 200, 0, "普攻", 飞(14), 飞(15), 飞(15), 暂无, 1, {"斩击", 3}, 1.5f, 12, 2, 5, 0.15f, 18, 8), 0.2f, 0.05f), -5, 5);
inline constexpr 行 K1 = 停(滤(框("一技能1段", 4, "一技能", "跟随底座", 200, 2, "一技能", 飞(13), 飞(14), 飞(14), 单次(2), 1, {"自定义", 0}, 9, 21, 2.5f, 7, 0.1f, 15, 8), "闪白"), 0.15f);
inline constexpr 行 K2 = 吸(框("一技能1段", 21, "一技能", "跟随底座", 110, 2, "一技能", 浮(2.5f, "空中受击2"), 僵(1, "地面受击2"), 飞(5), 单次(1), 1, {"自定义", 0}, 5, 14, 2.5f, 6, 0.12f, 8, 8), "水平吸附", 5, 0.12f, 15);
inline constexpr 行 K3 = 吸(框("一技能1段", 22, "一技能", "跟随底座", 110, 2, "一技能", 浮(2.5f, "空中受击2"), 僵(1, "地面受击1"), 飞(5), 单次(1), 1, {"自定义", 0}, 5, 14, 2.5f, 6, 0.12f, 8, 8), "水平吸附", 5, 0.12f, 15);
inline constexpr 行 K4 = 停(反向(吸(框("一技能2段", 42, "一技能", "跟随底座", 100, 2, "一技能", 浮(2.5f, "空中受击2"), 僵(1, "地面受击2"), 飞(5), 单次(1), 1, {"自定义", 0}, 0, 12, 2.5f, 6, 0.12f, 8, 8), "水平吸附", 1, 0.1f, 10)), 0.05f);
inline constexpr 行 K5 = 停(反向(破(框("一技能2段", 43, "一技能", "跟随底座", 200, 2, "一技能", 飞(13), 飞(14), 飞(14), {"定格", 1}, 1, {"自定义", 0}, 0, 14, 2.5f, 7, 0.15f, 15, 8), 飞(15), "Yorrand一技能抓取")), 0.15f);
inline constexpr 行 K6 = 停(破(框("二技能2段", 52, "二技能抓取", "跟随底座", 350, 2, "二技能", 飞(13), 飞(14), 飞(14), {"定格", 1}, 1, {"打击", 4}, 0.6f, 12, 2.5f, 7, 0.15f, 18, 8), 飞(15), "Yorrand二技能抓取"), 0.2f);

// A grab on the ground: knock-back "暂无" unless the row names one.
constexpr 抓 抓框(const char* 片段, int 帧, const char* 说明, const char* 跟随, int 伤害, const char* 豆, const char* 标志,
                 const char* 破抓, const char* 种类, float 抓高, float 时间, const char* 动作, 类 抖, int 音, 类 火, const char* 滤镜,
                 const char* 回调, float dx, float 宽, float 深, float 高, float 持续, float 偏移) {
    抓 r{};
    r.片段 = 片段;
    r.帧 = 帧;
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    // The strength is fixed for grabs rather than passed in, and the default knock-back below
    // repeats the same 2.
    r.强度 = 2;
    r.跟随 = 跟随;
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.高度 = {false, 0, 高};
    r.对地 = true;
    r.抓取标志 = 标志;
    r.对抓取效果 = 种类;
    r.抓取高度 = 抓高;
    r.受击动作 = 动作;
    r.抓取时间 = 时间;
    r.破抓标志 = 破抓;
    r.偏移 = 偏移;
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.命中滤镜 = 滤镜;
    r.抓取回调 = 回调;
    r.持续 = 持续;
    r.击退 = {"暂无", 2, 0, 0};
    return r;
}

// The callback key is compared literally in 鸣神剑士::抓取回调, so renaming it on one side only loses the
// close-up and the blur.
inline constexpr 抓 G1 = 抓框("一技能2段", 41, "一技能抓取", "不跟随", 120, "一技能", "Yorrand一技能抓取", "Yorrand一技能抓取", "固定抓取", 1.2f, 2, "抓取受击2", 单次(2), 0, {"自定义", 0}, "闪白", "Yorrand一技能抓取命中", 1, 12, 2.5f, 6, 0.15f, 1);
inline constexpr 抓 G2 = 抓框("二技能2段", 51, "二技能抓取", "不跟随", 200, "二技能", "Yorrand二技能抓取", "Yorrand二技能抓取", "固定抓取", 0, 1.5f, "空中受击1", 单次(2), 0, {"打击", 1}, "闪白", "Yorrand二技能抓取命中", 0.6f, 10, 2.5f, 6, 0.15f, 1);
// 抓框 takes no knock-back argument, so a lambda called on the spot replaces it afterwards while U1
// can still be constexpr.
inline constexpr 抓 U1 = [] {
    抓 r = 抓框("奥义", 3, "奥义", "跟随底座", 400, "奥义", "Yorrand奥义抓取", "Yorrand二技能抓取", "跟随抓取", 0.2f, 4, "抓取受击2", {"两次", 2}, 0, {"打击", 5}, "闪白", "Yorrand奥义抓取命中", 2, 10, 4, 7, 0.4f, 2);
    r.击退 = {"停止", 2, 1, 15};
    return r;
}();

}  // namespace Yorrand框
