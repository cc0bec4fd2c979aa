#pragma once
// Looking up the objects around a fighter or an effect by name.
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

// The object at 路径 below 父 (a child's name, or names joined by '/'), or nullptr; 父 may be null.
engine::GameObject* 子物体(engine::Transform* 父, std::string_view 路径);

// The component C of that object, or nullptr.
template <class C>
C* 子组件(engine::Transform* 父, std::string_view 路径) {
    engine::GameObject* o = 子物体(父, 路径);
    return o ? o->GetComponent<C>() : nullptr;
}

// The name of the object that carries 组件's object, "" without one.
std::string 父对象名(const engine::Component* 组件);
