#pragma once
#include <string>

#include "engine/Math.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

// The heavy-punch fighter. Its skills smash the ground (craters and smoke are pure effects of
// 通用特效预制体: 0 small crater, 1 vigour burst, 2 large crater and smoke). A normal attack
// pressed inside skill one or skill two runs that skill's follow-up ("一技能滑普攻",
// "二技能滑普攻") and restarts the skill's cooldown. The first landing of each use of skill one
// and of skill two gives 25 energy; from 50 energy the sub-skill-one button lights, and the
// sub-skill, a two-hit combination, turns all energy into health. The strong variant ("强者") has
// shorter cooldowns, timed armour on the sub-skill and a doubled heal.
//
// The frame script (A动画事件) and the fighter's boxes are in Mostrell帧表.cpp.
class Mostrell : public Character {
    ENGINE_COMPONENT(Mostrell)
public:
    bool 一技能踩中 = false;  // this use of skill one has given its energy
    bool 二技能截停 = false;  // this use of skill two has given its energy
    bool 二技能抓到 = false;  // the skill-two follow-up grabbed somebody

    bool 是强者() const { return 强化形态 == "强者"; }

    // ---- overrides ----
    INKSTORM_OVERRIDES(Start, 切换上场, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用子技能一, 命中回调, 抓取回调)
    void A动画事件(int 触发帧) override;  // Mostrell帧表.cpp

    // Lights the sub-skill-one button at 50 energy or more.
    void Mostrell子技能解锁();
    // The heal the energy `能量` buys: whole units of 总血量 / 80, one per 25 energy below 100
    // and one per 20 at 100 or more; the strong variant counts its energy twice.
    int 能量回复量(float 能量) const;
    // The sub-skill's end: the energy heal, energy back to 0.
    void 能量回复();

    // ---- helpers of the frame script ----
    // 底座位置 + (k along the facing, dy).
    engine::Vec2 前方(float k, float dy = 0) const;
    // The same x clamped into the stage's horizontal edges.
    engine::Vec2 限位前方(float k) const;
    // The same from the raised sprite 角色位置, for the camera.
    engine::Vec3 镜头点(float k, float dy) const;

private:
    void 推送技能图标();
    // +25 energy for the first landing of skill one.
    void 一技能得能();
};
