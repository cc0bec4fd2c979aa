#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Body;
class SpriteView;
class Transform;
}  // namespace engine
class Character;

// Component look-ups for a fighter's sprite object, made at creation; nothing reads them.
class PlayerAnimation : public engine::Component {
    ENGINE_COMPONENT(PlayerAnimation)
public:
    engine::Ref<engine::Animator> 角色动画;
    engine::Ref<engine::Body> 移动控制;
    engine::Ref<engine::Transform> 角色位置;
    engine::Ref<Character> 角色;
    engine::Ref<engine::SpriteView> sprite;

    void Awake() override;
};
