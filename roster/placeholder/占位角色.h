#pragma once
#include <string>

#include "engine/Math.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// The stand-in fighter of every roster row that is not built yet (template "占位角色",
// content/fighters/placeholder.yaml): the base fighter with four plain moves. Each move is one
// stage whose clip spawns one hit box in front of the fighter at its frame event:
//   "普攻"   A动画事件 1   a quick jab; its follow-up window lets a held button chain it again
//   "一技能" A动画事件 11  a wide launcher
//   "二技能" A动画事件 21  a heavy stagger that also knocks back
//   "奥义"   A动画事件 31  the ultimate's big launcher
// The moves keep the base's gates: nothing starts while hit or time-stopped; a move starts from
// idle or from its follow-up window; skills wait for their cooldowns; the ultimate is the base's.
// The scroll, the summon and the substitution are the base's.
class 占位角色 : public Character {
    ENGINE_COMPONENT(占位角色)
public:
    // One move's hit box and cooldown.
    struct 招式 {
        float 冷却 = 0;           // seconds; 0 for the normal attack and the ultimate
        float 前方距离 = 1.5f;    // box centre in front of the base
        engine::Vec2 框大小{3, 2};
        float 持续时间 = 0.15f;
        int 伤害 = 300;
        int 强度 = 1;
        std::string 对站立效果 = "僵直";
        float 对站立参数 = 0.4f;   // stagger seconds, or launch strength for "击飞"
        float 对浮空参数 = 8;      // launch strength against an airborne target
        float 击退速度 = 6;
        float 卡肉时间 = 0.08f;
        float 冲刺距离 = 0;        // the step forward as the move starts
    };
    招式 普攻{0, 1.5f, {3, 2}, 0.15f, 300, 1, "僵直", 0.4f, 8, 6, 0.08f, 1.2f};
    招式 一技能{8, 2.5f, {5, 2}, 0.2f, 700, 1, "击飞", 8, 9, 8, 0.1f, 1.5f};
    招式 二技能{11, 2, {4, 2}, 0.2f, 900, 2, "僵直", 0.8f, 9, 12, 0.12f, 2};
    招式 奥义{0, 2, {7, 3}, 0.3f, 2500, 3, "击飞", 12, 12, 12, 0.15f, 0};

    INKSTORM_OVERRIDES(VisitFields, 使用普攻, 使用一技能, 使用二技能, 使用奥义, A动画事件)

private:
    // Free to act: not hit, not frozen, and idle or inside the move's follow-up window.
    bool 可出招(bool 可接) const;
    // Faces the nearest foe and steps forward: every move starts so.
    void 起手(const 招式& 招);
    void 出框(const 招式& 招, const std::string& 给豆类型);
};
