#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"

// The possession summon "Nestrom": it clings to its summoner instead of attacking. While it
// clings the summoner is faster for 10 s, has +10 critical rate, both skill cooldowns 10 % shorter,
// a substitution cooldown 2 s shorter and a one-hit block that halves damage. Each time the block
// is used up, Nestrom renews it 2.5 s later (once the summoner is free), five blocks in all; then it
// falls off, the bonuses end and its clip "Nestrom死亡" returns it.
//
// The arrival clip calls Nestrom绑定 (the whole effect, root included, rides on the summoner from
// then on, so that returning to the pool takes all of it) and Nestrom初始化.
class Nestrom脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Nestrom脚本)
public:
    Nestrom脚本();

    int 当前受击次数 = 0;            // blocks used up so far
    float 格挡重置冷却计时 = 0;      // time since the last block was used up
    bool 是否开始附身 = false;       // clinging; the bonuses are active
    bool 是否格挡生效 = false;       // a block granted by Nestrom is in place

    // Block upkeep while clinging. A summoner gone meanwhile ends the possession untouched.
    void Update() override;
    // Clip events "Nestrom绑定" and "Nestrom初始化".
    bool OnAnimationEvent(const std::string& function, const engine::ClipEventArg& arg) override;

    void Nestrom绑定();
    void Nestrom初始化();

private:
    // Plays sound `一` when the inclusive draw over 0 and 1 gives 1, else sound `零`.
    void 随机音效(int 一, int 零);
};
