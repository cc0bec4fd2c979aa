// The box rows that Corrath's moves and Dovrell's effects spawn, built in the order their tables
// give the values.
#pragma once
#include "fighter/攻击框行.h"

namespace 客组框行 {

// One box: label, point category, follow, damage, strength, the three reactions, knock-back
// ("水平击退": strength, speed, drag), pull, hit-stop, shake, hit sound, spark, callback and the
// geometry (offset, size, air range, duration). A grabbed target takes no effect of its own and
// no break tag is set.
constexpr 攻击框行 B(const char* 说明, const char* 豆, bool 跟随, int 伤害, int 强度, 攻击框行::状态效果 空,
                    攻击框行::状态效果 站, 攻击框行::状态效果 躺, int 退强, float 速度, float 阻力,
                    攻击框行::吸附参数 吸附, float 卡, 攻击框行::类型参数 抖, int 音, 攻击框行::类型参数 火,
                    const char* 回调, float dx, float 宽, float 深, float 高, float 持续) {
    攻击框行 r{};
    r.说明 = 说明;
    r.给豆类型 = 豆;
    r.伤害 = 伤害;
    r.强度 = 强度;
    r.跟随 = 跟随 ? "跟随底座" : "不跟随底座";
    r.dx = dx;
    r.宽 = 宽;
    r.深 = 深;
    r.持续 = 持续;
    r.高度 = {false, 0, 高};
    r.浮空 = 空;
    r.站立 = 站;
    r.躺地 = 躺;
    r.击退 = {"水平击退", 退强, 速度, 阻力};
    r.吸附 = 吸附;
    r.卡肉 = 卡;
    r.抖动 = 抖;
    r.音效 = 音;
    r.火花 = 火;
    r.命中回调 = 回调;
    r.被抓 = {"暂无", 0, "受击动作"};
    r.破抓标志 = "";
    return r;
}

}  // namespace 客组框行
