#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/纯特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class SpriteView;
class TriggerArea;
}  // namespace engine
class Quelvar;

// Quelvar's effect objects: the shuriken, the aerial and the ground wood, the wood bind (which its
// own fire ignites), the ground and aerial fire, the combo fire, the small-ultimate strike and the
// ultimate strike. The clip the fighter spawns it with decides which one it is.
class Quelvar特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Quelvar特效脚本)
public:
    bool 一技能是否命中 = false;
    bool 木遁是否追踪 = false;
    bool 木遁是否可点燃 = false;
    engine::Ref<engine::SpriteView> 绑定贴图;  // the child "绑定贴图" of the combo fire and strike

    INKSTORM_OVERRIDES(Awake, OnEnable, B动画事件, 命中回调, 抓取回调, OnBoxEnter)
    void 木遁销毁();
    // The Quelvar that owns this use, or nullptr.
    Quelvar* 主人() const;
};

// Quelvar's swirls and craters: a pure effect that counts its uses, so that the fighter can tell
// its skill two's swirl from the same object handed out again.
class Quelvar纯特效 : public 纯特效脚本 {
    ENGINE_COMPONENT(Quelvar纯特效)
public:
    int 出池代数 = 0;  // grows by one every time the object is taken from the pool

    void OnEnable() override;
};

// The counter trigger on Quelvar's child "完美防反检测": an opposing box entering it during the
// counter window starts the perfect counter.
class Quelvar防反脚本 : public engine::Component {
    ENGINE_COMPONENT(Quelvar防反脚本)
public:
    engine::Ref<Quelvar> 绑定Quelvar;  // the fighter above this object, found at creation

    INKSTORM_OVERRIDES(Awake, OnBoxEnter)
};
