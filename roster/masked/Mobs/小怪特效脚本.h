#pragma once

#include "fighter/攻击特效脚本.h"

// The one effect script of every mob effect object: the thrown and slashing skills of the small
// mobs, the golem's lightning and the spirit armour's strikes. It tells its effects apart by the
// clip playing; of the several objects a mob spawns for one strike only the one spawned with the
// variant "攻击" carries the hit box where the clip says so.
class 小怪特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(小怪特效脚本)
public:
    void B动画事件(int 触发帧) override;
};
