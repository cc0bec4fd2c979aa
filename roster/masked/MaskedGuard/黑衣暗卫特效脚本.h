#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The assassin's effect objects: the hopping clone of skill one and the ultimate's sword wave;
// the ground and filter effects play their clips and return.
class 黑衣暗卫特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(黑衣暗卫特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string&, Character*, Character*) override {}
};
