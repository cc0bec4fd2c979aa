#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// Belkarn's effect object: the flying cross wave of skill one ("一技能剑气"), the sword burst on the
// marked opponent ("组合技剑气") and the ultimate's grass backdrop ("奥义草"). Its hits pay energy
// back to the owner.
class Belkarn特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Belkarn特效脚本)
public:
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
