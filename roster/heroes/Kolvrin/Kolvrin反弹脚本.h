#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

class Kolvrin;

// The reflecting dash's trigger: while its fighter is in "二技能反弹" inside the reflect window,
// an opposing projectile box that enters is turned back (side and knock-back swapped, its effect
// turned round and sent 15 back at speed 50), and the fighter's reflect response runs once.
class Kolvrin反弹脚本 : public engine::Component {
    ENGINE_COMPONENT(Kolvrin反弹脚本)
public:
    engine::Ref<Kolvrin> 绑定Kolvrin;  // found among the parents when the template leaves it empty

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
