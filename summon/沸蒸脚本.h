#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// The boiling-steam aura left by the scroll "沸蒸": every 0.7 s of game time, seven times, spawns
// the attack effect "沸蒸" (clip "沸蒸持续") at the fighter's base; hits do not stop it. It removes
// itself after the seventh tick. Idle until 初始化.
class 沸蒸脚本 : public engine::Component {
    ENGINE_COMPONENT(沸蒸脚本)
public:
    static constexpr float 持续间隔 = 0.7f;
    static constexpr int 最多次数 = 7;

    engine::Ref<Character> 绑定角色;
    bool 是否启用 = false;
    float 持续计时 = 0;
    int 持续计数 = 0;

    沸蒸脚本() = default;
    // A copy of a live fighter (the phantom clone) does not inherit the running continuation:
    // the copy starts unbound and idle and removes itself at its first frame.
    沸蒸脚本(const 沸蒸脚本& other);

    void 初始化(Character* 角色);
    void Update() override;

private:
    bool 是否副本 = false;
};
