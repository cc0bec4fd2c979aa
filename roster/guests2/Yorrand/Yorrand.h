#pragma once
#include <string>

#include "engine/Object.h"
#include "roster/guests2/Yorrand/鸣神剑士.h"

class 人机控制脚本;

// The lightning swordsman. A five-stage normal chain whose first four stages throw lightning balls
// in the 鸣神 form (skill one switches it on, skill two off); a ball's explosion marks the opponent
// and the third strengthened stage teleports to it. The ultimate button is the guard "防御": a
// shielded hit becomes the parry "防御成功" (both skill cooldowns 3 s shorter once per guard, up to
// four restarts), from which the skills become their second stages and the normal attack the
// counter. In the guard's first 0.5 s a skill launches the real ultimate, a charging grab that
// ends in the follow-up effect at the caught opponent.
//
// The frame script (A动画事件) is the table in Yorrand帧表.cpp; the balls, spikes and the
// follow-up are Yorrand特效脚本.
class Yorrand : public 鸣神剑士 {
    ENGINE_COMPONENT(Yorrand)
public:
    int 奥义格挡次数 = 0;                   // parry restarts of the current guard
    float Yorrand二技能划普攻计时 = 0;       // the next spike of skill two is the strong one

    void Start() override;
    void 切换上场() override;
    void Update() override;
    void 霸体更新() override;
    void 使用普攻() override;
    void 使用一技能() override;
    void 使用二技能() override;
    void 受击事件() override;
    void 命中回调(const std::string&, Character*, Character*) override {}
    void A动画事件(int 触发帧) override;
    void 困难人机自定义(人机控制脚本* 人机) override;

private:
    // The guard and launch step of the computer hook.
    void 防御发动();
    // The parry follow-up of the computer hook.
    void 防反追击();
};
