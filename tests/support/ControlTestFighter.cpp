/*
 * Drives a fighter whose moves mostly take two steps. A 使用 method starts the move, turns and steps
 * the fighter through 起手 and raises that move's counter; later a frame event of the clip reaches
 * A动画事件, which spawns the box through 出框. The normal attack and the two skills check for
 * themselves whether they may start, while the other moves call Character first and then compare
 * state to learn whether it let them.
 */
#include "tests/support/ControlTestFighter.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(ControlTestFighter);

void ControlTestFighter::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("普攻伤害", 普攻.伤害);
    v.Field("一技能冷却", 一技能.冷却);
    v.Field("二技能冷却", 二技能.冷却);
    v.Field("秘卷冷却", 秘卷.冷却);
    v.Field("通灵冷却", 通灵.冷却);
}

bool ControlTestFighter::可出招(float 冷却计时) const {
    return 受击状态 == "无" && !是否时停 && 攻击状态 == "无" && 冷却计时 <= 0;
}

void ControlTestFighter::使用普攻() {
    if (受击状态 != "无" || 是否时停) return;
    // 普攻可接 lets a normal attack break into a running move; being hit or time-stopped blocks it
    // regardless.
    if (攻击状态 != "无" && !普攻可接) return;
    攻击转阶段("普攻", "普攻", 0);
    起手(普攻);
    ++普攻次数;
}

void ControlTestFighter::使用一技能() {
    if (!可出招(一技能冷却计时)) return;
    攻击转阶段("一技能", "一技能", 0);
    起手(一技能);
    技能冷却("一技能", 一技能.冷却);
    ++一技能次数;
}

void ControlTestFighter::使用二技能() {
    if (!可出招(二技能冷却计时)) return;
    攻击转阶段("二技能", "二技能", 0);
    起手(二技能);
    技能冷却("二技能", 二技能.冷却);
    ++二技能次数;
}

void ControlTestFighter::使用奥义() {
    const int before = 当前奥义点数;
    Character::使用奥义();
    // 攻击状态 may still read 奥义 from an earlier use, so the points must also have dropped: 3 before
    // and 3 after counts nothing.
    if (攻击状态 == "奥义" && 当前奥义点数 < before) {
        起手(奥义);
        ++奥义次数;
    }
}

void ControlTestFighter::使用秘卷() {
    // Read before the base call, which can change both values; otherwise a press during a running
    // scroll would count again.
    const bool ready = 秘卷冷却计时 <= 0 && 攻击状态 != "秘卷";
    Character::使用秘卷();
    if (ready && 攻击状态 == "秘卷") {
        // Leaves a cooldown alone if the base call has already started one.
        if (秘卷冷却计时 <= 0) 技能冷却("秘卷", 秘卷.冷却);
        起手(秘卷);
        ++秘卷次数;
    }
}

void ControlTestFighter::使用通灵() {
    const bool ready = 通灵冷却计时 <= 0 && 攻击状态 != "通灵";
    Character::使用通灵();
    if (ready && 攻击状态 == "通灵") {
        if (通灵冷却计时 <= 0) 技能冷却("通灵", 通灵.冷却);
        起手(通灵);
        ++通灵次数;
    }
}

void ControlTestFighter::使用替身() {
    const float before = 替身冷却计时;
    Character::使用替身();
    if (攻击状态 == "替身" && 替身冷却计时 > before) ++替身次数;
}

void ControlTestFighter::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    switch (触发帧) {
        case 1:
            出框(普攻);
            // As the roster's chains do, a normal attack may be cancelled into a scroll or a
            // summon once its box is out: the computer opponent's delayed scroll and summon land
            // while it keeps attacking.
            后摇秘卷通灵可接(1);
            break;
        case 11: 出框(一技能); break;
        case 21: 出框(二技能); break;
        // Scroll and summon share event 31, so the current state picks the box.
        case 31: 出框(攻击状态 == "通灵" ? 通灵 : 秘卷); break;
        case 51: 出框(奥义); break;
        default: break;
    }
}

void ControlTestFighter::起手(const 招式& 招) {
    Character* foe = 追踪最近敌方();
    if (foe && foe->底座位置 && 底座位置) {
        const float dx = foe->底座位置->position().x - 底座位置->position().x;
        // Within 0.05 either way the facing is kept, so nearly overlapping fighters do not flip.
        if (dx > 0.05f) 设置朝向(1);
        else if (dx < -0.05f) 设置朝向(-1);
    }
    if (招.冲刺距离 > 0) 水平冲刺(招.冲刺距离, 12, 10);
}

void ControlTestFighter::出框(const 招式& 招) {
    生成攻击框(攻击框行{.说明 = 招.给豆类型.c_str(), .伤害 = 招.伤害, .强度 = 招.强度, .跟随 = "跟随底座",
                        .dx = 招.前方距离, .宽 = 招.框大小.x, .深 = 招.框大小.y, .持续 = 0.15f, .高度 = {.高 = 6},
                        .浮空 = {"击飞", 8, "空中受击1"}, .站立 = {招.对站立效果.c_str(), 招.对站立参数, "地面受击1"},
                        .躺地 = {"击飞", 10, "空中受击2"}, .击退 = {"水平击退", 1, 招.击退速度, 15}, .卡肉 = 0.08f,
                        .抖动 = {"单次", 1}, .火花 = {"打击", 0}});
}
