#pragma once

#include "fighter/攻击特效脚本.h"

// Every effect object of Marvoth, told apart by the clip it plays: the snake of the fourth
// bare-hand normal ("普攻蛇"), the three gates of skill one ("一技能门1"-"一技能门3": a heavy blow as
// they rise, then a blocking wall), the snake clone of the held skill two ("二技能蛇分身"), the
// thrown sword of the stance switch ("子技能剑") and the ultimate ("奥义特效"). Its boxes call back
// this object, whose callbacks do nothing.
class Marvoth特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Marvoth特效脚本)
public:
    void B动画事件(int 触发帧) override;
};
