#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Character;

// Lessrin's effect objects: the silver wheels, the giant fist, the ball barrages and spreads, the
// ball smashes and the statue of her own scroll. The clip now playing picks the frame table
// (Lessrin特效帧表.cpp); every box is bound to the object.
class Lessrin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Lessrin特效脚本)
public:
    engine::Ref<engine::GameObject> 子;  // a child some clips move; not every object has one
    bool 石像可攻击 = false;

    std::string 子名称;  // authored: path of 子 below the root

    INKSTORM_OVERRIDES(VisitFields, Awake, B动画事件, 命中回调)

    std::string 当前片段() const;
    // Moves the child, when there is one, to this object's place + (dx × facing, dy + the owner's
    // float height).
    void 移动子物体(float dx, float dy);
};
