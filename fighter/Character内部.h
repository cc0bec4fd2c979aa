#pragma once
// Small helpers shared by the source files of Character (not part of its interface).
#include "engine/Object.h"
#include "engine/Time.h"
#include "fighter/战斗服务.h"

namespace 角色内部 {

inline 战斗接口* Director() { return 战斗接口::当前(); }
inline 面板接口* Hud() { return 面板接口::当前(); }
inline 操作接口* Controls() { return 操作接口::当前(); }

// Whether a handle to a control's component (held by its own class, which fighter/ does not
// include) still reads a live object.
template <class T>
bool Live(const engine::Ref<T>& ref) {
    return engine::Object::Resolve(ref.Id()) != nullptr;
}

inline bool BattleTimeStopped() {
    战斗接口* director = Director();
    return director && director->战斗时停();
}

inline float Dt() { return engine::Time::deltaTime(); }

}  // namespace 角色内部
