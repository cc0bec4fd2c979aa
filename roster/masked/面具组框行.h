// The box rows of the masked fighters' tables, built in the order those tables give their values.
#pragma once
#include "fighter/攻击框行.h"

namespace 面具组 {

using 效 = 攻击框行::状态效果;
using 退 = 攻击框行::击退参数;
using 吸 = 攻击框行::吸附参数;
using 类 = 攻击框行::类型参数;

// One box row in the order the tables give their values (follow "跟随底座", grabbed-target
// effect "暂无" 0 "受击动作", no break tag, no pull, knock-back direction 1, no callback).
struct 框列 {
    const char* 说明;
    float dx;
    float 宽;
    float 深;
    float 高;
    float 持续;
    int 伤害;
    int 强度;
    const char* 豆;
    效 浮空;
    效 站立;
    效 躺地;
    退 击退;
    float 卡肉;
    float 自身卡肉;
    攻击框行::抖动参数 抖动;
    int 音效;
    类 火花;
    const char* 滤镜 = "暂无";
};
constexpr 攻击框行 框(框列 a) {
    return 攻击框行{.说明 = a.说明, .给豆类型 = a.豆, .伤害 = a.伤害, .强度 = a.强度, .跟随 = "跟随底座", .dx = a.dx, .宽 = a.宽, .深 = a.深, .持续 = a.持续,
            .高度 = {false, 0, a.高}, .浮空 = a.浮空, .站立 = a.站立, .躺地 = a.躺地, .击退 = a.击退, .卡肉 = a.卡肉, .自身卡肉 = a.自身卡肉, .抖动 = a.抖动,
            .音效 = a.音效, .火花 = a.火花, .被抓 = {"暂无", 0, "受击动作"}, .命中滤镜 = a.滤镜};
}
constexpr 攻击框行 带吸附(攻击框行 r, 吸 p) {
    r.吸附 = p;
    return r;
}
constexpr 攻击框行 击退向(攻击框行 r, int 方向) {
    r.击退方向 = 方向;
    return r;
}
// A row with its follow mode, its grabbed-target effect and break tag, or its hit callback changed.
constexpr 攻击框行 跟随(攻击框行 r, 框跟随值 f) {
    r.跟随 = f;
    return r;
}
constexpr 攻击框行 被抓(攻击框行 r, 效 e, const char* 破抓) {
    r.被抓 = e;
    r.破抓标志 = 破抓;
    return r;
}
constexpr 攻击框行 回调(攻击框行 r, const char* c) {
    r.命中回调 = c;
    return r;
}
constexpr 效 全(const char* e, float p, const char* a = "空中受击1") { return {e, p, a}; }

}  // namespace 面具组
