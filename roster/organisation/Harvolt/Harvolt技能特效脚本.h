#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class TriggerArea;
}

// Harvolt's element objects, told apart by their clip: the skill-two blast, the ground hand of the
// guard follow-up, the fire and the pit it leaves, the flying wind and the fire-wind a wind becomes
// when it touches a burning pit of the same fighter.
class Harvolt技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Harvolt技能特效脚本)
public:
    int 火坑循环计数 = 0;     // loops the pit has made
    bool 风是否爆炸 = false;  // the wind has stopped to explode or has merged with fire

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调, OnBoxEnter)
};
