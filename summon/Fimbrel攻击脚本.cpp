/*
 * Turns frame events of a strike effect into one attack box on the marked fighter.
 * OnAnimationEvent picks the scroll or the summon version, both of which pass their numbers to 打击,
 * and 打击 spawns the box in the attacker's name and adds the screen effects. 绑定角色 and 命中目标 must be
 * set before the event fires, or the strike is dropped.
 */
#include "battle/镜头效果.h"
#include "summon/Fimbrel攻击脚本.h"

#include <vector>

#include "battle/战斗通用事件.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "fighter/Character.h"
#include "summon/秘卷通灵功能.h"
#include "fighter/攻击框行.h"

ENGINE_REGISTER_COMPONENT(Fimbrel攻击脚本);
ENGINE_DECLARE_EVENT_FUNCTION(Fimbrel攻击_生效, "Fimbrel生效");
ENGINE_DECLARE_EVENT_FUNCTION(Fimbrel攻击_生效强化, "Fimbrel生效强化");
ENGINE_DECLARE_EVENT_FUNCTION(Fimbrel攻击_播放音效, "播放音效");

void Fimbrel攻击脚本::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("音效", 音效);
}

bool Fimbrel攻击脚本::OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) {
    if (function == "Fimbrel生效") {
        Fimbrel生效();
    } else if (function == "Fimbrel生效强化") {
        Fimbrel生效强化();
    } else if (function == "播放音效") {
        播放音效();
    } else {
        return Component::OnAnimationEvent(function, arg);
    }
    return true;
}

void Fimbrel攻击脚本::Fimbrel生效() { 打击("秘卷", 0.15f, 500, 4, 2); }
void Fimbrel攻击脚本::Fimbrel生效强化() { 打击("通灵", 0.2f, 800, 4.5f, 2.5f); }

void Fimbrel攻击脚本::播放音效() {
    if (秘卷通灵功能* service = 秘卷通灵功能::Instance.Get()) service->播放音效(音效, 1);
}

void Fimbrel攻击脚本::打击(const std::string& 说明, float 持续时间, int 伤害, float 参数, float 卡肉时间) {
    Character* attacker = 绑定角色.Get();
    Character* target = 命中目标.Get();
    if (!attacker || !target || target->底座位置 == nullptr) return;
    // Read when the event fires, so the box lands where the target stands now; it does not follow
    // the target afterwards.
    const engine::Vec3 at = target->底座位置->position();
    attacker->生成攻击框(攻击框行{.说明 = 说明.c_str(), .伤害 = 伤害, .强度 = 2, .跟随 = "不跟随", .宽 = 15, .深 = 3,
                                  .持续 = 持续时间, .高度 = {.高 = 20}, .浮空 = {"僵直", 参数, "空中受击2"},
                                  .站立 = {"僵直", 参数, "地面受击1"}, .躺地 = {"僵直", 参数, "地面受击2"},
                                  .击退 = {"急停", 2, 10, 25}, .卡肉 = 卡肉时间, .抖动 = {"暂无", 2},
                                  .吸附 = {"暂无", 0, 0.1f, 20}},
                         {at.x, at.y}, attacker->攻击方向.x);
    if (战斗通用事件* director = 战斗通用事件::Instance.Get()) {
        director->屏幕抖动("定格", 2);
        director->屏幕抖动("上下", 2);
    }
    // Needs no director, so the colours invert even when the shake above is skipped.
    镜头效果::反色(0.3f);
}
