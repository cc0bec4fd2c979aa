#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class 纯特效脚本;

// On the super-armour aura: sends the aura back to its pool on the first frame its owner (the
// `绑定角色` of the aura's pure-effect component) no longer has `是否霸体`, or is gone.
class 霸体特效销毁脚本 : public engine::Component {
    ENGINE_COMPONENT(霸体特效销毁脚本)
public:
    // The aura's pure-effect component; found on this object (or above it) at creation when not
    // assigned.
    engine::Ref<纯特效脚本> 绑定特效;

    void Awake() override;
    void Update() override;
};
