#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// The heal-over-time left by the scroll "愈": every 1.5 s of game time, at most five times, heals
// 0.8 % of the fighter's maximum health; it removes itself after the fifth tick or as soon as the
// fighter is hit (any 受击状态 other than "无"). Idle until 初始化.
class 愈脚本 : public engine::Component {
    ENGINE_COMPONENT(愈脚本)
public:
    static constexpr float 回血间隔 = 1.5f;
    static constexpr int 最多次数 = 5;

    engine::Ref<Character> 绑定角色;
    bool 是否启用 = false;
    float 回血计时 = 0;
    int 回血计数 = 0;

    愈脚本() = default;
    // A copy of a live fighter (the phantom clone) does not inherit the running continuation:
    // the copy starts unbound and idle and removes itself at its first frame.
    愈脚本(const 愈脚本& other);

    void 初始化(Character* 角色);
    void Update() override;

private:
    bool 是否副本 = false;
};
