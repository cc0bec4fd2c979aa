#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

class Gorlith;

// Every effect object Gorlith spawns: the fifth normal's fireball, the fire breath of both slide
// attacks, the thrown spear of skill one, the ultimate's release and skill two's lightning ball,
// which flies back to the point of the fighter's latest second-stage stab and explodes there or
// on the first character it touches. The clip played selects the frame events.
class TolvaskGorlith特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(TolvaskGorlith特效脚本)
public:
    bool 雷球爆炸 = false;          // the ball's explosion has started
    float 雷球追踪计时 = 0;         // while above 0 the ball flies toward its owner's point
    float 雷球销毁计时 = 0;         // counted down; nothing depends on it
    engine::Ref<Gorlith> 临时绑定角色;  // the owner as a Gorlith

    INKSTORM_OVERRIDES(Update, B动画事件, 命中回调)

    // Starts the ball's explosion from clip frame `帧` and stops its flight.
    void 雷球开始爆炸(int 帧);
};
