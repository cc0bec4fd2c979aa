#pragma once

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

namespace engine {
class SpriteView;
}

// Three of Fravolk's effects, told apart by their clip: the fire column "黄泉火山" of the held
// skill one, the spiralling sphere "奥义旋光丸" of the ultimate, and the ultimate grab's cut-in
// "奥义抓取", which shows the caught opponent's picture, steers the camera and lands the two
// finishing hits at the fighter's base.
class Fravolk其他脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Fravolk其他脚本)
public:
    engine::Ref<engine::SpriteView> 绑定贴图;  // the picture of the caught opponent

    INKSTORM_OVERRIDES(Awake, B动画事件, 命中回调)
};
