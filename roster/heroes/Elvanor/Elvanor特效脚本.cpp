/*
 * Turns the frame labels of the needle clip into attack boxes and motion. The three box rows are
 * built at compile time from their differing values plus a shared set, and B动画事件 runs the table
 * entry that matches the current clip and label after the base has handled it.
 */
#include "roster/heroes/Elvanor/Elvanor特效脚本.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "fighter/帧事件表.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Elvanor特效脚本);

namespace {

using 行 = 攻击框行;

// What the three needle boxes share: they follow the root, reach 4.8 up, last 0.4 s.
constexpr 行 飞针(行 r) {
    // These assignments come after the caller's initialisers and win over them, so a shared value
    // has to be changed here, not in a row.
    r.说明 = "一技能滑普攻";
    r.给豆类型 = "一技能";
    r.强度 = 1;
    r.跟随 = "跟随底座";
    r.深 = 2.3f;
    r.持续 = 0.4f;
    r.高度 = {false, 0, 4.8f};
    r.浮空 = {"击飞", 10, "空中受击1"};
    // 站立 and 击退 are filled member by member: the hit clip and the last two knock-back numbers,
    // such as 15 and 5, remain the row's own.
    r.站立.效果 = "僵直";
    r.站立.参数 = 1.5f;
    r.躺地 = {"击飞", 11, "空中受击1"};
    r.击退.效果 = "水平击退";
    r.击退.强度 = 2;
    r.火花 = {"暂无", 0};
    r.命中滤镜 = "闪蓝";
    return r;
}

constexpr 行 kN1 = 飞针({.伤害 = 300, .dx = 1, .宽 = 4, .站立 = {"", 0, "地面受击1"}, .击退 = {"", 0, 15, 5},
                         .抖动 = {"两次", 2}, .音效 = 0});
constexpr 行 kN2a = 飞针({.伤害 = 300, .dx = 0, .宽 = 2, .站立 = {"", 0, "地面受击1"}, .击退 = {"", 0, 20, 8},
                          .抖动 = {"暂无", 0}, .音效 = 0});
constexpr 行 kN2b = 飞针({.伤害 = 350, .dx = -2, .宽 = 2, .站立 = {"", 0, "地面受击2"}, .击退 = {"", 0, 20, 8},
                          .卡肉 = 0.2f, .抖动 = {"暂无", 0}, .音效 = 1});

using 特 = Elvanor特效脚本;

const 帧事件行<特> k帧表[] = {
    {"雷啸飞针飞行", 1, [](特& s) { s.是否飞行物 = true; s.生成攻击框(kN1); s.水平移动(18, 50); }},
    {"雷啸飞针飞行", 2, [](特& s) { s.生成攻击框(kN2a); s.生成攻击框(kN2b); }},
};

}  // namespace

void Elvanor特效脚本::B动画事件(int 触发帧) {
    攻击特效脚本::B动画事件(触发帧);
    const std::string clip = 特效动画 ? 特效动画->CurrentStateName() : std::string();
    执行帧事件<特>("Elvanor特效帧表", k帧表, *this, clip, 触发帧);
}
