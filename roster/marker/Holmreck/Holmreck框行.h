#pragma once
// The box row of Holmreck's tables and of its effects, written field by named field in the order
// the move lists give them.
#include "fighter/攻击框行.h"

namespace Holmreck框行 {

struct R列 {
    框跟随值 跟随;
    const char* 说明;
    float 高;
    float 持续;
    int 伤害;
    int 强度;
    const char* 豆;
    float dx;
    float 宽;
    float 深;
    攻击框行::状态效果 浮空;
    攻击框行::状态效果 站立;
    攻击框行::状态效果 躺地;
    攻击框行::抖动参数 抖动;
    int 音效;
    攻击框行::类型参数 火花;
};

// A box row with the defaults of these tables: knock-back "水平击退" 0/0/0/0 (no direction), nothing
// on a grabbed target, no pull, flash and callback "暂无".
constexpr 攻击框行 R(R列 a) {
    return 攻击框行{.说明 = a.说明, .给豆类型 = a.豆, .伤害 = a.伤害, .强度 = a.强度, .跟随 = a.跟随, .dx = a.dx, .宽 = a.宽,
                    .深 = a.深, .持续 = a.持续, .高度 = {false, 0, a.高}, .浮空 = a.浮空, .站立 = a.站立, .躺地 = a.躺地,
                    .击退 = {"水平击退", 0, 0, 0}, .抖动 = a.抖动, .音效 = a.音效, .火花 = a.火花, .击退方向 = 0};
}

}  // namespace Holmreck框行
