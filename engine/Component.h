#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class TriggerArea;
class World;

// The argument of a clip event: one int, float or string.
struct ClipEventArg {
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The frame hooks a component class overrides: the frame loop visits a component only for the
// hooks its class has (and for Start while it is due).
enum ComponentHooks : unsigned {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookBox = 1u << 3,  // any of OnBoxEnter, OnBoxStay, OnBoxExit
    kAllHooks = kHookStart | kHookUpdate | kHookFixedUpdate | kHookBox,
};

// Every concrete component class puts ENGINE_COMPONENT(ClassName) in its body: it makes the
// class copyable by Instantiate, names it and tells the frame loop which hooks it overrides.
// A class derived from it without the line of its own is visited for every hook.
#define ENGINE_COMPONENT(ClassName)                                                          \
public:                                                                                      \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                   \
        return std::make_unique<ClassName>(*this);                                           \
    }                                                                                        \
    const char* TypeName() const override { return #ClassName; }                             \
    unsigned HookMask() const override {                                                     \
        return typeid(*this) == typeid(ClassName) ? ::engine::HooksOf<ClassName>()           \
                                                  : ::engine::kAllHooks;                     \
    }                                                                                        \
                                                                                             \
private:

// A behaviour attached to a GameObject. The engine calls the hooks in a fixed order:
// Awake and OnEnable at instantiation (or first activation), Start right before the first
// FixedUpdate or Update, then Update/FixedUpdate/trigger hooks, OnDisable and OnDestroy.
// The box hooks reach a disabled component too, as long as its object is active.
// An override calls the base version.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual const char* TypeName() const = 0;
    // The ComponentHooks the class overrides (ENGINE_COMPONENT fills it in).
    virtual unsigned HookMask() const { return kAllHooks; }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World* world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from the start of this component's destruction (its OnDisable and OnDestroy see it).
    bool beingDestroyed() const { return beingDestroyed_; }

    // Routines owned by this component: stopped when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Content overrides of authored fields.
    virtual void VisitFields(FieldVisitor&) {}

    // Clip events: return true when this component handles the named function.
    virtual bool OnAnimationEvent(const std::string& function, const ClipEventArg& arg);

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnBoxEnter(TriggerArea*) {}
    virtual void OnBoxStay(TriggerArea*) {}
    virtual void OnBoxExit(TriggerArea*) {}

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;     // destruction requested and hooks ran
    bool beingDestroyed_ = false;
    size_t orderIndex_ = 0;      // slot in the world's creation-order list
    uint64_t creation_ = 0;      // place in the world's creation order (grows, never reused)
    unsigned hooks_ = 0;         // HookMask(), read when the world takes the component in
    unsigned listed_ = 0;        // the world's hook lists that hold this component
};

// Whether T overrides a hook: the address of T::Update (...) is a member of Component only when
// no class from Component down to T declares its own. A name T cannot take the address of (an
// overload set, a private override) counts as overridden.
template <class T>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; })
        hooks |= kHookStart;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        hooks |= kHookUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        hooks |= kHookFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnBoxEnter), void (Component::*)(TriggerArea*)>; } ||
                  !requires { requires std::is_same_v<decltype(&T::OnBoxStay), void (Component::*)(TriggerArea*)>; } ||
                  !requires { requires std::is_same_v<decltype(&T::OnBoxExit), void (Component::*)(TriggerArea*)>; })
        hooks |= kHookBox;
    return hooks;
}

}  // namespace engine
