#include "fighter/PlayerAnimation.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Transform.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(PlayerAnimation);

void PlayerAnimation::Awake() {
    Component::Awake();
    角色动画 = GetComponent<engine::Animator>();
    移动控制 = gameObject()->GetComponentInParent<engine::Rigidbody2D>();
    角色位置 = transform();
    角色 = GetComponent<Character>();
}
