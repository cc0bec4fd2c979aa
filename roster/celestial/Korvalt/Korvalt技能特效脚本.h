#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Character;

// Every effect object of Korvalt: the balls of skill one, the enhanced normal and the combination,
// the black rod, the fire, earth, water and wind objects and the ultimate's object; the clip
// playing picks what its frame events do.
class Korvalt技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Korvalt技能特效脚本)
public:
    bool 一技能是否命中 = false;  // the object has exploded or finished (once per use)
    int 一技能循环次数 = 0;       // passes of the wind object's loop
    std::vector<engine::Ref<Character>> 减速目标;  // slowed by the current water object

    INKSTORM_OVERRIDES(OnEnable, 特效事件, B动画事件, 命中回调)
};
