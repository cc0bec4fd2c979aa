#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The toad companion that fights beside Cindrow in the Velgrim form: one pooled attack effect,
// taken from the pool when the fighter enters Velgrim. The fighter turns it and switches its
// clips; this script runs the toad's own clips: their hit and grab boxes, its steps, the return
// to its idle clip, and its return to the pool once the fighter has left the Velgrim form.
class Cindrow蛤蟆脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Cindrow蛤蟆脚本)
public:
    bool 是否命中 = false;
    int 循环次数 = 0;

    // Taken from the pool again: the toad's own fields start over.
    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调)

    // "idle at n": the idle clip from frame n. "idle from the end": the idle clip at its end, whose
    // last event sends it back to frame 1.
    void 待机(int 帧);
    void 待机末尾();
    // Event 4 of the departure: back to the pool unless the fighter is still in Velgrim with this
    // toad as its own.
    void 退场判定();
};
