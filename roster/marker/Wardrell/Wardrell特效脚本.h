#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Wardrell;

// The effect objects of Wardrell: the seal clones and their held chain, the sword wave, the thrown
// kunai that marks, the water on the ground, the combo clone, the stage-five clone and the
// ultimate. One script for all of them; its frame script (Wardrell特效帧表.cpp) dispatches on the
// clip playing.
class Wardrell特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Wardrell特效脚本)
public:
    bool 普攻是否标记 = false;   // the kunai has passed on its one mark
    bool 二技能抓取命中 = false;  // a grab of the combo clone caught someone
    bool 分身是否长按 = false;    // the stage-one clone goes on into the held chain
    bool 分身可换位 = false;      // the combo clone may be swapped with
    engine::Ref<Wardrell> 绑定Wardrell;  // the owner when it is a Wardrell

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调, 抓取回调)

    // Binds 绑定Wardrell to the owner when the owner is a Wardrell.
    void 绑定();
    // Moves the root 3 units behind the owner's marked opponent, facing its way, then clamps it
    // and flashes; false (and nothing done) without a mark.
    bool 分身瞬移到标记身后();
    // At a stage edge it faces (within 0.5), the effect turns round.
    void 边缘转向();
    // Faces right (1) or left (-1): 攻击方向 and the half turn of the root.
    void 设置朝向(int 方向);
};

// An effect script with nothing of its own: it behaves as the base effect script.
class Yalveth特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Yalveth特效脚本)
};
