#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// The wooden-man effect of Olvren (its skill template entry 2). The fighter plays only the trap
// "二技能木人陷阱" on it: a detection area that, if an opponent stands in it between labels 2 and 3,
// springs the trap (the clip jumps to frame 105) before the strike at label 4. The frame script
// also carries the wood dragons, the flying, slamming, sealing, spinning-blade and strengthened
// wooden men, the Buddha hands and normals, the wooden-man normals, the combo and the ultimate
// effect, for templates whose animation holds those clips.
class Olvren特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Olvren特效脚本)
public:
    int 循环计数 = 0;                   // loops of "组合技特效"
    bool 是否可以陷阱 = false;          // the trap may still spring
    bool 二技能是否抓取命中 = false;    // the flying wooden man caught someone

    INKSTORM_OVERRIDES(B动画事件, 命中回调, 抓取回调)

    // Moves the root onto the nearest opposing fighter when it lies within 水平追踪范围 across and
    // 1 in depth (searched within 100; a later fighter at an equal distance wins).
    void 木人追踪(float 水平追踪范围);
};
