/*
 * Looks up a fighter's components once at creation; the body is searched for through the parents,
 * the animator and Character on the object itself.
 */
#include "fighter/PlayerAnimation.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Body.h"
#include "engine/Transform.h"
#include "fighter/Character.h"

ENGINE_REGISTER_COMPONENT(PlayerAnimation);

void PlayerAnimation::Awake() {
    Component::Awake();
    角色动画 = GetComponent<engine::Animator>();
    移动控制 = gameObject()->GetComponentInParent<engine::Body>();
    角色位置 = transform();
    角色 = GetComponent<Character>();
}
