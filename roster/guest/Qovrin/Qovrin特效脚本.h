#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The effects of Qovrin told apart by their clip: the flying sword waves of the normals and of
// skill one, the slashes of skill two and the ultimate's blast. Their hits feed the fighter's
// meter; a skill-one wave slows down on its first hit so that its later boxes keep hitting.
class Qovrin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Qovrin特效脚本)
public:
    bool 一技能是否命中 = false;

    void OnEnable() override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
};
