/*
 * Keeps a tree node's components, children and active state consistent, both inside a world and
 * outside one. Without a world, SetActive only stores the flag and CreateChild links the new node
 * directly; with one, both hand the work to the world. Components enter through AppendComponent,
 * so the box hearer list follows the component list, and Attach then registers them and runs their
 * first hooks.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/Switches.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {
    // This path bypasses Attach, so the owner is set by hand, and the raw pointer is taken before
    // the move.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->gameObject_ = this;
    AppendComponent(std::move(transform));
}

GameObject::GameObject(std::string name_, ObjectId reserved)
    : Object(UseReserved{}, reserved), name(std::move(name_)) {}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives what it belongs to.
    children_.clear();
    components_.clear();
}

bool GameObject::ActiveUpTheTree() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::AppendComponent(std::unique_ptr<Component> component) {
    if (component->HookMask() & kHookBox) boxHearers_.push_back(component.get());
    components_.push_back(std::move(component));
}

void GameObject::RemoveBoxHearer(Component* component) {
    for (auto it = boxHearers_.begin(); it != boxHearers_.end(); ++it) {
        if (*it == component) {
            boxHearers_.erase(it);
            return;
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    Switches::Note();
    if (!world_) {
        activeSelf_ = active;
        return;
    }
    bool was = activeInHierarchy();
    activeSelf_ = active;
    // The refresh has to sit between the two reads, since inside a world activeInHierarchy returns
    // the cached flag. Under an inactive parent both reads give false, and neither tree call runs.
    world_->RefreshActive(*this);
    bool now = activeInHierarchy();
    if (was && !now) world_->DeactivateTree(*this);
    if (!was && now) world_->ActivateTree(*this);
}

GameObject* GameObject::CreateChild(std::string childName) {
    if (world_) return world_->CreateObject(std::move(childName), transform_);
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->parent_ = this;
    GameObject* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // The refused transform is freed on return. An object built with a reserved identity has
        // none yet, so its first one is accepted here.
        if (transform_) {
            Log::Warning("an object has one transform; the second is ignored on " + name);
            return transform_;
        }
        transform_ = t;
    }
    AppendComponent(std::move(component));
    if (world_) {
        world_->RegisterComponent(raw);
        if (activeInHierarchy() && !destroyRequested_) {
            raw->awoken_ = true;
            raw->Awake();
            // Awake may have switched the object off: OnEnable then waits for its activation.
            if (raw->enabled_ && !raw->destroyed_ && !raw->enableCalled_ && activeInHierarchy()) {
                raw->enableCalled_ = true;
                raw->OnEnable();
            }
        }
    }
    return raw;
}

}  // namespace engine
