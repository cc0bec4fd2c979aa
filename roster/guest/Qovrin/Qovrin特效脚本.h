#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The effects of Qovrin told apart by their clip: the flying sword waves of the normals and of
// skill one, the slashes of skill two and the ultimate's blast. Their hits feed the fighter's
// meter; a skill-one wave slows down on its first hit so that its later boxes keep hitting.
class Qovrin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Qovrin特效脚本)
public:
    bool 一技能是否命中 = false;

    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)
};
