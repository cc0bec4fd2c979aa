#pragma once
// The box rows of the mobs, written in the order the mob tables give their values: label,
// position, size, air range, duration; damage, strength, point category; the airborne, standing
// and lying effects; knock-back; target and own hit-stop; shake; hit sound; hit spark; flash.
// The rows of the small Melvrik serve the giant one too.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"

namespace 小怪框行 {

using 效 = 攻击框行::状态效果;
using 退 = 攻击框行::击退参数;
using 吸 = 攻击框行::吸附参数;
using 类 = 攻击框行::类型参数;

// One box row; the follow kind, the grabbed-target effect, the break-grab tag, the pull, the
// knock-back direction and the callback keep their defaults unless a helper below sets them.
constexpr 攻击框行 框(const char* 说明, float dx, float 宽, float 深, float 低, float 高, float 持续, int 伤害,
                   int 强度, const char* 豆, 效 浮空, 效 站立, 效 躺地, 退 击退, float 卡肉, float 自身卡肉, 类 抖动,
                   int 音效, 类 火花, const char* 滤镜, const char* 跟随 = "跟随底座") {
    return 攻击框行{.说明 = 说明, .给豆类型 = 豆, .伤害 = 伤害, .强度 = 强度, .跟随 = 跟随, .dx = dx, .宽 = 宽, .深 = 深, .持续 = 持续,
            .高度 = {false, 低, 高}, .浮空 = 浮空, .站立 = 站立, .躺地 = 躺地, .击退 = 击退, .卡肉 = 卡肉, .自身卡肉 = 自身卡肉, .抖动 = 抖动,
            .音效 = 音效, .火花 = 火花, .被抓 = {"暂无", 0, "受击动作"}, .命中滤镜 = 滤镜};
}

constexpr 攻击框行 带吸附(攻击框行 r, 吸 p) {
    r.吸附 = p;
    return r;
}

constexpr 攻击框行 带破抓(攻击框行 r, 效 被抓, const char* 破抓) {
    r.被抓 = 被抓;
    r.破抓标志 = 破抓;
    return r;
}

// The same effect on all three states.
constexpr 效 全(const char* e, float p, const char* 动作 = "空中受击1") { return {e, p, 动作}; }

// ---- the Melvrik kind (small and giant) --------------------------------------------------------

inline constexpr 攻击框行 kMelvrik普攻1 =
    框("普攻1段", 0.4f, 4.3f, 1.5f, 0, 3.8f, 0.15f, 150, 0, "普攻", {"击飞", 6, "空中受击1"}, {"僵直", 0.6f, "地面受击1"},
      {"暂无", 0, "受击动作"}, {"水平击退", 0, 15, 7}, 0, 0, {"单次", 1}, 2, {"打击", 1}, "暂无");
inline constexpr 攻击框行 kMelvrik普攻2 =
    框("普攻2段", 1, 5.2f, 1.5f, 0, 4.4f, 0.15f, 170, 0, "普攻", {"击飞", 10, "空中受击1"}, {"击飞", 10, "空中受击1"},
      {"暂无", 0, "受击动作"}, {"水平击退", 0, 20, 10}, 0.1f, 0, {"单次", 2}, 1, {"打击", 4}, "暂无");
// The grab-breaking hit: it acts only on a target held under the skill-two grab's tag and
// launches it. Placed 0.2 below the base.
inline constexpr 攻击框行 kMelvrik破抓 = 带破抓(
    框("破抓", 0, 4, 2, 0, 6, 0.2f, 500, 2, "二技能", {"暂无", 3, "空中受击1"}, {"暂无", 1, "地面受击2"},
      {"暂无", 1, "地面受击2"}, {"暂无击退", 2, 15, 15}, 0, 0, {"单次", 1}, 1, {"打击", 4}, "暂无"),
    {"击飞", 10, "空中受击1"}, "Melvrik二技能抓取");
inline constexpr float kMelvrik破抓dy = -0.2f;
inline constexpr 攻击框行 kMelvrik奥义[] = {
    框("普攻2段", 0, 5, 1.5f, 0, 4, 0.15f, 150, 1, "奥义", 全("击飞", 3), 全("击飞", 10), 全("击飞", 10),
      {"水平击退", 0, 10, 10}, 0, 0, {"单次", 2}, 2, {"打击", 1}, "暂无"),
    框("普攻2段", 0, 6.5f, 1.5f, 0, 5.5f, 0.15f, 200, 1, "奥义", 全("击飞", 5), 全("击飞", 10), 全("击飞", 10),
      {"水平击退", 0, 10, 10}, 0.05f, 0, {"单次", 2}, 2, {"打击", 1}, "暂无"),
    框("普攻2段", 1, 6, 1.5f, 0, 7, 0.2f, 300, 1, "奥义", 全("击飞", 12), 全("击飞", 13), 全("击飞", 13),
      {"水平击退", 0, 30, 10}, 0.2f, 0, {"单次", 2}, 1, {"打击", 4}, "暂无"),
};

// The skill-two grab: follows the base, takes the lying too, holds 0.5 up and 0.2 ahead for 2 s;
// 破抓 is the small mob's empty tag or the giant's own.
constexpr 抓取框行 Melvrik抓取(const char* 破抓) {
    return 抓取框行{.说明 = "抓取", .给豆类型 = "二技能", .伤害 = 300, .强度 = 2, .跟随 = "跟随底座", .dx = -1, .宽 = 4, .深 = 2.2f,
            .高度 = {false, 0, 4.2f}, .对地 = true, .抓取标志 = "Melvrik二技能抓取", .对抓取效果 = "跟随抓取", .抓取高度 = 0.5f,
            .受击动作 = "抓取受击2", .抓取时间 = 2, .破抓标志 = 破抓, .偏移 = 0.2f, .抖动 = {"单次", 2}, .音效 = 2, .火花 = {"暂无", 1},
            .命中滤镜 = "闪白", .持续 = 0.6f, .击退 = {"暂无", 2, 10, 20}};
}

}  // namespace 小怪框行
