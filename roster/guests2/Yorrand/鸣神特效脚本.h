#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// What the effect objects of the two lightning swordsmen share (Yorrand特效脚本, Umrath特效脚本):
// the lightning ball that explodes on the first touch of its sensor or by its own timer and marks
// what its explosion hits in the owner's 雷球标记目标, and the homing of the last ground spike
// onto the nearest opponent.
//
// The balls arm their timer from their clips with the frame event "雷球定时爆炸 <seconds>".
class 鸣神特效脚本 : public 攻击特效脚本 {
public:
    bool 雷球是否命中 = false;  // the ball has exploded

    void 特效事件(const std::string& 效果) override;
    void 命中回调(const std::string& 回调效果, Character* 特效绑定角色, Character* 命中目标) override;
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    // Moves the root onto the nearest opposing fighter's base (straight-line distance up to 100,
    // the later one on a tie) when it lies within 追踪x horizontally and 追踪y vertically.
    void 刺追踪(float 追踪x, float 追踪y);
    // The clip the animator plays now, or "".
    std::string 当前片段() const;
    // The next spike of the chain: clip 片段 6 ahead and 1.5 x 特殊序号 higher, spawned by the owner.
    void 下一根刺(const char* 片段);

protected:
    // The ball stops and jumps to the explosion frames of its own clip.
    void 雷球爆炸();
};
