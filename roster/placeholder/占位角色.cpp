/*
 * Gives a fighter four simple moves on top of the base class. A press passes its gate, enters a
 * stage and runs 起手; later the clip's frame event reaches A动画事件, which spawns the box with 出框. The
 * numbers of a move live in one 招式 record that both steps read, and VisitFields exposes damages
 * and cooldowns by name.
 */
#include "roster/placeholder/占位角色.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(占位角色);

void 占位角色::VisitFields(engine::FieldVisitor& v) {
    Character::VisitFields(v);
    v.Field("普攻伤害", 普攻.伤害);
    v.Field("一技能伤害", 一技能.伤害);
    v.Field("二技能伤害", 二技能.伤害);
    v.Field("奥义伤害", 奥义.伤害);
    v.Field("一技能冷却", 一技能.冷却);
    v.Field("二技能冷却", 二技能.冷却);
}

bool 占位角色::可出招(bool 可接) const {
    return 受击状态 == "无" && !是否时停 && (攻击状态 == "无" || 可接);
}

void 占位角色::使用普攻() {
    if (!可出招(普攻可接)) return;
    攻击转阶段("普攻", "普攻", 0);
    起手(普攻);
}

void 占位角色::使用一技能() {
    if (一技能禁用 || 一技能冷却计时 > 0 || !可出招(一技能可接)) return;
    攻击转阶段("一技能", "一技能", 0);
    技能冷却("一技能", 一技能.冷却);
    起手(一技能);
}

void 占位角色::使用二技能() {
    if (二技能禁用 || 二技能冷却计时 > 0 || !可出招(二技能可接)) return;
    攻击转阶段("二技能", "二技能", 0);
    技能冷却("二技能", 二技能.冷却);
    起手(二技能);
}

// The base decides whether the ultimate starts. The stage alone proves nothing, since a press
// during a running ultimate sees it too; only a drop in points shows that this press was accepted.
void 占位角色::使用奥义() {
    const int before = 当前奥义点数;
    Character::使用奥义();
    if (攻击状态 == "奥义" && 当前奥义点数 < before) 起手(奥义);
}

void 占位角色::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    switch (触发帧) {
        case 1: 出框(普攻, "普攻"); break;
        case 11: 出框(一技能, "一技能"); break;
        case 21: 出框(二技能, "二技能"); break;
        case 31: 出框(奥义, "奥义"); break;
        default: break;
    }
}

void 占位角色::起手(const 招式& 招) {
    Character* foe = 追踪最近敌方();
    if (foe && foe->底座位置 && 底座位置) {
        const float dx = foe->底座位置->position().x - 底座位置->position().x;
        // Within 0.05 units either way the facing is kept, so a foe at almost the same x does not
        // flip the fighter.
        if (dx > 0.05f) 设置朝向(1);
        else if (dx < -0.05f) 设置朝向(-1);
    }
    if (招.冲刺距离 > 0) 水平冲刺(招.冲刺距离, 12, 10);
}

void 占位角色::出框(const 招式& 招, const std::string& 给豆类型) {
    // Only the standing reaction is chosen per move: 一技能 launches a standing target with 8, an
    // airborne one with 9 and a downed one with the fixed 10.
    生成攻击框(攻击框行{.说明 = 给豆类型.c_str(), .伤害 = 招.伤害, .强度 = 招.强度, .跟随 = "跟随底座",
                        .dx = 招.前方距离, .宽 = 招.框大小.x, .深 = 招.框大小.y, .持续 = 招.持续时间,
                        .高度 = {.高 = 6}, .浮空 = {"击飞", 招.对浮空参数, "空中受击1"},
                        .站立 = {招.对站立效果.c_str(), 招.对站立参数, "地面受击1"}, .躺地 = {"击飞", 10, "空中受击2"},
                        .击退 = {"水平击退", 1, 招.击退速度, 15}, .卡肉 = 招.卡肉时间, .抖动 = {"单次", 1},
                        .火花 = {"打击", 0}});
}
