/*
 * Hands out and takes back scene objects through queues keyed by the cleaned object name.
 * GetObject drops dead entries, makes a copy if the queue is then empty, and takes the front
 * entry; PushObject deactivates an object and appends it. A new copy also passes through
 * PushObject, so both cases leave by the same path. Group caches the parent object of each key to
 * save a search of the world by name.
 */
#include "state/ObjectPool.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

constexpr std::string_view kGroupSuffix = "Pool";

// Whether `World::Find(key + "Pool")` would stop at `group`, given that no other object has the name.
bool StillFound(const engine::GameObject& group, const std::string& key) {
    const std::string_view name = group.name;
    if (name.size() != key.size() + kGroupSuffix.size() || !name.starts_with(key) || !name.ends_with(kGroupSuffix))
        return false;
    // An inactive or dying ancestor rules out the cached group just as the group's own state does,
    // so the whole parent chain is checked.
    for (const engine::GameObject* o = &group; o; o = o->parent())
        if (!o->activeSelf() || o->destroyRequested()) return false;
    return true;
}
}  // namespace

engine::GameObject* ObjectPool::Group(engine::World& world, const std::string& key) {
    auto cached = groups_.find(key);
    if (cached != groups_.end()) {
        engine::GameObject* group = cached->second.Get();
        if (group && group->world() == &world && StillFound(*group, key)) return group;
    }
    engine::GameObject* group = world.Find(key + std::string(kGroupSuffix));
    // A successful search refreshes the cache; a failed one drops the stale entry, if there was
    // one.
    if (group) groups_[key] = group;
    else if (cached != groups_.end()) groups_.erase(cached);
    return group;
}

ObjectPool& ObjectPool::Instance() {
    static ObjectPool instance;
    return instance;
}

std::string ObjectPool::KeyOf(std::string_view name) {
    std::string key(name);
    // The search resumes at the point of removal, where the next suffix has moved up:
    // "X(Clone)(Clone)" becomes "X(Clone)" and then "X".
    for (size_t at = key.find(kCloneSuffix); at != std::string::npos; at = key.find(kCloneSuffix, at))
        key.erase(at, kCloneSuffix.size());
    return key;
}

engine::GameObject* ObjectPool::GetObject(const engine::GameObject* prefab) {
    if (!prefab) {
        engine::Log::Warning("对象池：传入的预制体为空/已销毁，获取对象失败");
        return nullptr;
    }
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Warning("对象池：没有运行中的场景，获取对象失败");
        return nullptr;
    }
    const std::string key = KeyOf(prefab->name);

    auto found = objectPool.find(key);
    if (found != objectPool.end()) {
        auto& queue = found->second;
        queue.erase(std::remove_if(queue.begin(), queue.end(),
                                   [](const engine::Ref<engine::GameObject>& entry) { return entry == nullptr; }),
                    queue.end());
    }
    if (found == objectPool.end() || found->second.empty()) {
        engine::GameObject* copy = world->Instantiate(*prefab);
        // PushObject comes first and parents the copy only if its group already exists;
        // PlaceInLayout then creates whatever is missing. The copy must be queued here, since the
        // code below takes the front entry unconditionally.
        PushObject(copy);
        PlaceInLayout(*copy, key);
    }

    // Looked up again because `found` may still be the end iterator when the push has just created
    // the queue.
    auto& queue = objectPool[key];
    engine::GameObject* object = queue.front().Get();  // live: the entries of dead objects went above
    INKSTORM_ASSERT(object && !object->activeSelf() && KeyOf(object->name) == key,
                    "the pool " + key + " hands out " + (object ? object->name : std::string("nothing")) +
                        (object && object->activeSelf() ? ", which is in use" : ", not one of its own"));
    // The entry leaves the queue before activation, so a PushObject of this object during
    // SetActive would not be dismissed as already queued.
    queue.pop_front();
    object->SetActive(true);
    return object;
}

void ObjectPool::PushObject(engine::GameObject* object) {
    // Templates are refused along with null, since a queued template would later be handed out as
    // if it were a copy.
    if (!object || object->IsTemplate()) {
        engine::Log::Warning("对象池：禁止将空物体回收入池");
        return;
    }
    const std::string key = KeyOf(object->name);
    auto& queue = objectPool[key];
    if (std::any_of(queue.begin(), queue.end(),
                    [object](const engine::Ref<engine::GameObject>& entry) { return entry == object; }))
        return;  // already queued: a second push would hand the object out twice
    object->SetActive(false);
    // Without a group the object keeps its present parent but is still queued.
    if (engine::GameObject* group = Group(*object->world(), key))
        object->transform()->SetParent(group->transform(), true);
    queue.push_back(object);
}

void ObjectPool::对象池初始化() {
    // The references are only dropped; no object is destroyed here. The next copy made builds the
    // layout again.
    pool = nullptr;
    objectPool.clear();
    groups_.clear();
}

void ObjectPool::PlaceInLayout(engine::GameObject& object, const std::string& key) {
    engine::World& world = *object.world();
    // A root left over from another world is replaced, so the groups are created in the object's
    // own world.
    if (pool == nullptr || pool->world() != &world) pool = world.CreateObject("ObjectPool");
    engine::GameObject* group = Group(world, key);
    if (!group) group = world.CreateObject(key + "Pool", pool->transform());
    object.transform()->SetParent(group->transform(), true);
}
