#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Istovar;

// The attack effect of Istovar told apart by its clip: the fist skill's light pillars
// "Wolstrin光柱", the fist finisher's landing and take-off fires "Wolstrin落地火" and
// "Wolstrin起飞火", and the large pillar of the ultimate's follow-up "Wolstrin奥义光柱". Its boxes
// flash the target purple and feed the fighter's energy.
class Wolstrin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Wolstrin特效脚本)
public:
    // The fighter whose pillar routine spawned this pillar (the fires and the large pillar leave it
    // empty); the script itself goes through 绑定角色.
    engine::Ref<Istovar> Wolstrin;

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)

    // The purple flash on the target's sprite, put back after `时间` seconds.
    static void 变紫(Character* 目标, float 时间);
};
