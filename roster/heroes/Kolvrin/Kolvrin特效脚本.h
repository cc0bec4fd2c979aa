#pragma once

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Kolvrin's effect objects, told apart by their clip: the shuriken and its explosion, the clones
// of the fourth and fifth hits, the combo blasts, the ultimate's blast object with its middle
// stage, and the held ultimate with its aimed explosions (奥义长按发射).
class Kolvrin特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Kolvrin特效脚本)
public:
    bool 分身是否触发 = false;
    bool 奥义可发射 = false;
    bool 奥义命中 = false;
    int 奥义次数 = 0;

    INKSTORM_OVERRIDES(B动画事件, 命中回调)
    // One shot of the held ultimate: type 1 here, 2 behind, 3 ahead.
    void 奥义长按发射(int 类型);
    // Effect of the owner's 技能预制体[0] playing `clip` at `at`, facing `方向`.
    void 派生(const char* clip, engine::Vec2 at, int 方向);
};
