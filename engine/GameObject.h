#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

// A node of the scene tree: a name, a transform, children and components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    Transform* transform() const { return transform_; }
    World* world() const { return world_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return activeSelf_; }
    // In a scene it is kept up to date as objects are switched on and off and moved.
    bool activeInHierarchy() const { return world_ ? activeInHierarchy_ : ActiveUpTheTree(); }
    void SetActive(bool active);
    // Destroy was asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    // Templates sit outside every scene and never run.
    bool IsTemplate() const { return world_ == nullptr; }

    // A new child object (in the same scene, or in the same template tree for a template).
    GameObject* CreateChild(std::string childName);

    // A new component. On an object active in a scene it gets Awake and OnEnable at once, and
    // Start right before its first FixedUpdate or Update; on an inactive object its hooks wait
    // for the object's activation. A second transform is refused: the object's own comes back.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return dynamic_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere (the content loader's factories).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Depth-first visit of this object and its descendants.
    template <class F>
    void ForEachInTree(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f);
    }

private:
    friend class Transform;
    friend class World;
    friend class Component;
    friend class Physics2DWorld;

    Component* Attach(std::unique_ptr<Component> component);
    // Appends to the components, keeping the box hearers in step.
    void AppendComponent(std::unique_ptr<Component> component);
    void RemoveBoxHearer(Component* component);
    bool ActiveUpTheTree() const;
    // An empty object taking an identity reserved by a copy in progress (no transform yet).
    GameObject(std::string name, ObjectId reserved);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    World* world_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The components whose class has a box hook, in component order (what trigger events reach).
    std::vector<Component*> boxHearers_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // kept by the world while world_ is set
    bool destroyRequested_ = false;
    bool keptAcrossLoads_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
