#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"

namespace engine {
class SpriteView;
}
class Character;

// Jendrash's pooled effect objects: the fireball, the black rods, the stone pillar, the falling
// blocks of the ultimate, the rain of rods, the execution's writing and the ground ultimate. The
// clip now playing picks the frame table (Jendrash特效帧表.cpp); every box is bound to the object.
class Jendrash技能特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Jendrash技能特效脚本)
public:
    bool 子技能是否命中 = false;  // the sub-skill rod already caught someone
    engine::Ref<engine::SpriteView> 文字贴图;
    engine::Ref<engine::SpriteView> 文字贴图2;

    void Awake() override;
    void B动画事件(int 触发帧) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    void 抓取回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;

    std::string 当前片段() const;
    engine::Vec3 根位置() const;
    // The stage clamp once, at the edge itself.
    void 限位一次() { 特效单次限位(0); }
};
