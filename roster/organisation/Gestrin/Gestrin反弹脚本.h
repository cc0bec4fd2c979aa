#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/角色钩子.h"

class Gestrin;

// The reflect trigger on Gestrin: during the window of the ultimate's first stage, an opposing
// projectile's box that enters it changes sides and flies back.
class Gestrin反弹脚本 : public engine::Component {
    ENGINE_COMPONENT(Gestrin反弹脚本)
public:
    engine::Ref<Gestrin> 绑定Gestrin;  // the fighter above this object when not set

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
