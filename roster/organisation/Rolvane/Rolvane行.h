/*
 * Builds constant hit and grab rows from short functions that nest. B and G turn positional values
 * into a full row; the wrappers take a hit row by value, replace one group of fields and return
 * the copy, so a chain of them stays a single constant expression. Their order matters only where
 * two of them set the same field.
 */
#pragma once
// The box rows shared by Rolvane's frame script and its effects' frame script.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace rolvane {

using 行 = 攻击框行;
using 抓 = 抓取框行;
using 效 = 攻击框行::状态效果;

constexpr 行::高度带 离地(float h) { return {false, 0, h}; }
constexpr 行::高度带 带(float a, float b) { return {false, a, b}; }
constexpr 效 飞(float a, const char* 动作 = "空中受击1") { return {"击飞", a, 动作}; }
constexpr 效 浮(float a, const char* 动作 = "空中受击1") { return {"浮空", a, 动作}; }
constexpr 效 僵(float a, const char* 动作) { return {"僵直", a, 动作}; }
constexpr 效 检(float a) { return {"检测", a, "空中受击1"}; }
constexpr 效 纯(float a) { return {"纯伤害", a, "空中受击1"}; }
constexpr 效 k无{"暂无", 0, "受击动作"};

// A hit box: label, point category, damage/strength, follow kind, dx, size, reach, duration, the
// reactions, knock-back strength/speed/drag (direction 1) and the hit sound.
constexpr 行 B(const char* 说明, const char* 豆, int 伤害, int 强度, 框跟随值 跟随, float dx, float 宽, float 深,
              行::高度带 高, float 持续, 效 浮空, 效 站立, 效 躺地, int 击强, float 击速, float 击阻, int 音) {
    // Designated initialisers must follow the field order of 攻击框行. Each row starts with a 水平击退
    // knock-back and with k无 as 被抓; 无退 and 抓效 replace these.
    行 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
         .高度 = 高, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = {"水平击退", 击强, 击速, 击阻}, .音效 = 音,
         .被抓 = k无};
    return r;
}
constexpr 行 无退(行 r) { r.击退 = {}; return r; }
constexpr 行 肉(行 r, float a) { r.卡肉 = a; return r; }
constexpr 行 抖(行 r, 抖动类型值 k, int n) { r.抖动 = {k, n}; return r; }
constexpr 行 吸(行 r, const char* k, float 位置, float 时间, float 速度) { r.吸附 = {k, 位置, 时间, 速度}; return r; }
constexpr 行 花(行 r, const char* k, int n) { r.火花 = {k, n}; return r; }
constexpr 行 滤(行 r, const char* f) { r.命中滤镜 = f; return r; }
constexpr 行 回(行 r, const char* k) { r.命中回调 = k; return r; }
constexpr 行 抓效(行 r, 效 e, const char* 破 = "") { r.被抓 = e; r.破抓标志 = 破; return r; }

// A fixed grab.
constexpr 抓 G(const char* 说明, const char* 豆, int 伤害, 框跟随值 跟随, float dx, float 宽, float 深, float 高,
              const char* 标志, float 抓高, const char* 动作, float 时间, const char* 破抓, float 偏移, int 音) {
    // Strength 2, 对地 and the 停止 knock-back are the same for each grab built here; a row that needs
    // others has to change them on the result.
    抓 r{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 2, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .高度 = 离地(高),
         .对地 = true, .抓取标志 = 标志, .对抓取效果 = "固定抓取", .抓取高度 = 抓高, .受击动作 = 动作, .抓取时间 = 时间,
         .破抓标志 = 破抓, .偏移 = 偏移, .音效 = 音, .击退 = {"停止", 2, 5, 5}};
    return r;
}

}  // namespace rolvane
