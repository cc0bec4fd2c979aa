#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"

// Name-keyed pools of inactive objects: effect objects, pure effects, sparks, floating numbers and
// sound players are taken from here and returned here instead of being destroyed.
//
// Key rule: an object's key is its name with every "(Clone)" removed, for templates and copies
// alike, so the copies of a template named X ("X(Clone)", also "X(Clone)(Clone)") share the queue X.
// Scene layout: under the root object "ObjectPool", one group object per key named key + "Pool",
// whose children are the pooled objects of that key.
class ObjectPool {
public:
    // The single pool, made on first use; it lives to the end of the run.
    static ObjectPool& Instance();

    // Queues per key, first in first out. Entries whose object was destroyed are skipped.
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> objectPool;
    // The root scene object "ObjectPool"; empty until needed.
    engine::Ref<engine::GameObject> pool;

    // An active object made from `prefab` (a template or a live object) in the current world:
    // a queued one when there is one, else a new copy. nullptr (and a warning) when `prefab` is
    // missing. The caller sets its position and state.
    engine::GameObject* GetObject(const engine::GameObject* prefab);
    // Returns an object to its queue, inactive, under its group object when that exists (keeping
    // its world position). An object that is already queued is left alone.
    void PushObject(engine::GameObject* object);
    // Forgets the root object and every queue. The battle director calls it at every battle start,
    // because the objects of the previous battle scene no longer exist.
    void 对象池初始化();

    // The key of an object name: the name with every "(Clone)" removed.
    static std::string KeyOf(std::string_view name);

private:
    // The group object of `key` in `world`: the one found last while it is still what
    // `World::Find` would give (alive, named key + "Pool", active and not being destroyed up to
    // its root), else looked up again. The groups are made only here, one per key, so no other
    // object of the name comes before it.
    engine::GameObject* Group(engine::World& world, const std::string& key);
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> groups_;
    // Puts a copy under the root "ObjectPool" / key + "Pool", creating them when missing.
    void PlaceInLayout(engine::GameObject& object, const std::string& key);
};
