#pragma once
// The box rows of Wexholm and of its effects, written field by named field in the order the move lists give
// them (what the box does, then its geometry), and the screen wave their frames start.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace Wexholm框行 {

using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;

constexpr 效 无{"暂无", 0, "受击动作"};
constexpr 攻击框行::抖动参数 不抖{};
constexpr 类 无火{"暂无", 0};
constexpr 类 自定义{"自定义", 0};
constexpr 效 飞(float p, const char* m = "空中受击1") { return {"击飞", p, m}; }
constexpr 效 浮(float p, const char* m = "空中受击2") { return {"浮空", p, m}; }
constexpr 效 僵(float p, const char* m = "地面受击1") { return {"僵直", p, m}; }
constexpr 攻击框行::抖动参数 单(int n) { return {"单次", n}; }

// What a hit box does: label, damage, strength, point category, airborne / standing / lying
// reactions, knock-back speed and drag ("水平击退" with the box strength, direction 1), the
// target's hit-stop, shake, hit sound, spark, flash and hit-callback key.
struct 列 {
    const char* 片段;
    int 帧;
    const char* 说明;
    int 伤害;
    int 强度;
    const char* 豆;
    效 空, 站, 躺;
    float 退速, 退阻, 卡;
    攻击框行::抖动参数 抖;
    int 音;
    类 火;
    const char* 闪;
    const char* 回调;
};
// Its geometry: x offset, width, height, the air band (from the floor, or around the owner's
// own height when 随浮空) and the duration.
struct 形 {
    float dx, 宽, 深, 低, 高, 持续;
    bool 随浮空 = false;
};

constexpr 攻击框行 H(列 a, 形 b) {
    return 攻击框行{.片段 = a.片段, .帧 = a.帧, .说明 = a.说明, .给豆类型 = a.豆, .伤害 = a.伤害, .强度 = a.强度, .跟随 = "跟随底座",
            .dx = b.dx, .宽 = b.宽, .深 = b.深, .持续 = b.持续, .高度 = {b.随浮空, b.低, b.高}, .浮空 = a.空, .站立 = a.站,
            .躺地 = a.躺, .击退 = {"水平击退", a.强度, a.退速, a.退阻}, .卡肉 = a.卡, .抖动 = a.抖, .音效 = a.音, .火花 = a.火, .被抓 = 无,
            .破抓标志 = "", .命中滤镜 = a.闪, .命中回调 = a.回调};
}
// The pull: kind, position along the facing, time and speed.
constexpr 攻击框行 吸(攻击框行 r, const char* 类型, float 位置, float 时间, float 速度) {
    r.吸附 = {类型, 位置, 时间, 速度};
    return r;
}
// The reaction on a grabbed target and the grab it breaks.
constexpr 攻击框行 破(攻击框行 r, 效 被抓, const char* 标志) {
    r.被抓 = 被抓;
    r.破抓标志 = 标志;
    return r;
}
constexpr 攻击框行 不跟随(攻击框行 r) {
    r.跟随 = "不跟随";
    return r;
}
constexpr 攻击框行 自停(攻击框行 r, float t) {
    r.自身卡肉 = t;
    return r;
}

// A grab on the ground too, "固定抓取", following the base: label, damage, strength, points, grab
// tag, height, animation, time, break tag, hold offset, knock-back, shake, sound, spark, flash,
// hit and grab callbacks, then the geometry.
struct 抓列 {
    const char* 片段;
    int 帧;
    const char* 说明;
    int 伤害;
    int 强度;
    const char* 豆;
    const char* 标志;
    float 抓高;
    const char* 动作;
    float 时间;
    const char* 破抓;
    float 偏移;
    攻击框行::击退参数 击退;
    攻击框行::抖动参数 抖;
    int 音;
    类 火;
    const char* 闪;
    const char* 命中回调;
    const char* 抓取回调;
};
constexpr 抓取框行 G(抓列 a, 形 b) {
    return 抓取框行{.片段 = a.片段, .帧 = a.帧, .说明 = a.说明, .给豆类型 = a.豆, .伤害 = a.伤害, .强度 = a.强度, .跟随 = "跟随底座",
            .dx = b.dx, .宽 = b.宽, .深 = b.深, .高度 = {b.随浮空, b.低, b.高}, .对地 = true, .抓取标志 = a.标志,
            .对抓取效果 = "固定抓取", .抓取高度 = a.抓高, .受击动作 = a.动作, .抓取时间 = a.时间, .破抓标志 = a.破抓, .偏移 = a.偏移, .抖动 = a.抖,
            .音效 = a.音, .火花 = a.火, .命中滤镜 = a.闪, .命中回调 = a.命中回调, .抓取回调 = a.抓取回调, .持续 = b.持续, .击退 = a.击退};
}

}  // namespace Wexholm框行
