#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class SpriteView;
}

// Bralvin's attack effects, told apart by their clip: the combo's sword wave, skill one's
// travelling wave (both also in the released form), the released finisher's wave (which only plays)
// and the ultimate's slash field with its title text, which freezes the other side.
class Bralvin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Bralvin特效脚本)
public:
    engine::Ref<engine::SpriteView> 奥义文字;  // the child "奥义文字", found at creation

    INKSTORM_OVERRIDES(Awake, B动画事件, 命中回调)
};
