#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class Character;

// The driver of a phantom clone: a grey copy of a fighter that performs one attack of its kit by
// itself and vanishes. Added to the copy by the scroll effect, which calls 幻分身初始化. Every
// fixed step it presses the chosen action until the attack has been performed once, then
// destroys the copy; no clone lives longer than 9 s. A copy gone meanwhile stops it.
class 幻分身脚本 : public engine::Component {
    ENGINE_COMPONENT(幻分身脚本)
public:
    std::string 攻击类型;          // "普攻", "一技能" or "二技能"
    bool 是否生效 = false;         // set by 幻分身初始化; nothing runs before
    bool 是否开始攻击 = false;     // the copy's attack has visibly started
    bool 是否长按 = false;         // keep pressing a skill after it started
    float 最长持续计时 = 0;        // fixed-step time since 幻分身初始化
    engine::Ref<Character> 绑定角色;  // the copy this drives

    void 幻分身初始化(Character* 绑定角色, const std::string& 攻击类型);
    void FixedUpdate() override;

private:
    void 销毁分身();
};
