#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Quarrik's stalagmite: released by "出场", it flies to its place beside the fighter and hovers
// there while the effect follows the fighter; in "攻击" it falls, and on reaching the ground it
// hits, leaves a pit and returns the effect to its pool. "地石笋" strikes along the ground within
// the stage.
class Jolvane地石笋特效 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Jolvane地石笋特效)
public:
    engine::Ref<const engine::GameObject> 土坑;  // the pit's pure-effect template
    std::string 土坑名称;                        // its name, resolved at creation
    engine::Ref<engine::GameObject> 石笋;        // the stalagmite moved by this script
    std::string 石笋名称 = "石笋";              // the child that is the stalagmite
    bool 是否开始移动到人物 = false;
    float 石笋垂直偏移 = 4;
    float 石笋水平偏移 = 2;
    float 石笋移动速度 = 30;
    engine::Vec3 石笋初始位置;  // the stalagmite's local position in the template

    INKSTORM_OVERRIDES(VisitFields, Awake)
    // A stalagmite taken from the pool again starts clean: not released, back in its place.
    INKSTORM_OVERRIDES(OnEnable, Update, B动画事件)
};
