#pragma once
#include <string>

#include "engine/Object.h"
#include "fighter/Character.h"
#include "fighter/角色钩子.h"

class 人机控制脚本;
class 攻击特效脚本;

// The puppet fighter: its hits poison, its fifth normal and its second skill are grabs that open
// follow-ups when they connect, its combination move plants a poison pit and pulls back to it, and
// its ultimate comes in two stages paid in points: a first stage for one point with a short window
// that reflects projectiles, and the full ultimate, which needs three points left and spends them
// all. The substitution may also be used actively for a point. The strong variant pays nothing for
// the first stage, poisons harder and stores up to 10 shell blocks. The frame script is
// Gestrin帧表.cpp; the effects Gestrin技能特效脚本 and the reflect trigger Gestrin反弹脚本.
class Gestrin : public Character {
    ENGINE_COMPONENT(Gestrin)
public:
    bool 普攻抓取命中 = false;
    bool 二技能抓取命中 = false;
    bool 奥义图标替换 = false;  // the ultimate button shows the four-point icon
    bool 是否可反弹 = false;    // the reflect window of "奥义1段"
    int 存储格挡次数 = 0;       // strong variant: the shell's stored blocks, 0..10
    engine::Ref<攻击特效脚本> 组合技毒坑;  // the combination move's pit
    int 组合技毒坑代数 = 0;                // the pit's use when it was planted

    INKSTORM_OVERRIDES(Start, 切换上场, Update, 霸体更新, 使用普攻, 使用一技能, 使用二技能, 使用奥义, 使用替身, 受击事件, 命中回调, 抓取回调, A动画事件,
                       困难人机自定义)

    void Gestrin强者龟壳();
    void Gestrin中毒(Character* 命中目标);
    // The pit while it is out of its pool for the use that planted it, else nullptr.
    攻击特效脚本* 有效毒坑() const;

private:
    bool 强者() const { return 强化形态 == "强者"; }
    void 刷新图标();
};
