/*
 * Finds objects by path and reads parents' names, answering null or an empty string when the
 * start, target or parent is absent.
 */
#include "fighter/子物体.h"

#include "engine/Component.h"
#include "engine/Transform.h"

engine::GameObject* 子物体(engine::Transform* 父, std::string_view 路径) {
    engine::Transform* t = 父 ? 父->Find(路径) : nullptr;
    return t ? t->gameObject() : nullptr;
}

std::string 父对象名(const engine::Component* 组件) {
    if (!组件 || !组件->transform()) return "";
    const engine::Transform* parent = 组件->transform()->parent();
    return parent ? parent->gameObject()->name : "";
}
