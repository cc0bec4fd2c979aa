#pragma once
// The hit-box rows of Valdrisk and of its effects, written column by column as the move lists
// give them: first what the box does, then its geometry and timing.
#include "fighter/攻击框行.h"

namespace Valdrisk框行 {

using 效 = 攻击框行::状态效果;
using 类 = 攻击框行::类型参数;

constexpr 效 无{"暂无", 0, "受击动作"};

// The columns of a hit box as the move list gives them: label, follow, damage, strength, point
// category, the four target states, knock-back strength and direction ("水平击退"), pull kind,
// shake, hit sound, spark, flash.
struct 列 {
    const char* 片段;
    int 帧;
    const char* 说明;
    const char* 跟随;
    int 伤害;
    int 强度;
    const char* 豆;
    效 空, 站, 躺, 抓;
    int 退强, 退向;
    const char* 吸;
    类 抖;
    int 音;
    类 火;
    const char* 闪;
};
// And its geometry and timing: x offset, width, height, air range, duration, knock-back speed and
// drag, pull point, time and speed, hit-stop of the target and of the fighter.
struct 形 {
    float dx, 宽, 深, 高, 持续, 退速, 退阻, 吸位, 吸时, 吸速, 卡, 自卡;
};

constexpr 攻击框行 H(列 a, 形 b, const char* 破抓 = "", const char* 回调 = "暂无") {
    攻击框行 r{};
    r.片段 = a.片段;
    r.帧 = a.帧;
    r.说明 = a.说明;
    r.给豆类型 = a.豆;
    r.伤害 = a.伤害;
    r.强度 = a.强度;
    r.跟随 = a.跟随;
    r.dx = b.dx;
    r.宽 = b.宽;
    r.深 = b.深;
    r.持续 = b.持续;
    r.高度 = {false, 0, b.高};
    r.浮空 = a.空;
    r.站立 = a.站;
    r.躺地 = a.躺;
    r.击退 = {"水平击退", a.退强, b.退速, b.退阻};
    r.卡肉 = b.卡;
    r.自身卡肉 = b.自卡;
    r.抖动 = a.抖;
    r.音效 = a.音;
    r.火花 = a.火;
    r.被抓 = a.抓;
    r.破抓标志 = 破抓;
    r.击退方向 = a.退向;
    r.吸附 = {a.吸, b.吸位, b.吸时, b.吸速};
    r.命中滤镜 = a.闪;
    r.命中回调 = 回调;
    return r;
}

constexpr const char* 底 = "跟随底座";
constexpr 效 飞(float p, const char* m) { return {"击飞", p, m}; }
constexpr 效 浮(float p, const char* m) { return {"浮空", p, m}; }
constexpr 效 僵(float p, const char* m) { return {"僵直", p, m}; }
constexpr 类 单(int n) { return {"单次", n}; }
constexpr const char* 空1 = "空中受击1";
constexpr const char* 空2 = "空中受击2";
constexpr const char* 地1 = "地面受击1";
constexpr const char* 地2 = "地面受击2";

}  // namespace Valdrisk框行
