#pragma once
#include "fighter/攻击特效脚本.h"

// Rendisk's effect object: the travelling slashes, the combo's first-stage effect and the moon
// (whose states "白月" and "红月" only play).
class Rendisk特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Rendisk特效脚本)
public:
    void B动画事件(int 触发帧) override;
};
