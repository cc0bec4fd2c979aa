/*
 * Gives tests one adjustable attack: 使用普攻 enters the attack stage and its clip, and frame event 1
 * makes A动画事件 build a hit box from the public fields. 命中回调 runs the base's handling, then records
 * the call.
 */
#include "tests/support/TestFighter.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(TestFighter);

void TestFighter::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("普攻伤害", 普攻伤害);
    v.Field("普攻强度", 普攻强度);
    v.Field("普攻持续时间", 普攻持续时间);
    v.Field("普攻框大小", 普攻框大小);
    v.Field("普攻前方距离", 普攻前方距离);
}

void TestFighter::使用普攻() {
    if (受击状态 != "无" || 是否时停) return;
    if (攻击状态 != "无" && !普攻可接) return;
    攻击转阶段("普攻", "普攻", 0);
    // Reached only past both checks, so refused presses are not counted.
    ++普攻次数;
}

void TestFighter::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    if (触发帧 != 1 || !底座位置) return;
    // The fields are read when the event fires, so a change made after the attack began still
    // reaches this box. 普攻对空范围 must hold two values, low then high; at() throws on a shorter list.
    生成攻击框(攻击框行{.说明 = "普攻", .给豆类型 = 普攻给豆类型.c_str(), .伤害 = 普攻伤害, .强度 = 普攻强度,
                        .跟随 = "跟随底座", .dx = 普攻前方距离, .宽 = 普攻框大小.x, .深 = 普攻框大小.y,
                        .持续 = 普攻持续时间, .高度 = {.低 = 普攻对空范围.at(0), .高 = 普攻对空范围.at(1)},
                        .浮空 = {对浮空效果.c_str(), 对浮空参数, 对浮空受击动作.c_str()},
                        .站立 = {对站立效果.c_str(), 对站立参数, 对站立受击动作.c_str()},
                        .躺地 = {对躺地效果.c_str(), 对躺地参数, 对躺地受击动作.c_str()},
                        .击退 = {击退效果.c_str(), 击退强度, 击退速度, 击退阻力}, .卡肉 = 卡肉时间,
                        .自身卡肉 = 自身卡肉时间, .抖动 = {"单次", 1}, .火花 = {"打击", 0},
                        .被抓 = {对抓取效果.c_str(), 对抓取参数, 对抓取受击动作.c_str()}, .破抓标志 = 破抓标志.c_str(),
                        .命中回调 = 命中回调效果.c_str()});
}

void TestFighter::命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) {
    Character::命中回调(回调效果, 绑定角色, 命中目标);
    ++命中回调次数;
    最近回调效果 = 回调效果;
    最近命中目标 = 命中目标;
}
