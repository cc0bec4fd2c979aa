/*
 * Keeps the two battle lists free of duplicates by comparing object ids, with one pair of
 * templates serving fighters and summons alike.
 */
#include "fighter/战斗对象缓存.h"

#include <algorithm>

#include "fighter/Character.h"

namespace {

// Registration by identity: a handle of a live object is listed once.
template <class T>
void Add(std::vector<engine::Ref<T>>& list, const engine::Ref<T>& item) {
    if (item.Id().IsNone() || engine::Object::Resolve(item.Id()) == nullptr) return;
    for (const engine::Ref<T>& entry : list)
        if (entry.Id() == item.Id()) return;
    list.push_back(item);
}

template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const engine::Ref<T>& item) {
    // Unlike Add, this does not resolve the object, so an entry can still be removed once its
    // object no longer resolves.
    if (item.Id().IsNone()) return;
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const engine::Ref<T>& entry) { return entry.Id() == item.Id(); });
    // Erasing in place keeps the others in registration order.
    if (at != list.end()) list.erase(at);
}

}  // namespace

void 战斗对象缓存::注册角色(Character* 角色) { Add(角色列表, engine::Ref<Character>(角色)); }
void 战斗对象缓存::注销角色(Character* 角色) { Remove(角色列表, engine::Ref<Character>(角色)); }
void 战斗对象缓存::注册通灵(engine::Ref<通灵特效脚本> 通灵) { Add(通灵列表, 通灵); }
void 战斗对象缓存::注销通灵(engine::Ref<通灵特效脚本> 通灵) { Remove(通灵列表, 通灵); }
