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
                    攻击框行::吸附参数 吸附, float 卡, 攻击框行::抖动参数 抖, int 音, 攻击框行::类型参数 火,
                    const char* 回调, float dx, float 宽, float 深, float 高, float 持续) {
    return 攻击框行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随 ? 框跟随方式::跟随底座 : 框跟随方式::不跟随, .dx = dx, .宽 = 宽,
            .深 = 深, .持续 = 持续, .高度 = {false, 0, 高}, .浮空 = 空, .站立 = 站, .躺地 = 躺, .击退 = {"水平击退", 退强, 速度, 阻力},
            .卡肉 = 卡, .抖动 = 抖, .音效 = 音, .火花 = 火, .被抓 = {"暂无", 0, "受击动作"}, .破抓标志 = "", .吸附 = 吸附, .命中回调 = 回调};
}

}  // namespace 客组框行
