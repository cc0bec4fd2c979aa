#include "tests/support/TestFighter.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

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
    ++普攻次数;
}

void TestFighter::A动画事件(int 触发帧) {
    Character::A动画事件(触发帧);
    if (触发帧 != 1 || !底座位置) return;
    engine::Vec3 base = 底座位置->position();
    engine::Vec2 at{base.x + 攻击方向.x * 普攻前方距离, base.y};
    生成攻击框(at, "跟随底座", 普攻框大小, "普攻", this, 普攻对空范围, 普攻持续时间, 普攻伤害, 普攻强度,
               普攻给豆类型, 对浮空效果, 对浮空参数, 对浮空受击动作, 对站立效果, 对站立参数, 对站立受击动作,
               对躺地效果, 对躺地参数, 对躺地受击动作, 对抓取效果, 对抓取参数, 对抓取受击动作, 破抓标志,
               击退效果, 击退强度, 1, 击退速度, 击退阻力, "暂无", 0, 0, 0, 卡肉时间, 自身卡肉时间, "单次", 1, 0,
               "打击", 0, "暂无", 命中回调效果);
}

void TestFighter::命中回调(const std::string& 回调效果, Character* 绑定角色, Character* 命中目标) {
    Character::命中回调(回调效果, 绑定角色, 命中目标);
    ++命中回调次数;
    最近回调效果 = 回调效果;
    最近命中目标 = 命中目标;
}
