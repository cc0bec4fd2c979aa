#pragma once
#include <string>

#include "fighter/攻击特效脚本.h"
#include "fighter/角色钩子.h"

// Cindrow's pooled attack effects: the skill-one fire blast "Vemrath改", the sixth normal stages
// "乱针雨改" and "普攻6a火", the puddles "荡秋千后续水坑" after the swing's spray, and the toad
// background "Cindrow奥义蛤蟆背景" that finishes the ultimate with its grabs and camera moves. The
// clip it was spawned with picks its frame rows; its hits mark opponents for the fighter, and the
// ultimate's last hit inverts the colours and may show a line for certain opponents.
class Cindrow特效脚本 : public 攻击特效脚本 {
    ENGINE_COMPONENT(Cindrow特效脚本)
public:
    bool 是否命中 = false;
    int 循环次数 = 0;

    // Taken from the pool again: the effect's own fields start over.
    INKSTORM_OVERRIDES(OnEnable, B动画事件, 命中回调, 抓取回调)

    // The subtitle shown when the ultimate's last hit lands on the opponent whose root object is
    // named `对象名` ("(Clone)" included); empty for every other name.
    static std::string 彩蛋字幕(const std::string& 对象名);
    // "camera close-up (y + h, ...)": an unlimited close-up above this effect's root.
    void 镜头特写(float h, float 速度, float 时间, float 缩放倍数, float 缩放速度);
};
