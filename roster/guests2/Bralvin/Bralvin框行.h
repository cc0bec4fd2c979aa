#pragma once
// The box rows of Bralvin and its effect objects, written in the order their tables read: label,
// follow kind, damage, strength, point category, the airborne / standing / lying reactions,
// knock-back strength and direction, pull kind, shake, hit sound, spark and callback, then the
// geometry (offset, width, depth, air top, duration), knock-back speed and drag, the pull's
// position, time and speed, the target's hit-stop and the reaction to a held target with its break
// tag. Every box knocks back horizontally.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace bralvin {

using 效 = 攻击框行::状态效果;
using 参 = 攻击框行::类型参数;

constexpr 效 飞(float a, const char* m = "空中受击1") { return {"击飞", a, m}; }
constexpr 效 浮(float a, const char* m = "空中受击1") { return {"浮空", a, m}; }
constexpr 效 僵(float a, const char* m = "地面受击1") { return {"僵直", a, m}; }
constexpr 效 无效{"暂无", 0, "受击动作"};

struct 几何 {
    float dx, 宽, 深, 高, 持续, 退速, 退阻;
    float 吸位 = 0, 吸时 = 0.1f, 吸速 = 15;
    float 卡 = 0;
};

constexpr 攻击框行 框(const char* 说明, 框跟随值 跟随, int 伤害, int 强度, const char* 豆, 效 空, 效 站, 效 躺, int 退强, int 退向,
                     const char* 吸附, 攻击框行::抖动参数 抖, int 音, 参 火, const char* 回调, 几何 g, 效 抓 = 无效, const char* 破抓 = "") {
    return 攻击框行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = g.dx, .宽 = g.宽, .深 = g.深, .持续 = g.持续,
            .高度 = {false, 0, g.高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 退强, g.退速, g.退阻}, .卡肉 = g.卡,
            .抖动 = 抖, .音效 = 音, .火花 = 火, .被抓 = 抓, .破抓标志 = 破抓, .击退方向 = 退向, .吸附 = {吸附, g.吸位, g.吸时, g.吸速},
            .命中回调 = 回调};
}

}  // namespace bralvin
