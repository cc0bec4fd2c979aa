#include "engine/Animator.h"

#include "engine/World.h"

namespace engine {

void Animator::Awake() {
    Component::Awake();
    if (world()) world()->RegisterAnimator(this);
}

void Animator::OnDestroy() {
    if (world()) world()->UnregisterAnimator(this);
    Component::OnDestroy();
}

void Animator::Advance(float, float) {}

}  // namespace engine
