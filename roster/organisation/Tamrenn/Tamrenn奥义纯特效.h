#pragma once
#include <string>

#include "fighter/纯特效脚本.h"

// The cut-in of Tamrenn's ultimate: its clip's events shake and invert the screen and strike the
// opponent the ultimate holds high (the span 28 to 32 above the ground) for the fighter.
class Tamrenn奥义纯特效 : public 纯特效脚本 {
    ENGINE_COMPONENT(Tamrenn奥义纯特效)
public:
    void 屏幕震动();
    void 屏幕反色();
    void 攻击();
    void 攻击1();

    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;
};
