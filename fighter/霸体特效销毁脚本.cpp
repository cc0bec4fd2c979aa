/*
 * Returns an aura to the object pool once its owner's super armour has ended, checking the owner
 * anew each frame.
 */
#include "fighter/霸体特效销毁脚本.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "fighter/Character.h"
#include "fighter/纯特效脚本.h"
#include "state/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(霸体特效销毁脚本);

void 霸体特效销毁脚本::Awake() {
    Component::Awake();
    if (绑定特效 == nullptr) 绑定特效 = gameObject()->GetComponentInParent<纯特效脚本>();
}

void 霸体特效销毁脚本::Update() {
    Component::Update();
    纯特效脚本* effect = 绑定特效.Get();
    // A missing effect component counts as a missing owner, so the aura is returned in that case
    // too.
    Character* owner = effect ? effect->绑定角色.Get() : nullptr;
    if (owner && owner->是否霸体) return;

    engine::GameObject* self = gameObject();
    // Reparenting is optional: without a world or a matching pool group the aura is still pushed.
    if (engine::World* world = self->world())
        if (engine::GameObject* group = world->Find(ObjectPool::KeyOf(self->name) + "Pool"))
            self->transform()->SetParent(group->transform(), true);
    ObjectPool::Instance().PushObject(self);
}
