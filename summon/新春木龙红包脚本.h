#pragma once
#include "fighter/攻击特效脚本.h"

namespace engine {
class TriggerArea;
}

// The New-Year red packet dropped in threes by the summon "新春木龙". It falls in "红包0", then
// shows "红包1" (small) or "红包2" (big, one in ten); the frame events of those clips open and close
// the pickup window. Only its summoner (绑定角色) collects it: a big packet makes the summon ready
// again and adds 0.1 damage bonus for 10 s, a small one takes 2 s off the summon cooldown and adds
// 0.05 for 10 s.
class 新春木龙红包脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(新春木龙红包脚本)
public:
    bool 是否大包 = false;
    bool 是否可以拾取 = false;

    新春木龙红包脚本();

    // Draws the packet's size, plays its clip from frame 0 and sound 0.
    void 红包初始化();
    // Clips "红包1" and "红包2" only: frame 1 closes the pickup window; any other frame clamps the
    // packet into the arena once and opens it.
    void B动画事件(int 触发帧) override;
    void OnBoxEnter(engine::TriggerArea* other) override;

private:
    void 拾取(Character& 角色);
};
