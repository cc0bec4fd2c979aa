#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Assert.h"

namespace engine {

// Index into the handle table plus the generation of the slot when the handle was made.
// A slot's generation grows when its object dies, so stale handles stop resolving.
struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return index == 0; }
};

struct ObjectIdHash {
    size_t operator()(ObjectId id) const noexcept {
        const uint64_t both = (static_cast<uint64_t>(id.index) << 32) ^ id.generation;
        if constexpr (sizeof(size_t) >= sizeof(uint64_t)) return static_cast<size_t>(both);
        else return static_cast<size_t>(both ^ (both >> 32));  // a 32-bit size_t: both halves folded
    }
};

// A slot of the handle table: the live object of an identity and the slot's generation.
class Object;
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool reserved = false;
};
// What resolving a handle reads (thousands of times a frame, so inline): the handle table's slots
// and counters. Object.cpp owns the table and keeps this current; a plain aggregate, it is
// constant-initialized and so readable before any static Object is made.
struct HandleView {
    const HandleSlot* slots = nullptr;
    uint32_t size = 0;
    size_t live = 0;
    uint64_t releases = 0;
};
extern constinit HandleView g_handleView;

// Base of everything a handle can point at: game objects and components.
// Copying an Object gives the copy an identity of its own (or the one reserved for it by the
// clone in progress).
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }  // identity never changes
    virtual ~Object();

protected:
    // Takes an identity reserved by a CloneContext (a fresh one when `reserved` is not such).
    struct UseReserved {};
    Object(UseReserved, ObjectId reserved);

public:

    ObjectId Id() const { return id_; }

    // The live object of a handle id, or nullptr once it is gone.
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index >= g_handleView.size) return nullptr;
        const HandleSlot& slot = g_handleView.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount() { return g_handleView.live; }
    // Grows whenever an identity is given up (an object destroyed): while it stands still, every
    // pointer resolved from a handle is still good.
    static uint64_t Releases() { return g_handleView.releases; }

private:
    ObjectId id_;
};

// A moment in the life of the objects, for what keeps pointers it found by a search: while no
// object has been made or given up since the moment, the same objects live and each pointer
// found then is still good.
class ObjectStamp {
public:
    // Whether an object was made or given up since the stamp was last renewed (true the first
    // time); the stamp reads the present moment from then on.
    bool Renew() {
        const bool changed = !taken_ || live_ != Object::LiveCount() || releases_ != Object::Releases();
        taken_ = true;
        live_ = Object::LiveCount();
        releases_ = Object::Releases();
        return changed;
    }
    // Object::Releases() at the moment.
    uint64_t releases() const { return releases_; }

private:
    bool taken_ = false;
    size_t live_ = 0;
    uint64_t releases_ = 0;
};

// Deep copies map the identities of the source tree to those of the copy. While a copy is being
// made, handles copied from the source are retargeted through the active context.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // Reserves the identity that the copy of `source` will take.
    ObjectId Reserve(ObjectId source);
    // The identity reserved for the copy of `source`, or `source` itself when it lies outside.
    ObjectId Map(ObjectId source) const;
    bool Contains(ObjectId source) const { return map_.count(source) != 0; }

    static CloneContext* Current();

private:
    friend class Object;
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map_;
    CloneContext* previous_ = nullptr;
    // Identity to hand to the next Object constructed by copy (set by the copier).
    ObjectId pending_;
public:
    // Used by the copier right before copy-constructing the object whose source is `source`.
    void ExpectCopyOf(ObjectId source) { pending_ = Map(source); }
};

// A generation-checked weak handle. It reads as nullptr once the object is destroyed.
// Copy construction during a deep copy retargets handles into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(const Ref& other) : id_(Remap(other.id_)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(Remap(other.Id())) {}
    Ref& operator=(const Ref& other) {
        id_ = other.id_;
        return *this;
    }
    Ref& operator=(T* object) {
        id_ = object ? static_cast<const Object*>(object)->Id() : ObjectId{};
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        id_ = {};
        return *this;
    }

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    // Reading through a handle needs its object: one that is gone (or was never set) is a fault.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return Get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // Checked downcast: nullptr when the object is gone or not a U.
    template <class U>
    U* As() const { return dynamic_cast<U*>(Get()); }

    ObjectId Id() const { return id_; }

private:
    T* Checked() const {
        T* object = Get();
        INKSTORM_ASSERT(object != nullptr, "a handle read through -> or * whose object is gone or was never set");
        return object;
    }
    static ObjectId Remap(ObjectId id) {
        CloneContext* context = CloneContext::Current();
        return context ? context->Map(id) : id;
    }
    ObjectId id_;
};

}  // namespace engine
