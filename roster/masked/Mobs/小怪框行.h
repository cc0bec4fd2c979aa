#pragma once
// The box rows of the mobs, written as the masked group's rows (面具组框行.h) are: named fields in
// the order the mob tables give their values (label, position, size, duration; damage, strength,
// point category; the airborne, standing and lying effects; knock-back; target and own hit-stop;
// shake; hit sound; hit spark; flash). The rows of the small Melvrik serve the giant one too.
#include "fighter/抓取框行.h"
#include "fighter/攻击框行.h"
#include "roster/masked/面具组框行.h"

namespace 小怪框行 {

using 效 = 攻击框行::状态效果;

// One box row; the follow kind, the grabbed-target effect, the break-grab tag, the pull, the
// knock-back direction and the callback keep their defaults unless a helper sets them.
using 面具组::框;
using 面具组::带吸附;
using 面具组::被抓;
// The same effect on all three states.
using 面具组::全;

// ---- the Melvrik kind (small and giant) --------------------------------------------------------

inline constexpr 攻击框行 kMelvrik普攻1 = 框({.说明 = "普攻1段", .dx = 0.4f, .宽 = 4.3f, .深 = 1.5f, .高 = 3.8f, .持续 = 0.15f,
                                       .伤害 = 150, .强度 = 0, .豆 = "普攻", .浮空 = {"击飞", 6, "空中受击1"},
                                       .站立 = {"僵直", 0.6f, "地面受击1"}, .躺地 = {"暂无", 0, "受击动作"}, .击退 = {"水平击退", 0, 15, 7},
                                       .卡肉 = 0, .自身卡肉 = 0, .抖动 = {"单次", 1}, .音效 = 2, .火花 = {"打击", 1}});
inline constexpr 攻击框行 kMelvrik普攻2 = 框({.说明 = "普攻2段", .dx = 1, .宽 = 5.2f, .深 = 1.5f, .高 = 4.4f, .持续 = 0.15f, .伤害 = 170,
                                       .强度 = 0, .豆 = "普攻", .浮空 = {"击飞", 10, "空中受击1"}, .站立 = {"击飞", 10, "空中受击1"},
                                       .躺地 = {"暂无", 0, "受击动作"}, .击退 = {"水平击退", 0, 20, 10}, .卡肉 = 0.1f, .自身卡肉 = 0,
                                       .抖动 = {"单次", 2}, .音效 = 1, .火花 = {"打击", 4}});
// The grab-breaking hit: it acts only on a target held under the skill-two grab's tag and
// launches it. Placed 0.2 below the base.
inline constexpr 攻击框行 kMelvrik破抓 = 被抓(框({.说明 = "破抓", .dx = 0, .宽 = 4, .深 = 2, .高 = 6, .持续 = 0.2f, .伤害 = 500, .强度 = 2,
                                         .豆 = "二技能", .浮空 = {"暂无", 3, "空中受击1"}, .站立 = {"暂无", 1, "地面受击2"},
                                         .躺地 = {"暂无", 1, "地面受击2"}, .击退 = {"暂无击退", 2, 15, 15}, .卡肉 = 0, .自身卡肉 = 0,
                                         .抖动 = {"单次", 1}, .音效 = 1, .火花 = {"打击", 4}}), {"击飞", 10, "空中受击1"},
                                      "Melvrik二技能抓取");
inline constexpr float kMelvrik破抓dy = -0.2f;
inline constexpr 攻击框行 kMelvrik奥义[] = {
    框({.说明 = "普攻2段", .dx = 0, .宽 = 5, .深 = 1.5f, .高 = 4, .持续 = 0.15f, .伤害 = 150, .强度 = 1, .豆 = "奥义", .浮空 = 全("击飞", 3),
       .站立 = 全("击飞", 10), .躺地 = 全("击飞", 10), .击退 = {"水平击退", 0, 10, 10}, .卡肉 = 0, .自身卡肉 = 0, .抖动 = {"单次", 2}, .音效 = 2,
       .火花 = {"打击", 1}}),
    框({.说明 = "普攻2段", .dx = 0, .宽 = 6.5f, .深 = 1.5f, .高 = 5.5f, .持续 = 0.15f, .伤害 = 200, .强度 = 1, .豆 = "奥义",
       .浮空 = 全("击飞", 5), .站立 = 全("击飞", 10), .躺地 = 全("击飞", 10), .击退 = {"水平击退", 0, 10, 10}, .卡肉 = 0.05f, .自身卡肉 = 0,
       .抖动 = {"单次", 2}, .音效 = 2, .火花 = {"打击", 1}}),
    框({.说明 = "普攻2段", .dx = 1, .宽 = 6, .深 = 1.5f, .高 = 7, .持续 = 0.2f, .伤害 = 300, .强度 = 1, .豆 = "奥义", .浮空 = 全("击飞", 12),
       .站立 = 全("击飞", 13), .躺地 = 全("击飞", 13), .击退 = {"水平击退", 0, 30, 10}, .卡肉 = 0.2f, .自身卡肉 = 0, .抖动 = {"单次", 2}, .音效 = 1,
       .火花 = {"打击", 4}}),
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
